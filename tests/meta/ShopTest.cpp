// The shop in the composed game: the book's opening and hints, the
// ingredient, upgrade and decoration pages with their rows, the decoration
// preview, and the store's pack and free cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/services/AdsController.h"
#include "app/services/IAPControllerLocal.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "core/Helper.h"
#include "core/ui/PurchaseButton.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "meta/MetaPopups.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/shop/ShopBook.h"
#include "meta/shop/ShopInterior.h"
#include "meta/shop/ShopStore.h"
#include "meta/shop/ShopTabs.h"
#include "meta/shop/ShopTemplates.h"
#include "tests/support/meta/HomeGameSupport.h"

using namespace hometest;

namespace {

// Drives the shop through the running game: a test seeds saved records, lets the game arrive home,
// opens a popup, calls the same click handlers the buttons use, and reads back the widgets and the
// controllers. The wallet, ingredient, upgrade and decoration controllers hold the outcome, so a
// purchase is usually checked twice, once in the coins and once in what is owned. The order is
// fixed: Start builds the game from its records before anything else is touched, and RunSeconds
// has to follow where an animation or a delay must finish. Checks made with no RunSeconds in
// between pin down what happens inside the call itself.
std::string Wallet(int coin, int gem, int fame) {
  return "{\"dicCommonResource\":{\"Coin\":" + std::to_string(coin) + ",\"Gem\":" + std::to_string(gem) +
         ",\"Fame\":" + std::to_string(fame) + "}}";
}

// Looked up on each call, so a balance read after a click is the current one and not a copy taken
// earlier.
PlayerResourceLocal& Purse() { return IController<PlayerResourceLocal>::Instance(); }
int Coins() { return Purse().GetCommonResource(ECommonResource::Coin); }

// A player after day 3 (no hints, no rating) with a wallet.
std::map<std::string, std::string> Player(int coin = 5000, int gem = 100, int fame = 50) {
  // Saved records keyed by name. The frier counts as bought already, which keeps its hint from
  // covering the shop. Tests that need it unbought write their own map instead.
  return {{"achievement", DayRecord(3)},
          {"burger_upgrade", kFrierBought},
          {"player_info", kRatingShown},
          {"player_resource", Wallet(coin, gem, fame)}};
}

// Shared steps for the shop tests. The game is built in Start and not in the fixture's setup,
// because the saved records differ from test to test and must exist before the game loads them.
class Shop : public ::testing::Test {
 protected:
  // Brings the game to a quiet home screen. Popups that arrival may have opened are closed, and
  // the second half second lets the closing finish, so that a test's first popup is the one it
  // opened itself.
  void Start(const std::map<std::string, std::string>& records) {
    game = std::make_unique<HomeGame>(records);
    ASSERT_TRUE(game->ArriveHome());
    game->RunSeconds(0.5f);
    UIManager::Instance()->CloseAllPopup();
    game->RunSeconds(0.5f);
  }
  // Opens the shop and waits 1.2 seconds, long enough for the book to reach its page. Tests that
  // look at the state during the opening call ShowPopupShop themselves and step the time in
  // smaller pieces.
  PopupShop* Open(EShopContent content) {
    Popups::ShowPopupShop(content);
    game->RunSeconds(1.2f);
    return game->Popup<PopupShop>("Popup Shop");
  }
  // Keeps list order and drops null and inactive rows, so index 0 is the first row the player
  // sees. The pointers are borrowed from the game; take the list again after anything that may
  // refresh the page.
  template <typename Row>
  static std::vector<Row*> Shown(const std::vector<engine::Ref<Row>>& rows) {
    std::vector<Row*> out;
    for (const auto& r : rows)
      if (r && r->gameObject()->activeSelf()) out.push_back(r.Get());
    return out;
  }
  // Searches the visible rows only and gives nullptr when the ingredient is not listed on the
  // current page.
  ShopIngredientItem* IngredientRow(PopupShop* shop, EBurgerIngredient ingredient) {
    for (ShopIngredientItem* row : Shown(shop->ingredientContent->lstItems))
      if (row->ingredientConfig.ingredient == ingredient) return row;
    return nullptr;
  }
  // The nullptr result is meaningful here: the predecessor test uses it to show that an upgrade is
  // not offered yet.
  ShopUpgradeItem* UpgradeRow(PopupShop* shop, EBurgerUpgrade upgrade) {
    for (ShopUpgradeItem* row : Shown(shop->upgradeContent->lstItems))
      if (row->upgradeConfig.upgrade == upgrade) return row;
    return nullptr;
  }

  // Owns the running game, and with it the popups and rows the tests point to. Empty until Start
  // has run.
  std::unique_ptr<HomeGame> game;
};

TEST_F(Shop, OpeningOnAPageSkipsTheResetAndTheMenuResets) {
  Start(Player());
  PopupShop* shop = Open(EShopContent::Menu);
  ASSERT_NE(shop, nullptr);
  BookAnimation* book = shop->bookAnimation.Get();
  engine::Transform& cover = book->bookCoverRight->gameObject()->transform();
  // The cover's x scale tells where the book stands: 1 is the closed cover with the menu, 0 is the
  // cover turned over to a page.
  EXPECT_EQ(cover.localScale().x, 1.0f);
  EXPECT_TRUE(shop->menuContent->activeSelf());
  EXPECT_FALSE(shop->btnBack->activeSelf());
  shop->Hide();
  game->RunSeconds(0.5f);

  // Opened on a page, the book moves on from where it stands.
  cover.SetLocalScale({0.4f, 1, 1});
  Popups::ShowPopupShop(EShopContent::Ingredient);
  // Read before any frame runs. A reset would have put the scale back to 1, so 0.4 surviving the
  // call shows that the page opening left the book alone; the turn then takes it from 0.4 to 0.
  EXPECT_EQ(cover.localScale().x, 0.4f);
  game->RunSeconds(1.2f);
  EXPECT_EQ(cover.localScale().x, 0.0f);
  EXPECT_TRUE(shop->ingredientContent->gameObject()->activeSelf());
  EXPECT_FALSE(shop->menuContent->activeSelf());
  EXPECT_TRUE(shop->btnBack->activeSelf());
  EXPECT_EQ(book->canvasGroup->alpha(), 1.0f);

  // The book's movements run on real time: the paused kitchen does not stop them.
  shop->OnClickBack();
  game->RunSeconds(1.2f);
  EXPECT_EQ(cover.localScale().x, 1.0f);
  EXPECT_TRUE(shop->menuContent->activeSelf());
  EXPECT_FALSE(shop->blockPanel->activeSelf());

  // An out-of-range page opens the menu and says so.
  engine::LogCapture log;
  // The capture must already exist when the popup is shown, since the message is logged during the
  // call. The value 7 matches no page, and the menu appears as the fallback.
  Popups::ShowPopupShop(static_cast<EShopContent>(7));
  EXPECT_TRUE(log.Contains("out of range")) << log.All();
  EXPECT_TRUE(shop->menuContent->activeSelf());
}

TEST_F(Shop, TheFirstFrierHintAfterDayOneAndTheFirstRealVisit) {
  // One day played, fries unlocked and no upgrade record, so the frier is still to be bought. The
  // 500 coins cover its price of 100.
  Start({{"achievement", DayRecord(1)},
         {"player_info", kRatingShown},
         {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\"]}"},
         {"player_resource", Wallet(500, 0, 0)}});
  TutorialPanel* panel = game->Home()->tutPanel.Get();
  // Hidden by hand first, so that seeing it active later can only come from the shop's hint.
  panel->gameObject()->SetActive(false);
  // Searches the saved list of first actions anew on each call, so the same lambda serves before
  // and after the purchase.
  auto visited = [] {
    const auto& actions = IController<PlayerInfoController>::Instance().cachedData.lstFirstAction;
    return std::find(actions.begin(), actions.end(), "firstShopVisited") != actions.end();
  };
  Popups::ShowPopupShop(EShopContent::Menu);
  PopupShop* shop = game->Popup<PopupShop>("Popup Shop");
  // Input is blocked from the moment the shop opens until the hint appears, so the player cannot
  // click elsewhere in between.
  EXPECT_TRUE(game->Home()->blockPanel->activeSelf());
  // The two steps bracket the delay: nothing at 0.9 seconds, the hint by 1.1. Changing the delay
  // in the shop means moving both numbers.
  game->RunSeconds(0.9f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  game->RunSeconds(0.2f);
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_firstButtonShop"));
  EXPECT_FALSE(game->Home()->blockPanel->activeSelf());
  // A visit taken over by the frier hint does not count as the first visit; the mark is left for a
  // later opening.
  EXPECT_FALSE(visited());

  // The upgrade page points at the frier's buy button half a second later; the tap buys it.
  panel->OnClick();
  game->RunSeconds(1.0f);
  ASSERT_TRUE(shop->upgradeContent->gameObject()->activeSelf());
  game->RunSeconds(0.6f);
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_unlockFryer"));
  // The tap on the hint goes through a real purchase: 500 - 100 leaves 400 coins, and the upgrade
  // is owned at once.
  panel->OnClick();
  EXPECT_TRUE(IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::FirstFrier));
  EXPECT_EQ(Coins(), 400);
  game->RunSeconds(1.0f);

  // With the frier bought, the next visit is the first real one.
  UIManager::Instance()->CloseAllPopup();
  game->RunSeconds(0.5f);
  // No frame runs before the check, so the visit is recorded while the popup is being shown.
  Popups::ShowPopupShop(EShopContent::Menu);
  EXPECT_TRUE(visited());
}

TEST_F(Shop, BuyingAnIngredientPaysOnceAndRaisesTheMenuCount) {
  Start(Player(1000));
  PopupShop* shop = Open(EShopContent::Ingredient);
  auto& ingredients = IController<BurgerIngredientController>::Instance();
  // Taken before the purchase, because the starting number of unlocked ingredients comes from the
  // game's data. The progress text must then read one more than this.
  const int unlocked = ingredients.GetTotalUnlockedIngredient();
  ShopIngredientItem* row = IngredientRow(shop, EBurgerIngredient::Tomato);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetRewardState(), ERewardState::CanClaim);
  EXPECT_TRUE(row->btnCoin->gameObject()->activeSelf());
  row->OnClickBuy();
  row->OnClickBuy();  // a stale second click
  EXPECT_TRUE(ingredients.IsIngredientUnlocked(EBurgerIngredient::Tomato));
  // Two clicks, one payment: 1000 - 100 = 900. The second click finds the ingredient already
  // unlocked and must not charge again.
  EXPECT_EQ(Coins(), 1000 - 100);
  const std::string total = std::to_string(ConfigAsset<DataBurgerIngredient>::Get().GetMaxIngredientCanUnlock());
  EXPECT_EQ(shop->txtIngrdientProgress->text(), std::to_string(unlocked + 1) + "/ " + total);
  // Looked up again, so the checks do not depend on which row object shows the tomato after the
  // purchase.
  row = IngredientRow(shop, EBurgerIngredient::Tomato);
  EXPECT_EQ(row->GetRewardState(), ERewardState::Claimed);
  EXPECT_TRUE(row->owned->activeSelf());
  EXPECT_FALSE(row->btnCoin->gameObject()->activeSelf());
}

TEST_F(Shop, IngredientRowsByFameThenCoinBeforeGemWithoutBunHalves) {
  Start(Player(1000, 0, 10));
  // A copy of the configuration, edited and set back before the shop opens, so that the page
  // builds its list from the changed values.
  DataBurgerIngredient data = ConfigAsset<DataBurgerIngredient>::Get();
  // Equal fame, the gem one authored first.
  data.dicBurgerIngredientConfig[EBurgerIngredient::Onion].fameUnlock = 10;
  // Onion stands before Pickles in the category and both need 10 fame. Only the rule that coin
  // goes before gem can put Pickles first in the result.
  data.dicBurgerIngredientConfig[EBurgerIngredient::Onion].unlockType = ECommonResource::Gem;
  data.dicBurgerIngredientConfig[EBurgerIngredient::Pickles].fameUnlock = 10;
  data.dicBurgerIngredientConfig[EBurgerIngredient::Pickles].unlockType = ECommonResource::Coin;
  data.dicShopIngredientCategory[EBurgerShopCategory::Fresh] = {
      EBurgerIngredient::BurgerBunTop, EBurgerIngredient::Onion, EBurgerIngredient::Pickles,
      EBurgerIngredient::BlackBurgerBunBottom, EBurgerIngredient::Lettuce};
  ConfigAsset<DataBurgerIngredient>::Set(data);
  PopupShop* shop = Open(EShopContent::Ingredient);
  UIShopIngredient* page = shop->ingredientContent.Get();
  page->OnSelectCookingType(EBurgerShopCategory::Fresh);
  // Five entries go in and three come out: the top bun and the black bottom bun are left out of
  // the list, and the visible rows must match that count.
  EXPECT_EQ(page->lstIngredient,
            (std::vector<EBurgerIngredient>{EBurgerIngredient::Lettuce, EBurgerIngredient::Pickles, EBurgerIngredient::Onion}));
  EXPECT_EQ(Shown(page->lstItems).size(), 3u);
  // Fame exactly at the requirement is enough.
  EXPECT_EQ(IngredientRow(shop, EBurgerIngredient::Pickles)->GetRewardState(), ERewardState::CanClaim);
}

TEST_F(Shop, BelowTheFameGateNothingIsPaidAndAShortfallPromotesTheStore) {
  Start(Player(50, 0, 0));
  PopupShop* shop = Open(EShopContent::Ingredient);
  // Shrimp needs 40 fame and the player has 0, so the row is in the Progress state and shows the
  // requirement. Its buy handler must check this itself, as the test calls it directly.
  ShopIngredientItem* locked = IngredientRow(shop, EBurgerIngredient::Shrimp);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->GetRewardState(), ERewardState::Progress);
  EXPECT_TRUE(locked->require->activeSelf());
  EXPECT_EQ(locked->txtUnlock->text(), Helper::GetSpriteAssetText(ECommonResource::Fame) + " 40");
  locked->OnClickBuy();
  EXPECT_FALSE(IController<BurgerIngredientController>::Instance().IsIngredientUnlocked(EBurgerIngredient::Shrimp));
  // Tomato costs 100 coins: the promote popup for coins, nothing spent.
  IngredientRow(shop, EBurgerIngredient::Tomato)->OnClickBuy();
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(game->IsOpen(IPopupPromoteResource::kTemplateName));
  auto* promote = game->Popup<PopupPromoteResource>(IPopupPromoteResource::kTemplateName);
  // With 50 coins against a price of 100, the popup has to carry the currency that fell short, and
  // its shop button then leads to the store's Currency tab.
  EXPECT_EQ(promote->commonResource, ECommonResource::Coin);
  game->RunSeconds(0.6f);
  promote->OnClickShop();
  auto* store = game->Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->IsOpen());
  EXPECT_EQ(store->currentSelectedTab, EShopTab::Currency);
}

TEST_F(Shop, UpgradesListedOnceTheirPredecessorIsOwnedAndBoughtOnce) {
  Start({{"achievement", DayRecord(3)}, {"player_info", kRatingShown}, {"player_resource", Wallet(5000, 0, 50)}});
  PopupShop* shop = Open(EShopContent::Upgrade);
  // The extra frier depends on the first one, which this player does not own, so it has no row
  // yet.
  EXPECT_EQ(UpgradeRow(shop, EBurgerUpgrade::ExtraFrier), nullptr);
  ShopUpgradeItem* frier = UpgradeRow(shop, EBurgerUpgrade::FirstFrier);
  ASSERT_NE(frier, nullptr);
  frier->OnClickBuy();
  // The same row is clicked twice on purpose. The balance of 4900 and the total of one purchased
  // upgrade both show that the repeat had no effect.
  frier->OnClickBuy();
  EXPECT_EQ(Coins(), 5000 - 100);
  EXPECT_NE(UpgradeRow(shop, EBurgerUpgrade::ExtraFrier), nullptr) << "the list grows at once";
  // Rows by fame requirement.
  std::vector<int> fame;
  for (ShopUpgradeItem* row : Shown(shop->upgradeContent->lstItems)) fame.push_back(row->upgradeConfig.fameRequire);
  // Equal requirements may stand side by side: is_sorted only fails when a later row needs less
  // fame than the one before it.
  EXPECT_TRUE(std::is_sorted(fame.begin(), fame.end()));
  EXPECT_EQ(IController<BurgerUpgradeController>::Instance().GetTotalUpgradePurchased(), 1);
}

TEST_F(Shop, TurningBackFromTheFirstCategoryWrapsToTheLast) {
  Start(Player());
  PopupShop* shop = Open(EShopContent::Ingredient);
  UIShopIngredient* page = shop->ingredientContent.Get();
  ASSERT_EQ(page->categoryType, EBurgerShopCategory::All);
  page->OnClickPrev();
  // The block panel covers the page while it turns, which keeps a second click from starting
  // another turn; it must be gone once the turn is over.
  EXPECT_TRUE(shop->blockPanel->activeSelf());
  game->RunSeconds(1.0f);
  EXPECT_EQ(page->categoryType, page->lstCategory.back());
  EXPECT_FALSE(shop->blockPanel->activeSelf());
  page->OnClickNext();
  game->RunSeconds(1.0f);
  EXPECT_EQ(page->categoryType, EBurgerShopCategory::All);
  UiShopUpgrade* upgrades = shop->upgradeContent.Get();
  // Shown directly with its owner, without going back through the menu. One step back from its
  // starting type must land on Order.
  upgrades->Show(shop);
  upgrades->OnClickPrev();
  game->RunSeconds(1.0f);
  EXPECT_EQ(upgrades->upgradeType, EBurgerUpgradeType::Order);
}

TEST(ShopDecorationBonus, ShownAboveOneTenthOnly) {
  struct Case {
    EStatsBonus type;
    float value;
    bool shown;
  };
  // The bound is strict: 0.1 gives no text and 0.2 does. The comparison has to stay in float,
  // because 0.1f widened to double is slightly more than 0.1 and would pass. A bonus of type None
  // stays empty even at 5.
  for (const Case& c : {Case{EStatsBonus::PriceBonus, 0.1f, false}, Case{EStatsBonus::PriceBonus, 0.2f, true},
                        Case{EStatsBonus::None, 5.0f, false}, Case{EStatsBonus::TipsBonus, 4.5f, true}}) {
    StatsBonus bonus{c.type, c.value};
    EXPECT_EQ(!DecorationBonusText(bonus).empty(), c.shown) << c.value;
  }
  // The fraction must survive formatting; 4.5 may not be cut to 4 or rounded to 5.
  EXPECT_NE(DecorationBonusText({EStatsBonus::TipsBonus, 4.5f}).find("4.5"), std::string::npos);
}

TEST_F(Shop, DecorationRowsPreviewEquipAndUnequip) {
  Start(Player());
  PopupShop* shop = Open(EShopContent::Decoration);
  UiShopInterior* page = shop->interiorContent.Get();
  // Read afresh on each use, because choosing a position, buying and unequipping all change what
  // the rows show.
  auto rows = [&] { return Shown(page->lstItems); };
  // Wall always shows an item: its equipped row has no unequip.
  ASSERT_EQ(page->currentPosition, EDecorPosition::Wall);
  ShopDecorationItem* wall = rows()[0];
  EXPECT_TRUE(wall->owned->activeSelf());
  EXPECT_FALSE(wall->btnUnequip->activeSelf());
  EXPECT_FALSE(wall->btnCoin->gameObject()->activeSelf());
  EXPECT_TRUE(rows()[1]->btnCoin->gameObject()->activeSelf());
  EXPECT_TRUE(wall->btnPreview->interactable());
  // The speech box cannot be previewed.
  page->SelectPosition(EDecorPosition::BoxChat);
  for (ShopDecorationItem* row : rows()) EXPECT_FALSE(row->btnPreview->interactable());
  // A spot that may stay empty: buy, unequip, equip again.
  page->SelectPosition(EDecorPosition::CellingDrop);
  auto& decorations = IController<BurgerDecorationController>::Instance();
  // -1 means that nothing is equipped in the spot; other values are the item's index, with 0 as
  // the first item.
  ASSERT_EQ(decorations.GetDecorationEquipped(EDecorPosition::CellingDrop), -1);
  ShopDecorationItem* drop = rows()[0];
  drop->OnClickBuy();
  drop->OnClickBuy();
  // The item costs 500 and is charged once for two clicks, leaving 4500. Buying also equips it, so
  // no separate equip click is needed.
  EXPECT_EQ(Coins(), 5000 - 500);
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::CellingDrop), 0);
  drop = rows()[0];
  EXPECT_TRUE(drop->btnUnequip->activeSelf());
  EXPECT_TRUE(drop->txtBonus->gameObject()->activeSelf());
  drop->OnClickUnequip();
  // Unequipping empties the spot but keeps the ownership: the row offers equip and not a price.
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::CellingDrop), -1);
  EXPECT_TRUE(rows()[0]->btnEquip->activeSelf());
  rows()[0]->OnClickEquip();
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::CellingDrop), 0);
}

TEST_F(Shop, BuyingFromThePreviewEquipsClosesAndScrollsTheListToTheTop) {
  Start(Player());
  PopupShop* shop = Open(EShopContent::Decoration);
  UiShopInterior* page = shop->interiorContent.Get();
  page->SelectPosition(EDecorPosition::Counter);
  // A short view, so that the three rows scroll.
  engine::ui::RectTransform::Of(page->scrollRect->gameObject())->SetSizeDelta({880, 150});
  page->scrollRect->SetVerticalNormalizedPosition(0.0f);
  // A check on the setup: 0 is the bottom of the list and 1 the top. Unless the list really starts
  // at the bottom, the final check would prove nothing.
  ASSERT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), 0.0f);
  // Index 1 is the second counter item, the same one as the second visible row previewed below.
  // Kept as a copy for its price.
  const DecorationItemConfig item = ConfigAsset<DataBurgerDecoration>::Get().dicDecorItem.TryGet(EDecorPosition::Counter)->at(1);
  Shown(page->lstItems)[1]->OnClickPreview();
  game->RunSeconds(0.6f);
  auto* preview = game->Popup<PopupPreviewDecoration>(IPopupDecorPreview::kTemplateName);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->IsOpen());
  EXPECT_TRUE(preview->btnCoin->activeSelf());
  EXPECT_FALSE(preview->btnGem->activeSelf());
  EXPECT_FALSE(preview->btnEquip->activeSelf());
  // Each spot shows its equipped item; the previewed one blinks in its spot.
  const auto& data = ConfigAsset<DataBurgerDecoration>::Get();
  EXPECT_EQ(preview->dicPreviewImage.size(), 14u);
  // The counter shows item 1, which is only being previewed, while the wall shows its equipped
  // item 0.
  EXPECT_EQ(preview->dicPreviewImage[EDecorPosition::Counter]->sprite(), data.GetDecorationVisual(EDecorPosition::Counter, 1));
  EXPECT_EQ(preview->dicPreviewImage[EDecorPosition::Wall]->sprite(), data.GetDecorationVisual(EDecorPosition::Wall, 0));
  EXPECT_FALSE(preview->dicPreviewImage[EDecorPosition::CellingDrop]->gameObject()->activeSelf()) << "nothing equipped";
  game->RunSeconds(0.5f);
  // The blink changes the alpha, so half a second in, the image must be partly faded.
  EXPECT_LT(preview->dicPreviewImage[EDecorPosition::Counter]->color().a, 1.0f);
  // Paying, equipping, closing the preview and scrolling the list all happen inside this one
  // click, as no frame runs before the checks.
  preview->OnClickBuy();
  EXPECT_EQ(Coins(), 5000 - item.costValue);
  EXPECT_EQ(IController<BurgerDecorationController>::Instance().GetDecorationEquipped(EDecorPosition::Counter), 1);
  EXPECT_FALSE(preview->IsOpen());
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), 1.0f);
}

TEST_F(Shop, APreviewShortfallShowsTheWalletNotice) {
  Start(Player(10));
  const DecorationItemConfig item = ConfigAsset<DataBurgerDecoration>::Get().dicDecorItem.TryGet(EDecorPosition::Door)->at(1);
  // The preview opens straight from the item's configuration, with no shop behind it, so its buy
  // handler has to work without a list to update.
  Popups::ShowPopupDecorationPreview(item);
  auto* preview = game->Popup<PopupPreviewDecoration>(IPopupDecorPreview::kTemplateName);
  preview->OnClickBuy();
  EXPECT_EQ(Coins(), 10);
  EXPECT_TRUE(preview->IsOpen());
  // A shortfall here differs from one on an ingredient row: the preview stays open, the 10 coins
  // stay, and the promote popup does not appear.
  EXPECT_FALSE(game->IsOpen(IPopupPromoteResource::kTemplateName));
}

TEST_F(Shop, ThePromotedPackStandsInForItsRegularPack) {
  Start(Player());
  UIManager::Instance()->ShowPopupShopIAP();
  game->RunSeconds(0.6f);
  auto* store = game->Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  ASSERT_NE(store, nullptr);
  store->OnClickTab(EShopTab::Offer);
  game->RunSeconds(0.1f);
  // Cells are found by name, a prefix for the kind of cell followed by the pack's name. Hidden
  // cells must still exist under these names, since their inactive state is what gets checked.
  auto cell = [&](const std::string& name) { return store->offerPanel->Find("Scroll View/Content/" + name); };
  // The rest of the test depends on this starting promotion. Regular pack 1 is hidden while its
  // promoted form 1_1 is on show, and pack 2 is the other way round.
  ASSERT_EQ(IController<IAPControllerLocal>::Instance().promotePack, EIAPPackType::Booster_Pack_1_1);
  EXPECT_FALSE(cell("PackBooster_Pack_1")->activeSelf());
  EXPECT_TRUE(cell("PackBooster_Pack_2")->activeSelf());
  EXPECT_TRUE(cell("PromoteBooster_Pack_1_1")->activeSelf());
  EXPECT_FALSE(cell("PromoteBooster_Pack_2_1")->activeSelf());
  // Once bought, the next promotion takes over.
  IController<IAPControllerLocal>::Instance().OnPurchaseSuccess("booster_pack_1_1", "t1");
  game->RunSeconds(0.1f);
  EXPECT_TRUE(cell("PackBooster_Pack_1")->activeSelf());
  EXPECT_FALSE(cell("PackBooster_Pack_2")->activeSelf());
  EXPECT_FALSE(cell("PromoteBooster_Pack_1_1")->activeSelf());
  EXPECT_TRUE(cell("PromoteBooster_Pack_2_1")->activeSelf());
  // A pack on sale shows its struck price and percentage.
  ShopIAPItem* pack = cell("PackBooster_Pack_2")->GetComponent<ShopIAPItem>();
  ASSERT_TRUE(pack->txtFakePrice);
  // The struck price is derived from the price on display and the same 10 percent that the sale
  // label shows, so the two texts cannot drift apart.
  EXPECT_EQ(pack->txtFakePrice->text(), Helper::GetFakePrice(pack->txtPrice->text(), 10));
  EXPECT_EQ(pack->txtSale->text(), "10%");
}

TEST_F(Shop, TheFirstFreeCoinsNeedNoAdLaterOnesDo) {
  Start(Player(0));
  UIManager::Instance()->ShowPopupShopIAP();
  game->RunSeconds(0.6f);
  auto* store = game->Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  ShopFreeItem* free = store->currencyPanel->Find("Scroll View/Content/FreeFreeCoin")->GetComponent<ShopFreeItem>();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->txtValue->text(), Helper::GetSpriteAssetText(ECommonResource::Coin) + "x150");
  auto& ads = IController<AdsController>::Instance();
  // The count before the first claim. It must be unchanged after the free claim and one higher
  // after the second.
  const int requests = ads.cachedData.rewardAdsWatched;
  free->OnClickClaim();
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(ads.cachedData.rewardAdsWatched, requests);
  EXPECT_FALSE(ads.CanFreeAds(EAdsRewardPlacement::FreeCoin));
  // The free claim is used up, so this one asks for an ad. The coins are read right after the
  // click and are still 150, because the reward waits for the ad.
  free->OnClickClaim();
  EXPECT_EQ(Coins(), 150) << "the next coins come after the ad";
  EXPECT_EQ(ads.cachedData.rewardAdsWatched, requests + 1);
}

TEST_F(Shop, CoinAndBoosterCellsPayAllOrNothing) {
  Start(Player(0, 100));
  UIManager::Instance()->ShowPopupShopIAP();
  game->RunSeconds(0.6f);
  auto* store = game->Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  ShopCoinItem* coins = store->currencyPanel->Find("Scroll View/Content/CoinShopCoin1")->GetComponent<ShopCoinItem>();
  EXPECT_EQ(coins->txtPrice->text(), "20" + Helper::GetSpriteAssetText(ECommonResource::Gem));
  // 20 gems buy 1000 coins, so the gems go from 100 to 80. Those coins then pay for the booster
  // below.
  coins->OnClickBuy();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Purse().GetCommonResource(ECommonResource::Gem), 80);
  store->OnClickTab(EShopTab::Booster);
  game->RunSeconds(0.1f);
  ShopBoosterItem* booster =
      store->boosterPanel->Find("Scroll View/Content/BoosterFastCooking0")->GetComponent<ShopBoosterItem>();
  EXPECT_EQ(booster->txtPrice->text(), "600" + Helper::GetSpriteAssetText(ECommonResource::Coin));
  booster->OnClickBuy();  // 600 coins
  booster->OnClickBuy();  // 400 left: nothing
  // 1000 - 600 leaves 400, less than the price. The second click must neither take the 400 nor add
  // a booster, so the count stays at 1.
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Purse().GetBoosterResource(static_cast<int>(EBooster::FastCooking)), 1);
}

TEST_F(Shop, TheStoreRemembersItsTabAndTheGemEndOpensOnCurrency) {
  Start(Player());
  IPopupShopIap* iap = UIManager::Instance()->ShowPopupShopIAP();
  auto* store = game->Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  EXPECT_TRUE(store->btnCurrency->selectedIcon->activeSelf());
  // The selected tab's button is switched off as well as marked, so a click cannot choose the same
  // tab again.
  EXPECT_FALSE(store->btnCurrency->interactButton->interactable());
  store->OnClickTab(EShopTab::Booster);
  EXPECT_TRUE(store->boosterPanel->activeSelf());
  EXPECT_FALSE(store->currencyPanel->activeSelf());
  store->Hide();
  game->RunSeconds(0.5f);
  UIManager::Instance()->ShowPopupShopIAP();
  // The same popup object comes back after hiding, and it keeps the Booster tab instead of
  // returning to Currency.
  EXPECT_TRUE(store->boosterPanel->activeSelf());
  // Asking for gems overrides the remembered tab, so the player lands on Currency whatever was
  // open before.
  iap->ShowShopGem();
  EXPECT_EQ(store->currentSelectedTab, EShopTab::Currency);
  EXPECT_TRUE(store->currencyPanel->activeSelf());
}

TEST_F(Shop, TheIngredientPanelListsOwnedThenBuyableThenLockedByFame) {
  Start(Player(1000, 0, 30));
  engine::GameObject* go = engine::GameObject::Create("Panel");
  auto* panel = go->AddComponent<ShopIngredientPanel>();
  // The panel stands alone here, outside the popup, so it needs its row template named before
  // ShowPanel can create rows.
  panel->itemPrefab = ShopTemplates::kIngredientRow;
  panel->ShowPanel();
  // Pairs compare by the first number, then the second. Negating the state puts the highest state,
  // Claimed, in front, and fame decides within the same state.
  std::vector<std::pair<int, int>> order;  // (-state, fame) in sibling order
  for (const auto& child : go->children())
    if (auto* row = child->GetComponent<ShopIngredientItem>())
      order.emplace_back(-static_cast<int>(row->GetRewardState()), row->GetFameUnlock());
  // A row missing from the panel's children or created twice would make the counts differ, and the
  // order check would then cover the wrong set.
  ASSERT_EQ(order.size(), panel->lstItems.size());
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "by state, then ascending fame";
  EXPECT_EQ(order.front().first, -static_cast<int>(ERewardState::Claimed));
  EXPECT_EQ(order.back().first, -static_cast<int>(ERewardState::Progress));
  for (const auto& r : panel->lstItems) EXPECT_NE(r->ingredientConfig.ingredient, EBurgerIngredient::BurgerBunTop);
}

TEST_F(Shop, AnUpgradeTabShowsItsDotOnlyWhileNotSelected) {
  Start(Player(5000, 0, 50));
  engine::GameObject* go = engine::GameObject::Create("Tab");
  auto* tab = go->AddComponent<ShopUpgradeToggleButton>();
  // The tab is put together by hand, so the dot and the selected icon must be in place before
  // SetSelected switches them.
  tab->notiObj = engine::Ref<engine::GameObject>(engine::GameObject::Create("Noti", go));
  tab->selectedIcon = engine::Ref<engine::GameObject>(engine::GameObject::Create("Selected", go));
  // Starts on a type other than the tab's own, so that reading Order at the end proves the
  // callback ran with the right type.
  EBurgerUpgradeType clicked = EBurgerUpgradeType::Kitchen;
  tab->InitButton(EBurgerUpgradeType::Order, [&](EBurgerUpgradeType t) { clicked = t; });
  tab->SetSelected(false);
  // Makes sure there is something to announce. Without it, a hidden dot on the selected tab would
  // say nothing about the selection rule.
  EXPECT_TRUE(IController<BurgerUpgradeController>::Instance().NotiUpgradeByType(EBurgerUpgradeType::Order));
  EXPECT_TRUE(tab->notiObj->activeSelf());
  tab->SetSelected(true);
  EXPECT_FALSE(tab->notiObj->activeSelf());
  tab->OnClick();
  EXPECT_EQ(clicked, EBurgerUpgradeType::Order);
}

}  // namespace

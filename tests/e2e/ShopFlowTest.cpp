// The whole game on saved data after day 2: from the home screen the player
// opens the shop book by tapping its button, buys an ingredient with coins on
// the ingredient page, an upgrade on the upgrade page and a decoration on the
// decoration page, all by taps at screen positions; the next day's burger
// kitchen starts with them (the bigger grill, the tomatoes' tray, the new
// floor behind the counter). The store buys a gem pack on the local store
// stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/data/IController.h"
#include "app/startup/ConfigAsset.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "core/ui/PurchaseButton.h"
#include "core/ui/UIManager.h"
#include "engine/Headless.h"
#include "engine/SqlitePrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameComposition.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/GameplayBurger.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/counter/GameplayDecoration.h"
#include "gameplay/GameplayManager.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/shop/ShopBook.h"
#include "meta/shop/ShopInterior.h"
#include "meta/shop/ShopStore.h"
#include "platform/Store.h"

namespace {

using engine::GameObject;

// Plays the composed game headless over a prepared save and checks what purchases do to the
// wallet, the saved records and the next day's kitchen. The fixture writes the records, composes
// and boots the game; ArriveHome then steps it to a home screen without popups, from which the
// tests go on by taps. Waits between taps are game time, in which pages and popups settle before
// the next lookup. The steps of a test build on each other, because every purchase changes the
// balance and the controllers that later checks read.
class E2EShop : public ::testing::Test {
 protected:
  E2EShop() {
    dir = std::filesystem::temp_directory_path() / ("cg-shop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto store = engine::OpenPrefStore(dir);
    // Two completed days make the start-up end on the home screen, and make the next day to play
    // day 3.
    store->Set("achievement", "{\"dicAchivementProgress\":{\"DayCompleted\":2}}");
    store->Set("burger_upgrade", "{\"lstUpgradePurchased\":[\"FirstFrier\"]}");
    store->Set("player_info", "{\"showRating\":true}");
    // 3000 coins cover the three purchases of the first test: 100 + 600 + 800 = 1500.
    store->Set("player_resource", "{\"dicCommonResource\":{\"Coin\":3000,\"Gem\":10,\"Fame\":30}}");
    // The filled store goes in before the game is composed and booted, so that the first load
    // already finds these records.
    runner.runtime().SetPrefStore(std::move(store));
    CompositionOptions options;
    options.dataDir = dir;
    ComposeGame(runner.runtime(), options);
    runner.Boot(kFirstScene);
  }
  ~E2EShop() override { std::filesystem::remove_all(dir); }

  // Seconds become a frame limit at 60 frames each: the default of 30 allows 1800 frames.
  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  bool InState(EGameState s) {
    // The manager may not exist yet during the first frames; that counts as not being in the
    // state.
    GameManager* gm = GameManager::Instance();
    return gm && gm->GameState() == s;
  }
  // Finds a popup by name among those in use. The result is null without a UI manager, for a name
  // not in the map, or when the popup is of another type. Being found does not mean being open, so
  // the tests check IsOpen as well.
  template <typename T>
  T* Popup(const char* name) {
    UIManager* m = UIManager::Instance();
    if (!m) return nullptr;
    auto it = m->dicUsedUI.find(name);
    return it != m->dicUsedUI.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
  }
  // A tap at the centre of the object's rectangle on screen.
  void Tap(GameObject* go) {
    // A failing ASSERT returns from Tap alone; the calling test goes on with the failure recorded.
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->activeInHierarchy()) << go->name();
    // Brings the layout up to date first, so that the centre read next matches the latest changes
    // to the screen.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Vector2 at = engine::ui::RectTransform::Of(go)->WorldRect().center();
    // The press and the release get a frame each, so the click has been handled when Tap returns
    // and callers can check its effect at once.
    engine::ui::PointerInput::Down(0, at);
    runner.Step();
    engine::ui::PointerInput::Up(0, at);
    runner.Step();
  }
  void ArriveHome() {
    // The state is tested first, so the UI manager is only touched once the game is at home.
    ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Home) && UIManager::Instance()->Initialized(); }));
    // Gives popups that open on arrival the time to appear before all are closed; one left open
    // could cover the button tapped next.
    runner.RunSeconds(1.5f);
    UIManager::Instance()->CloseAllPopup();
    runner.RunSeconds(0.5f);
  }
  int Coins() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin); }

  std::filesystem::path dir;
  engine::HeadlessRunner runner;
};

TEST_F(E2EShop, BuysAnIngredientAnUpgradeAndADecorationForTheNextDay) {
  ArriveHome();
  UiHome* home = UiHome::Current();
  ASSERT_NE(home, nullptr);
  Tap(home->gameObject()->Find("Main Panel/BtnShop"));
  auto* shop = Popup<PopupShop>("Popup Shop");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->IsOpen());
  runner.RunSeconds(0.6f);

  // The ingredient page: tomatoes for 100 coins.
  Tap(shop->gameObject()->Find("Book/Content/MenuContent/BtnIngredient"));
  // The page has to finish turning before its content is looked up and tapped.
  runner.RunSeconds(1.2f);
  ASSERT_TRUE(shop->ingredientContent->gameObject()->activeInHierarchy());
  ShopIngredientItem* tomato = nullptr;
  // The row is found by the ingredient it sells, not by its place in the list; empty references
  // and switched-off rows are passed over.
  for (auto& row : shop->ingredientContent->lstItems)
    if (row && row->gameObject()->activeSelf() && row->ingredientConfig.ingredient == EBurgerIngredient::Tomato)
      tomato = row.Get();
  ASSERT_NE(tomato, nullptr);
  // The balance before the first purchase. Later checks subtract the running total from it: 100,
  // then 100 + 600 = 700, then 700 + 800 = 1500.
  const int coins = Coins();
  Tap(tomato->btnCoin->gameObject());
  auto& ingredients = IController<BurgerIngredientController>::Instance();
  EXPECT_TRUE(ingredients.IsIngredientUnlocked(EBurgerIngredient::Tomato));
  EXPECT_EQ(Coins(), coins - 100);
  // Only the part before the slash is compared, so the test does not depend on what follows it.
  const std::string progress = shop->txtIngrdientProgress->text();
  EXPECT_EQ(progress.substr(0, progress.find('/')), std::to_string(ingredients.GetTotalUnlockedIngredient()));

  // Back to the menu, then the upgrade page: the bigger grill for 600 coins.
  Tap(shop->btnBack.Get());
  runner.RunSeconds(1.2f);
  ASSERT_TRUE(shop->menuContent->activeInHierarchy());
  Tap(shop->upgradeShopButton->gameObject());
  runner.RunSeconds(1.2f);
  ShopUpgradeItem* grill = nullptr;
  for (auto& row : shop->upgradeContent->lstItems)
    if (row && row->gameObject()->activeSelf() && row->upgradeConfig.upgrade == EBurgerUpgrade::ExtraGrillSlot1)
      grill = row.Get();
  ASSERT_NE(grill, nullptr);
  Tap(grill->btnCoin->gameObject());
  EXPECT_TRUE(IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::ExtraGrillSlot1));
  EXPECT_EQ(Coins(), coins - 700);
  // Its unlock list.
  runner.RunSeconds(0.6f);
  // Buying the upgrade opens this popup over the book, and it is dismissed before the book is
  // tapped again.
  auto* unlock = Popup<PopupUnlockItems>("Popup Unlock Items");
  ASSERT_NE(unlock, nullptr);
  ASSERT_TRUE(unlock->IsOpen());
  Tap(unlock->gameObject()->Find("Panel/BtnOk"));
  runner.RunSeconds(0.5f);

  // The decoration page, one spot on: the floor's second item (800 coins), equipped as bought.
  Tap(shop->btnBack.Get());
  runner.RunSeconds(1.2f);
  Tap(shop->gameObject()->Find("Book/Content/MenuContent/BtnDecoration"));
  runner.RunSeconds(1.2f);
  UiShopInterior* interior = shop->interiorContent.Get();
  // The position is checked before and after the step, so a changed order of spots fails here and
  // not later as a wrong purchase.
  ASSERT_EQ(interior->currentPosition, EDecorPosition::Wall);
  Tap(interior->gameObject()->Find("BtnNext"));
  runner.RunSeconds(1.2f);
  ASSERT_EQ(interior->currentPosition, EDecorPosition::Floor);
  // Index 1 is the second item, counted from zero, and the same number is expected back as the
  // equipped decoration.
  Tap(interior->lstItems[1]->btnCoin->gameObject());
  auto& decorations = IController<BurgerDecorationController>::Instance();
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::Floor), 1);
  EXPECT_EQ(Coins(), coins - 1500);
  EXPECT_EQ(decorations.GetStatsBonus(EStatsBonus::PriceBonus), 2.0f);

  // Closed, the shop leaves the home screen; the play button starts day 3 with it all.
  Tap(shop->buttonClose->gameObject());
  runner.RunSeconds(0.5f);
  EXPECT_FALSE(shop->IsOpen());
  // The shop is a popup over the home scene, so the home pointer taken before it opened can still
  // be used.
  Tap(home->homePlayButton->gameObject());
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }));
  EXPECT_EQ(runner.runtime().activeScene()->name(), Constant::SCENE_BURGER);
  auto* kitchen = Quelt::BurgerMode::GameplayBurger::_Instance();
  ASSERT_NE(kitchen, nullptr);
  // The Gameplay state alone does not mean that the kitchen has finished setting up, so its own
  // flag is awaited before its contents are read.
  ASSERT_TRUE(StepUntil([&] { return kitchen->Initialized(); }));
  EXPECT_EQ(kitchen->DayId, 3);
  ASSERT_TRUE(kitchen->burgerGrill);
  EXPECT_EQ(kitchen->burgerGrill->dicValidPos.size(), 6u) << "the bigger grill";
  // TryGet returns a pointer to the map's entry: null means no entry, and the entry can itself be
  // an empty reference. Both are ruled out before the tray's visibility is checked.
  const auto* tomatoes = kitchen->dicIngredient.TryGet(EBurgerIngredient::Tomato);
  ASSERT_NE(tomatoes, nullptr);
  EXPECT_TRUE(*tomatoes && (*tomatoes)->gameObject()->activeInHierarchy()) << "the tomatoes' tray";
  auto* room = engine::FindObjectOfType<GameplayDecoration>();
  ASSERT_NE(room, nullptr);
  GameObject* floor = room->gameObject()->Find("Floor");
  ASSERT_NE(floor, nullptr);
  // The expected sprite comes from the configuration for floor item 1, so replacing the picture
  // there does not break the test.
  EXPECT_EQ(floor->GetComponent<engine::SpriteRenderer>()->sprite(),
            ConfigAsset<DataBurgerDecoration>::Get().GetDecorationVisual(EDecorPosition::Floor, 1));
  // Asked again after the scene change, to show that the bonus still applies in the kitchen.
  EXPECT_EQ(decorations.GetStatsBonus(EStatsBonus::PriceBonus), 2.0f);
}

TEST_F(E2EShop, TheStoreBuysAGemPackOnTheLocalStore) {
  ArriveHome();
  UiHome* home = UiHome::Current();
  runner.RunSeconds(1.1f);  // the store button shows after its second check
  Tap(home->gameObject()->Find("Main Panel/BtnStore"));
  auto* store = Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->IsOpen());
  runner.RunSeconds(0.6f);
  GameObject* pack = store->currencyPanel->Find("Scroll View/Content/PackGem_Pack_2");
  ASSERT_NE(pack, nullptr);
  // Read just before the purchase, so gems granted earlier in the run do not disturb the
  // difference of 330.
  const int gems = IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem);
  Tap(pack->Find("BtnPrice"));
  runner.RunSeconds(0.2f);
  // The confirm button is searched for in the whole runtime, because it belongs to the local
  // store's panel and not to the popup.
  GameObject* confirm = runner.runtime().FindObject(platform::kStoreBuyButtonName);
  ASSERT_NE(confirm, nullptr) << "the local store's confirm panel";
  Tap(confirm);
  runner.RunSeconds(0.2f);
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem), gems + 330);
  // The purchase must also be in the saved record, counted once, by this point.
  EXPECT_NE(runner.runtime().prefs().GetText("data_iap").find("\"Gem_Pack_2\":1"), std::string::npos);
}

}  // namespace

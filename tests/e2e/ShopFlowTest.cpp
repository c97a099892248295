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
#include "tests/e2e/E2EPlayer.h"

namespace {

using engine::GameObject;

class E2EShop : public ::testing::Test, public e2e::E2EPlayer {
 protected:
  E2EShop() {
    UseStore(engine::OpenPrefStore(dir.path()),
             {{"achievement", "{\"dicAchivementProgress\":{\"DayCompleted\":2}}"},
              {"burger_upgrade", "{\"lstUpgradePurchased\":[\"FirstFrier\"]}"},
              {"player_info", "{\"showRating\":true}"},
              {"player_resource", "{\"dicCommonResource\":{\"Coin\":3000,\"Gem\":10,\"Fame\":30}}"}});
    CompositionOptions options;
    options.dataDir = dir.path();
    ComposeAndBoot(options);
  }

  void ArriveHome() {
    ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Home) && UIManager::Instance()->Initialized(); }));
    runner.RunSeconds(1.5f);
    UIManager::Instance()->CloseAllPopup();
    runner.RunSeconds(0.5f);
  }
  int Coins() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin); }

  e2e::TempDataDir dir{"cg-shop-"};
};

TEST_F(E2EShop, BuysAnIngredientAnUpgradeAndADecorationForTheNextDay) {
  ArriveHome();
  UiHome* home = UiHome::Current();
  ASSERT_NE(home, nullptr);
  TapUi(home->gameObject()->Find("Main Panel/BtnShop"));
  auto* shop = Popup<PopupShop>("Popup Shop");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->IsOpen());
  runner.RunSeconds(0.6f);

  // The ingredient page: tomatoes for 100 coins.
  TapUi(shop->gameObject()->Find("Book/Content/MenuContent/BtnIngredient"));
  runner.RunSeconds(1.2f);
  ASSERT_TRUE(shop->ingredientContent->gameObject()->activeInHierarchy());
  ShopIngredientItem* tomato = nullptr;
  for (auto& row : shop->ingredientContent->lstItems)
    if (row && row->gameObject()->activeSelf() && row->ingredientConfig.ingredient == EBurgerIngredient::Tomato)
      tomato = row.Get();
  ASSERT_NE(tomato, nullptr);
  const int coins = Coins();
  TapUi(tomato->btnCoin->gameObject());
  auto& ingredients = IController<BurgerIngredientController>::Instance();
  EXPECT_TRUE(ingredients.IsIngredientUnlocked(EBurgerIngredient::Tomato));
  EXPECT_EQ(Coins(), coins - 100);
  const std::string progress = shop->txtIngrdientProgress->text();
  EXPECT_EQ(progress.substr(0, progress.find('/')), std::to_string(ingredients.GetTotalUnlockedIngredient()));
  // The unlock announcement comes over the book; the player closes it.
  runner.RunSeconds(0.6f);
  auto* announcement = Popup<UIBase>("Popup Unlock Ingredient");
  ASSERT_NE(announcement, nullptr);
  ASSERT_TRUE(announcement->IsOpen());
  TapUi(announcement->buttonClose->gameObject());
  runner.RunSeconds(0.6f);

  // Back to the menu, then the upgrade page: the bigger grill for 600 coins.
  TapUi(shop->btnBack.Get());
  runner.RunSeconds(1.2f);
  ASSERT_TRUE(shop->menuContent->activeInHierarchy());
  TapUi(shop->upgradeShopButton->gameObject());
  runner.RunSeconds(1.2f);
  ShopUpgradeItem* grill = nullptr;
  for (auto& row : shop->upgradeContent->lstItems)
    if (row && row->gameObject()->activeSelf() && row->upgradeConfig.upgrade == EBurgerUpgrade::ExtraGrillSlot1)
      grill = row.Get();
  ASSERT_NE(grill, nullptr);
  TapUi(grill->btnCoin->gameObject());
  EXPECT_TRUE(IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::ExtraGrillSlot1));
  EXPECT_EQ(Coins(), coins - 700);
  // Its unlock list.
  runner.RunSeconds(0.6f);
  auto* unlock = Popup<PopupUnlockItems>("Popup Unlock Items");
  ASSERT_NE(unlock, nullptr);
  ASSERT_TRUE(unlock->IsOpen());
  TapUi(unlock->gameObject()->Find("Panel/BtnOk"));
  runner.RunSeconds(0.5f);

  // The decoration page, one spot on: the floor's second item (800 coins), equipped as bought.
  TapUi(shop->btnBack.Get());
  runner.RunSeconds(1.2f);
  TapUi(shop->gameObject()->Find("Book/Content/MenuContent/BtnDecoration"));
  runner.RunSeconds(1.2f);
  UiShopInterior* interior = shop->interiorContent.Get();
  ASSERT_EQ(interior->currentPosition, EDecorPosition::Wall);
  TapUi(interior->gameObject()->Find("BtnNext"));
  runner.RunSeconds(1.2f);
  ASSERT_EQ(interior->currentPosition, EDecorPosition::Floor);
  TapUi(interior->lstItems[1]->btnCoin->gameObject());
  auto& decorations = IController<BurgerDecorationController>::Instance();
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::Floor), 1);
  EXPECT_EQ(Coins(), coins - 1500);
  EXPECT_EQ(decorations.GetStatsBonus(EStatsBonus::PriceBonus), 2.0f);

  // Closed, the shop leaves the home screen; the play button starts day 3 with it all.
  TapUi(shop->buttonClose->gameObject());
  runner.RunSeconds(0.5f);
  EXPECT_FALSE(shop->IsOpen());
  TapUi(home->homePlayButton->gameObject());
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }));
  EXPECT_EQ(runner.runtime().activeScene()->name(), Constant::SCENE_BURGER);
  auto* kitchen = Quelt::BurgerMode::GameplayBurger::_Instance();
  ASSERT_NE(kitchen, nullptr);
  ASSERT_TRUE(StepUntil([&] { return kitchen->Initialized(); }));
  EXPECT_EQ(kitchen->DayId, 3);
  ASSERT_TRUE(kitchen->burgerGrill);
  EXPECT_EQ(kitchen->burgerGrill->dicValidPos.size(), 6u) << "the bigger grill";
  const auto* tomatoes = kitchen->dicIngredient.TryGet(EBurgerIngredient::Tomato);
  ASSERT_NE(tomatoes, nullptr);
  EXPECT_TRUE(*tomatoes && (*tomatoes)->gameObject()->activeInHierarchy()) << "the tomatoes' tray";
  auto* room = engine::FindObjectOfType<GameplayDecoration>();
  ASSERT_NE(room, nullptr);
  GameObject* floor = room->gameObject()->Find("Floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetComponent<engine::SpriteRenderer>()->sprite(),
            ConfigAsset<DataBurgerDecoration>::Get().GetDecorationVisual(EDecorPosition::Floor, 1));
  EXPECT_EQ(decorations.GetStatsBonus(EStatsBonus::PriceBonus), 2.0f);
}

TEST_F(E2EShop, TheStoreBuysAGemPackOnTheLocalStore) {
  ArriveHome();
  UiHome* home = UiHome::Current();
  runner.RunSeconds(1.1f);  // the store button shows after its second check
  TapUi(home->gameObject()->Find("Main Panel/BtnStore"));
  auto* store = Popup<PopupShopIap>(PopupShopIap::kTemplateName);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->IsOpen());
  runner.RunSeconds(0.6f);
  GameObject* pack = store->currencyPanel->Find("Scroll View/Content/PackGem_Pack_2");
  ASSERT_NE(pack, nullptr);
  const int gems = IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem);
  TapUi(pack->Find("BtnPrice"));
  runner.RunSeconds(0.2f);
  GameObject* confirm = runner.runtime().FindObject(platform::kStoreBuyButtonName);
  ASSERT_NE(confirm, nullptr) << "the local store's confirm panel";
  TapUi(confirm);
  runner.RunSeconds(0.2f);
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem), gems + 330);
  EXPECT_NE(runner.runtime().prefs().GetText("data_iap").find("\"Gem_Pack_2\":1"), std::string::npos);
}

}  // namespace

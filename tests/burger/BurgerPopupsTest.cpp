// The burger kitchen's show operations reach their popups by template name.
#include <gtest/gtest.h>

#include "burger/BurgerPopups.h"
#include "tests/support/core/PopupTestSupport.h"

using namespace popuptest;

namespace {

// Registers small stand-alone popup classes under template names, calls the Popups functions and
// checks which popup opened and with which arguments. The test popups implement the kitchen's
// popup interfaces, keep what they were given and then call UIBase::Show to open. A template must
// be registered before the call that shows it.
struct BurgerPopups : PopupFixture {
  template <typename P>
  void RegisterClass(const char* name) {
    // The factory builds a root object whose added component is P, so the manager can create the
    // popup without a real prefab.
    rt.RegisterTemplate(UIManager::TemplatePath(name), [](engine::GameObject* parent) {
      engine::GameObject* root = engine::ui::CreateUiObject("Popup", parent);
      root->AddComponent<P>();
      return root;
    });
  }
};

class BoosterOffer : public UIBase, public IPopupAdsBooster {
 public:
  using UIBase::Show;
  // Starts at a value other than the one the test sends, so a lost argument would be noticed.
  EBooster shown = EBooster::FastCooking;
  void Show(EBooster booster) override {
    shown = booster;
    UIBase::Show();
  }
};

TEST_F(BurgerPopups, BoosterOfferOpensOnlyInGameplay) {
  RegisterClass<BoosterOffer>("Popup Ads Booster Burger");
  Popups::ShowPopupAdsBooster(EBooster::ExtraTips);
  // Outside gameplay the request is dropped, not queued: after the switch below, one popup is open
  // and not two.
  EXPECT_TRUE(manager->OpenPopups().empty());
  gameState->gameplay = true;
  Popups::ShowPopupAdsBooster(EBooster::ExtraTips);
  ASSERT_EQ(manager->OpenPopups().size(), 1u);
  EXPECT_EQ(dynamic_cast<BoosterOffer*>(manager->OpenPopups()[0])->shown, EBooster::ExtraTips);
}

class ShopPopup : public UIBase, public IPopupShop {
 public:
  using UIBase::Show;
  EShopContent shown = EShopContent::Menu;
  void Show(EShopContent content) override {
    shown = content;
    UIBase::Show();
  }
};

TEST_F(BurgerPopups, ShopOpensOnThePageAskedFor) {
  RegisterClass<ShopPopup>("Popup Shop");
  Popups::ShowPopupShop(EShopContent::Decoration);
  auto* shop = dynamic_cast<ShopPopup*>(manager->GetUI("Popup Shop"));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->shown, EShopContent::Decoration);
  EXPECT_TRUE(shop->IsOpen());
}

class IngredientOffers : public UIBase, public IPopupUnlockIngredient, public IPopupExtendIngredient {
 public:
  using UIBase::Show;
  std::vector<EBurgerIngredient> shown;
  UiAction onClose;
  void Show(const std::vector<EBurgerIngredient>& ingredients, UiAction actionOnClose) override {
    shown = ingredients;
    onClose = std::move(actionOnClose);
    UIBase::Show();
  }
  void Show(EBurgerIngredient ingredient, UiAction actionOnClose) override {
    // Forwards to the list overload, so both interfaces leave their argument in the same field.
    Show(std::vector<EBurgerIngredient>{ingredient}, std::move(actionOnClose));
  }
};

TEST_F(BurgerPopups, IngredientPopupsGetTheirIngredientsAndCloseAction) {
  RegisterClass<IngredientOffers>("Popup Unlock Ingredient");
  // Template names are lookup keys, so the lower-case "ingredient" has to stay as it is.
  RegisterClass<IngredientOffers>("Popup Extend ingredient");
  int closed = 0;
  Popups::ShowPopupUnlockIngredient({EBurgerIngredient::Cheese, EBurgerIngredient::Tomato}, [&] { ++closed; });
  auto* unlock = dynamic_cast<IngredientOffers*>(manager->GetUI("Popup Unlock Ingredient"));
  EXPECT_EQ(unlock->shown, (std::vector<EBurgerIngredient>{EBurgerIngredient::Cheese, EBurgerIngredient::Tomato}));
  // The test popup stores the action without running it, so the test calls it to prove that the
  // caller's own action arrived.
  unlock->onClose();
  EXPECT_EQ(closed, 1);
  Popups::ShowPopupExtendIngredient(EBurgerIngredient::Avocado, {});
  EXPECT_EQ(dynamic_cast<IngredientOffers*>(manager->GetUI("Popup Extend ingredient"))->shown,
            (std::vector<EBurgerIngredient>{EBurgerIngredient::Avocado}));
}

}  // namespace

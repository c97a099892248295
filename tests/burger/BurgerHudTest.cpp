// The burger kitchen's heads-up display and popups on a headless kitchen:
// the coin counter, the day and patience bars, the booster status items, the
// order strip, the order result and day summary, the booster offer and the
// order preview.
#include <gtest/gtest.h>

#include "app/player/PlayerInfoController.h"
#include "app/services/AdsButton.h"
#include "app/services/AdsController.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "core/Helper.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/ui/CommonResourceBar.h"
#include "core/ui/UiHooks.h"
#include "burger/BoosterController.h"
#include "burger/BurgerOrder.h"
#include "burger/hud/BurgerHud.h"
#include "burger/hud/BurgerHudBuilder.h"
#include "burger/hud/ButtonAdsBurgerBooster.h"
#include "burger/popups/BurgerPopupClasses.h"
#include "burger/popups/PopupPreviewOrder.h"
#include "core/ui/CommonFill.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/OrderModel.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace {

using namespace burger_kitchen_test;
using I = EBurgerIngredient;

// Builds a headless kitchen with the display and a popup layer, then drives both from the tests. A
// test typically changes kitchen, wallet or popup state, lets an event or stepped time carry the
// change to the widgets, and reads their texts, sizes and active flags. BootHud has to run before
// hud, manager or Popup is used, because the two pointers are null until then. Only the test of
// the static layer grouping does without it.
class BurgerHud : public BurgerKitchenTest {
 protected:
  // A kitchen with its display and a popup layer.
  void BootHud(int completedDays = 0) {
    Load<AdsController>();
    Boot(completedDays);
    engine::GameObject* handGo = engine::GameObject::Create("Tutorial Hand");
    // The tutorial gets a hand of its own that starts inactive, so a hand seen later was switched
    // on by the step under test.
    tutorial->tutHand = engine::Ref<Quelt::TutorialHandV2>(handGo->AddComponent<Quelt::TutorialHandV2>());
    handGo->SetActive(false);
    engine::GameObject* canvasGo = engine::ui::CreateUiObject("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    hud = BuildBurgerHud(canvasGo, scene);
    engine::GameObject* popupCanvas = engine::ui::CreateUiObject("Popup Canvas");
    // Order 100 draws the popups above the display, whose canvas sets no order here. The preview
    // test puts its hand canvas at 200 to stay above both.
    popupCanvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(100);
    manager = UIManager::Build(popupCanvas);
    // The popup canvas serves as its own safe zone, so popups are laid out without any screen
    // inset.
    manager->uISafeZone = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(popupCanvas));
    RegisterBurgerPopupTemplates(rt());
    StepSeconds(0.1f);
  }

  // Gives null when the popup found under that name is not a T, so tests check the result before
  // relying on a new name.
  template <typename T>
  T* Popup(const char* name) {
    return dynamic_cast<T*>(manager->GetUI(name));
  }

  // Layers are listed from the bottom up, as they are stacked. The preview turns this order round.
  static std::shared_ptr<BurgerDish> Dish(EBurgerDish type, std::vector<I> layers, int price = 10) {
    auto d = std::make_shared<BurgerDish>(type);
    d->lstIngredient = std::move(layers);
    d->price = price;
    return d;
  }

  Quelt::BurgerMode::BurgerCoinBar* CoinBar() const {
    return hud->coinBar->GetComponent<Quelt::BurgerMode::BurgerCoinBar>();
  }
  std::string CoinText() const { return CoinBar()->txtCoin->text(); }
  // Writing the field does not announce the change, so the event is emitted by hand. The order
  // matters: listeners read the coins when the event arrives, so the new amount must already be
  // there.
  void SetCoins(int coins) {
    kitchen->LocalCoin = coins;
    engine::Events::Emit(GameplayManager::ON_LOCAL_COIN_UPDATE);
  }

  UIGameplayBurger* hud = nullptr;
  UIManager* manager = nullptr;
};

// Samples the running count at chosen moments. A rise from 100 to 200 is still between the two
// after 0.1 s and has finished by 0.5 s, so a different count duration means new step lengths
// here.
TEST_F(BurgerHud, TheCoinCounterCountsUpWithASquashAndDownWithout) {
  BootHud();
  SetCoins(100);
  StepSeconds(0.5f);
  ASSERT_EQ(CoinText(), "100");
  SetCoins(200);
  StepSeconds(0.05f);
  // Has to be read early, while the squash is still running. By the end of the count the scale is
  // back at exactly 1.
  EXPECT_NE(CoinBar()->transform().localScale().x, 1.0f) << "an increase squashes";
  StepSeconds(0.05f);
  const int midway = std::stoi(CoinText());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 200);
  StepSeconds(0.4f);
  EXPECT_EQ(CoinText(), "200");
  EXPECT_FLOAT_EQ(CoinBar()->transform().localScale().x, 1.0f);

  SetCoins(150);
  StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(CoinBar()->transform().localScale().x, 1.0f) << "a decrease does not squash";
  // After 0.05 s the text must still be above 150, which shows that a decrease is counted down too
  // and not set at once.
  EXPECT_GT(std::stoi(CoinText()), 150);
  StepSeconds(0.3f);
  EXPECT_EQ(CoinText(), "150");

  // A second change within the count completes the first at once.
  SetCoins(300);
  StepSeconds(0.05f);
  SetCoins(310);
  // The new count starts from 300, the finished target of the first one, and not from whatever
  // number was on screen when it was interrupted.
  EXPECT_EQ(CoinBar()->lastCoin, 300);
  StepSeconds(0.3f);
  EXPECT_EQ(CoinText(), "310");

  // The count runs on real time while the game is paused.
  engine::Time::SetTimeScale(0.0f);
  // With the time scale at zero, a count driven by scaled time would stay at 310 for ever.
  SetCoins(400);
  StepSeconds(0.4f);
  EXPECT_EQ(CoinText(), "400");
  // The time scale is a static setting and not part of the fixture's objects, so it is put back to
  // 1 here.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(BurgerHud, TheFamePillShowsTheWalletsFameAndCountsUpToANewAmount) {
  // The display reads the wallet through the application's hook.
  struct Wallet : IWalletBalance {
    // Forwards to the real local wallet, so the fame received below reaches the pill by the same
    // route as any other balance.
    int64_t GetCommonResource(ECommonResource type) const override {
      return IController<PlayerResourceLocal>::Instance().GetCommonResource(type);
    }
  };
  // The hook is set before BootHud, so that the wallet is already there when the display is built
  // and first reads it.
  UiHooks::SetWallet(std::make_shared<Wallet>());
  BootHud();
  hud->OnChangeSceneDone(true);  // the counter in front: the fame pill shows
  StepSeconds(0.1f);
  ASSERT_TRUE(hud->fameBar->activeInHierarchy());
  auto* bar = hud->fameBar->GetComponent<CommonResourceBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->resourceType, ECommonResource::Fame);
  // The starting fame is read and not assumed to be zero. The later checks are relative to it and
  // survive a change of the starting balance.
  const int64_t start = IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Fame);
  EXPECT_EQ(bar->txtValue->text(), std::to_string(start));
  PackageResource fame;
  fame.AddResource(std::make_shared<CommonResource>(ECommonResource::Fame, 4));
  fame.ReceiveResource(EResourceFrom::GameDrop);
  // Two samples bracket the delay: after 0.3 s the old amount is still shown, and after 2.3 s in
  // all the four new points have been counted.
  StepSeconds(0.3f);
  EXPECT_EQ(bar->txtValue->text(), std::to_string(start)) << "an increase waits before it counts";
  StepSeconds(2.0f);
  EXPECT_EQ(bar->txtValue->text(), std::to_string(start + 4));
}

TEST_F(BurgerHud, TheTimeBarEmptiesOverTheDayAndTurnsToNightAtItsHalf) {
  BootHud();
  auto* bar = dynamic_cast<TimeBar*>(hud->timeBar.Get());
  ASSERT_NE(bar, nullptr);
  const int total = kitchen->todayTotalCustomer();
  // With at least two customers, total / 2 + 1 never exceeds the total, so the night check below
  // uses a count the day can really reach.
  ASSERT_GE(total, 2);
  kitchen->todayCustomerServed = 0;
  bar->Show();
  EXPECT_EQ(bar->txtDay->text(), "Day " + std::to_string(kitchen->DayId));
  EXPECT_FLOAT_EQ(bar->imageFill->sizeDelta().x, bar->fillSizeX);
  EXPECT_EQ(bar->iconCurrentTime->sprite(), bar->sprDay);
  // The integer division plus one lies past the half for even and odd totals alike: 4 gives 3, and
  // 5 gives 3.
  kitchen->todayCustomerServed = total / 2 + 1;
  // The next-order event alone must refresh the bar here. The checks after it call UpdateTime
  // directly.
  engine::Events::Emit(GameplayManager::ON_BURGER_NEXT_ORDER);
  EXPECT_EQ(bar->iconCurrentTime->sprite(), bar->sprNight);
  kitchen->todayCustomerServed = total;
  bar->UpdateTime();
  EXPECT_FLOAT_EQ(bar->imageFill->sizeDelta().x, 0.0f);
  // A day without customers shows an empty bar instead of dividing by zero.
  kitchen->todayDayConfig->lstOrders.clear();
  kitchen->todayCustomerServed = 0;
  bar->UpdateTime();
  // The total follows the day's order list, so clearing the list is enough to bring it to zero.
  EXPECT_EQ(kitchen->todayTotalCustomer(), 0);
  EXPECT_FLOAT_EQ(bar->imageFill->sizeDelta().x, 0.0f);
}

TEST_F(BurgerHud, ThePatienceBarClampsAndKeepsItsPictureWhileTheTimerStands) {
  BootHud();
  auto* bar = hud->emojiBar->GetComponent<Quelt::EmojiBar>();
  ASSERT_NE(bar, nullptr);
  // The maximum wait is asked for with an order in place, and the test later scales the timer by
  // it, so it must be above zero.
  kitchen->currentOrder = kitchen->todayDayConfig->lstOrders.at(0);
  ASSERT_GT(kitchen->GetMaxCustomerWaitTime(), 0.0f);
  Cook();
  // At twice the maximum wait the remaining share would be 1 - 2 = -1, which the bar has to clamp
  // to 0.
  kitchen->CookingTimer = kitchen->GetMaxCustomerWaitTime() * 2.0f;  // waited past the end
  StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(bar->fill->fillValue, 0.0f) << "a negative share shows an empty bar";
  kitchen->canCountTimer = false;
  // A timer at 0 would mean a full bar. With counting off the bar must ignore it, so the 0 from
  // the step before remains.
  kitchen->CookingTimer = 0.0f;
  StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(bar->fill->fillValue, 0.0f) << "the last picture stays while the timer stands";
  kitchen->canCountTimer = true;
  StepSeconds(0.05f);
  // The bar is nearly full and not exactly full, because the timer may run on during the step.
  EXPECT_GT(bar->fill->fillValue, 0.9f);
}

TEST_F(BurgerHud, AStatusItemShowsTheCooldownWhileRunningAndTheOwnedCountOtherwise) {
  BootHud();
  Quelt::BoosterStatusUiItem* item = nullptr;
  // Entries may be null, and the type is stored as a plain int, hence the check and the cast. The
  // cast to the derived item gives null if the class differs.
  for (auto& i : hud->lstBoosterStatus)
    if (i && i->boosterType == static_cast<int>(EBooster::FastCooking)) item = dynamic_cast<Quelt::BoosterStatusUiItem*>(i.Get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->txtCount->text(), "x0");
  EXPECT_FALSE(item->lstActivedIcon[0]->activeSelf());
  // Starts the booster directly, without owning one. No frame is stepped before the checks, so the
  // item must react to the activation itself.
  IController<BoosterController>::Instance().ActivateBooster(EBooster::FastCooking);
  EXPECT_TRUE(item->lstActivedIcon[0]->activeSelf());
  EXPECT_EQ(item->txtCount->text(), IController<BoosterController>::Instance().GetBoosterCooldown(EBooster::FastCooking));
  // The colon tells a clock-like cooldown from an owned count such as "x0".
  EXPECT_NE(item->txtCount->text().find(':'), std::string::npos);
}

TEST_F(BurgerHud, TheOrderStripCyclesThroughThreeDishes) {
  BootHud();
  auto order = std::make_shared<BurgerOrder>();
  order->lstDishes = {Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}),
                      Dish(EBurgerDish::SideDish, {I::FrenchFries}), Dish(EBurgerDish::Drink, {I::Coca})};
  kitchen->currentOrder = order;
  // False means the kitchen is in front, which brings up the strip. The same call with true hides
  // it at the end of the test.
  hud->OnChangeSceneDone(false);
  BurgerOrderPreview* strip = hud->burgerOrderPreview.Get();
  ASSERT_TRUE(strip->gameObject()->activeSelf());
  const std::string dish = Helper::GetI2Translation("txt_dish");
  EXPECT_EQ(strip->txtOrder->text(), dish + " 1");
  // Compares addresses, so the panel must point at the order's own dish and not at a copy.
  EXPECT_EQ(strip->currentPanel->currentDish, order->lstDishes[0].get());
  EXPECT_EQ(strip->nextPanel->currentDish, order->lstDishes[1].get());
  EXPECT_TRUE(strip->notiObj->activeSelf());
  EXPECT_TRUE(strip->btnInteract->interactable());
  // The first panel shows three layers and hides the rest.
  EXPECT_TRUE(strip->currentPanel->lstOverviewImgs[2]->gameObject()->activeSelf());
  EXPECT_FALSE(strip->currentPanel->lstOverviewImgs[3]->gameObject()->activeSelf());
  // Three taps from dish 1 give 2, 3 and then 1 again. The notice stays on for 2 and 3 and goes
  // off only when the cycle returns to 1.
  for (int expected : {2, 3, 1}) {
    strip->OnClickNextOrder();
    EXPECT_FALSE(strip->btnInteract->interactable()) << "no second tap during the slide";
    // 0.6 s outlasts the slide. The button is locked until then, so a shorter step could make the
    // next tap and the label check fail.
    StepSeconds(0.6f);
    EXPECT_EQ(strip->txtOrder->text(), dish + " " + std::to_string(expected));
    EXPECT_EQ(strip->notiObj->activeSelf(), expected != 1) << "the notice goes at the wrap";
  }
  // A single dish: the button is off and both panels show it.
  order->lstDishes.resize(1);
  // InitOrder has to follow the cut list, so that both panels leave the removed dishes and take up
  // the one that remains.
  strip->InitOrder();
  EXPECT_FALSE(strip->btnInteract->interactable());
  EXPECT_FALSE(strip->nextArrow->activeSelf());
  EXPECT_EQ(strip->nextPanel->currentDish, order->lstDishes[0].get());
  // The counter in front hides it.
  hud->OnChangeSceneDone(true);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
}

TEST_F(BurgerHud, TheOrderResultOffersItsExtrasAndShowsThePatience) {
  BootHud();
  auto* popup = Popup<Quelt::PopupOrderProfit>("Popup Order Profit");
  ASSERT_NE(popup, nullptr);
  struct Case {
    int profit, fame, coin, extraFame;
  };
  // The offers have floors of 20 coins and 1 fame: a profit of 12 is raised to 20 and a fame of 0
  // to 1, while 35 and 2 pass unchanged. The profit of 20 sits exactly on the floor.
  for (Case c : {Case{12, 0, 20, 1}, Case{35, 1, 35, 1}, Case{20, 2, 20, 2}}) {
    OrderCompletionData data(1, -5, 20, 0, 3, c.profit, c.fame, EEmotion::Happy, 0.5f, EEmotion::Happy);
    popup->Show(data, {});
    EXPECT_EQ(popup->extraCoin, c.coin) << c.profit;
    EXPECT_EQ(popup->extraFame, c.extraFame) << c.fame;
    EXPECT_EQ(popup->txtCoin->text(), "+" + std::to_string(c.coin));
    EXPECT_EQ(popup->txtFame->text(), "+" + std::to_string(c.extraFame));
  }
  // Ties round to the even number: 62.5 becomes 62 and 37.5 becomes 38. Both shares are exact in
  // binary, so these are true ties. Shares outside 0 to 1 are clamped to 0 and 100.
  for (auto [patient, shown] : {std::pair{0.625f, 62}, std::pair{0.375f, 38}, std::pair{-0.2f, 0}, std::pair{1.4f, 100}})
    EXPECT_EQ(Quelt::PopupOrderProfit::PatiencePercent(patient), shown) << patient;
  // The amounts add up to the profit passed in: -5 + 20 - 4 + 3 = 14. The two emotions differ on
  // purpose, and the angry mark below shows that the first one decides the check mark.
  OrderCompletionData data(1, -5, 20, -4, 3, 14, 1, EEmotion::Angry, 0.625f, EEmotion::Average);
  popup->Show(data, {});
  EXPECT_EQ(popup->txtPatient->txtValue->text(), "62%");
  EXPECT_EQ(popup->txtRefund->txtValue->text(), "-4");
  EXPECT_EQ(popup->txtRefund->txtValue->color(), popup->colorNegative);
  EXPECT_EQ(popup->txtProfit->txtValue->color(), popup->colorPositive);
  EXPECT_TRUE(popup->angryCheck->activeSelf());
  EXPECT_FALSE(popup->happyCheck->activeSelf());
  EXPECT_FALSE(popup->btnExtraCoin->activeSelf()) << "day 1 has no extra-coin button";
  // Only the kitchen's day changes and the same data is shown again, so the button depends on the
  // kitchen's DayId and not on the data.
  kitchen->DayId = 2;
  popup->Show(data, {});
  EXPECT_TRUE(popup->btnExtraCoin->activeSelf());
}

TEST_F(BurgerHud, TheOrderResultRunsItsCloseActionOnceAfterHiding) {
  BootHud();
  auto* popup = Popup<Quelt::PopupOrderProfit>("Popup Order Profit");
  int closed = 0;
  OrderCompletionData data(1, 0, 10, 0, 0, 10, 1, EEmotion::Happy, 1.0f, EEmotion::Happy);
  // The action captures the counter by reference, so closed must outlive every step that can still
  // run it.
  popup->Show(data, [&] { ++closed; });
  StepSeconds(0.6f);
  popup->Hide();
  StepSeconds(0.5f);
  // Hiding a popup that is already hidden must not run the action again.
  popup->Hide();
  StepSeconds(0.5f);
  EXPECT_EQ(closed, 1);
}

TEST_F(BurgerHud, TheDaySummaryOffersHalfTheProfitAndAtLeastFifty) {
  BootHud();
  auto* popup = Popup<PopupEndDaySumary>("Popup End Day Summary");
  ASSERT_NE(popup, nullptr);
  // Half is taken in whole coins and then raised to at least 50: 99 gives 49 and so 50, 100 gives
  // exactly 50, and 301 gives 150.
  for (auto [profit, extra] : {std::pair{99, 50}, std::pair{100, 50}, std::pair{301, 150}}) {
    OrderCompletionData data(1, -20, 120, 0, 5, profit, 3, EEmotion::Happy, 0.8f, EEmotion::Happy);
    popup->Show(data, {});
    EXPECT_EQ(popup->extraCoin, extra) << profit;
    EXPECT_EQ(popup->txtCoin->text(), "+" + std::to_string(extra));
    EXPECT_TRUE(popup->btnExtraCoin->activeSelf()) << "shown on day 1 too";
    EXPECT_FALSE(popup->txtPatient->gameObject()->activeSelf());
    EXPECT_EQ(popup->txtFame->text(), "+3");
  }
  EXPECT_EQ(popup->txtDay->text(), Helper::GetI2Translation("Day_txt") + " 1");
  // The two popups answer ShowInter differently, so the summary must keep its own answer and not
  // take over that of the order result.
  EXPECT_FALSE(popup->ShowInter());
  EXPECT_TRUE(Popup<Quelt::PopupOrderProfit>("Popup Order Profit")->ShowInter());
}

TEST_F(BurgerHud, TheWelcomeGiftIsFreeAndMarksItsTutorialStep) {
  BootHud();
  auto* popup = Popup<PopupAdsBoosterBurger>("Popup Ads Booster Burger");
  ASSERT_NE(popup, nullptr);
  popup->Show(EBooster::FastCooking);
  EXPECT_TRUE(popup->WelcomeGift());
  EXPECT_EQ(popup->txtTile->text(), Helper::GetI2Translation("txt_welcom_gift"));
  // The gift cannot be bought or closed. The ads button is the one way on, and pressing it gives
  // the booster free of charge.
  EXPECT_FALSE(popup->btnBuy->activeSelf());
  EXPECT_FALSE(popup->buttonClose->gameObject()->activeSelf());
  EXPECT_TRUE(popup->btnAds->gameObject()->activeSelf());
  EXPECT_FALSE(popup->btnUse->activeSelf());
  EXPECT_FALSE(tutorial->GetTutComplete(EBurgerTutorial::ActiveBooster));
  // One click starts the booster, completes the tutorial step and records the free use, all before
  // another frame runs.
  popup->OnClickAds();
  EXPECT_TRUE(IController<BoosterController>::Instance().IsBoosterActive(EBooster::FastCooking));
  EXPECT_TRUE(tutorial->GetTutComplete(EBurgerTutorial::ActiveBooster));
  EXPECT_FALSE(IController<AdsController>::Instance().CanFreeAds(EAdsRewardPlacement::BoosterFasterCooking))
      << "the free use is recorded";
  StepSeconds(0.6f);
  EXPECT_FALSE(popup->IsOpen());
  // With the free use recorded, the same popup falls back to the normal offer, with its price
  // button and its close button.
  popup->Show(EBooster::FastCooking);
  EXPECT_FALSE(popup->WelcomeGift());
  EXPECT_TRUE(popup->btnBuy->activeSelf());
  EXPECT_TRUE(popup->buttonClose->gameObject()->activeSelf());
}

TEST_F(BurgerHud, AFailedGemPurchaseLeavesThePopupOpenAndNoBoosterRunning) {
  BootHud();
  // Recording a watched ad uses up the free turn of this placement. Without it the popup would
  // open as a gift, with no buy button.
  IController<AdsController>::Instance().OnWatchAds(EAdsRewardPlacement::BoosterCustomer);  // no welcome gift
  auto* popup = Popup<PopupAdsBoosterBurger>("Popup Ads Booster Burger");
  popup->Show(EBooster::ChillCustomer);
  StepSeconds(0.6f);
  PlayerResourceLocal& wallet = IController<PlayerResourceLocal>::Instance();
  // The failure below depends on the wallet being short of the price of 20, so a richer starting
  // balance stops the test here.
  ASSERT_LT(wallet.GetCommonResource(ECommonResource::Gem), 20);
  const int64_t gems = wallet.GetCommonResource(ECommonResource::Gem);
  popup->OnClickBuy();
  StepSeconds(0.5f);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_FALSE(IController<BoosterController>::Instance().IsBoosterActive(EBooster::ChillCustomer));
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), gems);

  // With the gems the booster is bought for 20 and runs at once; the stock stays.
  PackageResource grant;
  grant.AddResource(std::make_shared<CommonResource>(ECommonResource::Gem, 25));
  grant.ReceiveResource(EResourceFrom::SpendIngame);
  popup->OnClickBuy();
  // 25 gems granted less the price of 20 leaves 5 more than at the start.
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), gems + 5);
  EXPECT_TRUE(IController<BoosterController>::Instance().IsBoosterActive(EBooster::ChillCustomer));
  // A bought booster goes straight into use and never enters the stock, so the owned count stays
  // at 0.
  EXPECT_EQ(wallet.GetBoosterResource(EBooster::ChillCustomer), 0);
  StepSeconds(0.6f);
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(BurgerHud, AnOwnedBoosterOffersOnlyItsUse) {
  BootHud();
  PackageResource grant;
  grant.AddResource(std::make_shared<BoosterResource>(EBooster::ExtraTips, 2));
  grant.ReceiveResource(EResourceFrom::SpendIngame);
  auto* popup = Popup<PopupAdsBoosterBurger>("Popup Ads Booster Burger");
  popup->Show(EBooster::ExtraTips);
  EXPECT_EQ(popup->txtCount->text(), "x2");
  EXPECT_TRUE(popup->btnUse->activeSelf());
  EXPECT_FALSE(popup->btnBuy->activeSelf());
  EXPECT_FALSE(popup->btnAds->gameObject()->activeSelf());
  popup->OnClickUse();
  // Using one of the two owned boosters leaves 1, unlike the gem purchase, which does not touch
  // the stock.
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetBoosterResource(EBooster::ExtraTips), 1);
  EXPECT_TRUE(IController<BoosterController>::Instance().IsBoosterActive(EBooster::ExtraTips));
}

// Needs no kitchen, because the grouping is a static function of the dish alone.
TEST_F(BurgerHud, ThePreviewGroupsNeighbouringLayers) {
  auto dish = Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::Cheese, I::BeefPatty, I::BeefPatty, I::BeefPatty,
                                           I::Cheese, I::BurgerBunTop});
  const std::vector<IngredientPreview> rows = PopupPreviewOrder::GetLstPreview(*dish);
  // Rows run from the top layer down, and only neighbours merge. The seven layers become five
  // rows: the three patties form one, while the two cheese layers, parted by the patties, stay
  // separate. A dish without layers gives no rows.
  EXPECT_EQ(rows, (std::vector<IngredientPreview>{{I::BurgerBunTop, 1}, {I::Cheese, 1}, {I::BeefPatty, 3},
                                                  {I::Cheese, 1}, {I::BurgerBunBottom, 1}}));
  EXPECT_TRUE(PopupPreviewOrder::GetLstPreview(*Dish(EBurgerDish::Drink, {})).empty());
}

TEST_F(BurgerHud, ThePreviewShowsTheOrderDishByDishWithItsTutorialHand) {
  BootHud();
  auto order = std::make_shared<BurgerOrder>();
  order->lstDishes = {Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::BeefPatty, I::BeefPatty,
                                                    I::BurgerBunTop}, 30),
                      Dish(EBurgerDish::Drink, {I::Coca}, 8)};
  kitchen->currentOrder = order;
  // The hand's picture over the popups, for hands on the display.
  engine::GameObject* top = engine::ui::CreateUiObject("Tutorial Canvas");
  top->AddComponent<engine::ui::Canvas>()->SetSortingOrder(200);
  engine::GameObject* uiHand = engine::ui::CreateUiObject("Tutorial Hand UI", top);
  uiHand->SetActive(false);
  // The hand's picture must be linked before the popup opens, because the opening itself ends by
  // placing the hand.
  tutorial->tutHand->uiHand = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(uiHand));
  manager->ShowUI("Popup Preview Order");
  auto* popup = Popup<PopupPreviewOrder>("Popup Preview Order");
  ASSERT_NE(popup, nullptr);
  // Two dishes use two tabs, so the third is hidden.
  EXPECT_TRUE(popup->lstToggleButtons[1]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->lstToggleButtons[2]->gameObject()->activeSelf());
  ASSERT_GE(popup->lstItems.size(), 3u);
  EXPECT_TRUE(popup->lstItems[2]->gameObject()->activeSelf());
  // The middle of three rows: top bun, three patties, bottom bun. A repeated layer gets its count
  // after the name, a single one does not, as the drink shows further down.
  EXPECT_EQ(popup->lstItems[1]->txtName->text(), Helper::GetI2Translation("BeefPatty_burger_name") + " x3");
  EXPECT_EQ(popup->txtPrice->text(), "30 " + Helper::GetSpriteAssetText(ECommonResource::Coin));
  EXPECT_TRUE(popup->directionArrow->gameObject()->activeSelf());
  // A dot marks a dish not looked at yet. The first tab is open from the start and has none.
  EXPECT_TRUE(popup->lstToggleButtons[1]->iconNoti->activeSelf());
  EXPECT_FALSE(popup->lstToggleButtons[0]->iconNoti->activeSelf());
  // The opening ends with the hand on the second tab.
  StepSeconds(0.4f);
  EXPECT_TRUE(tutorial->IsActiveTutHand(EBurgerTutorial::ViewSecondOrder));
  ASSERT_TRUE(uiHand->activeInHierarchy()) << "the hand is drawn over the popup";
  // Layout is brought up to date first, so that the tab's rectangle and the hand's position are
  // read from the same final state.
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Rect tab = engine::ui::RectTransform::Of(popup->lstToggleButtons[1]->gameObject())->WorldRect();
  const engine::Vector3 at = uiHand->transform().position();
  EXPECT_TRUE(tab.Contains({at.x, at.y})) << "on the second tab: " << at.x << ", " << at.y;
  // The tap on the second tab completes the tutorial step, takes the hand away, clears the dot and
  // refills the rows with the drink.
  popup->lstToggleButtons[1]->OnClick();
  EXPECT_FALSE(uiHand->activeSelf()) << "the hand's picture goes with the hand";
  EXPECT_TRUE(tutorial->GetTutComplete(EBurgerTutorial::ViewSecondOrder));
  EXPECT_FALSE(tutorial->IsActiveTutHand(EBurgerTutorial::ViewSecondOrder));
  EXPECT_FALSE(popup->lstToggleButtons[1]->iconNoti->activeSelf());
  EXPECT_FALSE(popup->lstItems[1]->gameObject()->activeSelf()) << "a drink of one layer has one row";
  EXPECT_FALSE(popup->directionArrow->gameObject()->activeSelf());
  EXPECT_EQ(popup->lstItems[0]->txtName->text(), Helper::GetI2Translation("Coca_burger_name"));
  popup->Hide();
  StepSeconds(0.5f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  manager->ShowUI("Popup Preview Order");
  // The dots belong to one opening of the popup and return although the tutorial step is already
  // complete.
  EXPECT_TRUE(popup->lstToggleButtons[1]->iconNoti->activeSelf()) << "the dots come back at every opening";
}

TEST_F(BurgerHud, TheBoosterPanelCollapsesAndComesBackToItsWidth) {
  BootHud();
  auto* panel = hud->gameObject()->Find("BurgerBoosterUI")->GetComponent<Quelt::BurgerMode::BurgerBoosterUI>();
  ASSERT_NE(panel, nullptr);
  // The expanded width is taken from the panel before it collapses, since the rectangle no longer
  // holds it afterwards.
  const float width = panel->startX;
  ASSERT_GT(width, 0.0f);
  panel->OnClickCollapse();
  // The second tap comes while the panel is still collapsing. It must not record a half-closed
  // width as the one to return to, which the check after expanding would reveal.
  panel->OnClickCollapse();
  StepSeconds(0.6f);
  EXPECT_NEAR(panel->collapseRect->sizeDelta().x, 0.0f, 0.01f);
  EXPECT_FALSE(panel->btnCollapse->activeSelf());
  EXPECT_TRUE(panel->btnExpand->activeSelf());
  panel->OnClickExpand();
  StepSeconds(0.6f);
  EXPECT_NEAR(panel->collapseRect->sizeDelta().x, width, 0.01f);
  EXPECT_TRUE(panel->btnCollapse->activeSelf());
}

TEST_F(BurgerHud, TheDeveloperClockToggleNeedsDeveloperMode) {
  BootHud();
  int changes = 0;
  // The handle is kept in a local, so the listener is in place when the toggle is pressed.
  auto sub = engine::Events::Listen(UIGameplayBurger::EVENT_ON_GAME_SETTING_CHANGE, [&] { ++changes; });
  // Outside developer mode the call must leave the setting alone and also stay silent, hence the
  // check on the event count.
  hud->ToggleHideClock();
  EXPECT_FALSE(hud->hideClock());
  EXPECT_EQ(changes, 0);
  hud->OnChangeSceneDone(false);
  EXPECT_FALSE(hud->btnToggleClock->activeSelf()) << "hidden outside developer mode";
}

}  // namespace

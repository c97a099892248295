/*
 * Fills the burger kitchen's popups with text, icons and buttons and turns their taps into
 * rewards, purchases and callbacks. A Show call sets the state and visuals; a tap then either acts
 * at once or goes through a resource package or a rewarded ad, whose completion callback does the
 * granting. Those callbacks hold a Ref to the popup and test it before touching the popup, because
 * it may be gone by then. Close callbacks are wrapped in OnceAction, so repeated hiding cannot run
 * them twice. The day summary reuses the order result's Show and then overwrites part of what it
 * set.
 */
#include "burger/popups/BurgerPopupClasses.h"

#include <cmath>
#include <memory>

#include "app/AppHooks.h"
#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/services/AdsButton.h"
#include "app/services/AdsController.h"
#include "app/startup/DataSystem.h"
#include "app/startup/GameManager.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BoosterController.h"
#include "burger/BurgerHelper.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/hud/BurgerHudQueries.h"
#include "core/Helper.h"
#include "core/sound/AudioManager.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/OrderModel.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/scroller/CookingScene.h"

using Quelt::BurgerMode::BurgerTutorialController;
using Quelt::BurgerMode::EBurgerTutorial;

namespace {

void PlayRewarded() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::RewardedSfx);
}

void SetText(engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

void SetActive(engine::Ref<engine::GameObject>& go, bool v) {
  if (go) go->SetActive(v);
}

// Without a GameManager the completion callback is dropped, so no reward is granted.
void ShowAdsReward(std::function<void()> complete, EAdsRewardPlacement placement, int value, const std::string& type) {
  if (GameManager* gm = GameManager::Instance()) gm->ShowAdsReward(std::move(complete), placement, value, type);
}

// Gives 0 outside a kitchen, which callers treat as an ordinary day number: the order result's
// extra-coin button stays hidden then, since 0 is not above 1.
int KitchenDay() {
  GameplayManager* gm = GameplayManager::Instance();
  return gm ? gm->DayId : 0;
}

int KitchenOrderId() {
  GameplayManager* gm = GameplayManager::Instance();
  return gm ? gm->OrderId : 0;
}

void AddLocalCoin(int coin) {
  if (GameplayManager* gm = GameplayManager::Instance()) gm->AddLocalCoin(coin);
}

// Boosters other than the two named here share the general ActiveBooster step.
EBurgerTutorial WelcomeStep(EBooster booster) {
  switch (booster) {
    case EBooster::ChillCustomer:
      return EBurgerTutorial::BoosterChillCustomer;
    case EBooster::ExtraTips:
      return EBurgerTutorial::BoosterExtraTips;
    default:
      return EBurgerTutorial::ActiveBooster;
  }
}

// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The translation keys are built from the enum's name plus a suffix, so renaming an enum value
// also changes the keys looked up here.
void FillIngredient(EBurgerIngredient ingredient, engine::Ref<engine::ui::Image>& icon,
                    engine::Ref<engine::ui::Text>& name, engine::Ref<engine::ui::Text>& desc) {
  const std::string n = engine::EnumToString(ingredient);
  if (icon) icon->SetSprite(BurgerHud::Icon(DataSystem::Get<DataBurgerIngredient>().dicPreviewIcon, ingredient));
  if (name) name->SetText(Helper::GetI2Translation(n + "_burger_name"));
  if (desc) desc->SetText(Helper::GetI2Translation(n + "_burger_desc"));
}

}  // namespace

// ---- booster offer

void PopupAdsBoosterBurger::Show(EBooster b) {
  // Either the use button shows (at least one owned) or the ad and buy buttons do (none owned).
  // The welcome gift is applied last because it overrides the buy button, close button and title
  // set before it.
  UIBase::Show();
  boosterType = b;
  const EAdsRewardPlacement placement = Helper::GetAdsRewardPlacement(b);
  if (btnAds) {
    // The placement must be set before UpdateVisual, so that the button is refreshed for this
    // booster and not for the one shown previously.
    btnAds->adsPlacement = placement;
    btnAds->UpdateVisual();
  }
  const DataBooster& data = DataSystem::Get<DataBooster>();
  if (icon) icon->SetSprite(data.GetBoosterIcon(b));
  SetText(txtTile, data.GetBoosterName(b));
  SetText(txtDesc, data.GetBoosterDesc(b));
  const int owned = IController<PlayerResourceLocal>::Instance().GetBoosterResource(b);
  SetText(txtCount, "x" + std::to_string(owned));
  SetText(txtPrice, std::to_string(boosterCost) + Helper::GetSpriteAssetText(ECommonResource::Gem));
  SetActive(btnUse, owned > 0);
  if (btnAds) btnAds->gameObject()->SetActive(owned == 0);
  SetActive(btnBuy, owned == 0);
  // Shown again explicitly because an earlier welcome gift may have left it hidden on this same
  // popup.
  if (buttonClose) buttonClose->gameObject()->SetActive(true);
  welcomeGift_ = IController<AdsController>::Instance().CanFreeAds(placement);
  // Hiding both buy and close leaves the player only the use or ad button to go on with.
  if (welcomeGift_) {
    SetActive(btnBuy, false);
    if (buttonClose) buttonClose->gameObject()->SetActive(false);
    SetText(txtTile, Helper::GetI2Translation("txt_welcom_gift"));
  }
}

void PopupAdsBoosterBurger::OnClickUse() {
  engine::Ref<PopupAdsBoosterBurger> self(this);
  PackageResource pack;
  // Spending is a package with a negative amount. The booster starts only in the package's
  // callback, not right after this call.
  pack.AddResource(std::make_shared<BoosterResource>(boosterType, -1));
  pack.ReceiveResource(EResourceFrom::SpendIngame, [self] {
    if (self) self->UseBooster();
  });
}

void PopupAdsBoosterBurger::OnClickBuy() {
  engine::Ref<PopupAdsBoosterBurger> self(this);
  PackageResource pack;
  // The price is a negative gem amount, and boosterCost is also what the price label was built
  // from, so the two agree.
  pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Gem, -boosterCost));
  pack.ReceiveResource(Helper::GetResourceFrom(boosterType), [self] {
    if (self) self->UseBooster();
  });
}

void PopupAdsBoosterBurger::OnClickAds() {
  const EAdsRewardPlacement placement = Helper::GetAdsRewardPlacement(boosterType);
  auto& ads = IController<AdsController>::Instance();
  // The free use skips the ad entirely. OnWatchAds is still called for the placement, after the
  // booster has been activated.
  if (ads.CanFreeAds(placement)) {
    OnClickFree();
    ads.OnWatchAds(placement);
    return;
  }
  engine::Ref<PopupAdsBoosterBurger> self(this);
  const EBooster b = boosterType;
  // The reward and the earn event happen only in the completion callback. The ad's type string is
  // lower case, for example "booster_extratips" for ExtraTips.
  ShowAdsReward(
      [self, b] {
        if (!self) return;
        self->UseBooster();
        AppServices::Analytics().LogEventByParameters("booster_earn", {{"booster_name", engine::EnumToString(b)},
                                                                       {"placement", std::string("ads_booster")},
                                                                       {"value", 1},
                                                                       {"order_id", std::to_string(KitchenOrderId())}});
      },
      placement, 1, "booster_" + Lower(engine::EnumToString(b)));
}

void PopupAdsBoosterBurger::OnClickFree() {
  engine::Log::Info("SetTutComplete Free Active");
  // The tutorial step is completed before the booster is activated and the popup hides.
  if (BurgerTutorialController* t = BurgerTutorialController::_Instance()) t->SetTutComplete(WelcomeStep(boosterType));
  UseBooster();
}

// The common end of the use, buy, ad and free paths. Payment is already settled by the caller, so
// nothing is deducted here; it logs the spend, activates the booster, plays the effects and
// closes.
void PopupAdsBoosterBurger::UseBooster() {
  Quelt::CookingScene* scene = Quelt::CookingScene::Current();
  // With no current scene the event is logged as "order_scene".
  const bool cooking = scene && scene->SceneActive();
  AppServices::Analytics().LogEventByParameters(
      "booster_spend", {{"booster_name", engine::EnumToString(boosterType)},
                        {"placement", std::string(cooking ? "cooking_scene" : "order_scene")},
                        {"level", std::to_string(KitchenDay())},
                        {"order_id", std::to_string(KitchenOrderId())}});
  IController<BoosterController>::Instance().ActivateBooster(boosterType);
  PlayRewarded();
  UIManager* ui = UIManager::Instance();
  UiGameplay* hud = UiGameplay::Current();
  const DataBooster& data = DataSystem::Get<DataBooster>();
  // The flying icons are decoration only: the booster is already active, so a missing UI manager
  // or HUD element just skips them.
  if (ui && hud) {
    if (boosterType == EBooster::ExtraTips) {
      if (BoosterStatusItem* item = hud->GetBoosterStatus(static_cast<int>(EBooster::ExtraTips)))
        ui->ShowObjectFly(data.GetBoosterIcon(boosterType), 1, nullptr, item->gameObject(), 0.5f);
    } else if (boosterType == EBooster::ChillCustomer && hud->emojiBar) {
      ui->ShowObjectFly(data.GetBoosterEffectIcon(boosterType), 3, nullptr, hud->emojiBar.Get(), 0.5f);
    }
  }
  Hide();
}

// ---- trial extension

void PopupExtendIngredient::Show(EBurgerIngredient ing, UiAction onClose) {
  // The callback and ingredient are stored before the popup opens, so a Hide from then on already
  // finds the right callback.
  actionOnClose_ = OnceAction(std::move(onClose));
  ingredient = ing;
  FillIngredient(ing, icon, txName, txtDesc);
  UIBase::Show();
}

// The ingredient is copied into the callback, so the trial is granted even if the popup no longer
// exists when the ad completes; only the hiding depends on it.
void PopupExtendIngredient::OnClickAds() {
  engine::Ref<PopupExtendIngredient> self(this);
  const EBurgerIngredient ing = ingredient;
  ShowAdsReward(
      [self, ing] {
        IController<BurgerIngredientController>::Instance().AdsUnlockIngredient(ing);
        PlayRewarded();
        if (self) self->Hide();
      },
      EAdsRewardPlacement::TrialIngredient, 1, engine::EnumToString(ing) + "_trial");
}

// Hide also runs the close callback, so the caller continues once the shop has been requested,
// without waiting for a purchase.
void PopupExtendIngredient::OnClickBuy() {
  Popups::ShowPopupShop(EShopContent::Ingredient);
  Hide();
}

// The callback runs after the base hide, so it may open another popup. A second Hide finds it
// cleared and runs nothing.
void PopupExtendIngredient::Hide() {
  UIBase::Hide();
  actionOnClose_.Run();
}

// ---- premium promotion

void PopupPremiumIngredientPromote::Show(EBurgerIngredient ing, UiAction onClose,
                                         std::function<void(EBurgerIngredient)> actionClaim) {
  // The popup can be shown repeatedly, so the claimed and skip flags of the previous offer are
  // reset here.
  actived = false;
  skipRecorded_ = false;
  onClose_ = OnceAction(std::move(onClose));
  // Binds the ingredient of this offer, so Run needs no argument and the claim is reported at most
  // once per Show.
  actionClaim_ = OnceAction([actionClaim = std::move(actionClaim), ing] {
    if (actionClaim) actionClaim(ing);
  });
  ingredient = ing;
  FillIngredient(ing, icon, txName, txtDesc);
  const bool free = IController<PlayerInfoController>::Instance().IsFreeIngredientPromote();
  SetActive(btnFree, free);
  SetActive(btnAds, !free);
  UIBase::Show();
}

// actived is set first because Hide reads it to tell a claim from a skip. The claim callback runs
// before Hide, so the caller hears of the claim before the close.
void PopupPremiumIngredientPromote::Claim(bool free) {
  actived = true;
  IController<BurgerIngredientController>::Instance().AdsUnlockIngredient(ingredient);
  if (free) IController<PlayerInfoController>::Instance().OnFreeIngredientPromote();
  PlayRewarded();
  actionClaim_.Run();
  Hide();
}

void PopupPremiumIngredientPromote::OnClickClaim() {
  // Asked again at the tap instead of remembering what Show found, so the free trial cannot be
  // taken twice from a stale button.
  if (IController<PlayerInfoController>::Instance().IsFreeIngredientPromote()) {
    Claim(true);
    return;
  }
  engine::Ref<PopupPremiumIngredientPromote> self(this);
  ShowAdsReward(
      [self] {
        if (self) self->Claim(false);
      },
      EAdsRewardPlacement::TrialIngredient, 1, engine::EnumToString(ingredient) + "_trial");
}

void PopupPremiumIngredientPromote::Hide() {
  // Read before the base hide, which may change it; a Hide on a popup that is not open must not
  // count as a skip.
  const bool wasOpen = IsOpen();
  UIBase::Hide();
  onClose_.Run();
  if (wasOpen && !actived && !skipRecorded_) {
    // Together with wasOpen and actived this limits an offer to one recorded skip, even when Hide
    // is called again.
    skipRecorded_ = true;
    IController<BurgerIngredientController>::Instance().OnSkipPromote();
  }
}

// ---- unlocked ingredients

namespace Quelt::BurgerMode {

// Uses the tray sprite, unlike the extension and promotion popups, which take the preview icon.
void IngredientUnlockUIItem::InitIngredient(EBurgerIngredient ing) {
  const std::string n = engine::EnumToString(ing);
  if (icon) icon->SetSprite(BurgerHud::Icon(DataSystem::Get<DataBurgerIngredient>().dicTraySprite, ing));
  if (txtIngredientName) txtIngredientName->SetText(Helper::GetI2Translation(n + "_burger_name"));
  if (txtIngredientDesc) txtIngredientDesc->SetText(Helper::GetI2Translation(n + "_burger_desc"));
}

void PopupBurgerIngredientUnlock::Show(const std::vector<EBurgerIngredient>& ingredients, UiAction onClose) {
  // Callbacks are appended, not replaced: if Show is called again before the popup is disabled,
  // the earlier caller's callback still runs.
  actionOnClose_.emplace_back(std::move(onClose));
  UIBase::Show();
  ingredient = ingredients.empty() ? EBurgerIngredient::None : ingredients.front();
  PlayRewarded();
  // Rows are reused between openings and only the shortfall is created: with 2 rows and 3
  // ingredients, one is added.
  while (lstItems.size() < ingredients.size() && itemParent) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemVisual, itemParent.Get());
    auto* item = go ? go->GetComponent<IngredientUnlockUIItem>() : nullptr;
    if (!item) {
      engine::Log::Error("PopupBurgerIngredientUnlock: the row template '" + itemVisual + "' has no IngredientUnlockUIItem");
      // Without this break the loop would not end, since a failed row leaves lstItems no longer
      // than before.
      break;
    }
    lstItems.emplace_back(item);
  }
  // Rows beyond the ingredient count are hidden rather than destroyed, ready for a longer list.
  for (size_t i = 0; i < lstItems.size(); ++i) {
    if (!lstItems[i]) continue;
    const bool shown = i < ingredients.size();
    lstItems[i]->gameObject()->SetActive(shown);
    if (shown) lstItems[i]->InitIngredient(ingredients[i]);
  }
  // Only the height changes. With the default sizes, 3 ingredients give 180 * 3 + 260 = 800.
  if (bgRect) bgRect->SetSizeDelta({bgRect->sizeDelta().x, itemYSize * static_cast<float>(ingredients.size()) + offsetY});
  gameObject()->SetActive(true);
}

void PopupBurgerIngredientUnlock::OnDisable() {
  UIBase::OnDisable();
  // The list is moved out before running, so a callback that shows this popup again adds to the
  // fresh list and not to the one being iterated. The clear is there because a moved-from vector
  // has no guaranteed content.
  auto chain = std::move(actionOnClose_);
  actionOnClose_.clear();
  for (OnceAction& a : chain) a.Run();
}

void PopupBurgerRecipeUnlock::Hide() {
  gameObject()->SetActive(false);
  // A plain function, not a OnceAction: it stays set and runs on each Hide.
  if (actionOnHide) actionOnHide();
}

}  // namespace Quelt::BurgerMode

// ---- order result

void TextProfit::SetText(const std::string& text, engine::Color color) {
  if (!txtValue) return;
  txtValue->SetText(text);
  txtValue->SetColor(color);
}

namespace Quelt {

// With the default rounding mode, 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows
// 38. Values such as -0.2 or 1.3 show 0 and 100.
int PopupOrderProfit::PatiencePercent(float patient) {
  const float clamped = patient < 0.0f ? 0.0f : (patient > 1.0f ? 1.0f : patient);
  return static_cast<int>(std::nearbyint(clamped * 100.0f));
}

void PopupOrderProfit::Show(const OrderCompletionData& data, UiAction onClose) {
  UIBase::Show();
  PlayRewarded();
  actionClose = OnceAction(std::move(onClose));
  auto line = [this](engine::Ref<TextProfit>& t, int v) {
    // Zero counts as positive; only values below it get the negative colour.
    if (t) t->SetText(std::to_string(v), v < 0 ? colorNegative : colorPositive);
  };
  line(txtSuppliesUsed, data.suppliesUsed);
  line(txtPrice, data.paidPrice);
  line(txtRefund, data.refund);
  line(txtTips, data.tips);
  line(txtProfit, data.profit);
  const DataCustomerEmotion& emotions = GetDataCustomerEmotion();
  if (txtPatient) {
    // Switched on again because the day summary, which shares this method, hides the line
    // afterwards.
    txtPatient->gameObject()->SetActive(true);
    // An emotion without an entry in the colour table falls back to the positive colour.
    const engine::Color* c = emotions.dicEmotionColor.TryGet(data.patientEmotion);
    txtPatient->SetText(std::to_string(PatiencePercent(data.patient)) + "%", c ? *c : colorPositive);
  }
  if (imgPatient) imgPatient->SetSprite(emotions.GetEmojiSprite(data.patientEmotion));
  // The check marks follow the order's average emotion, while the patience line and face above use
  // patientEmotion, so the two can differ.
  const EEmotion mood = data.GetAverageEmotion();
  SetActive(happyCheck, mood == EEmotion::Happy);
  SetActive(averageCheck, mood == EEmotion::Average);
  SetActive(angryCheck, mood == EEmotion::Angry);
  SetActive(disapointCheck, mood == EEmotion::Disapoint);
  // The offer appears from day 2 on.
  SetActive(btnExtraCoin, KitchenDay() > 1);
  // The ad pays at least 20 coins: a profit of -5 or 12 offers 20, a profit of 35 offers 35.
  extraCoin = data.profit > 20 ? data.profit : 20;
  // Fame is at least 1, so an order that earned 0 or lost fame still offers 1.
  extraFame = data.fame >= 2 ? data.fame : 1;
  SetText(txtCoin, "+" + std::to_string(extraCoin));
  SetText(txtFame, "+" + std::to_string(extraFame));
}

void PopupOrderProfit::OnClickAds() {
  engine::Ref<PopupOrderProfit> self(this);
  // The amounts are read from the popup when the ad completes. Hiding the button afterwards keeps
  // the reward from being requested again in this showing, and the coins, but not the fame, are
  // also passed to the kitchen.
  ShowAdsReward(
      [self] {
        if (!self) return;
        PackageResource pack;
        pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, self->extraCoin));
        pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Fame, self->extraFame));
        pack.ReceiveAndShow(EResourceFrom::ExtraOrderProfit);
        SetActive(self->btnExtraCoin, false);
        AddLocalCoin(self->extraCoin);
      },
      EAdsRewardPlacement::ExtraOrderProfit, extraCoin, "coin");
}

// The caller's callback waits for this hook instead of running in Hide, so the next step starts
// only after the popup has finished hiding.
void PopupOrderProfit::AfterHideAction() {
  UIBase::AfterHideAction();
  actionClose.Run();
}

}  // namespace Quelt

// ---- day summary

void PopupEndDaySumary::Show(const OrderCompletionData& data, UiAction onClose) {
  // Must come first: the base sets the patience line, the extra coins and their button for a
  // single order, and the lines below replace them for the day.
  PopupOrderProfit::Show(data, std::move(onClose));
  if (txtPatient) txtPatient->gameObject()->SetActive(false);
  // A profit of 99 offers 50, and 251 offers 125, as the integer division drops the half.
  extraCoin = DayExtraCoin(data.profit);
  SetText(txtCoin, "+" + std::to_string(extraCoin));
  // Unlike the order result, the offer also appears on day 1.
  SetActive(btnExtraCoin, true);
  SetText(txtDay, Helper::GetI2Translation("Day_txt") + " " + std::to_string(KitchenDay()));
}

// Pays coins only, under its own placement and resource source, separate from the order result's
// ad.
void PopupEndDaySumary::OnClickExtraCoin() {
  engine::Ref<PopupEndDaySumary> self(this);
  ShowAdsReward(
      [self] {
        if (!self) return;
        PackageResource pack;
        pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, self->extraCoin));
        pack.ReceiveAndShow(EResourceFrom::ExtraDayProfit);
        SetActive(self->btnExtraCoin, false);
        AddLocalCoin(self->extraCoin);
      },
      EAdsRewardPlacement::ExtraDayProfit, extraCoin, "coin");
}

void PopupEndDaySumary::OnClickHome() {
  GameManager* gm = GameManager::Instance();
  // Taps during a scene load are ignored, so a repeated tap cannot request the home scene again
  // while it is loading.
  if (!gm || gm->GameState() == EGameState::Loading) return;
  gm->GoSceneHome();
}

/*
 * Runs the home screen after its tree is built: it registers the screen with the popup manager,
 * decides what an arriving player sees, and drives the hint overlay, the input blocker and the
 * developer cheats. InitHome is a chain of steps in order of priority, where the first step that
 * applies ends the chain, so the popups do not pile up. Later steps continue through popup
 * callbacks, which is how the gift leads to the shop hint and the trial offer to an ad.
 */
#include "meta/home/UiHome.h"

#include <vector>

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PackageResource.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerPopups.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/UnlockItemPopup.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "meta/MetaPopups.h"
#include "meta/home/HomeButtons.h"

namespace {
constexpr EBurgerIngredient kFirstDayGift[] = {EBurgerIngredient::Cucumber, EBurgerIngredient::FrenchFries,
                                               EBurgerIngredient::Mayonnaise};

void RequestInterstitial() {
  if (GameManager* gm = GameManager::Instance()) gm->ShowInterAds(nullptr, EAdsInterPlacement::CompleteDay);
}

// Passes null through, so a missing button yields a null focus instead of a crash.
engine::ui::RectTransform* ImageRect(engine::Component* button) {
  return button ? engine::ui::RectTransform::Of(button->gameObject()) : nullptr;
}
}  // namespace

// The manager stores the screen as an interface, so the cast gives null when another class is
// registered, as well as when there is no manager.
UiHome* UiHome::Current() {
  UIManager* ui = UIManager::Instance();
  return ui ? dynamic_cast<UiHome*>(ui->uIHome.Get()) : nullptr;
}

void UiHome::Start() {
  if (UIManager* ui = UIManager::Instance()) ui->uIHome = ScreenRef<IHomeScreen>(this);
}

// Checked again inside every cheat, not only when the panel is shown, so a panel left visible does
// nothing once the mode is off.
bool UiHome::CheatsAllowed() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->BuildType() != EBuildType::Publish && gm->hackMode;
}

void UiHome::ShowHackObject() {
  if (engine::GameObject* go = hackObj.Get()) go->SetActive(CheatsAllowed());
}

void UiHome::InitHome() {
  ShowHackObject();
  const int dayCompleted = HomeDayCompleted();

  // The first-day gift: only the gift ingredients still locked are unlocked and listed.
  if (dayCompleted == 1) {
    auto& ingredients = IController<BurgerIngredientController>::Instance();
    const auto& data = ConfigAsset<DataBurgerIngredient>::Get();
    std::vector<UnlockItemData> rows;
    for (EBurgerIngredient ingredient : kFirstDayGift) {
      // Makes the gift repeatable without harm: a second arrival on day 1 finds all three
      // unlocked, leaves rows empty and goes on to the steps below.
      if (ingredients.IsIngredientUnlocked(ingredient)) continue;
      ingredients.UnlockIngredient(ingredient);
      const std::string name = engine::EnumToString(ingredient);
      const std::string* tray = data.dicTraySprite.TryGet(ingredient);
      // An ingredient without a tray sprite still gets its row, with an empty sprite path.
      rows.push_back({tray ? *tray : std::string(), Helper::GetI2Translation(name + "_burger_name"),
                      Helper::GetI2Translation(name + "_burger_desc")});
    }
    if (!rows.empty()) {
      engine::Ref<UiHome> self(this);
      // The shop hint waits for the popup's callback, so the two do not overlap. The Ref covers a
      // screen destroyed in the meantime.
      Popups::ShowPopupUnlockItem(EUnlockItemType::Free, rows, [self] {
        if (self) self->CheckTutUnlockUpgrade();
      });
      return;
    }
  }

  if (CheckTutUnlockUpgrade()) return;

  GameManager* gm = GameManager::Instance();
  const int64_t rateLevel = gm ? gm->GetRemoteConfigInt(kRatePromoteLevel, kRatePromoteLevelDefault)
                               : kRatePromoteLevelDefault;
  // With the default level of 2, days 0 and 1 never ask. Asking ends the chain, so this arrival
  // brings no trial offer and no ad.
  if (!IController<PlayerInfoController>::Instance().ShowRating() && dayCompleted >= rateLevel) {
    Popups::ShowPopupRating();
    return;
  }

  const EBurgerIngredient trial = IController<BurgerIngredientController>::Instance().CheckHomePromoteAdsIngredient();
  if (trial == EBurgerIngredient::None) {
    RequestInterstitial();
    return;
  }
  Popups::ShowPopupExtendIngredient(trial, [] { RequestInterstitial(); });
}

// Until FirstFrier is bought this returns true and InitHome stops there, so new players meet
// neither the rating request nor ads.
bool UiHome::CheckTutUnlockUpgrade() {
  if (IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::FirstFrier)) return false;
  HomeShopUpgradeButton* shop = homeShopUpgradeButton.Get();
  SetTutPanel(ImageRect(shop), shop ? shop->button.Get() : nullptr, Helper::GetI2Translation("tut_firstReturnHome"),
              EBanerPosition::Bottom);
  return true;
}

void UiHome::SetTutPanel(engine::ui::RectTransform* focus, engine::ui::Button* target, const std::string& txtTut,
                         EBanerPosition banerPosition) {
  // Comes before the panel check, so input is released even when there is no hint panel to show.
  SetBlockPanel(false);
  TutorialPanel* panel = tutPanel.Get();
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  panel->gameObject()->SetAsLastSibling();
  panel->SetFocus(focus);
  panel->SetButton(target);
  panel->SetText(txtTut, banerPosition);
}

void UiHome::SetPlayButtonHint(const std::string& txtTut, EBanerPosition banerPosition) {
  HomePlayButton* play = homePlayButton.Get();
  SetTutPanel(ImageRect(play), play ? play->button.Get() : nullptr, txtTut, banerPosition);
}

// Moves the blocker to the front even when switching it off. SetTutPanel therefore calls this
// first and raises its own panel afterwards.
void UiHome::SetBlockPanel(bool active) {
  engine::GameObject* block = blockPanel.Get();
  if (!block) return;
  block->SetActive(active);
  block->SetAsLastSibling();
}

// ---- developer cheats

namespace {
void Grant(ECommonResource type, int value) {
  PackageResource pack;
  pack.AddResource(std::make_shared<CommonResource>(type, value));
  pack.ReceiveAndShow(EResourceFrom::Hack, [] {});
}
}  // namespace

void UiHome::HackCoin() {
  if (CheatsAllowed()) Grant(ECommonResource::Coin, 10000);
}

void UiHome::HackGem() {
  if (CheatsAllowed()) Grant(ECommonResource::Gem, 1000);
}

void UiHome::HackFame() {
  if (CheatsAllowed()) Grant(ECommonResource::Fame, 100);
}

void UiHome::HackCompleteDay() {
  if (CheatsAllowed()) IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, 1, false);
}

// The completed-day count is moved by progress steps of +1 and -1. The check stops the step at
// zero: from 1 it goes to 0, from 0 nothing happens.
void UiHome::HackPreviousDay() {
  if (CheatsAllowed() && HomeDayCompleted() > 0)
    IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, -1, false);
}

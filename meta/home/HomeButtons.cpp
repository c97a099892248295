/*
 * Drives the home screen's buttons. Start wires the click and subscribes to UIManager's timer
 * tick, and each tick runs CheckActive and then CheckNoti, which the concrete buttons answer by
 * asking their feature's controller. Clicks mostly open a popup. Subscriptions are held as members
 * and dropped by assigning an empty one, and hiddenByCheck_ tells a button hidden by its own check
 * from one disabled from outside.
 */
#include "meta/home/HomeButtons.h"

#include "app/data/IController.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/services/AdsController.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PackageResource.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerPopups.h"
#include "burger/BurgerUpgradeController.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/hud/GameplayPopups.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaPopups.h"
#include "meta/home/UiHome.h"
#include "platform/Services.h"

// The count is the achievement progress for DayCompleted, which is why the play button refreshes
// its text on the achievement event.
int HomeDayCompleted() { return IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted); }

namespace {
bool CanWatch(EAdsRewardPlacement placement) { return IController<AdsController>::Instance().CanWatchAds(placement); }
}  // namespace

// ---- the feature-button cycle

void HomeFeatureButton::Start() {
  CommonButton::Start();
  if (engine::ui::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick(); });
  started_ = true;
  Listen();
  // Checks once at once, so visibility and dot are right without waiting for the first tick.
  OnTick();
}

void HomeFeatureButton::Listen() {
  // The active() test makes repeated calls harmless: Start and OnEnable can both come here without
  // a second subscription.
  if (!tick_.active()) tick_ = engine::Events::Listen(UIManager::EVENT_TIMER_TICK, [this] { OnTick(); });
}

void HomeFeatureButton::OnEnable() {
  // Before Start has run there is nothing to resume, and Start subscribes by itself.
  if (started_) Listen();
}

void HomeFeatureButton::OnDisable() {
  // A button its own check hid goes on checking; one disabled from outside stops.
  if (!hiddenByCheck_) tick_ = {};
}

void HomeFeatureButton::OnDestroy() {
  // The tick handler captures this, so the subscription must not outlive the button.
  tick_ = {};
  CommonButton::OnDestroy();
}

void HomeFeatureButton::OnTick() {
  CheckActive();
  CheckNoti();
}

void HomeFeatureButton::SetShown(bool shown) {
  if (gameObject()->activeSelf() == shown) return;
  // The flag must be set before SetActive, because hiding the object leads to OnDisable, which
  // reads it. Set afterwards, the tick would be dropped and the button could not bring itself
  // back.
  hiddenByCheck_ = !shown;
  gameObject()->SetActive(shown);
}

void HomeFeatureButton::SetNoti(bool on) {
  if (engine::GameObject* noti = notiObj.Get()) noti->SetActive(on);
}

// ---- play

void HomePlayButton::Start() {
  HomeFeatureButton::Start();
  ListenDay();
  UpdateDay();
}

void HomePlayButton::ListenDay() {
  // Each subscription is tested separately, so calling this from both OnEnable and Start adds no
  // duplicates.
  if (!achievementListener_.active())
    achievementListener_ = engine::Events::Listen("EVENT_ON_ACHIEVEMENT_CHANGE", [this] { UpdateDay(); });
  if (!languageListener_.active())
    languageListener_ = engine::Events::Listen(GameManager::EVENT_ON_LANGUAGE_UPDATE, [this] { UpdateDay(); });
}

void HomePlayButton::OnEnable() {
  HomeFeatureButton::OnEnable();
  if (achievementListener_.active() || languageListener_.active()) return;
  if (txtDay) {
    ListenDay();
    // The day or the language may have changed while the button was disabled and not listening, so
    // the text is rebuilt on return.
    UpdateDay();
  }
}

void HomePlayButton::OnDisable() {
  HomeFeatureButton::OnDisable();
  achievementListener_ = {};
  languageListener_ = {};
}

void HomePlayButton::UpdateDay() {
  if (txtDay) txtDay->SetText(Helper::GetI2Translation("Day_txt") + " " + std::to_string(HomeDayCompleted() + 1));
}

void HomePlayButton::OnClick() {
  // Offline, the method returns before closing popups or starting play, so the warning is the only
  // effect.
  if (!platform::Services::Connectivity().IsOnline()) {
    Popups::ShowPopupWarning({}, Helper::GetI2Translation("desc_no_internet"), Helper::GetI2Translation("txt_no_internet"),
                             EButtonColor::Yellow, Helper::GetI2Translation("txt_ok"));
    return;
  }
  if (UIManager* ui = UIManager::Instance()) ui->CloseAllPopup();
  if (GameManager* gm = GameManager::Instance()) gm->PlayGame();
}

// ---- the feature buttons

void HomeShopUpgradeButton::CheckNoti() {
  // One dot serves both shop controllers, so either flag alone lights it.
  SetNoti(IController<BurgerIngredientController>::Instance().notiIngredient ||
          IController<BurgerUpgradeController>::Instance().notiUpgrade);
}
void HomeShopUpgradeButton::OnClick() { Popups::ShowPopupShop(EShopContent::Menu); }

void HomeShopDecorButton::OnClick() { Popups::ShowPopupShopDecoration(); }

void HomeShopIAPButton::CheckNoti() {
  SetNoti(CanWatch(EAdsRewardPlacement::FreeCoin) || CanWatch(EAdsRewardPlacement::FreeGem));
}
void HomeShopIAPButton::OnClick() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopupShopIAP();
}

void HomeQuestButton::CheckNoti() { SetNoti(IController<DailyQuestControllerLocal>::Instance().notiQuest); }
void HomeQuestButton::OnClick() { Popups::ShowPopupQuest(); }

void HomeAchievementButton::CheckNoti() { SetNoti(IController<AchievementController>::Instance().GetNoti()); }
void HomeAchievementButton::OnClick() { Popups::ShowPopupAchievement(); }

void HomeButtonDailyLogin::CheckActive() {
  // Both conditions must hold: the controller reports the feature active and at least two days are
  // completed.
  SetShown(IController<DailyLoginController>::Instance().ActiveFeture() && HomeDayCompleted() > 1);
}
void HomeButtonDailyLogin::CheckNoti() { SetNoti(IController<DailyLoginController>::Instance().NotiFeature()); }
void HomeButtonDailyLogin::OnClick() { Popups::ShowPopupDailyLogin(); }

void HomeLuckyWheelButton::CheckNoti() {
  // The dot lights for a free spin or for an ad that can be watched for one.
  SetNoti(IController<LuckyWheelControllerLocal>::Instance().FreeSpin() || CanWatch(EAdsRewardPlacement::FreeSpin));
}
void HomeLuckyWheelButton::OnClick() { Popups::ShowPopupLuckyWheel(false); }

void HomePromotionButton::CheckNoti() {
  bool any = false;
  // One watchable placement is enough, so the search stops at the first. An empty list leaves the
  // dot off.
  for (EAdsRewardPlacement placement : lstPlacements) {
    if (CanWatch(placement)) {
      any = true;
      break;
    }
  }
  SetNoti(any);
}
void HomePromotionButton::OnClick() {
  if (GameManager* gm = GameManager::Instance()) gm->LogEventByParameters("quelt_promotion_btn", {{"action", std::string("open")}});
  Popups::ShowPopupPromotion();
}

void HomeMailBoxButton::CheckNoti() { SetNoti(IController<MailBoxController>::Instance().notiMail); }
void HomeMailBoxButton::OnClick() { Popups::ShowPopupMailBox(); }

void HomeLeaderboardButton::CheckActive() { SetShown(IController<LeaderboardController>::Instance().ActiveLeaderboard()); }
void HomeLeaderboardButton::OnClick() { Popups::ShowPopupLeaderboard(); }

void HomeFriendButton::CheckNoti() { SetNoti(IController<FriendInviteControllerLocal>::Instance().notiUI); }
void HomeFriendButton::OnClick() { Popups::ShowPopupInviteFriend(); }

void HomePartnerButton::OnClick() { Popups::ShowPopupPartnerReferal(); }

void HomeSettingButton::OnClick() { Popups::ShowPopupSetting(); }

namespace {
bool DevBuild() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->BuildType() == EBuildType::Dev;
}
}  // namespace

void HomeHackButton::CheckActive() { SetShown(DevBuild()); }

void HomeHackButton::OnClick() {
  // The build type is tested again here, so the grant does not depend on the button being hidden.
  if (!DevBuild()) return;
  PackageResource pack;
  pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Gem, 50));
  pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, 500));
  pack.ReceiveAndShow(EResourceFrom::Hack);
}

// ---- toggles and panels

void HomeToggleButton::SetActive(bool isOn) {
  ToggleButton::SetActive(isOn);
  // Running tweens are stopped first. Otherwise a quick second toggle would leave two tweens
  // driving the same alpha or position towards different ends.
  nameTween_.Kill();
  iconTween_.Kill();
  if (engine::ui::Text* name = txtName.Get()) nameTween_ = engine::ui::UiTweens::Fade(*name, isOn ? 1.0f : 0.0f, kAnimTime);
  // The icon rises to y 70 when on and returns to 10 when off, in step with the name's fade.
  if (engine::ui::Image* img = icon.Get())
    iconTween_ = engine::ui::UiTweens::AnchorPosY(*engine::ui::RectTransform::Of(img->gameObject()), isOn ? 70.0f : 10.0f,
                                                  kAnimTime);
}

void HomeToggleButton::OnClick() {
  // The button does not switch itself. The home screen receives the tap, and without a current one
  // nothing happens.
  if (UiHome* home = UiHome::Current()) home->OnClickHomeButton(this);
}

void HomePanel::SetActive(bool active) {
  if (engine::GameObject* go = canvas.Get()) go->SetActive(active);
}

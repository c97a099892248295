#pragma once
// The home screen's buttons. Every HomeFeatureButton re-checks itself each
// second: whether its feature is open (its own object shown or hidden) and
// whether something waits (its notice dot). A button hidden by its own check
// keeps listening to the tick, so a feature that opens during the visit (the
// leaderboard after its first reply) makes its button appear.
#include <vector>

#include "app/AppEnums.h"
#include "core/ui/CommonButton.h"
#include "core/ui/ToggleButton.h"
#include "engine/Events.h"
#include "engine/Tween.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The days the player has completed (the day shown is this + 1).
int HomeDayCompleted();

class HomeFeatureButton : public CommonButton {
 public:
  // The check and the notice dot.
  virtual void OnTick();
  virtual void CheckActive() = 0;
  virtual void CheckNoti() = 0;
  virtual void OnClick() = 0;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnEnable() override;
  void OnDestroy() override;
  // Shows or hides the button's own object.
  void SetShown(bool shown);
  void SetNoti(bool on);

 private:
  void Listen();
  bool started_ = false;
  bool hiddenByCheck_ = false;
  engine::EventSubscription tick_;
};

// Shows its object while the player has completed more than one day.
class HomeDayGatedButton : public HomeFeatureButton {
 public:
  void CheckActive() override { SetShown(HomeDayCompleted() > 1); }
};

class HomePlayButton : public HomeFeatureButton {
 public:
  engine::Ref<engine::ui::Text> txtDay;
  void CheckActive() override {}
  void CheckNoti() override {}
  // Online: closes the popups and starts the kitchen; offline: the no-internet warning.
  void OnClick() override;
  void UpdateDay();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnEnable() override;

 private:
  void ListenDay();
  engine::EventSubscription achievementListener_;
  engine::EventSubscription languageListener_;
};

class HomeShopUpgradeButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override;
  void OnClick() override;
};

class HomeShopDecorButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override {}
  void OnClick() override;
};

class HomeShopIAPButton : public HomeDayGatedButton {
 public:
  void CheckNoti() override;
  void OnClick() override;
};

class HomeQuestButton : public HomeDayGatedButton {
 public:
  void CheckNoti() override;
  void OnClick() override;
};

class HomeAchievementButton : public HomeDayGatedButton {
 public:
  void CheckNoti() override;
  void OnClick() override;
};

class HomeButtonDailyLogin : public HomeFeatureButton {
 public:
  void CheckActive() override;
  void CheckNoti() override;
  void OnClick() override;
};

class HomeLuckyWheelButton : public HomeDayGatedButton {
 public:
  void CheckNoti() override;
  void OnClick() override;
};

class HomePromotionButton : public HomeDayGatedButton {
 public:
  std::vector<EAdsRewardPlacement> lstPlacements{EAdsRewardPlacement::FreeCoin, EAdsRewardPlacement::FreeGem,
                                                 EAdsRewardPlacement::FreeSpin};
  void CheckNoti() override;
  void OnClick() override;
};

class HomeMailBoxButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override;
  void OnClick() override;
};

class HomeLeaderboardButton : public HomeFeatureButton {
 public:
  void CheckActive() override;
  void CheckNoti() override {}
  void OnClick() override;
};

class HomeFriendButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override;
  void OnClick() override;
};

class HomePartnerButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override {}
  void OnClick() override;
};

class HomeSettingButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override {}
  void OnClick() override;
};

// The developer grant: shown only in Dev builds, and it grants nothing in any other.
class HomeHackButton : public HomeFeatureButton {
 public:
  void CheckActive() override;
  void CheckNoti() override {}
  void OnClick() override;
};

class HomeChallangeButton : public HomeFeatureButton {
 public:
  void CheckActive() override {}
  void CheckNoti() override {}
  void OnClick() override {}
};

// A tab-like toggle of the home screen; its state is authored.
class HomeToggleButton : public ToggleButton {
 public:
  static constexpr float kAnimTime = 0.2f;
  engine::Ref<engine::ui::Button> btn;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtName;

  HomeToggleButton() { deactivateButton = true; }
  void SetActive(bool isOn) override;
  void OnClick();

 private:
  engine::Tween nameTween_;
  engine::Tween iconTween_;
};

// A panel of the home screen: enabling it enables its canvas.
class HomePanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;
  virtual void SetActive(bool active);
  virtual void InitFirstTime() = 0;
};

class HomeMainPanel : public HomePanel {
 public:
  void InitFirstTime() override {}
};

// A level marker; it shows nothing of its own.
class HomeLevelItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> bg;
  std::string sprOn;
  std::string sprOff;
  engine::Ref<engine::ui::Text> txtLevel;
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::GameObject> fillObj;
  engine::Ref<engine::ui::Image> fillImg;
  void InitLevel(int) {}
};

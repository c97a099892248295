#pragma once
// The home screen's root ("Main UI"): the coin and gem bars flying icons go
// to, the tutorial panel and the input blocker the shop screens use for their
// hints, the developer panel, and the end-of-day step each arrival runs
// (InitHome): the first-day gift of three ingredients, the first hint of the
// shop chain, the one-time rating request, the ad-trial ingredient offer or
// an interstitial ad.
#include <string>

#include "core/ui/PopupContracts.h"
#include "engine/Object.h"
#include "gameplay/GameplayEnums.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
class TutorialPanel;
class HomeShopUpgradeButton;
class HomePlayButton;
class HomeToggleButton;

class UiHome : public engine::Component, public IHomeScreen {
 public:
  static constexpr const char* kRatePromoteLevel = "rate_promote_level";
  static constexpr int kRatePromoteLevelDefault = 2;

  engine::Ref<engine::GameObject> coinBar;
  engine::Ref<engine::GameObject> gemBar;
  engine::Ref<engine::GameObject> hackObj;
  engine::Ref<TutorialPanel> tutPanel;
  engine::Ref<HomeShopUpgradeButton> homeShopUpgradeButton;
  engine::Ref<HomePlayButton> homePlayButton;
  engine::Ref<engine::GameObject> blockPanel;

  // The registered home screen of the popup manager, when it is this class.
  static UiHome* Current();

  engine::GameObject* CoinBarTarget() const override { return coinBar.Get(); }
  engine::GameObject* GemBarTarget() const override { return gemBar.Get(); }
  // The end-of-day step.
  void InitHome() override;
  // Developer mode came on during the visit.
  void ShowHackObject() override;

  // The first hint, while the first frier is not bought; true when shown.
  bool CheckTutUnlockUpgrade();
  void SetTutPanel(engine::ui::RectTransform* focus, engine::ui::Button* target, const std::string& txtTut,
                   EBanerPosition banerPosition);
  // The last hint of the chain: the play button.
  void SetPlayButtonHint(const std::string& txtTut, EBanerPosition banerPosition);
  void SetBlockPanel(bool active);
  void OnClickHomeButton(HomeToggleButton*) {}

  // Developer cheats: only in Dev and Local builds with developer mode on.
  void HackCoin();
  void HackGem();
  void HackFame();
  void HackCompleteDay();
  // Never below day 0.
  void HackPreviousDay();
  // Developer mode is on in a Dev or Local build.
  static bool CheatsAllowed();

 protected:
  void Start() override;
};

#pragma once
// The live features' popups and their rows:
//  - PopupDailyLogin ("Popup Daily Login") with one DailyLoginItem per day;
//  - PopupLuckyWheel ("Popup Lucky Wheel"): the weighted draw, the reward
//    granted at once, then the selection frame running round the slots;
//  - PopupMailBox ("Popup Mail Box") with MailBoxUIItem rows;
//  - PopupLeaderboard ("Popup Leaderboard") with its rank and reward panels;
//  - PopupInviteFriend ("Popup Invite Friend") with FriendInviteUIItem tiers
//    and the copied referral link;
//  - PopupPartnerReferal ("Popup Partner Referal") with PartnerReferalUIItem
//    rows and their downloaded icons.
// Each re-reads its controller on every change event and on every show.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/backend/HTTPMessages.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "meta/LeaderboardController.h"
#include "meta/MailBoxCachedData.h"
#include "meta/MetaPopups.h"
#include "meta/PartnerRefferalLocal.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class GameResource;
class UiResourceItem;
class ToggleButton;

// Rows are made from a template path under a parent, grown as needed and
// hidden past the count shown (never destroyed).
template <typename Row>
Row* RowAt(std::vector<engine::Ref<Row>>& rows, size_t i, const std::string& prefab, engine::GameObject* parent);

// ---------------------------------------------------------------- daily login

class DailyLoginItem : public engine::Component {
 public:
  engine::Ref<UiResourceItem> uiResourceItem;
  engine::Ref<engine::GameObject> selectedObj;  // the day can be claimed
  engine::Ref<engine::GameObject> checkObj;     // the day is claimed
  engine::Ref<engine::ui::Text> txtDay;
  int day = 0;

  void InitItem(int dayNumber, const std::string& reward);
  void Refresh();
};

class PopupDailyLogin : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Daily Login";
  static constexpr const char* kItemTemplate = "Meta/DailyLoginItem";

  engine::Ref<engine::ui::Text> txtTime;
  std::string itemPrefab = kItemTemplate;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<DailyLoginItem>> lstItems;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::Ref<engine::ui::Button> btnAds;

  void Show() override;
  void Refresh();
  void CountDown();
  void OnClickClaim();
  void OnClickAds();

 protected:
  void OnDisable() override;

 private:
  engine::EventSubscription changeListener_;
  engine::EventSubscription tickListener_;
};

// ---------------------------------------------------------------- lucky wheel

class PopupLuckyWheel : public UIBase, public IPopupLuckyWheel {
 public:
  static constexpr const char* kTemplateName = "Popup Lucky Wheel";

  // The slot views in slot order.
  std::vector<engine::Ref<UiResourceItem>> lstResourceItems;
  // The selection frame, moved onto the slot it stands on.
  engine::Ref<engine::GameObject> selectedObj;
  engine::Ref<engine::ui::Button> btnFree;
  // An AdsButton on placement FreeSpin.
  engine::Ref<engine::ui::Button> btnAds;
  engine::Ref<engine::ui::Text> txtCountDown;
  engine::AnimationCurve rollCurve;
  int rollOffset = 5;
  float timeRoll = 4.0f;
  // The wheel's rewards and weights in slot order, built at the first show.
  std::vector<std::pair<std::shared_ptr<GameResource>, float>> dicRate;
  int currentIndex = 0;
  bool openSpin = false;

  // The base show without a spin.
  void Show() override { Show(false); }
  void Show(bool spin) override;
  void OnShowComplete() override;
  void OnClickSpin();
  void RefreshButtons();
  // The frame onto slot currentIndex modulo the slot count.
  void MoveFrame();
  bool Spinning() const { return spinning_; }
  // The slot the last spin landed on (-1 before the first).
  int LastTarget() const { return lastTarget_; }

 protected:
  void OnDisable() override;

 private:
  void SpinStep();
  void StartSpin(int target, std::shared_ptr<GameResource> reward);
  void EndSpin(std::shared_ptr<GameResource> reward);
  bool built_ = false;
  bool spinning_ = false;
  int lastTarget_ = -1;
  engine::Tween roll_;
  engine::EventSubscription tickListener_;
  engine::EventSubscription spinListener_;
};

// ---------------------------------------------------------------- mailbox

class MailBoxUIItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtName;
  engine::Ref<engine::ui::Text> txtTime;
  engine::Ref<engine::GameObject> notiObj;
  std::string itemPrefabs;  // the reward cell template
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UiResourceItem>> lstItems;

  void InitItem(const MailItem& mail);
};

class PopupMailBox : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Mail Box";
  static constexpr const char* kItemTemplate = "Meta/MailBoxUIItem";

  std::string itemPrefab = kItemTemplate;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<MailBoxUIItem>> lstItems;
  engine::Ref<engine::GameObject> emptyObj;

  void Show() override;
};

// ---------------------------------------------------------------- leaderboard

enum class ELeaderboardContent : int { RankPanel = 0, RewardPanel = 1 };

class LeaderboardUserUIItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> avatar;
  engine::Ref<engine::ui::Text> txtName;
  engine::Ref<engine::ui::Text> txtScore;
  engine::Ref<engine::ui::Text> txtRank;

  void InitItem(const LeaderboardUser& user);

 private:
  std::string avatarUrl_;
};

class LeaderboardRankPanel : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "Meta/LeaderboardUserUIItem";
  std::string itemPrefab = kItemTemplate;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<LeaderboardUserUIItem>> lstItems;
  engine::Ref<LeaderboardUserUIItem> currentUser;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventSubscription listener_;
};

class LeaderboardRewardUIItem : public engine::Component {
 public:
  std::string itemPrefab;  // the reward cell template
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UiResourceItem>> lstItems;
  engine::Ref<engine::ui::Text> txtRank;

  void InitItem(const LeaderboardRewardConfig& config);
};

class LeaderboardRewardPanel : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "Meta/LeaderboardRewardUIItem";
  std::string itemPrefab = kItemTemplate;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<LeaderboardRewardUIItem>> lstItems;
  engine::Ref<LeaderboardRewardUIItem> currentItem;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventSubscription listener_;
};

class PopupLeaderboard : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Leaderboard";

  ELeaderboardContent currentContent = ELeaderboardContent::RankPanel;
  engine::Ref<LeaderboardRankPanel> rankPanel;
  engine::Ref<LeaderboardRewardPanel> rewardPanel;
  engine::Ref<ToggleButton> btnRank;
  engine::Ref<ToggleButton> btnReward;
  engine::Ref<engine::ui::Text> txtSeason;
  engine::Ref<engine::ui::Text> txtCountDown;

  void Show() override;
  void OnClickRank();
  void OnClickReward();
  void SelectContent(ELeaderboardContent content);
  void Refresh();

 protected:
  void OnDisable() override;

 private:
  engine::EventSubscription tickListener_;
};

// ---------------------------------------------------------------- friend invites

class FriendInviteUIItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fillBG;
  engine::Ref<engine::GameObject> fillObj;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::Ref<engine::GameObject> checkObj;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<UiResourceItem> uiResourceItem;
  engine::Ref<engine::ui::Text> txtId;
  int rewardId = 0;

  void InitItem(int id);
  void OnCickClaim();
};

class PopupInviteFriend : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Invite Friend";
  static constexpr const char* kItemTemplate = "Meta/FriendInviteUIItem";
  static constexpr const char* kCopiedNotice = "referral link copied";

  engine::Ref<engine::ui::Text> txtInvited;
  engine::Ref<engine::ui::Text> txtCountDown;
  std::string itemPrefab = kItemTemplate;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<FriendInviteUIItem>> lstItems;
  std::vector<int> lstIds;

  void Show() override;
  void Rebuild();
  void CountDown();
  void OnClickCoppy();
  void OnClickInvite();
  std::string RefLink() const;

 protected:
  void OnDisable() override;

 private:
  engine::EventSubscription changeListener_;
  engine::EventSubscription tickListener_;
};

// ---------------------------------------------------------------- partner referrals

class PartnerReferalUIItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<UiResourceItem> gemItem;
  engine::Ref<UiResourceItem> activePointItem;
  engine::Ref<engine::ui::Button> btn;
  engine::Ref<engine::GameObject> lockPanel;
  PartnerReferalConfig config;

  void InitItem(const PartnerReferalConfig& partner);
  // Records the claim and pays; opens the partner's address when it is https.
  void OnClick();
  const std::string& IconShown() const { return iconShown_; }

 private:
  std::string iconShown_;
};

class PopupPartnerReferal : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Partner Referal";
  static constexpr const char* kItemTemplate = "Meta/PartnerReferalUIItem";
  static constexpr const char* kPlaceholderIcon = "meta/partner";

  std::string itemPrefab = kItemTemplate;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<PartnerReferalUIItem>> lstItems;

  void Show() override;
  void Rebuild();

 protected:
  void OnDisable() override;

 private:
  engine::EventSubscription changeListener_;
};

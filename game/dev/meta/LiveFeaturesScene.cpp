/*
 * Opens one live-feature popup per scene over a plain background, with invented player data in
 * place of a backend. BuildScene sets up the managers and the canvas and gives LiveDriver the
 * popup to show. The driver waits a moment, writes sample data straight into the shared
 * controllers where the popup needs it, and opens the popup after that. The filling has to come
 * first, so that the popup finds the data when it opens.
 */
#include "game/dev/meta/LiveFeaturesScene.h"

#include <string>
#include <tuple>

#include "app/player/TimerSystem.h"
#include "app/wallet/GameResource.h"
#include "core/DateTimeHelper.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/SafeArea.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "core/ui/UiTemplates.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "app/backend/AccountManager.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaPopups.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

// A new value needs its own branch in IEShow: whatever is not matched there falls through to the
// partner referral popup.
enum class Show { DailyLogin, LuckyWheel, MailBox, Leaderboard, InviteFriend, PartnerReferal };

LeaderboardUser User(const char* name, int rank, int score) {
  LeaderboardUser u;
  u.info = UserDisplay{std::string(name), std::string()};
  u.currentRank = rank;
  u.currentScore = score;
  return u;
}

void FillMailBox() {
  auto& box = IController<MailBoxController>::Instance();
  // Rank, season and gems. The gems are text because they are joined into a resource string such
  // as "CommonResource|Gem|30".
  for (auto [rank, season, gems] : {std::tuple{7, 3, "30"}, std::tuple{2, 2, "70"}, std::tuple{12, 1, "15"}}) {
    PackageResource pack;
    pack.AddResource(GameResource::GetResource(std::string("CommonResource|Gem|") + gems));
    pack.AddResource(GameResource::GetResource("CommonResource|Coin|500"));
    MailItem mail = MailBoxController::MakeMail(
        "Ranking " + std::to_string(rank) + " Season " + std::to_string(season), "", pack);
    // Older seasons get older mail: season 3 is put back by 1 week, season 2 by 2 and season 1 by
    // 3, which is 1,814,400 seconds.
    mail.timeReceived -= (4 - season) * 7 * 24 * 3600;
    // Only the season 3 mail is unread, so both looks of a mail appear in the list.
    mail.isRead = season != 3;
    box.cachedData.lstMails.push_back(mail);
  }
}

void FillLeaderboard() {
  auto& board = IController<LeaderboardController>::Instance();
  LeaderBoardInfo info;
  info.ranking = {User("Ana", 1, 1280), User("Bo", 2, 1105), User("Cleo", 3, 990), User("Dario", 4, 870),
                  User("Emi", 5, 640), User("Femi", 6, 420)};
  const int64_t now = DateTimeHelper::ToUnixTimestamp(DateTime::UtcNow());
  // Measured from now, so the season is always running when the scene opens: the end is 5 * 86400
  // + 3 * 3600 = 442,800 seconds ahead.
  info.season = LeaderboardSeason{now - 86400, now + 5 * 86400 + 3 * 3600, 4};
  // The player is kept apart from the ranking list. Rank 7 and 300 points follow on from sixth
  // place with 420, and the score must match seasonScore below.
  info.currentRanking = User("You", 7, 300);
  board.leaderboardInfo = info;
  // Taken from the same end time as the season, so the two cannot disagree.
  board.seasonEnd = DateTimeHelper::ParseUnixTimestampNormal(info.season->endTime);
  board.cachedData.seasonScore = 300;
}

void FillInvites() {
  // BuildScene adds the account manager only for the invite scene, hence the check. The profile's
  // ref_count and the two invite counters below are all 4 and should be changed together.
  if (AccountManager* account = AccountManager::Instance()) {
    TelegramUserInfo profile;
    profile.telegram_id = "1";
    profile.ref_code = "DEV123";
    profile.ref_count = 4;
    account->SetTelegramUserInfo(profile);
  }
  auto& invites = IController<FriendInviteControllerLocal>::Instance();
  invites.cachedData.rewardedId = 1;
  invites.totalInvited = 4;
  invites.currentInvited = 4;
  // Four numbers are days, hours, minutes and seconds: 3 days, 7:12:40 from now.
  IController<TimerSystem>::Instance().nextWeek = DateTime::UtcNow() + TimeSpan(3, 7, 12, 40);
}

class LiveDriver : public engine::Component {
 public:
  Show show = Show::DailyLogin;

 protected:
  void Start() override { StartRoutine(IEShow(show)); }

 private:
  engine::Routine IEShow(Show what) {
    UIManager* ui = UIManager::Instance();
    if (!ui) co_return;
    ui->SetInitialized(true);
    // Counted in real time, so a changed time scale does not stretch it. The pause lets the
    // objects made by BuildScene start up before a popup opens.
    co_await engine::WaitRealSeconds(0.1f);
    if (what == Show::DailyLogin) {
      // Days 1 and 2 claimed, day 3 open.
      auto& login = IController<DailyLoginController>::Instance();
      login.cachedData.validRewardId = 3;
      login.cachedData.rewardedId = 2;
      // Three numbers are hours, minutes and seconds, so the next day is 9:41:27 away.
      IController<TimerSystem>::Instance().nextDay = DateTime::UtcNow() + TimeSpan(9, 41, 27);
      Popups::ShowPopupDailyLogin();
    } else if (what == Show::LuckyWheel) {
      Popups::ShowPopupLuckyWheel(true);
    } else if (what == Show::MailBox) {
      FillMailBox();
      Popups::ShowPopupMailBox();
    } else if (what == Show::Leaderboard) {
      FillLeaderboard();
      Popups::ShowPopupLeaderboard();
    } else if (what == Show::InviteFriend) {
      FillInvites();
      Popups::ShowPopupInviteFriend();
    } else {
      Popups::ShowPopupPartnerReferal();
    }
  }
};

void BuildScene(Show what) {
  engine::Runtime& rt = engine::Runtime::Current();
  // The templates are registered before the UI manager is built and before a popup is asked for.
  UiTemplates::Register(rt);
  GameObject* managers = GameObject::Create("Managers");
  managers->AddComponent<ObjectPooler>();
  if (what == Show::InviteFriend) managers->AddComponent<AccountManager>();
  GameObject::Create("EventSystem", managers)->AddComponent<EventSystem>();
  // A UI manager that already exists is used again, so there is never a second one from here.
  if (!UIManager::Instance()) UIManager::Build(managers);

  GameObject* canvasGo = CreateUiObject("Live Features Canvas");
  canvasGo->AddComponent<Canvas>();
  // Halfway between following the width and the height, so the layout scales evenly on wide and
  // tall screens.
  canvasGo->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  Image* bg = UiStyle::MakeStretched("Background", canvasGo)->gameObject()->AddComponent<Image>();
  bg->SetColor(UiStyle::Cream());
  canvasGo->AddComponent<SafeArea>();
  // The driver reads show once, in Start, so it has to be set here, right after the component is
  // added.
  canvasGo->AddComponent<LiveDriver>()->show = what;
}

}  // namespace

void RegisterLiveFeaturesScenes(engine::Runtime& rt) {
  rt.RegisterScene(kLiveDailyLoginScene, [](engine::Scene&) { BuildScene(Show::DailyLogin); });
  rt.RegisterScene(kLiveLuckyWheelScene, [](engine::Scene&) { BuildScene(Show::LuckyWheel); });
  rt.RegisterScene("live-mail-box", [](engine::Scene&) { BuildScene(Show::MailBox); });
  rt.RegisterScene("live-leaderboard", [](engine::Scene&) { BuildScene(Show::Leaderboard); });
  rt.RegisterScene("live-invite-friend", [](engine::Scene&) { BuildScene(Show::InviteFriend); });
  rt.RegisterScene("live-partner-referal", [](engine::Scene&) { BuildScene(Show::PartnerReferal); });
}

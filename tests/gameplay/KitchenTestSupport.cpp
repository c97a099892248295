/*
 * Runs the kitchen loop without a display and notes what it asks for. The fixture's constructor
 * installs the fakes and loads the controllers; Boot then creates the kitchen and steps frames
 * until it reports itself initialized. After that the loop calls into the fakes, which look up the
 * current GameplayManager on each call and mostly run the given callback before returning, so a
 * test moves on by stepping frames.
 */
#include "tests/gameplay/KitchenTestSupport.h"

#include <algorithm>

#include "app/startup/ConfigAsset.h"
#include "app/startup/SceneHooks.h"
#include "core/CoreHooks.h"
#include "engine/Input.h"

namespace kitchentest {

void RecordingUi::ShowBoxChat(const Convensation& c, std::function<void()> onClose) {
  Chat chat{{}, engine::Time::time()};
  for (const auto& line : c.lstTxtOrder) chat.lines.push_back(line.text);
  chats.push_back(chat);
  // The chat is already recorded here, so a held box still shows up in chats while the loop waits
  // for its closer.
  if (holdChats) {
    heldChatClosers.push_back(std::move(onClose));
    return;
  }
  if (onClose) onClose();
}

void RecordingUi::ShowPopupProfit(std::shared_ptr<OrderCompletionData> data, std::function<void()> onClose) {
  GameplayManager* gm = GameplayManager::Instance();
  // Both balances are read before onClose runs, so the entry shows the coins as they stood when
  // the popup opened, not after the loop moved on.
  profits.push_back({data, gm ? gm->LocalCoin : 0,
                     IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin)});
  if (onClose) onClose();
}

void TestScroller::StartScene() {
  ++starts;
  if (GameplayManager* gm = GameplayManager::Instance()) {
    gm->ResetTimer();
    gm->StartTimer();
  }
}

void TestScroller::EndScene() {
  ++ends;
  GameplayManager* gm = GameplayManager::Instance();
  if (!gm) return;
  if (stopTimerAtCounter) gm->StopTimer();
  // The state is tested now, not when the wait ends: leaving Ordering during that second does not
  // cancel StartOrder.
  if (gm->CurrentState() == EGameplayState::Ordering) gm->DoWaitAction(1.0f, [gm] { gm->StartOrder(); });
}

void RecordingGame::ShowInterAds(const std::string& placement, std::function<void()> actionClose) {
  interPlacements.push_back(placement);
  GameplayManager* gm = GameplayManager::Instance();
  // -1 marks a request made with no manager alive, which 0 customers served could not be told
  // from.
  interServedCounts.push_back(gm ? gm->todayCustomerServed : -1);
  if (actionClose) actionClose();
}

bool FakeKitchenServices::IsBoosterOn(int b) const { return std::find(on.begin(), on.end(), b) != on.end(); }

void RecordingScene::PlaySfx(ESfx sfx) { sounds.push_back({sfx, engine::Time::frameCount()}); }

int RecordingScene::Count(ESfx sfx) const {
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.sfx == sfx; }));
}

KitchenTest::KitchenTest() {
  GameplayServices::SetUi(ui);
  GameplayServices::SetCounter(counter);
  GameplayServices::SetScroller(scroller);
  GameplayServices::SetGame(game);
  GameplayHooks::SetKitchen(services);
  GameplayServices::SetScene(scene);
  platform::Services::SetConnectivity(connectivity);
  AppServices::SetNotice(notice);
  RegisterKitchenLoopHooks();

  Load<TimerSystem>();
  Load<PlayerResourceLocal>();
  Load<AchievementController>();
  Load<PlayerInfoController>();
  Load<DailyQuestControllerLocal>();

  engine::GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  camera = cam->AddComponent<engine::Camera>();
  touch = engine::GameObject::Create("TouchController")->AddComponent<Quelt::TouchController>();
}

KitchenTest::~KitchenTest() {
  // The time scale is static and outlives the fixture, so a test that changed it would otherwise
  // alter the speed of the next one.
  engine::Time::SetTimeScale(1.0f);
}

TestKitchen& KitchenTest::Boot(const std::function<void(TestKitchen&)>& setup) {
  // The object starts inactive so that setup can fill in the kitchen's fields before activation
  // and before IEInit reads them.
  engine::GameObject* go = engine::GameObject::CreateInactive("Kitchen");
  kitchen = go->AddComponent<TestKitchen>();
  if (setup) setup(*kitchen);
  go->SetActive(true);
  kitchen->StartRoutine(kitchen->IEInit());
  EXPECT_TRUE(StepUntil([this] { return kitchen->Initialized(); }, 100)) << "the kitchen did not start";
  return *kitchen;
}

bool KitchenTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  return rt().RunUntil(done, maxFrames);
}

void KitchenTest::StepSeconds(float seconds) {
  // Adding 0.5 rounds to the nearest frame instead of cutting down: with a fixedDelta of 0.02, 1 s
  // gives 50 frames even if the division lands just under 50.
  const int frames = static_cast<int>(seconds / rt().options().fixedDelta + 0.5f);
  rt().StepFrames(frames);
}

int KitchenTest::WalletCoins() const {
  return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin);
}

int KitchenTest::Progress(EQuestAction a) const { return IController<AchievementController>::Instance().GetProgress(a); }

}  // namespace kitchentest

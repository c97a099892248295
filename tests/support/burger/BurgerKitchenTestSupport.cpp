/*
 * Builds a burger kitchen in code and drives it by pointer input for the kitchen tests. Boot loads
 * the controllers, creates the camera, managers, cooking scene and stations, then starts the
 * kitchen's routine and waits until it is ready; the other helpers rely on what it has set up. The
 * input helpers take world positions, which the camera turns into screen positions, and Tap and
 * Drag also step frames so that the kitchen can react.
 */
#include "tests/support/burger/BurgerKitchenTestSupport.h"

#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/startup/ConfigAsset.h"
#include "app/startup/DataSystem.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerLayer.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBurgerKitchen.h"
#include "burger/kitchen/BurgerKitchenBuilder.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "core/CoreHooks.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/ResolutionManager.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/counter/EmojiController.h"

namespace burger_kitchen_test {

BurgerKitchenTest::BurgerKitchenTest() {
  RegisterBurgerVocabulary();
  GameplayServices::SetUi(ui);
  GameplayServices::SetCounter(counter);
}

// Puts back a time scale that a test may have changed, so the change cannot carry over.
BurgerKitchenTest::~BurgerKitchenTest() { engine::Time::SetTimeScale(1.0f); }

// beforeStart runs after the controllers are loaded and the completed days are counted, but before
// any scene object is made, so a test can still change the data the kitchen starts from. With
// completedDays 0 no progress update is made at all.
void BurgerKitchenTest::Boot(int completedDays, const std::function<void()>& beforeStart) {
  Load<TimerSystem>();
  Load<PlayerResourceLocal>();
  Load<AchievementController>();
  Load<PlayerInfoController>();
  Load<DailyQuestControllerLocal>();
  Load<GameSettingController>();
  Load<BurgerIngredientController>();
  Load<BoosterController>();
  Load<BurgerDecorationController>();
  Load<BurgerUpgradeController>();
  if (completedDays > 0)
    IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, completedDays, true);
  if (beforeStart) beforeStart();
  RegisterBurgerKitchenTemplates(rt());

  engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  camera = camGo->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(8.8888f);

  engine::GameObject* managers = engine::GameObject::Create("Kitchen Managers");
  managers->AddComponent<DataSystem>();
  managers->AddComponent<ResolutionManager>()->mainCam = engine::Ref<engine::Camera>(camera);
  managers->AddComponent<ObjectPooler>();
  touch = managers->AddComponent<Quelt::TouchController>();
  tutorial = managers->AddComponent<BurgerTutorialController>();
  // Comes after DataSystem has been added above, since the baking stages are asked of it.
  BuildMeshBaker(managers, DataSystem::Get<DataBurgerKitchen>().bakingStages);
  auto* emoji = managers->AddComponent<Quelt::EmojiController>();
  emoji->animator = engine::Ref<engine::SpriteRenderer>(managers->AddComponent<engine::SpriteRenderer>());

  // Created inactive, like the kitchen below, so that neither is live before its fields are set
  // and the stations are built. Both are switched on further down, ahead of the kitchen's routine.
  engine::GameObject* sceneGo = engine::GameObject::CreateInactive("Cooking Scene");
  scene = sceneGo->AddComponent<BurgerCookingScene>();
  scene->rectangleBottomLeft = {-20, -12};
  scene->rectangleTopRight = {40, 12};
  scene->moveTime = 0.5f;
  engine::GameObject* kitchenGo = engine::GameObject::CreateInactive("Burger Kitchen");
  kitchen = kitchenGo->AddComponent<GameplayBurger>();
  BuildBurgerStations(kitchen, scene,
                      {EBurgerIngredient::BurgerBun, EBurgerIngredient::BeefPatty, EBurgerIngredient::Cheese,
                       EBurgerIngredient::Lettuce, EBurgerIngredient::Tomato, EBurgerIngredient::Ketchup,
                       EBurgerIngredient::FrenchFries, EBurgerIngredient::BaconStrip});
  sceneGo->SetActive(true);
  kitchenGo->SetActive(true);
  kitchen->StartRoutine(kitchen->IEInit());
  // Gives up after 200 frames. The assertion then leaves Boot only, and the calling test goes on
  // with the failure recorded.
  ASSERT_TRUE(StepUntil([this] { return kitchen->Initialized(); }, 200)) << "the burger kitchen did not start";
  // The loop enters Ordering 0.1 s later; every station registers with the touch controller.
  StepSeconds(0.6f);
}

// Puts the kitchen straight into Cooking. LastState is set as well, so that comparing the two
// states shows no change.
void BurgerKitchenTest::Cook() {
  kitchen->currentState = EGameplayState::Cooking;
  kitchen->LastState = EGameplayState::Cooking;
  kitchen->canCountTimer = true;
}

void BurgerKitchenTest::CompleteTut(EBurgerTutorial step) { tutorial->SetTutComplete(step); }

bool BurgerKitchenTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  return rt().RunUntil(done, maxFrames);
}

int BurgerKitchenTest::Frames(float seconds) const {
  // Rounds to the nearest frame: with a step of 0.02 s, 0.5 s gives 25 + 0.5, cut to 25. Without
  // the 0.5, a quotient that came out just under 25 would lose a frame. The cast is needed because
  // rt() is not const.
  return static_cast<int>(seconds / const_cast<BurgerKitchenTest*>(this)->rt().options().fixedDelta + 0.5f);
}

void BurgerKitchenTest::StepSeconds(float seconds) { rt().StepFrames(Frames(seconds)); }

Vector2 BurgerKitchenTest::Screen(Vector2 world) const {
  engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

void BurgerKitchenTest::Down(Vector2 world) { engine::Input::PointerDown(Screen(world)); }
void BurgerKitchenTest::Move(Vector2 world) { engine::Input::PointerMove(Screen(world)); }
// Releases at the touch controller's last position, so the release itself does not move the
// pointer.
void BurgerKitchenTest::Up() { engine::Input::PointerUp(Screen(touch->lastPos)); }

void BurgerKitchenTest::Tap(Vector2 world) {
  Down(world);
  // A frame between press and release keeps them from falling into the same frame; the one after
  // lets the release be handled.
  rt().StepFrames(1);
  engine::Input::PointerUp(Screen(world));
  rt().StepFrames(1);
}

void BurgerKitchenTest::Drag(Vector2 from, Vector2 to) {
  Down(from);
  rt().StepFrames(1);
  Move(to);
  // Gives what is being dragged ten frames to follow the pointer before it is let go.
  rt().StepFrames(10);
  engine::Input::PointerUp(Screen(to));
  rt().StepFrames(1);
}

BurgerIngredient* BurgerKitchenTest::Source(EBurgerIngredient ingredient) const {
  const engine::Ref<BurgerIngredient>* s = kitchen->dicIngredient.TryGet(ingredient);
  // nullptr stands for two cases: no entry for the ingredient, or an entry whose reference is
  // empty.
  return s ? s->Get() : nullptr;
}

// Leaves out empty references, so LayerOf and WaitLanded can use each pointer without a check.
std::vector<BurgerCookingLayer*> BurgerKitchenTest::Layers() const {
  std::vector<BurgerCookingLayer*> out;
  for (const auto& r : kitchen->lstBurgerCookingLayer)
    if (r) out.push_back(r.Get());
  return out;
}

// When several layers hold the ingredient, the first in the kitchen's list is returned.
BurgerCookingLayer* BurgerKitchenTest::LayerOf(EBurgerIngredient ingredient) const {
  for (BurgerCookingLayer* l : Layers())
    if (l->Ingredient() == ingredient) return l;
  return nullptr;
}

BurgerSodaMachine* BurgerKitchenTest::Machine(EBurgerIngredient drink) const {
  // The reference is tested before drinkType is read, as an entry may be empty.
  for (const auto& r : kitchen->lstBurgerSodaMachines)
    if (r && r->drinkType == drink) return r.Get();
  return nullptr;
}

// A layer counts as landed while it is active. The count is taken afresh at each check, and more
// than asked also passes: three active layers satisfy a count of 2. The result is false when 200
// frames were not enough.
bool BurgerKitchenTest::WaitLanded(int count) {
  return StepUntil([this, count] {
    int landed = 0;
    for (BurgerCookingLayer* l : Layers())
      if (l->IsActive()) ++landed;
    return landed >= count;
  }, 200);
}

}  // namespace burger_kitchen_test

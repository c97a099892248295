/*
 * Builds a playable pizza kitchen scene in code and, for the scripted variants, plays it with
 * simulated pointer input. Each registered scene calls BuildPizzaStations with a stop point and a
 * pizza count; PizzaStationsBoot then initialises the controllers in turn, brings the kitchen up,
 * sets it to Empty and adds a PizzaScript when the count is above zero. The script turns current
 * station positions into pointer events and waits for the kitchen's state to change before it goes
 * on to the next station. Its events pass through one shared list that LateUpdate empties, so
 * their order is the order of the calls.
 */
#include "game/dev/pizza/PizzaStationsScene.h"

#include <cmath>

#include "app/data/IController.h"
#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/startup/DataSystem.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/Helper.h"
#include "core/HelperGeometry.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/ResolutionManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiTemplates.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/SceneKit.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/touch/TouchController.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaKitchen.h"
#include "pizza/PizzaOrderScene.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/UIGameplay.h"
#include "pizza/stations/Boxing.h"
#include "pizza/stations/Cutting.h"
#include "pizza/stations/Dough.h"
#include "pizza/stations/Oven.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/Toppings.h"

using namespace Quelt::PizzaMode;
using engine::GameObject;
using engine::Vector2;

namespace pizza_dev {

namespace {

// Uses the camera as it stands at the call, so one world point gives different screen points while
// the view scrolls. Queued events keep world points for that reason and are converted only when
// sent. Without a main camera the point passes through unchanged.
Vector2 Screen(Vector2 world) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return world;
  const engine::Vector3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

Vector2 Centre(const Quelt::TouchObject* t) { return t->GetInteractionCenter(); }
Vector2 Pos(const engine::Component* c) {
  const engine::Vector3 p = c->transform().position();
  return {p.x, p.y};
}

GameplayPizza* Kitchen() { return GameplayPizza::Instance(); }
PizzaBase* Pizza() { return Kitchen() ? Kitchen()->pizzaBase.Get() : nullptr; }
// With no kitchen this reads as Order, so a wait for another state goes on waiting and does not
// touch a null pointer.
EPizzaState State() { return Kitchen() ? Kitchen()->PizzaState : EPizzaState::Order; }

IngredientBox* Bin(EPizzaIngredient ingredient) {
  for (IngredientBox* b : engine::FindObjectsOfType<IngredientBox>())
    if (b->ingredientType == ingredient) return b;
  return nullptr;
}

}  // namespace

namespace {
enum class PointerKind { Down, Move, Up };
struct PointerEvent {
  PointerKind kind;
  Vector2 world;
};
// One list for the free pointer functions and the script, which have no other link. Events keep
// the order in which they were queued.
std::vector<PointerEvent>& Pending() {
  static std::vector<PointerEvent> pending;
  return pending;
}
void Send(const PointerEvent& e) {
  const Vector2 s = Screen(e.world);
  switch (e.kind) {
    case PointerKind::Down: engine::ui::PointerInput::Down(0, s); break;
    case PointerKind::Move: engine::ui::PointerInput::Move(0, s); break;
    case PointerKind::Up: engine::ui::PointerInput::Up(0, s); break;
  }
}
// The script is looked up on each call because only its LateUpdate empties the list; without one a
// queued event would stay there, so it is sent directly.
void Queue(PointerKind kind, Vector2 world) {
  if (engine::FindObjectOfType<PizzaScript>()) Pending().push_back({kind, world});
  else Send({kind, world});
}
}  // namespace

void PointerDown(Vector2 world) { Queue(PointerKind::Down, world); }
void PointerMove(Vector2 world) { Queue(PointerKind::Move, world); }
void PointerUp(Vector2 world) { Queue(PointerKind::Up, world); }

// Clears first, so events left over from an earlier script are not replayed into this scene.
void PizzaScript::Start() {
  Pending().clear();
  StartRoutine(IEPlay());
}

void PizzaScript::LateUpdate() {
  std::vector<PointerEvent> events;
  // Taking the whole list before sending means an event queued by a handler during Send lands in
  // the fresh list and goes out next frame, and the loop below never walks a vector that is
  // growing.
  events.swap(Pending());
  for (const PointerEvent& e : events) Send(e);
}

// A pizza halted by a stop point is neither counted in made_ nor reported through onPizzaDone, yet
// finished_ is set in both cases. Since onPizzaDone runs before the next round begins, it can move
// the kitchen on for the next pizza.
engine::Routine PizzaScript::IEPlay() {
  for (int i = 0; i < pizzas && !stopped_; ++i) {
    co_await IEOnePizza();
    if (stopped_) break;
    ++made_;
    if (onPizzaDone) onPizzaDone(made_);
  }
  finished_ = true;
}

// Runs one pizza from Empty to its end. Each gesture yields a frame between down, moves and up, so
// the stations see them as separate events, and positions are read again for each gesture. The
// deliver switch decides whether the routine ends when the box has left or carries it on to the
// customer.
engine::Routine PizzaScript::IEOnePizza() {
  using engine::NextFrame;
  // The state is captured by value because the condition is polled after this lambda has returned.
  auto waitState = [](EPizzaState s) { return engine::WaitUntil([s] { return State() == s; }); };
  // A stopped script holds the picture: game time stands still.
  auto stopHere = [this](EScriptStop at) {
    // True only for the chosen stop, and the caller must then return. Any wait in game time has to
    // come before this call, as time stands still after it. HalfRolled and Painting return with
    // the pointer still down, so the gesture stays held.
    if (stopAt != at) return false;
    stopped_ = true;
    engine::Time::SetTimeScale(0.0f);
    return true;
  };
  // Taps away an unlock popup while waiting, as soon as it can be closed. The tap goes straight to
  // PointerInput, because the rect's centre is used as a screen position and must not pass through
  // the camera conversion in Send. The canvases are updated first so that the rect is current.
  while (State() != EPizzaState::Empty) {
    UIGameplay* hud = deliver ? UIGameplay::Instance() : nullptr;
    PopupUnlockIngredient* popup = hud ? hud->popupUnlockIngredient.Get() : nullptr;
    if (popup && popup->gameObject()->activeInHierarchy() && popup->canClose) {
      engine::ui::Canvas::ForceUpdateCanvases();
      const Vector2 at = engine::ui::RectTransform::Of(popup->gameObject())->WorldRect().center();
      engine::ui::PointerInput::Down(0, at);
      co_await NextFrame();
      engine::ui::PointerInput::Up(0, at);
    }
    co_await NextFrame();
  }
  // Empty alone is not enough: the view may still be changing, and the positions read below would
  // then be out of date.
  co_await engine::WaitUntil([] {
    GameplayPizza* k = Kitchen();
    return k && k->scenePizza && !k->scenePizza->changingScene;
  });
  co_await engine::WaitSeconds(0.3f);
  if (onPizzaStart) onPizzaStart(made_);

  // a dough ball onto the dough
  BabyDough* ball = nullptr;
  // Picks the active ball with the lowest doughIndex: of active balls 3, 1 and 2, number 1 is
  // taken.
  for (BabyDough* b : engine::FindObjectsOfType<BabyDough>())
    if (b->IsActive() && (!ball || b->doughIndex < ball->doughIndex)) ball = b;
  if (!ball) co_return;
  PizzaDough* dough = Kitchen()->pizzaDough.Get();
  {
    const Vector2 from = Centre(ball), to = Pos(dough);
    PointerDown(from);
    co_await NextFrame();
    // Starts at 1 because the down event already sits at the start point. Step 3 is a quarter of
    // the way and step 12 lands on the target. The other straight drags work the same way with
    // their own step counts.
    for (int k = 1; k <= 12; ++k) {
      PointerMove(from + (to - from) * (static_cast<float>(k) / 12.0f));
      co_await NextFrame();
    }
    PointerUp(to);
    co_await NextFrame();
  }
  co_await waitState(EPizzaState::UnRolled);
  co_await engine::WaitSeconds(1.5f);

  // rolled with the pin: radial strokes just ahead of each bone, round after round
  PizzaDoughRoller* pin = dough->doughRoller.Get();
  const Vector2 c = Pos(dough);
  PointerDown(Centre(pin));
  co_await NextFrame();
  // The ring's size sets the angles, so the strokes follow the bones whatever their number. All
  // four loops test the state, so rolling ends as soon as the dough leaves UnRolled; twelve rounds
  // is the upper limit.
  const int bones = dough->ring().size();
  bool half = false;
  for (int round = 0; round < 12 && State() == EPizzaState::UnRolled; ++round) {
    for (int b = 0; b < bones && State() == EPizzaState::UnRolled; ++b) {
      // Six degrees past the bone's even share of the circle: with 12 bones, bone 2 gives 30 * 2 +
      // 6 = 66 degrees.
      const float a = (360.0f / static_cast<float>(bones)) * static_cast<float>(b) + 6.0f;
      const Vector2 dir = Helper::GetDirectionFromAngle(a);
      // One stroke runs from radius 0.3 out to 2.0 in nine moves and back in nine more; k = 4 is
      // at 0.3 + 0.85 = 1.15.
      for (int k = 0; k <= 8 && State() == EPizzaState::UnRolled; ++k) {
        PointerMove(c + dir * (0.3f + 1.7f * static_cast<float>(k) / 8.0f));
        co_await NextFrame();
      }
      for (int k = 8; k >= 0 && State() == EPizzaState::UnRolled; --k) {
        PointerMove(c + dir * (0.3f + 1.7f * static_cast<float>(k) / 8.0f));
        co_await NextFrame();
      }
      // About one and a half rounds in: with 12 bones this comes after 19 strokes, the 12 of the
      // first round and bones 0 to 6 of the second.
      if (!half && round == 1 && b == bones / 2) {
        half = true;
        if (stopHere(EScriptStop::HalfRolled)) co_return;
      }
    }
  }
  PointerUp(c);
  co_await NextFrame();
  co_await waitState(EPizzaState::Rolled);
  co_await engine::WaitSeconds(0.7f);

  // sauce and cheese: a tap on the bin, then a spiral over the pizza
  for (EPizzaIngredient layer : {EPizzaIngredient::TomatoSauce, EPizzaIngredient::Mozzarella}) {
    IngredientBox* bin = Bin(layer);
    PointerDown(Centre(bin));
    co_await NextFrame();
    PointerUp(Centre(bin));
    co_await NextFrame();
    // Read after the tap on the bin, so the spiral is centred on where the pizza is now.
    const Vector2 p = Pos(Pizza());
    PointerDown(p);
    co_await NextFrame();
    const float turns = 5.0f;
    const int steps = 130;
    // The angle and the radius grow together, which covers the pizza from the inside out. Halfway,
    // at k = 65, the angle is 900 degrees (two and a half turns) and the radius 1.0; the last move
    // is at 1.8.
    for (int k = 0; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      const float ang = t * turns * 360.0f;
      const float r = 0.2f + 1.6f * t;
      PointerMove(p + Helper::GetDirectionFromAngle(ang) * r);
      co_await NextFrame();
      // Integer arithmetic gives 130 * 2 / 3 = 86, so the stop comes about two thirds through the
      // spiral, and only in the sauce pass.
      if (layer == EPizzaIngredient::TomatoSauce && k == steps * 2 / 3 && stopHere(EScriptStop::Painting)) co_return;
    }
    PointerUp(p);
    co_await NextFrame();
  }

  // four pepperoni pieces
  {
    IngredientBox* bin = Bin(EPizzaIngredient::Pepperoni);
    PointerDown(Centre(bin));
    co_await NextFrame();
    PointerUp(Centre(bin));
    co_await NextFrame();
    const Vector2 p = Pos(Pizza());
    // Each piece is a press of its own, spread evenly around the pizza at radius 0.9.
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
      const Vector2 at = p + Helper::GetDirectionFromAngle(a) * 0.9f;
      PointerDown(at);
      co_await NextFrame();
      PointerUp(at);
      co_await engine::WaitSeconds(0.15f);
    }
  }

  // the board to the oven
  {
    PizzaBoard* board = Pizza()->pizzaBoard.Get();
    PizzaBaker* oven = Pizza()->backerRail.Get();
    // Grabs the board below its own position and drops it left of the oven's centre, so neither
    // end of the drag is the object's middle.
    const Vector2 from = Pos(board) + Vector2{0.0f, -2.2f};
    const Vector2 to = Centre(oven) + Vector2{-2.4f, 0.0f};
    PointerDown(from);
    co_await NextFrame();
    for (int k = 1; k <= 20; ++k) {
      PointerMove(from + (to - from) * (static_cast<float>(k) / 20.0f));
      co_await NextFrame();
    }
    PointerUp(to);
    co_await NextFrame();
  }
  co_await waitState(EPizzaState::Backing);
  // The state changes to Backing before this wait, so bakingMove is checked separately; the 4.5
  // seconds below are then counted from when the pizza is moving.
  co_await engine::WaitUntil([] { return Pizza()->bakingMove; });
  if (stopAt == EScriptStop::OnRail) {
    co_await engine::WaitSeconds(4.5f);
    stopHere(EScriptStop::OnRail);
    co_return;
  }
  co_await waitState(EPizzaState::Backed);
  co_await engine::WaitSeconds(0.3f);

  // the baked pizza to the cutting board: held at the screen's edge until the
  // view, following it, has brought the board to the middle
  {
    PizzaCutBoard* board = Pizza()->cutBoard.Get();
    Vector2 finger = Pos(Pizza());
    PointerDown(finger);
    co_await NextFrame();
    // Camera and board are read again each frame because the view scrolls during the drag. The
    // limit of 900 frames keeps a view that does not scroll from holding the script here for good.
    for (int k = 0; k < 900; ++k) {
      const engine::Vector3 cam = engine::Camera::main()->transform().position();
      const Vector2 boardAt = Pos(board);
      // While the board is more than 0.5 right of the camera, the finger aims 4.6 right of the
      // camera; after that it aims at the board. With the camera at 0 and the board at 9 the
      // target is x = 4.6, and once the camera reaches 8.6 it is the board itself.
      const Vector2 target = boardAt.x - cam.x > 0.5f ? Vector2{cam.x + 4.6f, boardAt.y} : boardAt;
      Vector2 d = target - finger;
      if (target == boardAt && d.Magnitude() < 0.2f) break;
      // Limits the finger to 0.25 units a frame, so a distant target is approached gradually. A
      // shorter remainder is covered in one move, after which the break above ends the drag if the
      // target is the board.
      if (d.Magnitude() > 0.25f) d = d.Normalized() * 0.25f;
      finger = finger + d;
      PointerMove(finger);
      co_await NextFrame();
    }
    PointerUp(finger);
    co_await NextFrame();
  }
  co_await waitState(EPizzaState::Cutting);
  co_await engine::WaitSeconds(0.7f);

  // four cuts
  PizzaCutter* wheel = Pizza()->pizzaCutter.Get();
  for (float a : {0.0f, 45.0f, 90.0f, 135.0f}) {
    const Vector2 board = Pos(Pizza()->cutBoard.Get());
    const Vector2 start = Centre(wheel);
    const Vector2 at = board - Helper::GetDirectionFromAngle(a) * 2.6f;
    PointerDown(start);
    co_await NextFrame();
    for (int k = 1; k <= 10; ++k) {
      PointerMove(start + (at - start) * (static_cast<float>(k) / 10.0f));
      co_await NextFrame();
    }
    PointerUp(at);
    co_await NextFrame();
    // The next cut reads its start from the wheel's position, so the wheel must have finished
    // crossing before it is grabbed again.
    co_await engine::WaitUntil([wheel] { return !wheel->Crossing(); });
    co_await engine::WaitSeconds(0.6f);
  }

  // a folded box onto the spot, then the pizza into it
  {
    PizzaBoxUnFold* folded = Pizza()->pizzaBoxUnFold.Get();
    PizzaBox* box = Pizza()->pizzaBox.Get();
    const Vector2 from = Centre(folded), to = Centre(box);
    PointerDown(from);
    co_await NextFrame();
    for (int k = 1; k <= 10; ++k) {
      PointerMove(from + (to - from) * (static_cast<float>(k) / 10.0f));
      co_await NextFrame();
    }
    PointerUp(to);
    co_await engine::WaitSeconds(0.6f);
    // Both positions are read after the pause, once the dropped box has had time to settle on its
    // spot.
    const Vector2 pizzaAt = Pos(Pizza()), boxAt = Centre(box);
    PointerDown(pizzaAt);
    co_await NextFrame();
    for (int k = 1; k <= 12; ++k) {
      PointerMove(pizzaAt + (boxAt - pizzaAt) * (static_cast<float>(k) / 12.0f));
      co_await NextFrame();
    }
    PointerUp(boxAt);
    co_await NextFrame();
  }
  co_await waitState(EPizzaState::Delevering);
  if (stopAt == EScriptStop::Boxed) {
    co_await engine::WaitSeconds(0.6f);
    stopHere(EScriptStop::Boxed);
    co_return;
  }
  // The routine must not end while the box is still leaving, because its end lets IEPlay report
  // the pizza and start the next one.
  co_await engine::WaitUntil([] { return !Pizza()->pizzaBox->Delivering(); });
  if (!deliver) co_return;

  // the closed box, once the counter is in view, to the customer
  PizzaOrderScene* counter = Kitchen()->scenePizzaOrder.Get();
  FilledPizzaBox* box = counter ? counter->filledPizzaBox.Get() : nullptr;
  if (!box || !box->deliveryZone) co_return;
  // The box has to be active and the view at rest before its position is read for the last drag.
  co_await engine::WaitUntil([box] { return box->Active() && !Kitchen()->scenePizza->changingScene; });
  co_await engine::WaitSeconds(0.4f);
  {
    const Vector2 from = Centre(box), to = Centre(box->deliveryZone.Get());
    PointerDown(from);
    co_await NextFrame();
    for (int k = 1; k <= 14; ++k) {
      PointerMove(from + (to - from) * (static_cast<float>(k) / 14.0f));
      co_await NextFrame();
    }
    PointerUp(to);
    co_await NextFrame();
  }
  // Order is accepted as well, so the wait also ends if the state has already moved past Delevered
  // when it is polled.
  co_await engine::WaitUntil([] { return State() == EPizzaState::Delevered || State() == EPizzaState::Order; });
}

}  // namespace pizza_dev

namespace {

using pizza_dev::EScriptStop;
using SceneKit::RootCanvas;
using SceneKit::StretchedUi;

// Loads the controllers the kitchen loop books into, gives the pizza
// progress what a player deep in the game has, starts the kitchen and
// stands in for the order flow.
class PizzaStationsBoot : public engine::Component {
 public:
  engine::Ref<GameplayPizza> kitchen;
  EScriptStop stopAt = EScriptStop::None;
  // Zero adds no script: the kitchen is left for play by hand and stopAt has no effect.
  int pizzas = 0;
  bool tutorial = false;  // a new player's first pizza: the tutorial left to run

 protected:
  void Start() override {
    RegisterKitchenLoopState();
    StartRoutine(IEBoot());
  }

 private:
  // Each controller finishes its IEInit before the next begins, and all of them before the kitchen
  // is switched on. The kitchen's own IEInit runs as a routine on the kitchen, so its end is seen
  // through Initialized().
  engine::Routine IEBoot() {
    co_await IController<TimerSystem>::Instance().IEInit();
    co_await IController<PlayerResourceLocal>::Instance().IEInit();
    co_await IController<AchievementController>::Instance().IEInit();
    co_await IController<GameSettingController>::Instance().IEInit();
    co_await IController<PlayerInfoController>::Instance().IEInit();
    co_await IController<DailyQuestControllerLocal>::Instance().IEInit();
    GameplayPizza* k = kitchen.Get();
    if (!k) co_return;
    k->gameObject()->SetActive(true);
    k->StartRoutine(k->IEInit());
    co_await engine::WaitUntil([this] { return kitchen && kitchen->Initialized(); });
    PizzaController* progress = PizzaController::Instance();
    // Ingredients are unlocked before SaveData, so that call includes them; the coins are set
    // after it.
    for (EPizzaIngredient i : Helper::GetListEnum<EPizzaIngredient>()) progress->cachedData.UnlockIngredient(i);
    progress->SaveData();
    progress->localCoin = 100000;
    PizzaTutorialController* tutorialKeeper = PizzaTutorialController::Instance();
    // Done before the change to Empty, so the first pizza already finds the tutorial completed.
    if (tutorialKeeper && !tutorial) {
      tutorialKeeper->SetAllComplete();
      tutorialKeeper->SetCompleteTutPeperoni();
    }
    co_await engine::WaitSeconds(1.0f);
    kitchen->ChangeState(EPizzaState::Empty);
    if (pizzas > 0) {
      // The kitchen is already Empty here, so the script's first wait can pass at once. Its fields
      // are filled in right after it is added because IEPlay reads the pizza count as soon as it
      // starts.
      auto* script = gameObject()->AddComponent<pizza_dev::PizzaScript>();
      script->pizzas = pizzas;
      script->stopAt = stopAt;
      engine::Ref<GameplayPizza> kref = kitchen;
      // Plays the order flow's part: Order at once, Empty a second later. The script's next pizza
      // starts meanwhile and waits in its first loop for that Empty. This also happens after the
      // last pizza, which leaves the kitchen ready for another. The lambdas hold a Ref, not a
      // pointer, so a kitchen destroyed during the second is noticed.
      script->onPizzaDone = [kref](int) {
        if (GameplayPizza* g = kref.Get()) {
          g->ChangeState(EPizzaState::Order);
          g->DoWaitAction(1.0f, [kref] {
            if (GameplayPizza* h = kref.Get()) h->ChangeState(EPizzaState::Empty);
          });
        }
      };
    }
  }
};

// Only assembles objects; the start-up itself happens in PizzaStationsBoot. The managers made here
// include the PizzaController and PizzaTutorialController that IEBoot later reaches through
// Instance().
void BuildPizzaStations(EScriptStop stopAt, int pizzas, bool tutorial = false) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(8.8888f);

  GameObject* managers = GameObject::Create("Kitchen Managers");
  managers->AddComponent<DataSystem>();
  managers->AddComponent<ResolutionManager>()->mainCam = engine::Ref<engine::Camera>(cam);
  managers->AddComponent<ObjectPooler>();
  managers->AddComponent<Quelt::TouchController>();
  managers->AddComponent<PizzaTutorialController>();
  managers->AddComponent<PizzaController>();
  managers->AddComponent<UIManager>();
  GameObject::Create("EventSystem", managers)->AddComponent<engine::ui::EventSystem>();

  const PizzaSceneView view = BuildPizzaSceneView();
  GameObject* sceneGo = view.sceneGo;
  GameplayPizza* kitchen = view.kitchen;
  sceneGo->SetActive(true);

  GameObject* bannerCanvas = RootCanvas("Banner Canvas", 50);
  Quelt::BuildUIBaner(StretchedUi("Banner Area", bannerCanvas)->gameObject());

  GameObject* bootGo = GameObject::Create("Pizza Stations Boot");
  // Its fields are set after AddComponent and are needed by IEBoot, which gives up after the
  // controllers if kitchen is null.
  auto* boot = bootGo->AddComponent<PizzaStationsBoot>();
  boot->kitchen = engine::Ref<GameplayPizza>(kitchen);
  boot->stopAt = stopAt;
  boot->pizzas = pizzas;
  boot->tutorial = tutorial;
}

}  // namespace

// The templates are registered once here, while each scene's lambda builds its objects only when
// that scene is opened. A new variant needs just a name, a stop point and a pizza count; a stop
// point with a count of zero would never be reached.
void RegisterPizzaStationsScene(engine::Runtime& rt) {
  UiTemplates::Register(rt);
  RegisterGameplayTemplates(rt);
  RegisterPizzaTemplates(rt);
  rt.RegisterScene(kPizzaStationsScene, [](engine::Scene&) { BuildPizzaStations(EScriptStop::None, 0); });
  rt.RegisterScene("pizza-stations-rolling", [](engine::Scene&) { BuildPizzaStations(EScriptStop::HalfRolled, 1); });
  rt.RegisterScene("pizza-stations-sauce", [](engine::Scene&) { BuildPizzaStations(EScriptStop::Painting, 1); });
  rt.RegisterScene("pizza-stations-oven", [](engine::Scene&) { BuildPizzaStations(EScriptStop::OnRail, 1); });
  rt.RegisterScene("pizza-stations-box", [](engine::Scene&) { BuildPizzaStations(EScriptStop::Boxed, 1); });
  rt.RegisterScene("pizza-stations-play", [](engine::Scene&) { BuildPizzaStations(EScriptStop::None, 2); });
  rt.RegisterScene("pizza-stations-tutorial",
                   [](engine::Scene&) { BuildPizzaStations(EScriptStop::None, 1, true); });
}

// The busy burger kitchen: the real game composed and started on a player's
// saved records (day 10 of 13: seven customers in the day, every frier, grill
// and sorting slot bought, the grill and frier ingredients unlocked), played
// into the real "Burger Scene" from the home screen's play button, the first
// order accepted in the speech box, and then kept busy by pointer events at
// screen positions as a player does: the grill and the friers filled, rounds
// of cooked items turned and sent to the sorting grid until it is full, the
// grill and friers filled again, the tray filled with five boxes from the
// stack, the kitchen back at the cooking table and the settings popup open
// over the heads-up display (the customer's patience is held while the
// kitchen is set up).
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "bench/support/BenchScenes.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerServing.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComposition.h"
#include "gameplay/hud/GameplayPopups.h"
#include "gameplay/scroller/SceneSelectButton.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"

namespace bench {

namespace {

using namespace Quelt::BurgerMode;
using engine::GameObject;
using engine::Vector2;
using I = EBurgerIngredient;

const std::map<std::string, std::string> kRecords = {
    {"achievement", "{\"dicAchivementProgress\":{\"DayCompleted\":9}}"},
    {"burger_upgrade",
     "{\"lstUpgradePurchased\":[\"FirstFrier\",\"ExtraFrier\",\"ExtraFrier2\",\"ExtraGrillSlot1\",\"ExtraGrillSlot2\","
     "\"ExtraSortingSlot1\",\"ExtraSortingSlot2\"]}"},
    {"burger_ingredient_data",
     "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\",\"BaconStrip\",\"Mushroom\","
     "\"MiniSausage\",\"OnionRings\",\"FishPatty\",\"Lettuce\",\"Tomato\",\"Onion\",\"Pickles\",\"Ketchup\","
     "\"Mustard\"]}"},
};

// What goes on the grill and into the friers, in turn.
const I kCooked[] = {I::BurgerBun, I::BeefPatty, I::FrenchFries, I::BaconStrip, I::OnionRings, I::Mushroom,
                     I::FishPatty, I::MiniSausage};

void Fail(const char* what) {
  std::fprintf(stderr, "busy burger kitchen: %s\n", what);
  if (UIManager* m = UIManager::Instance())
    for (UIBase* u : m->OpenPopups()) std::fprintf(stderr, "  open popup: %s\n", u->gameObject()->name().c_str());
  std::abort();
}

struct Player {
  engine::HeadlessRunner& runner;
  bool patient = false;

  GameplayBurger* Kitchen() const { return GameplayBurger::_Instance(); }
  Quelt::PopupBoxChat* Box() const {
    UIManager* m = UIManager::Instance();
    return m ? dynamic_cast<Quelt::PopupBoxChat*>(m->GetUI(Quelt::PopupBoxChat::kTemplateName)) : nullptr;
  }
  // What the kitchen opens on its own (a premium ingredient's offer, the
  // order's preview) is closed as the back key does.
  void ClosePopups() {
    UIManager* m = UIManager::Instance();
    if (!m || closing) return;
    closing = true;
    for (int i = 0; i < 4; ++i) {
      bool other = false;
      for (UIBase* u : m->OpenPopups()) other = other || u != Box();
      if (!other) break;
      runner.RunSeconds(0.6f);
      m->Back();
      runner.RunSeconds(0.5f);
    }
    closing = false;
  }
  bool closing = false;
  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  // While the kitchen is set up, the customer at the counter waits as long as it takes.
  void Hold() {
    if (GameplayBurger* k = Kitchen(); k && patient) k->CookingTimer = 0.0f;
  }
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) {
      runner.RunSeconds(std::min(0.25f, seconds - t));
      Hold();
      if (!keepPopups) ClosePopups();
    }
  }
  bool keepPopups = false;

  Vector2 ScreenOf(Vector2 world) const {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  Vector2 ScreenOf(GameObject* ui) const {
    engine::ui::Canvas::ForceUpdateCanvases();
    return engine::ui::RectTransform::Of(ui)->WorldRect().center();
  }
  void Tap(Vector2 screen) {
    engine::ui::PointerInput::Down(0, screen);
    runner.Step();
    engine::ui::PointerInput::Up(0, screen);
    runner.Step();
  }
  void TapWorld(Vector2 world) { Tap(ScreenOf(world)); }
  void TapUi(GameObject* ui) { Tap(ScreenOf(ui)); }
  void DragWorld(Vector2 from, Vector2 to) {
    const Vector2 a = ScreenOf(from), b = ScreenOf(to);
    engine::ui::PointerInput::Down(0, a);
    runner.Step();
    for (int i = 1; i <= 6; ++i) {
      engine::ui::PointerInput::Move(0, a + (b - a) * (static_cast<float>(i) / 6.0f));
      runner.Step();
    }
    runner.Step(10);
    engine::ui::PointerInput::Up(0, b);
    runner.Step();
  }

  BurgerIngredient* Source(I i) const {
    const engine::Ref<BurgerIngredient>* s = Kitchen()->dicIngredient.TryGet(i);
    return s ? s->Get() : nullptr;
  }
  int Layers() const {
    int n = 0;
    for (const auto& r : Kitchen()->lstBurgerCookingLayer)
      if (r) ++n;
    return n;
  }
  int Bases() const {
    int n = 0;
    for (const auto& r : Kitchen()->lstBurgerBases)
      if (r) ++n;
    return n;
  }
  void GoToTable(EBurgerTable table) {
    BurgerCookingScene* scene = Kitchen()->burgerCookingScene.Get();
    const int target = scene->ActiveIndex(table);
    if (target < 0) Fail("a table is missing");
    for (int i = 0; i < 4 && scene->currentTable != target; ++i) {
      SceneSelectButton* button =
          scene->currentTable < target ? scene->nextSelectedButton.Get() : scene->previousSelectedButton.Get();
      TapUi(button->gameObject());
      Wait(0.8f);
    }
    if (scene->currentTable != target) Fail("could not scroll to a table");
  }

  // Taps every source of what cooks until the grill and friers take no more.
  void FillGrillAndFriers() {
    for (int round = 0, idle = 0; round < 16 && idle < 2; ++round) {
      const int before = Layers();
      for (I i : kCooked) {
        BurgerIngredient* s = Source(i);
        if (!s) continue;
        Kitchen()->LocalCoin = 100000;  // the day's till never stops the player
        TapWorld(s->GetInteractionCenter());
        runner.Step(2);
      }
      Wait(0.8f);  // a source takes the next tap once its item has landed
      idle = Layers() == before ? idle + 1 : 0;
    }
  }

  // Drags everything on the grill and in the friers into the nearest bin.
  void ClearGrill() {
    std::vector<BurgerTrashBin*> bins = engine::FindObjectsOfType<BurgerTrashBin>();
    if (bins.empty()) Fail("no trash bin");
    for (int n = 0; n < 40 && Layers() > 0; ++n) {
      BurgerCookingLayer* l = nullptr;
      for (const auto& r : Kitchen()->lstBurgerCookingLayer)
        if (r && r->IsActive()) l = r.Get();
      if (!l) {
        Wait(0.25f);
        continue;
      }
      const Vector2 at = l->GetInteractionCenter();
      BurgerTrashBin* bin = bins[0];
      for (BurgerTrashBin* b : bins)
        if ((b->GetInteractionCenter() - at).Magnitude() < (bin->GetInteractionCenter() - at).Magnitude()) bin = b;
      DragWorld(at, bin->GetInteractionCenter());
      Wait(0.3f);
    }
  }

  // Turns what waits to be turned and sends what is done to the sorting grid;
  // true while anything is still on the grill or in the friers.
  bool Tend() {
    bool busy = false;
    std::vector<BurgerCookingLayer*> layers;
    for (const auto& r : Kitchen()->lstBurgerCookingLayer)
      if (r) layers.push_back(r.Get());
    for (BurgerCookingLayer* l : layers) {
      busy = true;
      if (!l->IsActive()) continue;
      if (l->CheckActionFlip() || l->IngredientState() == EBurgerIngredientState::Cooked)
        TapWorld(l->GetInteractionCenter());
    }
    return busy;
  }
};

void BootBusyKitchen(engine::HeadlessRunner& runner) {
  auto store = std::make_unique<engine::MemoryPrefStore>();
  for (const auto& [key, text] : kRecords) store->Set(key, text);
  runner.runtime().SetPrefStore(std::move(store));
  ComposeGame(runner.runtime());
  runner.Boot(kFirstScene);
  Player p{runner};
  if (!p.StepUntil([] {
        GameManager* gm = GameManager::Instance();
        UIManager* ui = UIManager::Instance();
        return gm && gm->GameState() == EGameState::Home && ui && ui->Initialized();
      }))
    Fail("the game did not reach the home screen");
  p.Wait(1.0f);
  // A returning player is asked for a rating first: closed, as the back key does.
  for (int i = 0; i < 4 && !UIManager::Instance()->OpenPopups().empty(); ++i) {
    UIManager::Instance()->Back();
    p.Wait(0.5f);
  }
  UiHome* home = UiHome::Current();
  if (!home) Fail("no home screen");
  p.TapUi(home->homePlayButton->gameObject());
  if (!p.StepUntil([] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->GameState() == EGameState::Gameplay;
      }))
    Fail("the play button did not start the kitchen");
  GameplayBurger* kitchen = p.Kitchen();
  if (!kitchen) Fail("no burger kitchen");

  // The first customer's order, read and accepted in the speech box.
  if (!p.StepUntil([&] {
        p.ClosePopups();
        return p.Box() && p.Box()->IsOpen();
      }))
    Fail("no order");
  for (int line = 0; line < 8 && kitchen->CurrentState() == EGameplayState::Ordering; ++line) {
    p.StepUntil([&] { return !p.Box()->IsOpen() || !p.Box()->IsTyping(); });
    if (!p.Box()->IsOpen()) break;
    GameObject* button = p.Box()->btnAccept->gameObject()->activeSelf() ? p.Box()->btnAccept->gameObject()
                                                                        : p.Box()->btnNext->gameObject();
    p.StepUntil([&] { return button->activeInHierarchy(); }, 5.0f);
    p.TapUi(button);
    p.Wait(0.2f);
  }
  if (!p.StepUntil([&] { return kitchen->CurrentState() == EGameplayState::Cooking; })) Fail("the order was not taken");
  p.patient = true;
  BurgerCookingScene* scene = kitchen->burgerCookingScene.Get();
  p.StepUntil([&] { return !kitchen->burgerOrderScene->IsActive && !scene->changingScene; });
  p.Wait(0.5f);

  // Rounds of cooking until the sorting grid is full, then the grill and friers once more.
  for (int round = 0; round < 6; ++round) {
    p.GoToTable(EBurgerTable::Sorting);  // the day's ingredient rows stand under the grid
    p.FillGrillAndFriers();
    p.GoToTable(EBurgerTable::Cooking);
    const int before = p.Layers();
    for (int t = 0; t < 240 && p.Tend(); ++t) p.Wait(0.25f);
    if (p.Layers() >= before) break;  // the grid takes no more: the rest stays cooked on the grill
  }

  // Five boxes from the stack onto the tray.
  p.GoToTable(EBurgerTable::Serving);
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  auto* stack = engine::FindObjectOfType<BurgerEmptyBoxDrag>();
  if (!tray || !stack) Fail("no tray or box stack");
  for (int n = 0; n < 8 && tray->Count() < 5; ++n) {
    p.DragWorld(stack->GetInteractionCenter(), tray->GetInteractionCenter());
    p.Wait(0.5f);
  }

  // What waited on the grill for room in the grid goes to the bin, and the
  // grill and friers are filled afresh: the frame shows everything cooking.
  p.GoToTable(EBurgerTable::Cooking);
  p.ClearGrill();
  p.GoToTable(EBurgerTable::Sorting);
  p.FillGrillAndFriers();
  p.GoToTable(EBurgerTable::Cooking);
  p.Wait(1.0f);
  p.keepPopups = true;
  Popups::ShowPopupSetting();  // as the display's setting button opens it
  p.Wait(1.0f);
  p.patient = false;
  std::fprintf(stderr,
               "busy burger kitchen: day %d, %d customers in the day, %d on the grill and in the friers, %d on the "
               "sorting grid, %d boxes on the tray\n",
               kitchen->DayId, kitchen->todayTotalCustomer(), p.Layers(), p.Bases(), tray->Count());
}

}  // namespace

void AddBusyBurgerKitchen() {
  AddBenchScene({"burger-busy",
                 "the Burger Scene on day 10: grill, friers and sorting grid full, a full tray, the HUD and the "
                 "settings popup open",
                 BootBusyKitchen,
                 {}});
}

}  // namespace bench

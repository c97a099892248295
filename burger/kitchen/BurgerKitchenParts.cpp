/*
 * Places the kitchen's tables for the day's layout, keeps their empty boxes supplied and moves the
 * player between them. A table asks the GameplayBurger instance whether the layout is expanded
 * each time it is activated, and takes its position, ingredient rows and box from that answer. The
 * scroller indexes its tables by kind once the base init is done, then turns a kind into a place
 * in the active list whenever the base class needs an index. Paging and snapping also drive
 * tutorial hands, which read the soda machines, glass stack and tray from the same kitchen
 * instance. The animated button at the end stands apart from the tables.
 */
#include "burger/kitchen/BurgerKitchenParts.h"

#include <algorithm>

#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerKitchenUtil.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/pooling/ObjectPooler.h"
#include "core/ui/UIManager.h"
#include "engine/Runtime.h"
#include "gameplay/hud/GameplayPopups.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "gameplay/tutorial/TutCircle.h"

namespace Quelt::BurgerMode {

// ---- tables

void BurgerTable::SetActive(bool active) {
  CookingTable::SetActive(active);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  // Without a kitchen instance the collapsed position is used. The z of the transform is kept, so
  // depth set elsewhere survives the move.
  const engine::Vector2 pos = kitchen && kitchen->IsAllTableExpand() ? fullExpandPos : collapsedPos;
  transform().SetLocalPosition({pos.x, pos.y, transform().localPosition().z});
  // The call is virtual, so each kind of table decides for itself whether a box appears. A table
  // that already holds a box is skipped, so showing it repeatedly does not pile up boxes.
  if (active && !currentEmptyBox) SpawnEmptyBox();
}

void BurgerTable::SpawnEmptyBox() {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen || kitchen->burgerEmptyBoxPrefab.empty()) return;
  const engine::Vector3 at = transform().TransformPoint({emptyBoxPos.x, emptyBoxPos.y, 0.0f});
  BurgerEmptyBox* box = ObjectPooler::Spawn(kitchen->burgerEmptyBoxPrefab, {at.x, at.y, 0.0f}, gameObject());
  // A failed spawn leaves currentEmptyBox as it was, so the next activation tries again.
  if (!box) return;
  currentEmptyBox = engine::Ref<BurgerEmptyBox>(box);
  // The spawn point drops the world z, so the local position is written again once the box is a
  // child. This puts it on the spot with local z 0, whatever depth the table has.
  box->transform().SetLocalPosition({emptyBoxPos.x, emptyBoxPos.y, 0.0f});
  box->SetTable(this);
}

BurgerEmptyBox* BurgerTable::GetEmptyBox() const { return currentEmptyBox.Get(); }

void BurgerCookingTable::SetActive(bool active) {
  BurgerTable::SetActive(active);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  const bool expanded = kitchen && kitchen->IsAllTableExpand();
  // Exactly one of the two rows is switched on, chosen by the layout alone and not by `active`.
  // With no kitchen the small track is the one shown.
  if (engine::GameObject* small = smallTrack.Get()) small->SetActive(!expanded);
  if (engine::GameObject* full = fullTrack.Get()) full->SetActive(expanded);
}

void BurgerCookingTable::SpawnEmptyBox() {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  // BurgerTable::SetActive reaches this override, so in the expanded layout currentEmptyBox stays
  // empty and the check is simply repeated at each activation.
  if (kitchen && kitchen->IsAllTableExpand()) return;
  BurgerTable::SpawnEmptyBox();
}

// ---- scroller

void BurgerCookingScene::BuildTables() {
  dicBurgerTable.clear();
  for (const auto& ref : lstCookingTable) {
    auto* table = dynamic_cast<BurgerTable*>(ref.Get());
    if (!table) continue;
    // The first table of a kind wins. A second one is logged and cannot be reached by kind, though
    // it stays in the list of tables.
    if (dicBurgerTable.contains(table->table)) {
      engine::Log::Error("Duplicate table: " + engine::EnumToString(table->table) + " in " + gameObject()->name());
      continue;
    }
    dicBurgerTable[table->table] = engine::Ref<BurgerTable>(table);
  }
}

engine::Routine BurgerCookingScene::IEInit() {
  co_await CookingScene::IEInit();
  // This has to come before the day check, because GetBurgerTable looks the sorting table up in
  // the dictionary filled here.
  BuildTables();
  GameplayManager* gm = GameplayManager::Instance();
  if (gm && gm->DayId < 2) {
    BurgerTable* sorting = GetBurgerTable(EBurgerTable::Sorting);
    // Only the active list loses the sorting table; the dictionary keeps it. On day 1
    // GetBurgerTable(Sorting) can therefore still return a table while ActiveIndex(Sorting) gives
    // -1.
    lstActiveTable.erase(std::remove_if(lstActiveTable.begin(), lstActiveTable.end(),
                                        [sorting](const engine::Ref<CookingTable>& t) { return t.Get() == sorting; }),
                         lstActiveTable.end());
    OnResolutionChange();
  }
}

void BurgerCookingScene::StartSceneDone() {
  CookingScene::StartSceneDone();
  // A scene without the order preview starts the order timer at once, as
  // the preview's close would.
  if (!engine::Runtime::Current().HasTemplate(UIManager::TemplatePath(Popups::kPreviewOrder))) OnPreviewOrderClose();
  SnapToTable(EBurgerTable::Cooking, 0.3f);
}

void BurgerCookingScene::EndScene() {
  CookingScene::EndScene();
  for (SceneSelectButton* button : {previousSelectedButton.Get(), nextSelectedButton.Get()})
    if (button) button->gameObject()->SetActive(false);
}

void BurgerCookingScene::NextTable() {
  CookingScene::NextTable();
  BurgerTutorialController* tutorial = KitchenTutorial();
  if (!tutorial) return;
  // The incomplete check comes first because hiding the hand also completes the step.
  if (!tutorial->GetTutComplete(EBurgerTutorial::NextScene)) tutorial->HideTutHand(EBurgerTutorial::NextScene);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerEmptyGlassDrag* stack = kitchen ? kitchen->burgerEmptyGlassDrag.Get() : nullptr;
  // The glass hint needs an active glass stack and an unfinished GlassToFill step; otherwise
  // paging has no further effect.
  if (!kitchen || !stack || !stack->IsActive() || tutorial->GetTutComplete(EBurgerTutorial::GlassToFill)) return;
  for (const auto& ref : kitchen->lstBurgerSodaMachines) {
    BurgerSodaMachine* machine = ref.Get();
    // The hint is tied to the Coca machine. The first match gets the hand and, if there is one,
    // the circle, and then the loop stops.
    if (!machine || machine->drinkType != EBurgerIngredient::Coca) continue;
    tutorial->ActiveTutHand(EBurgerTutorial::GlassToFill, ETutHandAction::Drag, stack->GetInteractionCenter(),
                            machine->GetInteractionCenter(), ESortingLayer::CookingSceneFly);
    if (TutCircle)
      TutCircle->ActiveTut(static_cast<int>(EBurgerTutorial::GlassToFill), machine->GetInteractionCenter(),
                           FinishedIcon(EBurgerIngredient::Coca), machine->sortingOrderController.Get(),
                           machine->gameObject());
    break;
  }
}

void BurgerCookingScene::PreviousTable() {
  CookingScene::PreviousTable();
  BurgerTutorialController* tutorial = KitchenTutorial();
  // Going back counts for this step only after GlassToFill is complete. Paging back earlier leaves
  // the step pending, so its hand can still be used later.
  if (tutorial && !tutorial->GetTutComplete(EBurgerTutorial::BackToCookingScene) &&
      tutorial->GetTutComplete(EBurgerTutorial::GlassToFill))
    tutorial->HideTutHand(EBurgerTutorial::BackToCookingScene);
}

void BurgerCookingScene::AfterSnapToTable(int id) {
  // The id is a place in the active list, so it is range-checked and then resolved to a table. The
  // serving table is recognised by its kind, since its index shifts when the sorting table is left
  // out.
  if (id < 0 || id >= static_cast<int>(lstActiveTable.size())) return;
  auto* table = dynamic_cast<BurgerTable*>(lstActiveTable[static_cast<size_t>(id)].Get());
  if (!table || table->table != EBurgerTable::Serving) return;
  BurgerTutorialController* tutorial = KitchenTutorial();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  if (!tutorial || !tray || tutorial->GetTutComplete(EBurgerTutorial::GlassToDeleveryTray)) return;
  for (const auto& ref : kitchen->lstBurgerSodaMachines) {
    BurgerSodaMachine* machine = ref.Get();
    // Only an active machine whose drink is Cooked qualifies, and the first one found is used. If
    // none is ready no hand appears, and the next snap to this table checks again.
    if (!machine || !machine->IsActive() || machine->drinkState != EBurgerIngredientState::Cooked) continue;
    tutorial->ActiveTutHand(EBurgerTutorial::GlassToDeleveryTray, ETutHandAction::Drag,
                            machine->GetInteractionCenter(), tray->GetInteractionCenter(),
                            ESortingLayer::CookingSceneFly);
    return;
  }
}

BurgerTable* BurgerCookingScene::GetBurgerTable(EBurgerTable tableType) const {
  const engine::Ref<BurgerTable>* t = dicBurgerTable.TryGet(tableType);
  return t ? t->Get() : nullptr;
}

// Compares table pointers rather than using the enum value as an index. With an active list of
// cooking then serving, Serving gives 1 although its enum value is 2.
int BurgerCookingScene::ActiveIndex(EBurgerTable table) const {
  BurgerTable* t = GetBurgerTable(table);
  if (!t) return -1;
  for (size_t i = 0; i < lstActiveTable.size(); ++i)
    if (lstActiveTable[i].Get() == t) return static_cast<int>(i);
  return -1;
}

void BurgerCookingScene::SnapToTable(EBurgerTable table, float timeMove) {
  if (!GetBurgerTable(table)) {
    engine::Log::Error("No table: " + engine::EnumToString(table) + " in " + gameObject()->name());
    return;
  }
  CookingScene::SnapToTable(ActiveIndex(table), timeMove);
}

void BurgerCookingScene::SetNotiTable(EBurgerTable table) {
  // An inactive or unknown kind gives -1 and stops here, so the base class is handed only valid
  // indices.
  const int index = ActiveIndex(table);
  if (index >= 0) CookingScene::SetNotiTable(index);
}

// Looks the picture up through the active list, so a button shows the right table on both layouts.
// An index out of range, a table of another class or an unlisted kind gives an empty name.
std::string BurgerCookingScene::GetButtonSprite(int id) {
  if (id < 0 || id >= static_cast<int>(lstActiveTable.size())) return "";
  auto* table = dynamic_cast<BurgerTable*>(lstActiveTable[static_cast<size_t>(id)].Get());
  if (!table) return "";
  switch (table->table) {
    case EBurgerTable::Cooking: return cookingSprite;
    case EBurgerTable::Sorting: return sortingSprite;
    case EBurgerTable::Serving: return servingSprite;
    default: return "";
  }
}

// ---- animated button

engine::Routine BurgerButtonToogleCooking::IEInit() {
  co_await BurgerTouchObject::IEInit();
  co_await engine::WaitSeconds(0.1f);
  SetActive(false);
  PlayAnimOn();
}

void BurgerButtonToogleCooking::PlayAnimOn() {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (!skel) return;
  // Replaces whatever plays on track 0 with the one-shot animation, then queues the looping idle
  // to follow it. PlayAnimOff works the same way with its own pair.
  skel->state().SetAnimation(0, animOn, false);
  skel->state().AddAnimation(0, animOnIdle, true);
}

void BurgerButtonToogleCooking::PlayAnimOff() {
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  if (!skel) return;
  skel->state().SetAnimation(0, animOff, false);
  skel->state().AddAnimation(0, animOffIdle, true);
}

void BurgerButtonToogleCooking::OnTouchDown(engine::Vector2) {
  if (engine::SpriteRenderer* r = mainRenderer.Get()) r->SetColor({0.7f, 0.7f, 0.7f, r->alpha()});
}

void BurgerButtonToogleCooking::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting() || !ValidPosition(pos)) return;
  if (engine::SpriteRenderer* r = mainRenderer.Get()) r->SetColor({1, 1, 1, r->alpha()});
}

}  // namespace Quelt::BurgerMode

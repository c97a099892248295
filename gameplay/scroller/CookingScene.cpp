/*
 * Sends timed table snaps, finger drags and leftover drag speed through MoveTo, which clamps the
 * target to the limits worked out by OnResolutionChange and replaces the running tween. StartScene
 * and EndScene bypass that clamp, because the kitchen has to travel a full view width, and keep
 * changingScene set until their tween completes so that ValidTouch refuses new touches meanwhile.
 * Both turn the tween's progress into a value for the counter's mask. Start puts the scroller in a
 * shared service slot and OnDestroy takes it out again, which is what Current() reads.
 */
#include "gameplay/scroller/CookingScene.h"

#include <algorithm>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/screen/ResolutionManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/GameplaySound.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/hud/GameplayPopups.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "engine/Services.h"

namespace Quelt {

namespace {

// The kitchen loop's way to the scroller while it lives.
class KitchenScrollerLink : public ::IKitchenScroller {
 public:
  explicit KitchenScrollerLink(CookingScene* s) : scene_(s) {}
  void StartScene() override {
    if (scene_) scene_->StartScene();
  }
  void EndScene() override {
    if (scene_) scene_->EndScene();
  }
  bool Owns(const CookingScene* s) const { return scene_.Get() == s; }

 private:
  // Tested before each forwarded call, so a caller that keeps the link after the scroller is gone
  // gets a call that does nothing.
  engine::Ref<CookingScene> scene_;
};

std::string FormatNoTable(int id, const std::string& name) {
  return "No table id : " + std::to_string(id) + " in " + name;
}

struct CurrentScroller {
  engine::Ref<CookingScene> scene;
};
engine::Ref<CookingScene>& CurrentRef() { return engine::Services::Current().Get<CurrentScroller>().scene; }

}  // namespace

CookingScene* CookingScene::Current() { return CurrentRef().Get(); }

CookingScene::CookingScene() {
  priority = kDefaultPriority;
  endSelectAction = EEndSelecthAction::UnTouch;
  interactionZoneType = EInteractionZone::Rectangle;
}

void CookingScene::Start() {
  StartRoutine(IEInit());
  lstActiveTable = lstCookingTable;
  maxTableX = 0.0f;
  // The widest table drives the camera fit in OnResolutionChange, which adds 2 units of margin: a
  // widest table of 10 asks for a width of 12.
  for (const auto& t : lstActiveTable)
    if (t && t->spriteRenderer) maxTableX = std::max(maxTableX, t->spriteRenderer->bounds().width);
  // ScrollerLink() dereferences this pointer without a test, so it may be used only after Start
  // has run.
  link_ = std::make_shared<KitchenScrollerLink>(this);
  CurrentRef() = engine::Ref<CookingScene>(this);
}

void CookingScene::OnDestroy() {
  // The registered callback captures a raw this, so it has to be removed before the object goes.
  // An id of 0 means that nothing was registered.
  if (resolution_ && resolutionId_) resolution_->onResolutionChange.Remove(resolutionId_);
  resolutionId_ = 0;
  // Clears the slot only if it still points here; a scroller that started later keeps its
  // registration.
  if (CurrentRef().Get() == this) CurrentRef().Reset();
}

engine::Routine CookingScene::IEInit() {
  co_await TouchObject::IEInit();
  if (ResolutionManager* rm = ResolutionManager::Instance()) {
    resolution_ = engine::Ref<ResolutionManager>(rm);
    resolutionId_ = rm->onResolutionChange.Add([this] { OnResolutionChange(); });
  }
  OnResolutionChange();
}

// Prefers the resolution manager's width, then the main camera's. With neither it returns 0, which
// is why the slides test W before dividing by it.
float CookingScene::ViewWidth() const {
  if (ResolutionManager* rm = ResolutionManager::Instance(); rm && rm->camWidth > 0.0f) return rm->camWidth;
  if (engine::Camera* cam = engine::Camera::main()) return cam->visibleWidth();
  return 0.0f;
}

// Recomputes the scroll limits from the first and last tables that are set; with none, the old
// limits stay.
void CookingScene::OnResolutionChange() {
  if (ResolutionManager* rm = ResolutionManager::Instance()) rm->FitScreen(maxTableX + 2.0f);
  const float W = ViewWidth();
  CookingTable* first = nullptr;
  CookingTable* last = nullptr;
  for (const auto& t : lstActiveTable)
    if (t) {
      if (!first) first = t.Get();
      last = t.Get();
    }
  if (!first) return;
  // Positions are taken relative to the scroller, so the result does not depend on how far it is
  // scrolled at this moment.
  auto localX = [this](CookingTable* t) { return transform().InverseTransformPoint(t->transform().position()).x; };
  auto width = [](CookingTable* t) { return t->spriteRenderer ? t->spriteRenderer->bounds().width : 0.0f; };
  const float fx = localX(first), fw = width(first);
  const float lx = localX(last), lw = width(last);
  cameraLeftEdge = fx - fw / 2 - W / 2;
  cameraRightEdge = lx + lw / 2 + W / 2;
  // The half view widths cancel out, so the limits let the outer edges of the row reach the view
  // centre. With tables at local x 0 and 20, both 10 wide, and W = 16, the camera edges are -13
  // and 33, maxPosX is 5 and minPosX is -25.
  maxPosX = -(cameraLeftEdge + W / 2);
  minPosX = -(cameraRightEdge - W / 2);
  // Crossed limits would break the precondition of std::clamp in MoveTo, so both collapse to 0 and
  // the row returns there.
  if (maxPosX < minPosX) {
    maxPosX = minPosX = 0.0f;
    MoveTo(0.0f, nullptr, 0.1f);
  }
}

void CookingScene::SetScene(bool /*expand*/) {
  if (ResolutionManager* rm = ResolutionManager::Instance()) rm->onResolutionChange.Invoke();
}

// ---- moves

void CookingScene::MoveTo(engine::Vector3 pos, std::function<void()> actionComplete, float timeMove) {
  // _pos holds the target, not the place reached so far. Callers add their steps to it, so quick
  // successive moves add up even though each tween is cut short by the next. The y given by the
  // caller is dropped.
  _pos = {std::clamp(pos.x, minPosX, maxPosX), 0.0f, pos.z};
  engine::Tweens::Kill(gameObject());
  engine::Tween t = engine::Tweens::Move(transform(), _pos, timeMove);
  if (actionComplete) t.OnComplete(std::move(actionComplete));
}

void CookingScene::MoveTo(float x, std::function<void()> actionComplete, float timeMove) {
  MoveTo(engine::Vector3{x, 0, 0}, std::move(actionComplete), timeMove);
}

void CookingScene::DoMove(float deltaX, std::function<void()> actionComplete) {
  MoveTo(_pos + engine::Vector3{deltaX, 0, 0}, std::move(actionComplete), 0.1f);
}

void CookingScene::FocusTo(TouchObject* obj, std::function<void()> actionComplete) {
  if (!obj) return;
  engine::Vector2 c = obj->GetInteractionCenter();
  engine::Vector3 local = transform().InverseTransformPoint({c.x, c.y, 0});
  // Moving the scroller by the negated local position brings the object to x = 0: an object at
  // local x 12 needs the scroller at -12, if the limits allow it. Without an object nothing moves
  // and actionComplete is not run.
  MoveTo(engine::Vector3{-local.x, -local.y, -local.z}, std::move(actionComplete), 0.1f);
}

// ---- tables and buttons

void CookingScene::SnapToTable(int id, float timeMove) {
  const int n = static_cast<int>(lstActiveTable.size());
  if (id < 0 || id >= n || !lstActiveTable[static_cast<size_t>(id)]) {
    engine::Log::Error(FormatNoTable(id, gameObject()->name()));
    return;
  }
  PlayGameplaySfx(ESfx::SoundDoorSlide);
  // Stops the inertia, or the next Update would start its own move and kill the snap's tween.
  velocity = 0.0f;
  CookingTable* table = lstActiveTable[static_cast<size_t>(id)].Get();
  const float x = -transform().InverseTransformPoint(table->transform().position()).x;
  if (timeMove > 0.0f) {
    MoveTo(x, nullptr, timeMove);
  } else {
    engine::Tweens::Kill(gameObject());
    transform().SetLocalPosition({x, 0, 0});
  }
  currentTable = id;
  // Removes every entry for this table, since SetNotiTable can add the same id more than once.
  // This and currentTable must be up to date before InitButtonState reads them.
  lstNoti.erase(std::remove(lstNoti.begin(), lstNoti.end(), id), lstNoti.end());
  InitButtonState();
  AfterSnapToTable(id);
}

void CookingScene::NextTable() {
  const int n = static_cast<int>(lstActiveTable.size());
  // Wraps at the end: with 3 tables, 2 leads to 0. An empty list passes 0, which SnapToTable
  // rejects.
  SnapToTable(n > 0 ? (currentTable + 1) % n : 0, 0.3f);
}

void CookingScene::PreviousTable() {
  const int n = static_cast<int>(lstActiveTable.size());
  // Adding n keeps the remainder from going negative: with 3 tables, 0 gives (0 + 3 - 1) % 3 = 2.
  SnapToTable(n > 0 ? (currentTable + n - 1) % n : 0, 0.3f);
}

// Hides a button at its end of the row, so GetButtonSprite is asked only for indexes inside the
// list.
void CookingScene::InitButtonState() {
  const int n = static_cast<int>(lstActiveTable.size());
  auto noti = [this](int id) { return std::find(lstNoti.begin(), lstNoti.end(), id) != lstNoti.end(); };
  if (nextSelectedButton) {
    const bool show = currentTable < n - 1;
    nextSelectedButton->gameObject()->SetActive(show);
    if (show) nextSelectedButton->InitButton(GetButtonSprite(currentTable + 1), noti(currentTable + 1));
  }
  if (previousSelectedButton) {
    const bool show = currentTable > 0;
    previousSelectedButton->gameObject()->SetActive(show);
    if (show) previousSelectedButton->InitButton(GetButtonSprite(currentTable - 1), noti(currentTable - 1));
  }
}

void CookingScene::SetNotiTable(int id) {
  const int n = static_cast<int>(lstActiveTable.size());
  if (id < 0 || id >= n) return;
  // The table in view needs no dot. A dot for a table further off stays in the list until the
  // player stands next to it.
  if (id != currentTable) lstNoti.push_back(id);
  InitButtonState();
}

// ---- finger drag

bool CookingScene::ValidTouch(engine::Vector2 pos) {
  if (!TouchObject::ValidTouch(pos)) return false;
  GameplayManager* gm = GameplayManager::Instance();
  if (!gm || gm->CurrentState() != EGameplayState::Cooking) return false;
  if (changingScene) return false;
  TutorialFocusMask* mask = gm->tutorialFocusMask ? gm->tutorialFocusMask.Get()
                                                  : engine::FindObjectOfType<TutorialFocusMask>();
  return !(mask && mask->IsActive());
}

void CookingScene::OnTouchDown(engine::Vector2 pos) {
  if (!Interacting()) return;
  // Starts from the actual position, because _pos may still hold the target of a move that has not
  // finished.
  _pos = transform().position();
  lastDragPos_ = pos;
  draging = true;
}

void CookingScene::OnDrag(engine::Vector2 pos) {
  if (!Interacting()) return;
  const float dx = pos.x - lastDragPos_.x;
  lastDragPos_ = pos;
  const float dt = engine::Time::deltaTime();
  // The last drag step sets the speed that Update carries on with: 0.2 units in 0.02 s gives 10. A
  // frame of zero length keeps the previous speed.
  if (dt > 0.0f) velocity = dx / dt;
  MoveTo(_pos + engine::Vector3{dx, 0, 0}, nullptr, 0.1f);
}

void CookingScene::OnEndTouch(engine::Vector2 /*pos*/) {
  if (!Interacting()) return;
  draging = false;
}

void CookingScene::Update() {
  if (draging || velocity == 0.0f) return;
  const float dt = engine::Time::deltaTime();
  // Eases the speed towards 0. At speed 10, angular 3 and dt 0.02 the factor is 0.06, so the speed
  // falls to 9.4 and the target moves by 0.188. The clamp keeps a long frame from reversing the
  // direction.
  velocity = velocity + (0.0f - velocity) * std::clamp(dt * angular, 0.0f, 1.0f);
  if (std::fabs(velocity) < 0.1f) {
    velocity = 0.0f;
    return;
  }
  MoveTo(_pos + engine::Vector3{velocity * dt, 0, 0}, nullptr, 0.1f);
}

// ---- slide in and out

OrderScene* CookingScene::Counter() {
  // Looked up on first use and kept; while no counter is found, each call searches again.
  if (!orderScene) {
    GameplayManager* gm = GameplayManager::Instance();
    OrderScene* counter = gm && gm->orderScene ? gm->orderScene.Get() : engine::FindObjectOfType<OrderScene>();
    orderScene = engine::Ref<OrderScene>(counter);
  }
  return orderScene.Get();
}

void CookingScene::EndTouchNow() {
  if (TouchController* tc = TouchController::Instance()) tc->EndTouch();
}

void CookingScene::SetMask(float value) {
  if (OrderScene* counter = Counter()) counter->UpdateMask(value);
}

void CookingScene::StartScene() {
  sceneActive_ = true;
  engine::Tweens::Kill(gameObject());
  const float W = ViewWidth();
  // Places the kitchen one view width to the right of its resting place, so that it slides in from
  // beyond the view.
  const float startX = W - cameraStart;
  engine::Vector3 p = transform().localPosition();
  transform().SetLocalPosition({startX, p.y, p.z});
  if (OrderScene* counter = Counter()) counter->StartChangeScene();
  EndTouchNow();
  engine::Tweens::Kill(gameObject());
  // Cleared after the touch has ended, so no drag speed is left for Update to turn into a MoveTo
  // that would kill the slide.
  velocity = 0.0f;
  changingScene = true;
  PlayGameplaySfx(ESfx::SoundDoorSlide);
  engine::Transform* tr = &transform();
  engine::Tweens::LocalMoveX(transform(), -cameraStart, moveTime)
      .SetEase(moveCurve)
      .OnUpdate([this, tr, startX, W] {
        // Runs from 1 down to 0 as the kitchen covers the counter. With W = 16 and cameraStart =
        // 0, x goes from 16 to 0, and at x = 4 the mask is (4 - 16) / 16 + 1 = 0.25.
        if (W > 0.0f) SetMask((tr->localPosition().x - startX) / W + 1.0f);
      })
      .OnComplete([this] { StartSceneDone(); });
}

void CookingScene::StartSceneDone() {
  PlayGameplaySfx(ESfx::SoundDoorClose);
  if (UiGameplay* hud = UiGameplay::Current()) hud->ShowBottomZone();
  if (OrderScene* counter = Counter()) counter->ChangeSceneDone(false);
  changingScene = false;
  // Set before the popup opens, so that OnPreviewOrderClose starts the timer however soon the
  // preview closes.
  waitPreviewOrderClosed = true;
  Popups::ShowPopupPreviewOrder();
}

void CookingScene::EndScene() {
  DebugCustom::Log("End Scene", gameObject()->name(), sceneActive_);
  if (UiGameplay* hud = UiGameplay::Current()) hud->HideBottomZone();
  // Only a kitchen that is in front slides out; otherwise the counter is told at once that the
  // change is done.
  if (sceneActive_) {
    EndTouchNow();
    engine::Tweens::Kill(gameObject());
    velocity = 0.0f;
    changingScene = true;
    const float startX = transform().localPosition().x;
    const float W = ViewWidth();
    if (OrderScene* counter = Counter()) counter->StartChangeScene();
    PlayGameplaySfx(ESfx::SoundDoorSlide);
    engine::Transform* tr = &transform();
    engine::Tweens::LocalMoveX(transform(), startX + W, moveTime)
        .SetEase(moveCurve)
        .OnUpdate([this, tr, startX, W] {
          // The reverse of the slide in: from 0 up to 1 as x moves one view width right of where
          // it started.
          if (W > 0.0f) SetMask((tr->localPosition().x - startX) / W);
        })
        .OnComplete([this] {
          PlayGameplaySfx(ESfx::SoundDoorClose);
          if (OrderScene* counter = Counter()) counter->ChangeSceneDone(true);
          changingScene = false;
        });
  } else {
    if (OrderScene* counter = Counter()) counter->ChangeSceneDone(true);
  }
  // Turns false as soon as the slide out begins, while changingScene stays true until the tween
  // lands.
  sceneActive_ = false;
}

void CookingScene::OnPreviewOrderClose() {
  if (!waitPreviewOrderClosed) return;
  if (GameplayManager* gm = GameplayManager::Instance()) gm->StartTimer();
}

}  // namespace Quelt

#pragma once
// The kitchen scroller: the scene object that carries a kitchen's row of
// tables and slides along x under the fixed camera. It fits the camera to
// the widest table, snaps to a table (buttons with notification dots, or
// code), follows a finger drag with inertia, slides the whole kitchen in over
// the customer counter when cooking starts and out when it ends (driving the
// counter's mask and the heads-up display), and starts the order timer when
// the order preview closes. Each kitchen supplies the table icons.
//
//   The kitchen takes a finger drag only while the tutorial focus mask is
//   hidden; its touch priority is above the stations', so they are asked first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CallbackList.h"
#include "core/screen/BGScale.h"
#include "engine/Tween.h"
#include "gameplay/CookingTable.h"
#include "gameplay/touch/TouchObject.h"
#include "gameplay/scroller/SceneSelectButton.h"

class OrderScene;
class ResolutionManager;
class TutCircle;

namespace Quelt {

class CookingScene : public TouchObject, public ISceneCameraEdges {
 public:
  static constexpr int kDefaultPriority = 1000;  // above every station

  CookingScene();

  // Authored.
  float cameraStart = 0.0f;  // the resting local x is -cameraStart
  float cameraLeftEdge = 0.0f;
  float cameraRightEdge = 0.0f;
  float velocity = 1.0f;  // world units per second
  float angular = 3.0f;   // damping of the scroll speed, per second
  engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float moveTime = 1.0f;  // the slide in and out, seconds
  std::vector<engine::Ref<CookingTable>> lstCookingTable;
  engine::Ref<SceneSelectButton> previousSelectedButton;
  engine::Ref<SceneSelectButton> nextSelectedButton;
  engine::Ref<::TutCircle> TutCircle;
  engine::Ref<OrderScene> orderScene;  // the counter; found in the scene when not set

  float minPosX = 0.0f;
  float maxPosX = 0.0f;
  bool draging = false;
  engine::Vector3 _pos;
  bool changingScene = false;
  float maxTableX = 0.0f;
  bool waitPreviewOrderClosed = false;
  int currentTable = 0;
  std::vector<int> lstNoti;
  std::vector<engine::Ref<CookingTable>> lstActiveTable;

  bool SceneActive() const { return sceneActive_; }

  // TouchObject.
  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  bool ValidTouch(engine::Vector2 pos) override;
  void ResetToStart() override {}

  virtual void OnResolutionChange();
  virtual void StartScene();
  virtual void StartSceneDone();
  virtual void EndScene();
  virtual void OnSnapTableDone() {}
  virtual void SnapToTable(int id, float timeMove);
  virtual void NextTable();
  virtual void PreviousTable();
  virtual void InitButtonState();
  // The icon of the button that leads to table `id`.
  virtual std::string GetButtonSprite(int id) = 0;

  void SetNotiTable(int id);
  void FocusTo(TouchObject* obj, std::function<void()> actionComplete);
  void DoMove(float deltaX, std::function<void()> actionComplete);
  void MoveTo(engine::Vector3 pos, std::function<void()> actionComplete, float timeMove);
  void MoveTo(float x, std::function<void()> actionComplete, float timeMove);
  // Re-fires the resolution change so every listener recomputes (`expand` is not read).
  void SetScene(bool expand);
  void OnPreviewOrderClose();

  // The camera's view width in world units.
  float ViewWidth() const;

  float CameraLeftEdge() const override { return cameraLeftEdge; }
  float CameraRightEdge() const override { return cameraRightEdge; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // After a snap has set the table: the kitchen's own hints (the burger
  // serving table's glass hint).
  virtual void AfterSnapToTable(int /*id*/) {}

 public:
  // The scroller that started last and is alive, or none; the kitchen loop's
  // way to it (GameplayServices::Scroller).
  static CookingScene* Current();
  ::IKitchenScroller& ScrollerLink() { return *link_; }

 private:
  OrderScene* Counter();
  void EndTouchNow();
  void SetMask(float value);

  bool sceneActive_ = false;
  engine::Vector2 lastDragPos_;
  engine::Ref<ResolutionManager> resolution_;
  CallbackList::Id resolutionId_ = 0;
  std::shared_ptr<::IKitchenScroller> link_;
};

}  // namespace Quelt

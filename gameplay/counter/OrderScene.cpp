/*
 * Runs the counter half of the kitchen: it publishes the live counter, picks each order's customer
 * and keeps the world-space picture, mask and border aligned with a UI rectangle. The kitchen loop
 * reaches it through OrderCounterLink, which forwards to the customer, register and emoji while
 * the scene lives. A resolution change rescales the picture, while UpdateMask narrows the
 * rectangle; both end in FitMask, which LateUpdate repeats. CounterLink may be used only after
 * Start has created the link.
 */
#include "gameplay/counter/OrderScene.h"

#include <algorithm>

#include "core/Helper.h"
#include "core/screen/ResolutionManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/hud/GameplayPopups.h"
#include "gameplay/hud/UiGameplay.h"
#include "engine/Services.h"

namespace {

// The kitchen loop's way to the counter while it lives.
class OrderCounterLink : public IOrderCounter {
 public:
  explicit OrderCounterLink(OrderScene* s) : scene_(s) {}
  ECustomer NewCustomer(const CookingOrder& order) override {
    if (!scene_) return order.customer;
    // The counter's own step, which a kitchen's counter may override.
    scene_->NewCustomer();
    return scene_->CurrentCustomer;
  }
  void ActiveCustomer(std::function<void()> onDone) override {
    if (Quelt::Customer* c = CustomerOf()) return c->ActiveCustomer(std::move(onDone));
    // Without a customer the completion runs at once, so a caller waiting on it is not left
    // hanging.
    if (onDone) onDone();
  }
  void DeactiveCustomer(std::function<void()> onDone) override {
    if (Quelt::Customer* c = CustomerOf()) return c->DeactiveCustomer(std::move(onDone));
    if (onDone) onDone();
  }
  void PlayOrderAnim() override {
    if (Quelt::Customer* c = CustomerOf()) c->PlayOrderAnim();
  }
  void PlayAnimReceive(EFeedback feedback, bool perfect) override {
    if (Quelt::Customer* c = CustomerOf()) c->PlayAnimReceive(feedback, perfect);
  }
  void ShowEmoji(EEmotion emotion, float timeShow) override {
    if (!scene_) return;
    if (Quelt::EmojiController* e = Quelt::EmojiController::Instance())
      e->ShowEmoji(scene_->EmojiPosition(), emotion, timeShow);
  }
  engine::Vector2 EmojiPosition() const override { return scene_ ? scene_->EmojiPosition() : engine::Vector2{}; }
  void AddMoney(int money) override {
    if (scene_ && scene_->moneyMachine) scene_->moneyMachine->AddMoney(money);
  }
  bool Owns(const OrderScene* s) const { return scene_.Get() == s; }

 private:
  Quelt::Customer* CustomerOf() const { return scene_ ? scene_->customer.Get() : nullptr; }
  engine::Ref<OrderScene> scene_;
};

struct CurrentCounter {
  engine::Ref<OrderScene> scene;
};
engine::Ref<OrderScene>& CurrentRef() { return engine::Services::Current().Get<CurrentCounter>().scene; }

}  // namespace

OrderScene* OrderScene::Current() { return CurrentRef().Get(); }

void OrderScene::Start() {
  rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
  if (screenBorder) screenBorder->SetActive(false);
  tickListener_ = engine::Events::Listen(GameplayManager::EVENT_GAME_TICK, [this] { OnTick(); });
  OnTick();
  resolutionListener_ = engine::Events::Listen(EVENT_ON_RESOLUTION_CHANGE, [this] { OnResolutionChange(); });
  // The picture is in world units, so it also follows the camera's zoom.
  if (ResolutionManager* rm = ResolutionManager::Instance()) {
    resolution_ = engine::Ref<ResolutionManager>(rm);
    resolutionId_ = rm->onResolutionChange.Add([this] { OnResolutionChange(); });
  }
  OnResolutionChange();
  link_ = std::make_shared<OrderCounterLink>(this);
  // Set last, so a counter found through Current already has its link and CounterLink can
  // dereference it.
  CurrentRef() = engine::Ref<OrderScene>(this);
}

void OrderScene::OnDestroy() {
  // The callback holds a bare this, so it must leave the manager's list before the counter is
  // gone; Remove is skipped when the manager itself no longer exists.
  if (resolution_ && resolutionId_) resolution_->onResolutionChange.Remove(resolutionId_);
  resolutionId_ = 0;
  // A counter that started later may already hold the slot, and it must keep it.
  if (CurrentRef().Get() == this) CurrentRef().Reset();
}

void OrderScene::OnResolutionChange() {
  if (!rectTransform || !previewRect) return;
  if (auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>())
    canvas->rootCanvas()->UpdateCanvas();  // lay the rectangle out before measuring it
  engine::Camera* cam = engine::Camera::main();
  auto corners = rectTransform->GetWorldCorners();  // screen pixels
  float w = corners[2].x - corners[0].x, h = corners[2].y - corners[0].y;
  if (cam && cam->pixelHeight() > 0) {
    // Screen pixels to world pixels (100 per world unit).
    float worldPerPixel = cam->visibleHeight() / static_cast<float>(cam->pixelHeight());
    // If 20.48 world units fill a camera 1024 pixels high, one pixel is 0.02 units or 2 world
    // pixels, so a 512 by 1024 rectangle measures 1024 by 2048.
    w *= worldPerPixel * 100.0f;
    h *= worldPerPixel * 100.0f;
  }
  // The longer side decides, so a square picture of previewSize covers the rectangle both ways:
  // 2048 / 2048 gives scale 1 in the case above.
  float scale = std::max(w, h) / previewSize;
  previewRect->transform().SetLocalScale({scale, scale, scale});
  FitMask();
}

void OrderScene::UpdateMask(float scale) {
  if (!rectTransform) return;
  // A zero size delta makes the rectangle end exactly at its anchors, so the anchor alone sets the
  // visible share: 0.25 puts the right edge at a quarter of the parent's width.
  rectTransform->SetAnchorMax({std::clamp(scale, 0.0f, 1.0f), 1.0f});
  rectTransform->SetSizeDelta({0, 0});
  FitMask();
}

// Camera and rectangle can both move during a frame's updates, so the mask is fitted again once
// they have run.
void OrderScene::LateUpdate() { FitMask(); }

void OrderScene::FitMask() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !rectTransform) return;
  auto corners = rectTransform->GetWorldCorners();
  engine::Vector3 lo = cam->ScreenToWorldPoint({corners[0].x, corners[0].y, 0});
  engine::Vector3 hi = cam->ScreenToWorldPoint({corners[2].x, corners[2].y, 0});
  engine::Vector2 size{std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)};
  if (counterMask) {
    counterMask->transform().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
    counterMask->SetSize(size);
  }
  if (screenBorder) {
    engine::Vector3 p = screenBorder->transform().position();
    // The border sits on the counter's right edge, where the kitchen begins, and keeps its own
    // depth.
    screenBorder->transform().SetPosition({hi.x, (lo.y + hi.y) / 2, p.z});
  }
}

void OrderScene::StartChangeScene() {
  if (screenBorder) screenBorder->SetActive(true);
}

void OrderScene::ChangeSceneDone(bool active) {
  IsActive = active;
  Helper::PlayHaptic();
  if (screenBorder) screenBorder->SetActive(false);
  if (UiGameplay* hud = UiGameplay::Current()) hud->OnChangeSceneDone(active);
  GameplayManager* gm = GameplayManager::Instance();
  if (active) {
    Popups::HidePopupPreviewOrder();
    OnSceneActive();
    if (gm) gm->canCountTimer = false;
  } else {
    OnSceneInactive();
    // Each time the kitchen comes to the front its cooking time counts from zero.
    if (gm) gm->CookingTimer = 0.0f;
  }
}

void OrderScene::NewCustomer() {
  GameplayManager* gm = GameplayManager::Instance();
  CookingOrder* order = gm ? gm->GetCurrentOrder() : nullptr;
  if (!order) {
    engine::Log::Error("OrderScene: no current order to choose a customer for");
    return;
  }
  NewCustomerFor(*order);
}

void OrderScene::NewCustomerFor(const CookingOrder& order) {
  CurrentCustomer = order.customer;
  if (CurrentCustomer == ECustomer::Random) {
    // Random may itself be a key of the table; drawing it would leave no concrete customer to
    // dress.
    std::vector<ECustomer> candidates;
    for (const auto& [key, skeleton] : GetDataCustomer().dicSpineCustomer)
      if (key != ECustomer::Random) candidates.push_back(key);
    if (candidates.empty()) {
      engine::Log::Error("OrderScene: DataCustomer.dicSpineCustomer has no customer other than Random to show");
      return;
    }
    CurrentCustomer = Helper::GetRandom(candidates);
  }
  if (customer) customer->SetCustomer(CurrentCustomer);
}

engine::Vector2 OrderScene::EmojiPosition() const {
  engine::Vector3 p = emojiPos ? emojiPos->transform().position() : transform().position();
  return {p.x, p.y};
}

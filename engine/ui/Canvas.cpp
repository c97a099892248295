/*
 * Fits root canvases to the screen and decides which canvases draw, and in what order. Root, scale
 * and order are worked out by walking up the parents on each call, so enabling or reparenting a
 * canvas needs no notification. UpdateCanvas sets the root transform, places the rectangles below
 * it, then rebuilds dirty layouts. A registry shared through the runtime's services lists the
 * canvases for the static methods.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/SpareLists.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

namespace {
// Gives the first enabled canvas on the object, or null; a disabled canvas counts as absent
// wherever ancestors are searched.
Canvas* EnabledCanvasOn(const GameObject* go) {
  Canvas* found = nullptr;  // (no list of the object's canvases: this runs every frame)
  go->ForEachComponent<Canvas>([&found](Canvas* c) {
    if (!found && c->enabled()) found = c;
  });
  return found;
}

// Each rectangle is worked out once, from its parent's, on the way down.
void PlaceSubtree(RectTransform* rt, const Rect& parentRect) {
  rt->PlaceIn(parentRect);
  const Rect own = rt->RectIn(parentRect);
  for (const auto& ch : rt->gameObject()->children()) {
    if (ch->IsDestroyed()) continue;
    // A child without a RectTransform ends the descent, so nothing below it is placed here.
    if (auto* c = ch->GetComponent<RectTransform>()) PlaceSubtree(c, own);
  }
}
}  // namespace

float CanvasScaler::MatchScale(Vector2 screen, Vector2 reference, float match) {
  // The logarithms below need positive ratios, so an empty screen or reference gives scale 1.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // For a 2160x1920 screen, a 1080x1920 reference and match 0.5, the logs are 1 and 0, their blend
  // is 0.5 and the scale is about 1.41.
  float logWeighted = mathf::Lerp(logWidth, logHeight, match);
  return std::pow(2.0f, logWeighted);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  // Zero and negative factors become 1, because UpdateCanvas divides the screen size by the
  // result.
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  return MatchScale(screen, referenceResolution, matchWidthOrHeight);
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (EnabledCanvasOn(p)) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // The walk goes on to the top, so the highest enabled canvas wins, not the nearest.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = EnabledCanvasOn(p)) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  // A scaler counts only on the root's object; one beside a nested canvas is not consulted.
  if (root != this) return root->scaleFactor();
  const CanvasScaler* scaler = nullptr;
  gameObject()->ForEachComponent<CanvasScaler>([&scaler](CanvasScaler* s) {
    if (!scaler && s->enabled()) scaler = s;
  });
  return scaler ? scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}) : 1.0f;
}

int Canvas::renderOrder() const {
  if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
  // The nearest enabled canvas above answers, and may itself inherit its order from further up.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = EnabledCanvasOn(p)) return c->renderOrder();
  return sortingOrder_;
}

void Canvas::UpdateCanvas() {
  if (!isActiveAndEnabled()) return;
  Canvas* root = rootCanvas();
  // Only a root is fitted to the screen, so a call on a nested canvas updates its whole tree.
  if (root != this) {
    root->UpdateCanvas();
    return;
  }
  RectTransform* rt = RectTransform::Of(gameObject());
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float s = scaleFactor();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 2160 pixel wide screen at scale 2 gives a rect 1080 units wide.
  rt->SetSizeDelta({w / s, h / s});
  Transform& tr = transform();
  Vector3 ps = tr.parent() ? tr.parent()->lossyScale() : Vector3{1, 1, 1};
  // Dividing by the parent's scale cancels it, leaving a world scale of s in x and y. With s = 2
  // under a parent scaled 4, the local scale is 0.5. A zero parent axis skips the division.
  Vector3 scale{ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? 1.0f / ps.z : 1.0f};
  // This and the two checks below call the setters only when a value differs.
  if (!(tr.localScale() == scale)) tr.SetLocalScale(scale);
  if (!(tr.localEulerAngles() == Vector3{})) tr.SetLocalEulerAngles({});
  Vector3 centre{w / 2, h / 2, 0};
  if (!(tr.position() == centre)) tr.SetPosition(centre);
  // Rectangles are placed before the rebuild, which then works from this pass's sizes.
  PlaceSubtree(rt, rt->ParentRect());
  LayoutRebuilder::RebuildDirty(rt);
}

void Canvas::LateUpdate() {
  if (isRootCanvas()) UpdateCanvas();
}

// Every canvas of a runtime, in creation order: finding them costs the
// canvases, not every component of the scene.
struct Canvas::Registry {
  std::vector<Canvas*> all;
};

// Shared ownership keeps the registry alive until the last canvas has removed itself in its
// destructor.
Canvas::Canvas() : registry_(Services::Current().GetShared<Registry>()) {
  AddKind(kKindBit);
  registry_->all.push_back(this);
}

Canvas::~Canvas() { std::erase(registry_->all, this); }

void Canvas::Active(std::vector<Canvas*>& out) {
  out.clear();
  auto* rt = Runtime::CurrentOrNull();
  if (!rt) return;
  // Tests only the object's active state; callers check enabled() themselves.
  for (Canvas* c : rt->services().Get<Registry>().all)
    if (!c->IsDestroyed() && c->gameObject() && c->gameObject()->activeInHierarchy()) out.push_back(c);
}

void Canvas::ForceUpdateCanvases() {
  auto* rt = Runtime::CurrentOrNull();
  if (!rt) return;
  // kept, so updating allocates nothing
  struct Spare {
    SpareLists<Canvas*> lists;
  };
  std::vector<Canvas*> canvases = rt->services().Get<Spare>().lists.Take();
  Active(canvases);
  for (auto* c : canvases)
    if (c->enabled() && c->isRootCanvas()) c->UpdateCanvas();
  rt->services().Get<Spare>().lists.Give(canvases);
}

std::vector<Canvas*> Canvas::DrawOrder() {
  std::vector<Canvas*> out;
  DrawOrder(out);
  return out;
}

void Canvas::DrawOrder(std::vector<Canvas*>& out) {
  Active(out);
  // A nested canvas that does not override sorting is no separate entry.
  std::erase_if(out, [](Canvas* c) { return !(c->enabled() && (c->isRootCanvas() || c->overrideSorting())); });
  // insertion sort: stable, in place, and the canvases are few
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->renderOrder() < out[j - 1]->renderOrder(); --j) std::swap(out[j], out[j - 1]);
}

}  // namespace engine::ui

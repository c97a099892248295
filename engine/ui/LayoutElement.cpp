/*
 * Holds the setters that let an object state its layout sizes, and the lookups that merge the
 * opinions of the live layout elements on an object into one size per axis. A setter that changes
 * a value marks the object's rect transform for rebuild. The lookups share GetLayoutProperty() and
 * differ in the getter they pass.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(gameObject()));
}

void LayoutElement::SetIgnoreLayout(bool v) {
  if (v == ignoreLayout_) return;
  ignoreLayout_ = v;
  SetDirty();
}

// Equal values return early, so setting the same size every frame costs no rebuild.
#define ENGINE_UI_LAYOUT_SETTER(Name, member) \
  void LayoutElement::Set##Name(float v) {    \
    if (v == member) return;                  \
    member = v;                               \
    SetDirty();                               \
  }
ENGINE_UI_LAYOUT_SETTER(MinWidth, minWidth_)
ENGINE_UI_LAYOUT_SETTER(PreferredWidth, preferredWidth_)
ENGINE_UI_LAYOUT_SETTER(FlexibleWidth, flexibleWidth_)
ENGINE_UI_LAYOUT_SETTER(MinHeight, minHeight_)
ENGINE_UI_LAYOUT_SETTER(PreferredHeight, preferredHeight_)
ENGINE_UI_LAYOUT_SETTER(FlexibleHeight, flexibleHeight_)
#undef ENGINE_UI_LAYOUT_SETTER

namespace LayoutUtility {

namespace {
template <typename Get>
float GetLayoutProperty(const RectTransform* rt, Get get, float defaultValue) {
  if (!rt || !rt->gameObject()) return 0;
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (auto* e : rt->gameObject()->GetComponents<ILayoutElement>()) {
    if (!IsLive(e)) continue;
    int priority = e->layoutPriority();
    if (priority < maxPriority) continue;
    float prop = get(e);
    // Skipped before maxPriority rises, so an element without an opinion cannot hide a lower one:
    // -1 at priority 1 leaves 64 at priority 0 standing, while 20 at priority 1 replaces it though
    // smaller.
    if (prop < 0) continue;
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
    } else if (prop > value) {
      value = prop;
    }
  }
  return value;
}
}  // namespace

float GetMinSize(const RectTransform* rt, int axis) {
  if (axis == 0) return GetLayoutProperty(rt, [](ILayoutElement* e) { return e->minWidth(); }, 0);
  return GetLayoutProperty(rt, [](ILayoutElement* e) { return e->minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform* rt, int axis) {
  // The minimum is a floor: min 80 with preferred 50 gives 80. Each lookup picks its own winner,
  // so the two may come from different elements.
  if (axis == 0)
    return std::max(GetLayoutProperty(rt, [](ILayoutElement* e) { return e->minWidth(); }, 0),
                    GetLayoutProperty(rt, [](ILayoutElement* e) { return e->preferredWidth(); }, 0));
  return std::max(GetLayoutProperty(rt, [](ILayoutElement* e) { return e->minHeight(); }, 0),
                  GetLayoutProperty(rt, [](ILayoutElement* e) { return e->preferredHeight(); }, 0));
}

float GetFlexibleSize(const RectTransform* rt, int axis) {
  if (axis == 0) return GetLayoutProperty(rt, [](ILayoutElement* e) { return e->flexibleWidth(); }, 0);
  return GetLayoutProperty(rt, [](ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

}  // namespace LayoutUtility

}  // namespace engine::ui

#pragma once
// A fresh runtime with the UI's process-wide state (screen, pointers,
// metrics) reset, and small builders for canvases and widgets.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiMetrics.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

struct UiFixture : ::testing::Test {

  Runtime rt{RuntimeOptions{0.1f}};

  // A root canvas fitted to the 1080 x 1920 reference with the given match.
  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, float match = 0) {
    GameObject* go = CreateUiObject(name);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasScaler>()->matchWidthOrHeight = match;
    c->UpdateCanvas();
    return c;
  }

  // A UI object of `size` whose pivot sits at `pos` of its parent's centre.
  static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    RectTransform* r = RectTransform::Of(CreateUiObject(name, parent));
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
  }

  static Image* MakeImage(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    RectTransform* r = MakeRect(name, parent, pos, size);
    return r->gameObject()->AddComponent<Image>();
  }

  static EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

  // Screen point of a canvas-space point for a canvas of scale 1 covering the screen.
  static Vector2 Centre() { return {540, 960}; }

  static void Tap(Vector2 p, int id = 0) {
    PointerInput::Down(id, p);
    PointerInput::Up(id, p);
  }
};

inline void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

inline void ExpectRectNear(Rect a, Rect b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.width, b.width, eps);
  EXPECT_NEAR(a.height, b.height, eps);
}

}  // namespace uitest

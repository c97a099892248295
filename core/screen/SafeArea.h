#pragma once
// The root of the popup canvas: when it starts it becomes the popup root
// that the popup manager creates popups under (and that its set-up waits for).
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

class SafeArea : public engine::Component {
 public:
  engine::Ref<engine::ui::Canvas> canvas;  // authored; not read

  // The popup root that started last and is still alive, or nullptr.
  static SafeArea* Current() { return current_.Get(); }

 protected:
  void Start() override { current_ = engine::Ref<SafeArea>(this); }

 private:
  static inline engine::Ref<SafeArea> current_;
};

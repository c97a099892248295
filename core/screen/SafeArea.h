#pragma once
// The root of the popup canvas: when it starts it becomes the popup root
// that the popup manager creates popups under (and that its set-up waits for).
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Canvas.h"

class SafeArea : public engine::Component {
 public:
  engine::Ref<engine::ui::Canvas> canvas;  // authored; not read

  // The popup root that started last and is still alive, or nullptr.
  static SafeArea* Current() { return Slot().Get(); }

 protected:
  void Start() override { Slot() = engine::Ref<SafeArea>(this); }

 private:
  struct Started {
    engine::Ref<SafeArea> root;
  };
  static engine::Ref<SafeArea>& Slot() { return engine::Services::Current().Get<Started>().root; }
};

#pragma once
// The fading text box: shows a short message fully for `timeStay` seconds,
// then fades it out over `timeFade` seconds and deactivates. Both run on real
// time, so a notice shown while the game is paused still fades; a new text
// restarts the stay.
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

class UiDialog : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> txtDialog;
  float timeStay = 1.0f;
  float timeFade = 2.0f;

  void ShowDialog(const std::string& message);

  // Builds the box (its own top canvas, panel and label) under `parent`, inactive.
  static UiDialog* Build(engine::GameObject* parent);

 protected:
  void OnDisable() override;

 private:
  engine::Routine IEShowDialog();
  engine::RoutineHandle routine_;
  engine::Tween fade_;
};

/*
 * Plays named states on a popup's object, looking first in the template's own table and then at
 * the built-in close, and restores the resting pose on enable.
 */
#include "core/ui/UiAnimator.h"

#include <set>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace {

void PlayClose(UiAnimator& a) {
  engine::Transform& t = a.transform();
  engine::Tweens::Scale(t, 0.85f, UiAnimator::kCloseTime).SetUpdate(true).SetEase(engine::Ease::InBack);
  if (auto* group = a.GetComponent<engine::ui::CanvasGroup>())
    engine::ui::UiTweens::Fade(*group, 0.0f, UiAnimator::kCloseTime).SetUpdate(true);
}

}  // namespace

// The close ends at scale 0.85 and alpha 0, so without this reset a reopened popup would stay
// invisible.
void UiAnimator::OnEnable() {
  // Opening starts from the resting pose the close state leaves behind.
  transform().SetLocalScale({1, 1, 1});
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1.0f);
}

void UiAnimator::Play(const std::string& state) {
  lastPlayed_ = state;
  auto it = states.find(state);
  if (it != states.end()) {
    // An entry with an empty function still counts as found, so under "Close" it suppresses the
    // built-in animation.
    if (it->second) it->second(*this);
    return;
  }
  if (state == "Close") {
    PlayClose(*this);
    return;
  }
  struct LoggedStates {
    std::set<std::string> names;
  };
  // The set is shared through the services, so a name warns once for all animators together.
  if (engine::Services::Current().Get<LoggedStates>().names.insert(state).second) engine::Log::Warning("UiAnimator: no state '" + state + "'");
}

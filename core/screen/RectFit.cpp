/*
 * Turns the part of the screen height outside the safe area into a fraction, so the fit holds at
 * any resolution.
 */
#include "core/screen/RectFit.h"

#include "core/CoreHooks.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

float RectFit::UnsafeTopShare() {
  float screenHeight = static_cast<float>(engine::ui::Screen::height());
  // With height 2000 and safe height 1800 the share is 0.1, putting the top anchor at 0.9, or at
  // 0.95 on an iPhone.
  float share = (screenHeight - engine::ui::Screen::safeArea().height) / screenHeight;
  if (CoreHooks::RuntimePlatform() == CoreHooks::kIPhonePlayer) share /= 2.0f;
  return share;
}

engine::Routine RectFit::IEStart() {
  engine::Log::Info("IEStart");
  co_await engine::NextFrame();
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(gameObject());
  rect->SetAnchorMax({1.0f, 1.0f - UnsafeTopShare()});
  rect->SetOffsetMax({0.0f, 0.0f});
}

#pragma once
// The three small popups of the kitchen's display: "Popup Pause Game" (from
// day 2 on the settings button opens it; Home asks for confirmation),
// "Popup Setting" (day 1, and the home screen) and "Popup End Game" (nothing
// opens it).
#include "core/ui/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PopupPauseGame : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Pause Game";
  // Also one attempt of the developer-mode gesture.
  void Show() override;
  void OnClickHome();
};

class PopupSetting : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Setting";
  // At home also one attempt of the developer-mode gesture.
  void Show() override;
  void OnClickLanguage();
};

class PopupEndgame : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup End Game";
  engine::Ref<engine::ui::Text> txtShow;
  engine::Ref<engine::ui::Button> btnPlay;
  engine::Ref<engine::GameObject> resourceItem;
  engine::Ref<engine::GameObject> itemParent;

  void Show() override;
  void OnClickPlay();
  void OnClickHome();
};

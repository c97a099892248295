#pragma once
// Scene changes behind the loading screen: SceneHelper performs them,
// LoadingPanel covers the screen and shows the start-up's progress,
// SplashScene runs the first scene. LoginPanel is part of the screens but the
// game never shows it.
#include <string>

#include "core/Singleton.h"
#include "engine/Routine.h"
#include "engine/Timers.h"
#include "engine/Tween.h"

namespace engine::ui {
class Image;
class CanvasGroup;
class Text;
class Button;
}  // namespace engine::ui

struct Constant {
  static constexpr const char* SCENE_LOADING = "Loading Scene";
  static constexpr const char* SCENE_MAIN_UI = "Main UI";
  static constexpr const char* SCENE_BURGER = "Burger Scene";
  static constexpr const char* SCENE_PIZZA = "Pizza Scene";
};

class SceneHelper : public Singleton<SceneHelper> {
 public:
  static constexpr int kTargetFrameRate = 60;

  engine::Routine IEReturnHome();
  engine::Routine IEGoGameplay();
  engine::Routine IEChangeSceneLoading();
  engine::Routine IEChangeSceneHome();
  engine::Routine IEChangeSceneGameplay();
  engine::Routine IELoadMap();
  void ChangeSceneLoading();

  // The frame rate the helper sets when it wakes (engine::Application; 0 before).
  static int TargetFrameRate();

 protected:
  void Awake() override;

 private:
  engine::Routine IELoadScene(std::string name, std::string label);
};

class LoadingPanel : public Singleton<LoadingPanel> {
 public:
  // Set in the scene: the cover, its fade group, the bar, the text.
  engine::ui::Image* splashImage = nullptr;
  engine::ui::CanvasGroup* splashCanvasGroup = nullptr;
  engine::ui::Image* loadingFill = nullptr;
  engine::GameObject* loadingCanvas = nullptr;
  engine::ui::Text* txtLoading = nullptr;
  engine::Tween transitionTween;
  std::string subfix = ".";
  std::string prefix = "Loading";

  bool Playing() const { return playing_; }
  const std::string& ShownText() const { return shown_; }

  void ShowTextLoading(const std::string& text);
  void VisualTextLoading();
  void StartLoading();
  engine::Routine EndLoading();
  engine::Routine IEStartTransiton();
  engine::Routine IEEndTransition();
  void EndTransition();
  void ShowWaitNetworkPanel() {}
  void HideWaitNetworkPanel() {}
  // A start-up that cannot go on shows its reason here.
  void ShowError(const std::string& text);

  // Builds the panel's own canvas, cover, bar and text under `parent`.
  static LoadingPanel* Build(engine::GameObject* parent);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float FillAmount() const;
  bool playing_ = false;
  std::string shown_;
  engine::ScopedTimer dots_;
  engine::Tween fillTween_;
};

class SplashScene : public engine::Component {
 public:
  engine::GameObject* logoSpine = nullptr;
  engine::Routine IESplash();

 protected:
  void Start() override { StartRoutine(IESplash()); }
};

class LoginPanel : public engine::Component {
 public:
  engine::ui::Text* txtAccount = nullptr;
  engine::ui::Button* btnLogin = nullptr;
  engine::ui::Button* btnLogout = nullptr;
  engine::ui::Button* btnPlay = nullptr;
  // The panel (account text, login, logout and play buttons), hidden, under `parent`.
  static LoginPanel* Build(engine::GameObject* parent);
  bool LoginSuccess() const { return loginSuccess_; }
  void ShowLoginPanel();
  void InitUI();
  void HideLoginPanel();
  void OnClickLogin() {}
  void OnClickLogout() {}
  void OnClickPlay() { HideLoginPanel(); }

 protected:
  // Each button runs its click operation.
  void Awake() override;

 private:
  bool loginSuccess_ = false;
  long long sub_ = 0;
};

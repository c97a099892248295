/*
 * Moves the game between scenes while a cover hides the change. IESplash hands over to
 * SceneHelper, whose two full trips, home and gameplay, run in the same order: fade the cover in,
 * pass through the loading scene, load the target, run the popup manager's set-up, fade the cover
 * out, then set the game state. The steps are coroutines awaited one after another, so a later
 * step can rely on the earlier ones being finished. LoadingPanel also has a separate start-up
 * path, StartLoading followed by EndLoading, which drives the progress bar. Singletons are looked
 * up at the moment of use and may be null.
 */
#include "app/startup/SceneFlow.h"

#include "app/startup/GameManager.h"
#include "app/startup/SceneHooks.h"
#include "core/ui/UIManager.h"
#include "app/data/LocalData.h"
#include "engine/Application.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

// ---- SceneHelper ------------------------------------------------------------

int SceneHelper::TargetFrameRate() { return engine::Application::TargetFrameRate(); }

void SceneHelper::Awake() {
  Singleton<SceneHelper>::Awake();
  // isDestroy is read after the base Awake has run, so an instance that carries the flag leaves
  // the frame rate alone.
  if (!isDestroy) engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

// The strings are taken by value because the coroutine outlives the call: its frame must own them
// across the frames it waits. The label appears only in the log.
engine::Routine SceneHelper::IELoadScene(std::string name, std::string label) {
  engine::Log::Info("ChangeScene " + label);
  auto op = engine::Runtime::Current().LoadSceneAsync(name);
  while (!op->isDone) co_await engine::NextFrame();
  engine::Log::Info("ChangeScene " + label + " Done");
}

namespace {
// The popup manager's screen set-up for the home and kitchen scenes.
engine::Routine NoScreenInit() { co_return; }
// Not a coroutine itself: it passes on the manager's routine, or an empty one when there is no
// manager, so the caller can await the result either way. GameScreenInit works the same.
engine::Routine HomeScreenInit() {
  if (UIManager* ui = UIManager::Instance()) return ui->IEHomeInit();
  return NoScreenInit();
}
engine::Routine GameScreenInit() {
  if (UIManager* ui = UIManager::Instance()) return ui->IEGamgeInit();
  return NoScreenInit();
}
}  // namespace

engine::Routine SceneHelper::IEChangeSceneLoading() {
  // Cleared before the scene goes away; the home or gameplay set-up runs only after the target
  // scene has loaded.
  if (UIManager* ui = UIManager::Instance()) ui->SetInitialized(false);
  co_await IELoadScene(Constant::SCENE_LOADING, "Loading");
  // Comes after the load has finished, since until then the previous scene may still be using its
  // assets.
  engine::Application::UnloadUnusedAssets();
}

engine::Routine SceneHelper::IEChangeSceneHome() { co_await IELoadScene(Constant::SCENE_MAIN_UI, "Home"); }

engine::Routine SceneHelper::IEChangeSceneGameplay() {
  GameManager* gm = GameManager::Instance();
  // Without a game manager the mode is Burger, and below any mode other than Pizza loads the
  // burger scene too.
  EGameMode mode = gm ? gm->GameMode() : EGameMode::Burger;
  co_await IELoadScene(mode == EGameMode::Pizza ? Constant::SCENE_PIZZA : Constant::SCENE_BURGER, "Gameplay");
}

engine::Routine SceneHelper::IELoadMap() {
  engine::Log::Info("Load Map");
  if (SceneHooks::Kitchen()) {
    // The hook is looked up again on each check instead of being captured, so one that is removed
    // or replaced during the wait is not used through an old pointer. There is no time limit: the
    // change goes on only once the kitchen reports that it exists.
    auto exists = [] { return SceneHooks::Kitchen() && SceneHooks::Kitchen()->Exists(); };
    co_await engine::WaitUntil(exists);
    co_await SceneHooks::Kitchen()->IEInit();
  }
  engine::Log::Info("Load Map Done");
}

engine::Routine SceneHelper::IEReturnHome() {
  LoadingPanel* lp = LoadingPanel::Instance();
  if (lp) co_await lp->IEStartTransiton();
  engine::Scene* active = engine::Runtime::Current().activeScene();
  // When the loading scene is already active it is not loaded a second time, and the trip goes
  // straight to the home scene. IEGoGameplay has no such shortcut and goes through the loading
  // scene each time.
  if (!active || active->name() != Constant::SCENE_LOADING) co_await IEChangeSceneLoading();
  co_await IEChangeSceneHome();
  co_await HomeScreenInit();
  // Fetched again because scenes were changed since the first lookup, and the pointer from before
  // may no longer be valid.
  lp = LoadingPanel::Instance();
  if (lp) co_await lp->IEEndTransition();
  // Set last, so that code reacting to the Home state runs when the cover is gone.
  if (GameManager* gm = GameManager::Instance()) gm->SetState(EGameState::Home);
}

engine::Routine SceneHelper::IEGoGameplay() {
  engine::Log::Info("Go Gameplay");
  LoadingPanel* lp = LoadingPanel::Instance();
  if (lp) co_await lp->IEStartTransiton();
  co_await IEChangeSceneLoading();
  co_await IEChangeSceneGameplay();
  // The kitchen start-up needs the gameplay scene to be loaded, and it finishes before the popup
  // manager sets up the gameplay screen.
  co_await IELoadMap();
  co_await GameScreenInit();
  engine::Log::Info("UIManager Game Init Done");
  lp = LoadingPanel::Instance();
  if (lp) co_await lp->IEEndTransition();
  engine::Log::Info("End Transition Done");
  if (GameManager* gm = GameManager::Instance()) gm->SetState(EGameState::Gameplay);
}

// Starts the change and returns at once; a caller that must know when the scene is ready awaits
// IEChangeSceneLoading instead.
void SceneHelper::ChangeSceneLoading() { StartRoutine(IEChangeSceneLoading()); }

// ---- LoadingPanel -----------------------------------------------------------

void LoadingPanel::Awake() {
  Singleton<LoadingPanel>::Awake();
}

void LoadingPanel::Start() {
  // The timer callback holds a Ref and checks it on each tick, so a tick after the panel is gone
  // does nothing.
  engine::Ref<LoadingPanel> self(this);
  dots_ = engine::Timers::Interval(
      1.0f,
      [self] {
        if (LoadingPanel* lp = self.Get()) lp->VisualTextLoading();
      },
      engine::TimeKind::Game, gameObject());
}

void LoadingPanel::OnDestroy() {
  Singleton<LoadingPanel>::OnDestroy();
  dots_.Dispose();
}

// Redraws at once instead of waiting for the next tick, which also moves the dots on by one.
void LoadingPanel::ShowTextLoading(const std::string& text) {
  prefix = text;
  VisualTextLoading();
}

void LoadingPanel::VisualTextLoading() {
  // The dots grow by one per call and wrap after three: from the initial ".", the calls give "..",
  // "...", then a fourth dot makes the size 4 and resets it to ".".
  subfix += ".";
  if (subfix.size() > 3) subfix = ".";
  shown_ = prefix + subfix;
  if (txtLoading) txtLoading->SetText(shown_);
}

void LoadingPanel::ShowError(const std::string& text) {
  shown_ = text;
  // The dots timer must stop here, or its next tick would write the loading text over the error.
  // Nothing in this class starts it again.
  dots_.Dispose();
  if (txtLoading) {
    // EndLoading hides the text object, so it is switched on again for the error to be seen.
    txtLoading->gameObject()->SetActive(true);
    txtLoading->SetColor(engine::Color::FromHex("#E04B3A"));
    txtLoading->SetText(text);
  }
}

float LoadingPanel::FillAmount() const { return loadingFill ? loadingFill->fillAmount() : 0.0f; }

void LoadingPanel::StartLoading() {
  if (splashImage) {
    splashImage->gameObject()->SetActive(true);
    splashImage->SetColor(engine::Color::white());
    engine::Tweens::Kill(static_cast<engine::Component*>(splashImage));
  }
  // The old tween is stopped before the bar is reset, otherwise it would go on writing its own
  // fill amount over the 0.
  fillTween_.Kill();
  if (loadingFill) {
    loadingFill->SetFillOrigin(0);
    loadingFill->SetFillAmount(0);
    // The bar runs to 70 percent in half a second and rests there; EndLoading fills the remaining
    // 30 percent when the work is really done.
    fillTween_ = engine::ui::UiTweens::FillAmount(*loadingFill, 0.7f, 0.5f);
  }
  gameObject()->SetActive(true);
}

engine::Routine LoadingPanel::EndLoading() {
  fillTween_.Kill();
  if (loadingFill) {
    // Continues from wherever the bar stands, so a start-up shorter than half a second does not
    // make it jump. The wait sits inside the null check because FillAmount returns 0 without a bar
    // and would never reach 1.
    fillTween_ = engine::ui::UiTweens::FillAmount(*loadingFill, 1.0f, 0.5f);
    auto full = [this] { return FillAmount() >= 1.0f; };
    co_await engine::WaitUntil(full);
  }
  if (txtLoading) txtLoading->gameObject()->SetActive(false);
  if (splashCanvasGroup) {
    engine::Ref<Image> image(splashImage);
    // This fade is not awaited: the routine ends while the cover is still fading for another
    // second. The callback therefore holds the image through a Ref, as the image may be gone by
    // then.
    engine::ui::UiTweens::Fade(*splashCanvasGroup, 0.0f, 1.0f).OnComplete([image] {
      if (Image* i = image.Get()) i->gameObject()->SetActive(false);
    });
  }
}

engine::Routine LoadingPanel::IEStartTransiton() {
  // Earlier fades end by deactivating the image object, so it must be active again before the
  // alpha can show anything.
  if (splashImage) splashImage->gameObject()->SetActive(true);
  playing_ = true;
  if (splashCanvasGroup) {
    // The fade EndLoading starts is not kept in transitionTween, so running fades are stopped
    // through the component rather than through that handle.
    engine::Tweens::Kill(static_cast<engine::Component*>(splashCanvasGroup));
    transitionTween = engine::ui::UiTweens::Fade(*splashCanvasGroup, 1.0f, 1.0f).SetUpdate(true);
    // The wait watches its own copy of the handle, so it still follows this fade if
    // transitionTween is replaced meanwhile. It ends when the tween completes and also when it is
    // killed.
    engine::Tween t = transitionTween;
    auto done = [t] { return !t.IsActive(); };
    co_await engine::WaitUntil(done);
  }
}

engine::Routine LoadingPanel::IEEndTransition() {
  // A fade still running is ended first, so two tweens do not drive the same alpha in opposite
  // directions. A routine waiting for it then goes on.
  if (transitionTween.IsActive()) transitionTween.Kill(true);
  if (splashCanvasGroup) {
    transitionTween = engine::ui::UiTweens::Fade(*splashCanvasGroup, 0.0f, 1.0f).SetUpdate(true);
    engine::Tween t = transitionTween;
    auto done = [t] { return !t.IsActive(); };
    co_await engine::WaitUntil(done);
  }
  // Playing() stays true through the whole trip, from the start of the fade in to the end of the
  // fade out.
  playing_ = false;
  if (splashImage) splashImage->gameObject()->SetActive(false);
}

void LoadingPanel::EndTransition() { StartRoutine(IEEndTransition()); }

LoadingPanel* LoadingPanel::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::CreateUiObject("LoadingPanel", parent);
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  // Above the login panel's 900, so the cover hides that panel as well.
  canvas->SetSortingOrder(1000);
  root->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;

  engine::GameObject* cover = engine::ui::CreateUiObject("Splash", root);
  RectTransform* coverRect = RectTransform::Of(cover);
  coverRect->SetAnchors({0, 0}, {1, 1});
  coverRect->SetSizeDelta({0, 0});
  auto* group = cover->AddComponent<CanvasGroup>();
  auto* image = cover->AddComponent<Image>();
  image->SetSprite("bg/loading");

  engine::GameObject* logo = engine::ui::CreateUiObject("Logo", cover);
  RectTransform::Of(logo)->SetSizeDelta({640, 640});
  RectTransform::Of(logo)->SetAnchoredPosition({0, 250});
  logo->AddComponent<Image>()->SetSprite("ui/logo");

  engine::GameObject* barBack = engine::ui::CreateUiObject("LoadingBar", cover);
  RectTransform* barRect = RectTransform::Of(barBack);
  barRect->SetSizeDelta({700, 56});
  barRect->SetAnchoredPosition({0, -420});
  auto* back = barBack->AddComponent<Image>();
  back->SetColor(engine::Color::FromHex("#8B5A2B"));
  engine::GameObject* fillObj = engine::ui::CreateUiObject("Fill", barBack);
  RectTransform::Of(fillObj)->SetAnchors({0, 0}, {1, 1});
  // The anchors stretch the fill over the bar and the size is then reduced by 12 each way: 700 by
  // 56 becomes 688 by 44, which leaves the bar's colour visible as a frame.
  RectTransform::Of(fillObj)->SetSizeDelta({-12, -12});
  auto* fill = fillObj->AddComponent<Image>();
  fill->SetColor(engine::Color::FromHex("#E8A94F"));
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetFillAmount(0);

  engine::GameObject* textObj = engine::ui::CreateUiObject("TxtLoading", cover);
  RectTransform::Of(textObj)->SetSizeDelta({900, 90});
  RectTransform::Of(textObj)->SetAnchoredPosition({0, -520});
  auto* text = textObj->AddComponent<Text>();
  text->SetFontSize(44);
  text->SetColor(engine::Color::FromHex("#4A2C1A"));

  auto* panel = root->AddComponent<LoadingPanel>();
  panel->splashImage = image;
  panel->splashCanvasGroup = group;
  panel->loadingFill = fill;
  panel->loadingCanvas = root;
  panel->txtLoading = text;
  // Written directly instead of through VisualTextLoading, so the dots do not advance and the
  // first text is "Loading.".
  text->SetText(panel->prefix + panel->subfix);
  // Must follow the assignments above, because StartLoading skips whatever pointer is still null.
  panel->StartLoading();
  return panel;
}

// ---- SplashScene ------------------------------------------------------------

engine::Routine SplashScene::IESplash() {
  if (logoSpine) logoSpine->SetActive(true);
  co_await engine::WaitSeconds(1.0f);
  auto helper = [] { return SceneHelper::Instance() != nullptr; };
  co_await engine::WaitUntil(helper);
  SceneHelper* sh = SceneHelper::Instance();
  // The routine is started on the helper, not on this component: the helper is kept alive, while
  // this component belongs to the scene that is being left.
  sh->StartRoutine(sh->IEChangeSceneLoading());
}

// ---- LoginPanel -------------------------------------------------------------

void LoginPanel::ShowLoginPanel() {
  // Reset on each showing, so a value left from an earlier visit does not count.
  loginSuccess_ = false;
  gameObject()->SetActive(true);
  engine::Ref<LoginPanel> self(this);
  sub_ = engine::Events::Subscribe("ON_LOGIN_INFO_UPDATE", [self] {
    if (LoginPanel* p = self.Get()) p->InitUI();
  });
  InitUI();
}

void LoginPanel::Awake() {
  engine::Ref<LoginPanel> self(this);
  // Binds a button to a member function. The listener keeps a Ref to the panel and the member
  // pointer, and a button that was not set is skipped.
  auto wire = [self](engine::ui::Button* button, void (LoginPanel::*click)()) {
    if (!button) return;
    button->onClick.AddListener([self, click] {
      if (LoginPanel* p = self.Get()) (p->*click)();
    });
  };
  wire(btnLogin, &LoginPanel::OnClickLogin);
  wire(btnLogout, &LoginPanel::OnClickLogout);
  wire(btnPlay, &LoginPanel::OnClickPlay);
}

LoginPanel* LoginPanel::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::CreateUiObject("LoginPanel", parent);
  // Made inactive before the component is added, because Awake reads the button pointers and they
  // are filled in only at the end of this method.
  root->SetActive(false);
  root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(900);
  root->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  engine::GameObject* bg = engine::ui::CreateUiObject("Background", root);
  RectTransform::Of(bg)->SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(bg)->SetSizeDelta({0, 0});
  bg->AddComponent<Image>()->SetColor(engine::Color::FromHex("#FAEBD7"));
  engine::GameObject* account = engine::ui::CreateUiObject("TxtAccount", root);
  RectTransform::Of(account)->SetSizeDelta({900, 90});
  RectTransform::Of(account)->SetAnchoredPosition({0, 300});
  auto* accountText = account->AddComponent<Text>();
  accountText->SetFontSize(44);
  accountText->SetColor(engine::Color::FromHex("#4A2C1A"));
  auto button = [root](const char* name, const char* caption, float y, const char* colour) {
    engine::GameObject* b = engine::ui::CreateUiObject(name, root);
    RectTransform::Of(b)->SetSizeDelta({420, 140});
    RectTransform::Of(b)->SetAnchoredPosition({0, y});
    b->AddComponent<Image>()->SetColor(engine::Color::FromHex(colour));
    auto* btn = b->AddComponent<engine::ui::Button>();
    engine::GameObject* t = engine::ui::CreateUiObject("Text", b);
    RectTransform::Of(t)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(t)->SetSizeDelta({0, 0});
    auto* text = t->AddComponent<Text>();
    text->SetText(caption);
    text->SetFontSize(52);
    return btn;
  };
  // The buttons are 140 high and placed 180 apart, which leaves a gap of 40 between them.
  engine::ui::Button* login = button("BtnLogin", "Login", 60, "#2196F3");
  engine::ui::Button* logout = button("BtnLogout", "Logout", -120, "#9E9E9E");
  engine::ui::Button* play = button("BtnPlay", "Play", -300, "#4CAF50");
  // Set before the component wakes, as an authored panel would be.
  auto* panel = root->AddComponent<LoginPanel>();
  panel->txtAccount = accountText;
  panel->btnLogin = login;
  panel->btnLogout = logout;
  panel->btnPlay = play;
  return panel;
}

// Runs on showing and again on each login update event while the panel is subscribed.
void LoginPanel::InitUI() {
  if (txtAccount) txtAccount->SetText("");
}

void LoginPanel::HideLoginPanel() {
  gameObject()->SetActive(false);
  // A sub_ of 0 means not subscribed, so hiding twice does not unsubscribe twice.
  if (sub_) engine::Events::Unsubscribe("ON_LOGIN_INFO_UPDATE", sub_);
  sub_ = 0;
  // The flag records that the panel was dismissed; the Play button reaches it directly through
  // OnClickPlay, with no account involved.
  loginSuccess_ = true;
}

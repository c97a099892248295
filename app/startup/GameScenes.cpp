/*
 * Builds the app's scenes in code and registers the builders with the runtime. The splash scene
 * makes the objects for scene changes, loading and popups, and the loading scene makes the
 * managers that GameManager's start-up waits for; both groups sit under a DontDestroyOnLoad root
 * so that they outlive their scene. Home and the kitchens get a plain shell only where no scene is
 * registered under that name yet.
 */
#include "app/startup/GameScenes.h"

#include "app/services/ApplovinManager.h"
#include "app/startup/DataSystem.h"
#include "app/services/FirebaseManager.h"
#include "app/startup/GameManager.h"
#include "app/services/IAPManager.h"
#include "app/startup/SceneFlow.h"
#include "app/startup/UiBridge.h"
#include "app/backend/AccountManager.h"
#include "app/backend/HTTPManager.h"
#include "core/DontDestroyOnLoad.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/AudioManager.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

void BuildSplash(engine::Scene&) {
  GameObject* splash = GameObject::Create("Splash");
  splash->AddComponent<SplashScene>();

  // SceneHelper and the loading panel belong under this root because GameManager uses them through
  // Instance() across scene changes. IEInit's first wait is for the loading panel made here.
  GameObject* keep = GameObject::Create("SceneManagers");
  keep->AddComponent<DontDestroyOnLoad>();
  keep->AddComponent<SceneHelper>();
  GameObject::Create("EventSystem", keep)->AddComponent<engine::ui::EventSystem>();
  LoadingPanel::Build(keep);
  LoginPanel::Build(keep);
  BuildPopupManager(keep);
}

void BuildLoading(engine::Scene&) {
  GameObject* managers = GameObject::Create("GameManagers");
  managers->AddComponent<DontDestroyOnLoad>();
  // The order among these managers is not critical to start-up: IEInit waits until the ones it
  // needs exist.
  GameObject::Create("GameManager", managers)->AddComponent<GameManager>();
  // Its OnAwake forgets every configuration asset read or set so far, so content put in with
  // ConfigAsset::Set has to come after this scene is built.
  GameObject::Create("DataSystem", managers)->AddComponent<DataSystem>();
  GameObject::Create("AccountManager", managers)->AddComponent<AccountManager>();
  GameObject::Create("HTTPManager", managers)->AddComponent<HTTPManager>();
  GameObject::Create("IAPManager", managers)->AddComponent<IAPManager>();
  GameObject::Create("FirebaseManager", managers)->AddComponent<FirebaseManager>();
  GameObject::Create("AudioManager", managers)->AddComponent<AudioManager>();
  // Sound-effect players and flying reward icons are pooled.
  GameObject::Create("ObjectPooler", managers)->AddComponent<ObjectPooler>();
  auto* ads = GameObject::Create("ApplovinManager", managers)->AddComponent<ApplovinManager>();
  // The switches are set right after the component is added, in the same call, before the builder
  // returns.
  ads->activeAOA = false;
  ads->activeBaner = true;
  ads->activeInterstitial = true;
  ads->activeRewarded = true;
}

// A titled screen with a play button, until the real scene replaces it.
void BuildShell(const std::string& title, bool playButton) {
  GameObject* root = engine::ui::CreateUiObject(title + " Canvas");
  root->AddComponent<engine::ui::Canvas>();
  root->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  AttachShellScreen(root, playButton);
  GameObject* bg = engine::ui::CreateUiObject("Background", root);
  // Anchors at the parent's opposite corners with no extra size make the background fill the root
  // at any screen size.
  RectTransform::Of(bg)->SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(bg)->SetSizeDelta({0, 0});
  bg->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromHex("#FAEBD7"));
  GameObject* label = engine::ui::CreateUiObject("Title", root);
  RectTransform::Of(label)->SetSizeDelta({900, 120});
  RectTransform::Of(label)->SetAnchoredPosition({0, 300});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->SetText(title);
  text->SetFontSize(72);
  text->SetColor(engine::Color::FromHex("#4A2C1A"));
  if (playButton) {
    GameObject* b = engine::ui::CreateUiObject("BtnPlay", root);
    RectTransform::Of(b)->SetSizeDelta({420, 150});
    b->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromHex("#4CAF50"));
    b->AddComponent<engine::ui::Button>()->onClick.AddListener([] {
      // The manager is looked up at the click, not when the button is built, so the listener holds
      // no pointer that could go stale.
      if (GameManager* gm = GameManager::Instance()) gm->PlayGame();
    });
    GameObject* t = engine::ui::CreateUiObject("Text", b);
    // Stretched over the whole button, so the label follows the button's size.
    RectTransform::Of(t)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(t)->SetSizeDelta({0, 0});
    auto* bt = t->AddComponent<engine::ui::Text>();
    bt->SetText("Play");
    bt->SetFontSize(56);
  }
}

}  // namespace

// Scenes of other layers must be registered before this call to take the place of the shells. The
// first two are registered without a check.
void RegisterAppScenes(engine::Runtime& rt) {
  rt.RegisterScene(kFirstScene, BuildSplash);
  rt.RegisterScene(Constant::SCENE_LOADING, BuildLoading);
  if (!rt.HasScene(Constant::SCENE_MAIN_UI))
    rt.RegisterScene(Constant::SCENE_MAIN_UI, [](engine::Scene&) { BuildShell("Home", true); });
  // The kitchen shells have no play button; only the home shell needs one, to enter the kitchen.
  if (!rt.HasScene(Constant::SCENE_BURGER))
    rt.RegisterScene(Constant::SCENE_BURGER, [](engine::Scene&) { BuildShell("Burger kitchen", false); });
  if (!rt.HasScene(Constant::SCENE_PIZZA))
    rt.RegisterScene(Constant::SCENE_PIZZA, [](engine::Scene&) { BuildShell("Pizza kitchen", false); });
}

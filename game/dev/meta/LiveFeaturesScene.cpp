#include "game/dev/meta/LiveFeaturesScene.h"

#include "app/player/TimerSystem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/SafeArea.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "core/ui/UiTemplates.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/DailyLoginController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MetaPopups.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

enum class Show { DailyLogin, LuckyWheel };

class LiveDriver : public engine::Component {
 public:
  Show show = Show::DailyLogin;

 protected:
  void Start() override { StartRoutine(IEShow(show)); }

 private:
  engine::Routine IEShow(Show what) {
    UIManager* ui = UIManager::Instance();
    if (!ui) co_return;
    ui->SetInitialized(true);
    co_await engine::WaitRealSeconds(0.1f);
    if (what == Show::DailyLogin) {
      // Days 1 and 2 claimed, day 3 open.
      auto& login = IController<DailyLoginController>::Instance();
      login.cachedData.validRewardId = 3;
      login.cachedData.rewardedId = 2;
      IController<TimerSystem>::Instance().nextDay = DateTime::UtcNow() + TimeSpan(9, 41, 27);
      Popups::ShowPopupDailyLogin();
    } else {
      Popups::ShowPopupLuckyWheel(true);
    }
  }
};

void BuildScene(Show what) {
  engine::Runtime& rt = engine::Runtime::Current();
  UiTemplates::Register(rt);
  GameObject* managers = GameObject::Create("Managers");
  managers->AddComponent<ObjectPooler>();
  GameObject::Create("EventSystem", managers)->AddComponent<EventSystem>();
  if (!UIManager::Instance()) UIManager::Build(managers);

  GameObject* canvasGo = CreateUiObject("Live Features Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  Image* bg = UiStyle::MakeStretched("Background", canvasGo)->gameObject()->AddComponent<Image>();
  bg->SetColor(UiStyle::Cream());
  canvasGo->AddComponent<SafeArea>();
  canvasGo->AddComponent<LiveDriver>()->show = what;
}

}  // namespace

void RegisterLiveFeaturesScenes(engine::Runtime& rt) {
  rt.RegisterScene(kLiveDailyLoginScene, [](engine::Scene&) { BuildScene(Show::DailyLogin); });
  rt.RegisterScene(kLiveLuckyWheelScene, [](engine::Scene&) { BuildScene(Show::LuckyWheel); });
}

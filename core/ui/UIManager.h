#pragma once
// The popup manager: opens popups by template name ("01 Prefabs/UI/<name>",
// templates registered with the runtime), creates each once per scene under
// the safe area and keeps the clone, keeps the open popups in opening order
// (the last is on top), pauses the kitchen while a pausing popup is open and
// resumes it when the last one closes, queues actions until the screen is
// ready, shows the fading text, launches flying reward icons, and prepares
// itself after every change to the home or a kitchen scene.
//
// The manager knows no popup of the layers above: each layer opens its popups
// by template name through Open<I> (the popup's class implements I, the
// layer's own show contract) and keeps its typed show operations beside its
// popups. A name without a template, or whose popup lacks the interface asked
// for, logs once and opens nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/ui/PopupContracts.h"
#include "core/ui/ResourceVisual.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine::ui {
class RectTransform;
}
class UiDialog;
class PopupTooltip;
class PopupTooltipResource;
class PopupTooltipPackage;

// A registered screen: reads as none once its component is destroyed.
template <typename I>
class ScreenRef {
 public:
  ScreenRef() = default;
  ScreenRef(std::nullptr_t) {}
  template <typename T>
  ScreenRef(T* screen) : ref_(static_cast<engine::Component*>(screen)), iface_(screen) {}
  I* Get() const { return ref_.Get() ? iface_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<engine::Component> ref_;
  I* iface_ = nullptr;
};

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kUiFolder = "01 Prefabs/UI/";
  static constexpr const char* EVENT_TIMER_TICK = "EVENT_TIMER_TICK";
  static constexpr float kHomeInitDelay = 1.0f;
  static constexpr float kIconInterval = 0.1f;
  static constexpr float kIconBurstTime = 0.5f;

  engine::Ref<UiDialog> uIDialog;
  // The canvas root popups are created under: set here, or else the safe area
  // that started last (SafeArea::Current).
  engine::Ref<engine::ui::RectTransform> uISafeZone;
  engine::ui::RectTransform* SafeZone() const;
  std::vector<engine::Ref<UIBase>> lstOpenningUI;
  std::map<std::string, engine::Ref<UIBase>> dicUsedUI;
  ScreenRef<IHomeScreen> uIHome;
  ScreenRef<IGameplayScreen> uIGameplay;
  std::vector<std::string> lstWaitFlying;
  std::vector<std::function<void()>> lstPendingUI;

  bool Initialized() const { return initialized_; }
  void SetInitialized(bool value) { initialized_ = value; }

  // The template path of a popup name.
  static std::string TemplatePath(const std::string& name);

  // ---- popups
  virtual UIBase* GetUI(const std::string& name);
  // Builds a fresh copy of the template under `parent`; nullptr when none.
  virtual UIBase* GetUIByPath(const std::string& name, engine::GameObject* parent);
  // The popup of the template "01 Prefabs/UI/<name>" (exact name, created
  // inactive on first use like GetUI) as the interface I its class
  // implements, for the caller to run I's show operation; nullptr, logged
  // once, when there is no such template or its popup does not implement I.
  template <typename I>
  I* Open(const std::string& name);
  // Opens the popup and runs its show operation without data.
  UIBase* ShowUI(const std::string& name);
  // Hides the popup of that template, only when it is active.
  void HideUI(const std::string& name);
  void Close(UIBase* uI);
  void CloseAllPopup();
  void CloseAllOldPopup();
  virtual void Back();
  // Called by UIBase.Show: appends the popup unless it is already open.
  void AddOpen(UIBase* uI);
  bool IsOpen(const UIBase* uI) const;
  // The open popups that are still alive, bottom first.
  std::vector<UIBase*> OpenPopups() const;

  void PendingAction(std::function<void()> action);
  void ShowDialog(const std::string& txt);

  // ---- flying icons
  void ShowCommonObjectFly(ECommonResource resouceType, int count, engine::GameObject* startTransform);
  void ShowObjectFly(const std::string& icon, int count, engine::GameObject* startTransform,
                     engine::GameObject* parent, float scale = 1.0f);
  // The icons a common-resource request launches.
  static int CommonFlyCount(ECommonResource type, int count);

  // Builds the manager with its fading text box under `parent`.
  static UIManager* Build(engine::GameObject* parent);

  // ---- scene set-up
  engine::Routine IEHomeInit();
  engine::Routine IEGamgeInit();

  // ---- the core framework's own popups, and the store screen the resource
  // bars open ("Popup Shop Iap"; the caller picks its page)
  PopupTooltip* ShowPopupTooltip(engine::Vector3 pos, const std::string& tile, const std::string& desc);
  PopupTooltipResource* ShowPopupTooltipResource(engine::Vector3 pos, std::shared_ptr<const IResourceVisual> resource);
  PopupTooltipPackage* ShopPopupTooltipPackage(engine::Vector3 pos, const ResourceVisualList& pack);
  template <typename Pack>
  PopupTooltipPackage* ShopPopupTooltipPackage(engine::Vector3 pos, const Pack& pack) {
    return ShopPopupTooltipPackage(pos, VisualsOf(pack));
  }
  IPopupShopIap* ShowPopupShopIAP();

 protected:
  void Start() override;
  // The per-frame step; it has no effect.
  void Update() override {}

 private:
  void OnTick();
  void LogOnce(const std::string& text);
  bool FlyBatchRunning(const std::string& key);
  engine::Routine IEScreenReset();
  engine::Routine IEShowObjectFly(std::string icon, int count, engine::Vector3 start, engine::Ref<engine::GameObject> parent,
                                  bool hasParent, float scale);

  bool initialized_ = false;
  engine::EventSubscription tick_;
  std::map<std::string, engine::RoutineHandle> flyBatches_;
  std::vector<std::string> logged_;
};

template <typename I>
I* UIManager::Open(const std::string& name) {
  UIBase* ui = GetUI(name);
  if (!ui) return nullptr;
  I* as = dynamic_cast<I*>(ui);
  if (!as) LogOnce("UIManager: popup '" + name + "' does not implement the show operation asked for");
  return as;
}

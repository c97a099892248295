/*
 * Creates popups by name, tracks which are open and launches flying reward icons. GetUI builds a
 * popup from its template once and keeps it by name; the popup's own Show and Hide then call
 * AddOpen and Close, so the open list follows the popups rather than driving them. That list
 * decides what Back closes and when the kitchen resumes. The scene set-up routines clear both
 * collections, wait for the safe area and the screen, and then let queued actions run.
 */
#include "core/ui/UIManager.h"

#include <algorithm>

#include "core/pooling/ObjectPooler.h"
#include "core/screen/SafeArea.h"
#include "core/ui/DataSprites.h"
#include "core/ui/UIFlyingObject.h"
#include "core/ui/UiDialog.h"
#include "core/ui/UiHooks.h"
#include "core/ui/tooltip/PopupTooltip.h"
#include "core/ui/tooltip/PopupTooltipPackage.h"
#include "core/ui/tooltip/PopupTooltipResource.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr const char* kTooltip = "Popup Tooltip";
constexpr const char* kTooltipResource = "Popup Tooltip Resource";
constexpr const char* kTooltipPackage = "Popup Tooltip Package";
constexpr const char* kShopIap = "Popup Shop Iap";
}  // namespace

std::string UIManager::TemplatePath(const std::string& name) {
  std::string path = kUiFolder;
  path += name;
  return path;
}

UIManager* UIManager::Build(engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create("UIManager", parent);
  auto* manager = go->AddComponent<UIManager>();
  manager->uIDialog = engine::Ref<UiDialog>(UiDialog::Build(go));
  return manager;
}

void UIManager::Start() {
  tick_ = engine::Events::Listen(EVENT_TIMER_TICK, [this] { OnTick(); });
}

void UIManager::LogOnce(const std::string& text) {
  // The text itself is the key, so messages that differ in a popup name are each logged once.
  if (std::find(logged_.begin(), logged_.end(), text) != logged_.end()) return;
  logged_.push_back(text);
  engine::Log::Warning(text);
}

// ---- popups -----------------------------------------------------------------

engine::ui::RectTransform* UIManager::SafeZone() const {
  // An assigned zone takes precedence over the current safe area; null means that neither exists
  // yet.
  if (engine::ui::RectTransform* zone = uISafeZone.Get()) return zone;
  SafeArea* area = SafeArea::Current();
  return area ? engine::ui::RectTransform::Of(area->gameObject()) : nullptr;
}

// Returns the kept instance or builds a new one, which comes back inactive: the caller still has
// to call Show. Returns null when there is no safe area or the template fails.
UIBase* UIManager::GetUI(const std::string& name) {
  auto it = dicUsedUI.find(name);
  if (it != dicUsedUI.end()) {
    if (UIBase* ui = it->second.Get()) return ui;
    // The reference no longer leads to a popup, so the entry is dropped and the popup is built
    // again below.
    dicUsedUI.erase(it);
  }
  engine::ui::RectTransform* zone = SafeZone();
  if (!zone) {
    LogOnce("UIManager: no safe area to open '" + name + "' under yet");
    return nullptr;
  }
  UIBase* ui = GetUIByPath(name, zone->gameObject());
  if (!ui) return nullptr;
  engine::GameObject* go = ui->gameObject();
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalScale({1, 1, 1});
  go->SetActive(false);
  dicUsedUI[name] = engine::Ref<UIBase>(ui);
  return ui;
}

UIBase* UIManager::GetUIByPath(const std::string& name, engine::GameObject* parent) {
  engine::Runtime& rt = engine::Runtime::Current();
  const std::string path = TemplatePath(name);
  if (!rt.HasTemplate(path)) {
    LogOnce("UIManager: no popup template '" + path + "'");
    return nullptr;
  }
  engine::GameObject* go = rt.Instantiate(path, parent);
  if (!go) {
    LogOnce("UIManager: popup template '" + path + "' built nothing");
    return nullptr;
  }
  UIBase* ui = go->GetComponent<UIBase>();
  if (!ui) {
    LogOnce("UIManager: popup template '" + path + "' has no UIBase on its root");
    // Without a UIBase the object could not be shown or hidden by the manager, so it is not left
    // under the safe zone.
    engine::DestroyImmediate(go);
    return nullptr;
  }
  return ui;
}

void UIManager::AddOpen(UIBase* uI) {
  // A popup shown again while open keeps its place, so the list stays in order of first opening
  // and holds no duplicates.
  if (!uI || IsOpen(uI)) return;
  lstOpenningUI.emplace_back(uI);
}

bool UIManager::IsOpen(const UIBase* uI) const {
  return std::any_of(lstOpenningUI.begin(), lstOpenningUI.end(), [uI](const engine::Ref<UIBase>& r) { return r.Get() == uI; });
}

std::vector<UIBase*> UIManager::OpenPopups() const {
  std::vector<UIBase*> out;
  for (const auto& r : lstOpenningUI)
    if (UIBase* ui = r.Get()) out.push_back(ui);
  return out;
}

void UIManager::Close(UIBase* uI) {
  // Also drops references whose popup is gone, so they cannot count in the pause check below.
  std::erase_if(lstOpenningUI, [uI](const engine::Ref<UIBase>& r) { return !r.Get() || r.Get() == uI; });
  IKitchenPause& kitchen = UiHooks::Kitchen();
  if (!kitchen.Exists()) return;
  bool pausing = std::any_of(lstOpenningUI.begin(), lstOpenningUI.end(), [](const engine::Ref<UIBase>& r) {
    UIBase* ui = r.Get();
    return ui && !ui->activeOnNormalTimeScale;
  });
  // The kitchen resumes only when the last pausing popup has left. With two of them open, closing
  // one keeps it paused; popups with activeOnNormalTimeScale do not count.
  if (!pausing && kitchen.IsPaused()) kitchen.ResumeLastState();
}

void UIManager::CloseAllPopup() {
  // Works on a copy, because Hide calls Close, which erases from lstOpenningUI during the loop.
  std::vector<UIBase*> open = OpenPopups();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    UIBase* ui = *it;
    if (ui->allowBackKey && ui->gameObject()->activeInHierarchy()) ui->Hide();
  }
}

void UIManager::CloseAllOldPopup() {
  std::vector<UIBase*> open = OpenPopups();
  if (open.size() < 2) return;
  // Starts just below the newest popup and counts down to 0: with four open it visits 2, 1 and 0.
  // The test comes before the decrement, so the unsigned index is not used after wrapping.
  for (size_t i = open.size() - 1; i-- > 0;) {
    UIBase* ui = open[i];
    if (ui->allowBackKey && ui->gameObject()->activeInHierarchy()) ui->Hide();
  }
}

void UIManager::Back() {
  std::vector<UIBase*> open = OpenPopups();
  if (open.empty()) return;
  UIBase* top = open.back();
  // Only the newest popup is considered. If it does not allow Back, nothing closes, even when one
  // beneath it would.
  if (top->allowBackKey && top->gameObject()->activeInHierarchy()) top->Hide();
}

// ---- pending actions and the fading text -------------------------------------

void UIManager::PendingAction(std::function<void()> action) {
  // After set-up the action runs at once, within this call; before that it waits in the queue for
  // OnTick.
  if (initialized_) {
    if (action) action();
    return;
  }
  lstPendingUI.push_back(std::move(action));
}

void UIManager::OnTick() {
  if (!initialized_ || lstPendingUI.empty()) return;
  std::vector<std::function<void()>> queued;
  // The queue is emptied before the actions run, so changes they cause to lstPendingUI do not
  // disturb this loop and none runs twice.
  queued.swap(lstPendingUI);
  for (auto& action : queued)
    if (action) action();
}

void UIManager::ShowDialog(const std::string& txt) {
  if (UiDialog* dialog = uIDialog.Get()) dialog->ShowDialog(txt);
}

// ---- scene set-up -----------------------------------------------------------

engine::Routine UIManager::IEScreenReset() {
  // The manager forgets the old scene's popups without calling Hide, so their closing steps do not
  // run from here.
  lstOpenningUI.clear();
  dicUsedUI.clear();
  if (UiDialog* dialog = uIDialog.Get()) dialog->gameObject()->SetActive(false);
  // Checked again each frame, since GetUI cannot place a popup until a safe area exists.
  auto zonePresent = [this] { return SafeZone() != nullptr; };
  while (!zonePresent()) co_await engine::NextFrame();
}

engine::Routine UIManager::IEHomeInit() {
  co_await IEScreenReset();
  auto homePresent = [this] { return static_cast<bool>(uIHome); };
  while (!homePresent()) co_await engine::NextFrame();
  co_await engine::WaitRealSeconds(kHomeInitDelay);
  // InitHome comes before the flag, so queued actions find the home screen already set up. The
  // reference is read again because the screen may have gone during the delay.
  if (IHomeScreen* home = uIHome.Get()) home->InitHome();
  initialized_ = true;
}

// Same sequence as IEHomeInit, but it waits for the gameplay screen and then one more frame
// instead of the fixed delay.
engine::Routine UIManager::IEGamgeInit() {
  co_await IEScreenReset();
  auto gameplayPresent = [this] { return static_cast<bool>(uIGameplay); };
  while (!gameplayPresent()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  initialized_ = true;
}

// ---- flying icons -----------------------------------------------------------

int UIManager::CommonFlyCount(ECommonResource type, int count) {
  // Scales the amount down to between 1 and 5 icons: 35 coins give 3, 200 coins give 20 and are
  // cut to 5, and 4 gems give 0 and are raised to 1. Other resources use the count itself.
  int n = count;
  if (type == ECommonResource::Coin) n = count / 10;
  else if (type == ECommonResource::Gem) n = count / 5;
  return std::max(1, std::min(5, n));
}

void UIManager::ShowCommonObjectFly(ECommonResource resouceType, int count, engine::GameObject* startTransform) {
  engine::GameObject* target = nullptr;
  IHomeScreen* home = uIHome.Get();
  IGameplayScreen* gameplay = uIGameplay.Get();
  switch (resouceType) {
    case ECommonResource::Coin:
      // The gameplay bar wins when both screens are present. Gems have a target only on the home
      // screen and fame only in gameplay; with no target the icons still fly, without a parent.
      target = gameplay ? gameplay->CoinBarTarget() : home ? home->CoinBarTarget() : nullptr;
      break;
    case ECommonResource::Gem:
      target = home ? home->GemBarTarget() : nullptr;
      break;
    case ECommonResource::Fame:
      target = gameplay ? gameplay->FameBarTarget() : nullptr;
      break;
  }
  std::string icon = UiData::Sprites().CommonSprite(EUIResourceResolution::x100, resouceType);
  ShowObjectFly(icon, CommonFlyCount(resouceType, count), startTransform, target, 1.0f);
}

// Tells whether a batch with this icon is still launching, and clears the leftovers of one that is
// not, so that a new batch can take the key.
bool UIManager::FlyBatchRunning(const std::string& key) {
  auto it = flyBatches_.find(key);
  bool running = it != flyBatches_.end() && it->second.IsRunning();
  if (!running) {
    // A batch cut short (the manager's object deactivated) gives its key back.
    if (it != flyBatches_.end()) flyBatches_.erase(it);
    std::erase(lstWaitFlying, key);
  }
  return running;
}

void UIManager::ShowObjectFly(const std::string& icon, int count, engine::GameObject* startTransform,
                              engine::GameObject* parent, float scale) {
  if (count <= 0) return;
  engine::Vector3 start{0, 0, 0};
  if (startTransform) {
    engine::Vector3 p = startTransform->transform().position();
    // Depth is dropped so that icons start at z = 0 whatever the source's depth.
    start = {p.x, p.y, 0};
  }
  // A request is dropped, not queued, while the loading screen plays, with no home or gameplay
  // screen, while the same icon is still launching, or when the manager is inactive and could not
  // run the routine. Different icons can launch side by side.
  if (UiHooks::Loading().Playing()) return;
  if (!uIHome && !uIGameplay) return;
  if (FlyBatchRunning(icon)) return;
  if (!gameObject()->activeInHierarchy()) return;
  lstWaitFlying.push_back(icon);
  flyBatches_[icon] =
      StartRoutine(IEShowObjectFly(icon, count, start, engine::Ref<engine::GameObject>(parent), parent != nullptr, scale));
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// to the caller's strings could dangle after the first wait. The parent is held as a Ref and
// looked up again for each icon, since it can disappear between launches.
engine::Routine UIManager::IEShowObjectFly(std::string icon, int count, engine::Vector3 start,
                                           engine::Ref<engine::GameObject> parent, bool hasParent, float scale) {
  const std::string path = UiData::GamePrefabs().uIFlyingObject;
  for (int i = 0; i < count; ++i) {
    // The wait precedes each icon, the first included, so a batch of five takes five intervals to
    // launch.
    co_await engine::WaitSeconds(kIconInterval);
    engine::GameObject* under = hasParent ? parent.Get() : nullptr;
    UIFlyingObject* fly = path.empty() ? nullptr : ObjectPooler::Spawn(Prefab<UIFlyingObject>(path), under);
    if (!fly) {
      LogOnce("UIManager: no flying icon template to launch");
      continue;
    }
    // The world position is set after spawning under the parent and before StartAnim, so the icon
    // starts at the source and its flight is computed from there.
    fly->transform().SetPosition(start);
    fly->StartAnim(icon, kIconBurstTime, scale);
  }
  // Frees the key once all icons are launched, not landed, so the same icon can be requested again
  // while the last ones are still flying.
  std::erase(lstWaitFlying, icon);
  flyBatches_.erase(icon);
}

// ---- opening by name --------------------------------------------------------

UIBase* UIManager::ShowUI(const std::string& name) {
  UIBase* ui = GetUI(name);
  if (ui) ui->Show();
  return ui;
}

void UIManager::HideUI(const std::string& name) {
  UIBase* ui = GetUI(name);
  // A popup that GetUI has only just built is inactive, so this check skips it.
  if (ui && ui->gameObject()->activeInHierarchy()) ui->Hide();
}

// ---- the core framework's own popups ------------------------------------------

PopupTooltip* UIManager::ShowPopupTooltip(engine::Vector3 pos, const std::string& tile, const std::string& desc) {
  auto* p = Open<PopupTooltip>(kTooltip);
  if (p) p->Show(pos, tile, desc);
  return p;
}
PopupTooltipResource* UIManager::ShowPopupTooltipResource(engine::Vector3 pos,
                                                          std::shared_ptr<const IResourceVisual> resource) {
  auto* p = Open<PopupTooltipResource>(kTooltipResource);
  if (p && resource) p->Show(pos, *resource);
  return p;
}
PopupTooltipPackage* UIManager::ShopPopupTooltipPackage(engine::Vector3 pos, const ResourceVisualList& pack) {
  auto* p = Open<PopupTooltipPackage>(kTooltipPackage);
  if (p) p->Show(pos, pack);
  return p;
}
IPopupShopIap* UIManager::ShowPopupShopIAP() {
  UIBase* ui = GetUI(kShopIap);
  if (!ui) return nullptr;
  ui->Show();
  // The popup is shown before this check, so one without the coin and gem pages stays open while
  // the caller gets null.
  auto* p = dynamic_cast<IPopupShopIap*>(ui);
  if (!p) LogOnce(std::string("UIManager: popup '") + kShopIap + "' has no coin and gem pages");
  return p;
}

#pragma once
// What the kitchen loop and the touch code call in other pieces, behind small
// interfaces kept in the current runtime's services (engine/Services.h).
//
// GameplayServices: pieces of this layer and the layers below. Each accessor
// finds the piece itself (the counter, the scroller, the display and the
// tutorial controller that started last and are alive; the core's managers),
// and when there is none it shows nothing and calls every completion action
// at once, so a missing piece never holds the loop. The one registered in
// production is the game link (RegisterGameManagerLink, from the gameplay
// layer's entry). Tests register a fake with the Set... calls.
//  - IGameplayUi: the popup manager and the gameplay display (speech box,
//    order profit and day summary popups, flying icons, the no-internet
//    warning, the booster status items).
//  - IOrderCounter: the customer counter (customer, emoji, cash register).
//  - IKitchenScroller: the kitchen view sliding in and out.
//  - IGameLink: the game manager (game mode, interstitials through its
//    capping, attribution events to the outside attribution service).
//  - ITutorialFocus: the tutorial controller's focus on a touch object.
//  - ISceneServices: the core scene services the start-up waits for, and sound
//    effects (the core's managers).
//
// GameplayHooks: the upward hook, what the running kitchen mode (a higher
// layer) registers through its kitchen manager
// (GameplayManager::RegisterKitchenServices), taken back when the manager
// goes with its scene; a silent default otherwise.
//  - IKitchenServices: what the running kitchen mode provides (its boosters,
//    known here by number, and their offer popup; the tutorial's action hook).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/wallet/GameResource.h"
#include "app/GameTypes.h"
#include "core/CoreEnums.h"
#include "gameplay/GameplayEnums.h"
#include "core/sound/DataSoundEffect.h"
#include "engine/Math.h"
#include "gameplay/OrderModel.h"

namespace engine {
class GameObject;
}
namespace Quelt {
class TouchObject;
}

// How the tutorial asks the player to act on a focused object.
enum class ETutFocusAction : int { None = 0, Tap = 1, LongTap = 2, Hold = 3 };

class IGameplayUi {
 public:
  virtual ~IGameplayUi() = default;
  // The speech box with these lines; onClose runs once when it closes.
  virtual void ShowBoxChat(const Convensation& convensation, std::function<void()> onClose) = 0;
  // "Popup Order Profit"; onClose runs once after it has hidden.
  virtual void ShowPopupProfit(std::shared_ptr<OrderCompletionData> data, std::function<void()> onClose) = 0;
  // "Popup End Day Summary" with the day's totals.
  virtual void ShowPopupEndDaySummary(std::shared_ptr<OrderCompletionData> dayData) = 0;
  // Flying icons of a common resource from a world point to its display bar.
  virtual void ShowCommonObjectFly(ECommonResource type, int amount, engine::Vector2 fromWorld) = 0;
  // Flying copies of a sprite into the display's patience bar.
  virtual void ShowObjectFlyToEmojiBar(const std::string& sprite, int count, float scale) = 0;
  // The one-button warning (the OK button yellow); texts already translated.
  virtual void ShowPopupWarning(std::function<void()> actionClose, const std::string& txtDesc,
                                const std::string& txtTitle, const std::string& txtBtnOk) = 0;
  // Shows the status item of the kitchen's booster (by number) on the display.
  virtual void ShowBoosterStatus(int booster) = 0;
};

class IOrderCounter {
 public:
  virtual ~IOrderCounter() = default;
  // Chooses (for a Random order) and dresses the customer; returns the one chosen.
  virtual ECustomer NewCustomer(const CookingOrder& order) = 0;
  // The walk-in; onDone runs when it ends.
  virtual void ActiveCustomer(std::function<void()> onDone) = 0;
  // The walk-out; onDone runs when it ends.
  virtual void DeactiveCustomer(std::function<void()> onDone) = 0;
  virtual void PlayOrderAnim() = 0;
  // The reaction to a served order (perfect: happy; Great: talking; Good: sad; Bad: angry).
  virtual void PlayAnimReceive(EFeedback feedback, bool perfect) = 0;
  // The emotion's emoji at the counter's emoji position for timeShow seconds.
  virtual void ShowEmoji(EEmotion emotion, float timeShow) = 0;
  virtual engine::Vector2 EmojiPosition() const = 0;
  // The cash register shows a coin change.
  virtual void AddMoney(int money) = 0;
};

class IKitchenScroller {
 public:
  virtual ~IKitchenScroller() = default;
  // Slides the kitchen in (the state became Cooking).
  virtual void StartScene() = 0;
  // Slides it out, back to the counter (Ordering, Delivering).
  virtual void EndScene() = 0;
};

class IGameLink {
 public:
  virtual ~IGameLink() = default;
  // Asks for an interstitial at a placement named after its EAdsInterPlacement member.
  virtual void ShowInterAds(const std::string& placement, std::function<void()> actionClose) = 0;
  virtual EGameMode GameMode() const = 0;
  // An attribution (AppsFlyer) event with text values.
  virtual void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

// The running kitchen's boosters are its own enumeration; the loop and the
// display know them by number.
class IKitchenServices {
 public:
  virtual ~IKitchenServices() = default;
  // The booster's activation runs now.
  virtual bool IsBoosterActive(int booster) const = 0;
  // The booster is switched on (its status item shown).
  virtual bool IsBoosterOn(int booster) const = 0;
  virtual void SetBoosterOn(int booster) = 0;
  // The sprite of the booster's effect.
  virtual std::string GetBoosterEffectIcon(int booster) const = 0;
  // The kitchen's rewarded offer of the booster.
  virtual void ShowPopupAdsBooster(int booster) = 0;
  // The boosters with a part in the shared loop, if the kitchen has them: the
  // one that calms customers (its effect flies into the patience bar when the
  // order timer starts) and the one that raises tips (its status item shows
  // while the counter is in front).
  virtual std::optional<int> CalmBooster() const { return std::nullopt; }
  virtual std::optional<int> TipsBooster() const { return std::nullopt; }
  // Tells the kitchen's tutorial that the player acted on this object.
  virtual void OnTutorialAction(engine::GameObject* actionTarget) = 0;
};

class ITutorialFocus {
 public:
  virtual ~ITutorialFocus() = default;
  // Ends the current touch and makes the object the tutorial's focus.
  virtual void SetFocusObject(Quelt::TouchObject* touchObject, ETutFocusAction action) = 0;
};

class ISceneServices {
 public:
  virtual ~ISceneServices() = default;
  virtual bool ResolutionManagerExists() const = 0;
  virtual bool ObjectPoolerExists() const = 0;
  virtual void PlaySfx(ESfx sfx) = 0;
};

class GameplayServices {
 public:
  // A registered fake, else the gameplay display that started last.
  static IGameplayUi& Ui();
  static void SetUi(std::shared_ptr<IGameplayUi> fake);
  // A registered fake, else the counter that started last.
  static IOrderCounter& Counter();
  static void SetCounter(std::shared_ptr<IOrderCounter> fake);
  // A registered fake, else the kitchen scroller that started last.
  static IKitchenScroller& Scroller();
  static void SetScroller(std::shared_ptr<IKitchenScroller> fake);
  // The link the gameplay layer registers (RegisterGameManagerLink) or a
  // test's fake; without either, a stand-in that reads GameManager's mode,
  // closes interstitials at once and sends no attribution.
  static IGameLink& Game();
  static void SetGame(std::shared_ptr<IGameLink> fake);
  // A registered fake, else the tutorial controller that started last.
  static ITutorialFocus& Tutorial();
  static void SetTutorial(std::shared_ptr<ITutorialFocus> fake);
  // A registered fake, else ResolutionManager, ObjectPooler and AudioManager.
  static ISceneServices& Scene();
  static void SetScene(std::shared_ptr<ISceneServices> fake);
};

class GameplayHooks {
 public:
  static IKitchenServices& Kitchen();
  static void SetKitchen(std::shared_ptr<IKitchenServices> hook);
  // Takes `hook` back if it is still the one registered.
  static void RemoveKitchen(const IKitchenServices* hook);
};

// Registers the game manager as the kitchen loop's IGameLink (called by
// RegisterGameplayLayer): interstitials through GameManager::ShowInterAds
// (capping, developer mode), the game mode, and attribution events to the
// outside attribution service.
void RegisterGameManagerLink();

// Registers the kitchen loop with the layers below that ask for it: the core's
// kitchen-loop state (shadows, screen fit) and the scene flow's kitchen start-up.
void RegisterKitchenLoopHooks();
// The two halves: the loop's state for the core framework, and the kitchen
// start-up that the scene flow waits for (only once a kitchen scene holds a
// kitchen loop; a shell scene without one would keep the cover up forever).
void RegisterKitchenLoopState();
void RegisterKitchenStartup();

#pragma once
// What the popup manager and the core's widgets know of the screens and
// popups the higher layers build: the home screen and the kitchen's display
// (flying-icon targets, the home set-up), and the store screen the resource
// bars open. Every other popup's show contract lives in the lowest layer that
// opens it, beside its show operation, and names only that layer's types and
// those below.
#include <functional>

namespace engine {
class GameObject;
}

using UiAction = std::function<void()>;

// "Popup Shop Iap": its coin and gem pages.
class IPopupShopIap {
 public:
  virtual ~IPopupShopIap() = default;
  virtual void ShowShopCoin() = 0;
  virtual void ShowShopGem() = 0;
};

// The home screen and the kitchen's heads-up display as the popup manager
// sees them: the bars flying icons go to, and the home screen's per-visit set-up.
class IHomeScreen {
 public:
  virtual ~IHomeScreen() = default;
  virtual engine::GameObject* CoinBarTarget() const = 0;
  virtual engine::GameObject* GemBarTarget() const = 0;
  virtual void InitHome() = 0;
  // Shows the home screen's developer object (developer mode).
  virtual void ShowHackObject() {}
};

class IGameplayScreen {
 public:
  virtual ~IGameplayScreen() = default;
  virtual engine::GameObject* CoinBarTarget() const = 0;
  virtual engine::GameObject* FameBarTarget() const = 0;
};

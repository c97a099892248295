#pragma once
// Enumerations that the core framework's own operations take: the common
// resources, rarities and icon sizes the widgets and flying icons show, the
// settings, button groups and button skins of the common buttons, the
// languages the translation can switch to, and the shop's discount steps.
// The layers above use them from here; every other enumeration lives in the
// layer that owns it.

// The common resources of the wallet.
enum class ECommonResource : int {
  Coin = 0,
  Gem = 1,
  Fame = 2,
};

enum class ERarity : int {
  Common = 0,
  Great = 1,
  Rare = 2,
  Epic = 3,
  Legend = 4,
  Mythical = 5,
};

// Icon size sets.
enum class EUIResourceResolution : int {
  x100 = 0,
  x200 = 1,
};

// The player's on/off settings.
enum class EGameSetting : int {
  Music = 0,
  Sound = 1,
  Vibration = 2,
};

// The button groups that the game manager switches on and off.
enum class EButtonType : int {
  Common = 0,
  ResourceConsume = 1,
  ActionConsume = 2,
};

// Button skins.
enum class EButtonColor : int {
  Green = 0,
  Yellow = 1,
  Blue = 2,
  Gray = 3,
};

// The languages the player can choose.
enum class ELanguage : int {
  English = 0,
  Vietnamese = 1,
  Indonesian = 2,
  Malay = 3,
  Thai = 4,
  Russian = 5,
  Hindi = 6,
  German = 7,
  French = 8,
  Spanish = 9,
  Italian = 10,
  Turkish = 11,
  Korean = 12,
  Japanese = 13,
  Chinese = 14,
};

// A shop discount step.
enum class EDiscount : int {
  E0 = 0,
  E10 = 1,
  E20 = 2,
  E30 = 3,
  E50 = 4,
  E75 = 5,
};

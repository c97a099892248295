#pragma once
// Enumerations shared across layers: owned by the kitchens, the wallet, the
// ads and the settings, but mapped by the core utilities, so they live here
// once and the higher layers include this header.

// A customer's mood after an order.
enum class EEmotion : int {
  Happy = 0,
  Average = 1,
  Angry = 2,
  Disapoint = 3,
  NoMoney = 4,
};

// The kind of line a customer says about a served order.
enum class EFeedback : int {
  Great = 0,
  Good = 1,
  Bad = 2,
};

// The burger kitchen's boosters.
enum class EBooster : int {
  FastCooking = 0,
  ChillCustomer = 1,
  ExtraTips = 2,
};

// Where a wallet change comes from (reported to analytics by name).
enum class EResourceFrom : int {
  Hack = 0,
  GameDrop = 1,
  LuckySpin = 2,
  AdsReward = 3,
  DailyLogin = 4,
  IAP = 5,
  SpendIngame = 6,
  DailyShop = 7,
  DailyQuest = 8,
  Achievement = 9,
  InviteFriend = 10,
  PartnerReferal = 11,
  Leaderboard = 12,
  UnlockDecoration = 13,
  BuyBooster = 14,
  UnlockUpgrade = 15,
  UnlockIngredient = 16,
  FreeGem = 17,
  FreeCoin = 18,
  CompleteOrder = 19,
  ExtraOrderProfit = 20,
  ExtraDayProfit = 21,
  BuyBoosterCooking = 22,
  BuyBoosterCustomer = 23,
  BuyBoosterTips = 24,
};

// Where a rewarded ad was asked for.
enum class EAdsRewardPlacement : int {
  None = 0,
  ExtraOrderProfit = 1,
  ExtraDayProfit = 2,
  FreeCoin = 3,
  FreeGem = 4,
  FreeSpin = 5,
  DoubleDailyReward = 6,
  BoosterFasterCooking = 7,
  BoosterCustomer = 8,
  BoosterTips = 9,
  TrialIngredient = 10,
};

// The half of a half-and-half pizza.
enum class EHalfHalfSide : int {
  Left = 0,
  Right = 1,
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

// The common resources of the wallet.
enum class ECommonResource : int {
  Coin = 0,
  Gem = 1,
  Fame = 2,
};

// Resource kinds whose types the configuration adds later.
enum class EVirtualResource : int {};
enum class EExpireableResource : int {};
enum class EContentActiveResource : int {};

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

// Where the banner's box sits.
enum class EBanerPosition : int {
  Top = 0,
  Middle = 1,
  Bottom = 2,
};

// The pages of the shop popup.
enum class EShopContent : int {
  Menu = 0,
  Ingredient = 1,
  Upgrade = 2,
  Decoration = 3,
};

// How the unlocked-items popup titles itself.
enum class EUnlockItemType : int {
  Free = 0,
  Purchase = 1,
};

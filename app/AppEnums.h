#pragma once
// Enumerations of the application frame: where a wallet change comes from,
// the resource kinds whose types the configuration adds later, and the
// rewarded-ad placements.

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

// Resource kinds whose types the configuration adds later.
enum class EVirtualResource : int {};
enum class EExpireableResource : int {};
enum class EContentActiveResource : int {};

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

/*
 * Ties the booster record to the rest of the game: changes go into cachedData first and are then
 * announced through OnValueChange. dicActiveBooster remembers what was running at the last look,
 * which lets OnTick notice the moment a booster ends. OnInitSuccess has to fill lstBooster and
 * these flags before the ticks can find anything.
 */
#include "burger/BoosterController.h"

#include "app/AppHooks.h"
#include "app/quests/AchievementController.h"
#include "app/services/AdsController.h"
#include "app/startup/ConfigAsset.h"
#include "burger/BurgerHelper.h"
#include "burger/DataBooster.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "gameplay/GameplayManager.h"

void BoosterController::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  lstBooster = Helper::GetListEnum<EBooster>();
  dicActiveBooster.clear();
  // A booster that ran out before this start begins as false, so the first tick does not report
  // its end.
  for (EBooster booster : lstBooster) dicActiveBooster[booster] = IsBoosterActive(booster);
}

void BoosterController::OnFirstTick() {
  BaseLocalController::OnFirstTick();
  for (EBooster booster : Helper::GetListEnum<EBooster>()) {
    // Skipping introduced boosters matters because SetBoosterOn announces a change even when
    // nothing is new.
    if (IsBoosterOn(booster)) continue;
    if (!IController<AdsController>::Instance().CanFreeAds(Helper::GetAdsRewardPlacement(booster)))
      SetBoosterOn(booster);
  }
}

void BoosterController::OnTick() {
  BaseLocalController::OnTick();
  for (EBooster booster : lstBooster) {
    bool* running = dicActiveBooster.TryGet(booster);
    // Clearing the flag makes this true for one tick per run; otherwise an ended booster would
    // announce itself on every tick.
    if (running && *running && !IsBoosterActive(booster)) {
      *running = false;
      OnValueChange();
    }
  }
}

void BoosterController::ActivateBooster(EBooster booster) {
  const BoosterConfig* config = ConfigAsset<DataBooster>::Get().GetBoosterConfig(booster);
  // Without a row there is no duration, so it leaves before the record, the flag or the
  // achievement is touched.
  if (!config) {
    engine::Log::Error("Booster " + engine::EnumToString(booster) + " has no row in DataBooster and cannot run");
    return;
  }
  cachedData.ActiveBooster(booster, config->effectDuration);
  // OnTick reports an end only for boosters flagged here or at start-up.
  dicActiveBooster[booster] = true;
  IController<AchievementController>::Instance().UpdateProgress(EQuestAction::UseBooster, 1, false);
  OnValueChange();
  // May be null when no kitchen is running; day and order are then logged as 0.
  GameplayManager* kitchen = GameplayManager::Instance();
  AppServices::Analytics().LogEventByParameters(
      "active_booster", {{"level", static_cast<int32_t>(kitchen ? kitchen->DayId : 0)},
                         {"order_id", std::to_string(kitchen ? kitchen->OrderId : 0)},
                         {"booster", engine::EnumToString(booster)}});
}

void BoosterController::SetBoosterOn(EBooster booster) {
  cachedData.SetBoosterOn(booster);
  OnValueChange();
}

void BoosterController::OnPromotion() {
  cachedData.OnPromotion();
  OnValueChange();
}

/*
 * Decides which ingredients the kitchen may use, from permanent unlocks, ad trials and the table
 * of improved forms. Trials are stored as a completed-day count and compared with the achievement
 * progress, so they end without any timer. Wallet changes and unlocks both lead to CheckNoti,
 * which rebuilds the shop badges and then either goes through OnValueChange or just emits the
 * event. That choice rests on savedText_, the JSON text of the last save.
 */
#include "burger/BurgerIngredientController.h"

#include <algorithm>

#include "app/data/LocalData.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/services/FirebaseManager.h"
#include "app/startup/ConfigAsset.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {

const DataBurgerIngredient& Data() { return ConfigAsset<DataBurgerIngredient>::Get(); }

// The game manager answers first, then Firebase; the fallback serves when neither instance exists.
int64_t RemoteInt(const std::string& key, int64_t fallback) {
  if (GameManager* gm = GameManager::Instance()) return gm->GetRemoteConfigInt(key, fallback);
  if (FirebaseManager* fm = FirebaseManager::Instance()) return fm->GetRemoteConfigInt(key, fallback);
  return fallback;
}

}  // namespace

int BurgerIngredientController::DayCompleted() {
  return IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted);
}

void BurgerIngredientController::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  walletChange_ = engine::Events::Listen("ON_PLAYER_HEARTH_UPDATE", std::function<void()>([this] { CheckNoti(); }));
  CheckNoti();
}

void BurgerIngredientController::SaveData() {
  // Remembers exactly what was written, so CheckNoti can tell a changed record from a mere badge
  // refresh.
  savedText_ = engine::RecordToJsonText(cachedData);
  LocalData::SaveLocalData(KeyData(), savedText_);
}

bool BurgerIngredientController::IsIngredientUnlocked(EBurgerIngredient ingredient) const {
  return cachedData.IsIngredientUnlocked(ingredient);
}

bool BurgerIngredientController::IngredientAvailable(EBurgerIngredient ingredient) const {
  return Available(ingredient, 0);
}

bool BurgerIngredientController::Available(EBurgerIngredient ingredient, size_t depth) const {
  const DataBurgerIngredient& data = Data();
  // An ingredient with an improved form gives way to it. If A improves to B and B is unlocked or
  // on trial, A is unavailable even though it is owned; when B's trial ends, A returns. This
  // branch returns before the trial check, so a trial of A itself has no effect here.
  if (const EBurgerIngredient* improved = data.dicIngredientUpgraded.TryGet(ingredient)) {
    // The asset is checked for cycles; the depth only guards hand-made tables.
    const bool improvedUsable = depth <= data.dicIngredientUpgraded.size() && Available(*improved, depth + 1);
    return !improvedUsable && IsIngredientUnlocked(ingredient);
  }
  if (IsIngredientUnlocked(ingredient)) return true;
  const int64_t* until = cachedData.dicAdsUnlocked.TryGet(engine::EnumToString(ingredient));
  // The limit is exclusive: with until at 7, the trial runs at 5 and 6 completed days and is over
  // at 7.
  return until && DayCompleted() < *until;
}

std::vector<EBurgerIngredient> BurgerIngredientController::GetListAvailableIngredient() const {
  std::vector<EBurgerIngredient> list;
  for (const auto& [ingredient, config] : Data().dicBurgerIngredientConfig)
    if (IngredientAvailable(ingredient)) list.push_back(ingredient);
  return list;
}

void BurgerIngredientController::UnlockIngredient(EBurgerIngredient ingredient) {
  DebugCustom::Log("UnlockIngredient: " + engine::EnumToString(ingredient));
  // Changes the record without announcing it; the CheckNoti call at the end notices the difference
  // and does so.
  cachedData.UnlockIngredient(ingredient);
  IController<AchievementController>::Instance().UpdateProgress(EQuestAction::UnlockIngredient, 1, false);
  const BurgerIngredientConfig* config = Data().GetConfig(ingredient);
  if (config && config->unlockPrice > 0)
    IController<PlayerInfoController>::Instance().SetFirstAction(EFirstAction::firstIngredientUnlock);
  CheckNoti();
}

void BurgerIngredientController::AdsUnlockIngredient(EBurgerIngredient ingredient) {
  const int days = DayCompleted();
  // At 5 completed days with the fallback of 2, the stored limit is 7. A new trial replaces the
  // old limit instead of adding to it.
  cachedData.dicAdsUnlocked[engine::EnumToString(ingredient)] = days + RemoteInt("ads_ingredient_count", 2);
  // Holds the promotion back until another day is completed, because ShowAdsPromoteIngredient
  // needs a delay below the day count.
  cachedData.promoteDelay = days;
  OnValueChange();
}

bool BurgerIngredientController::ShowAdsPromoteIngredient() const {
  const int days = DayCompleted();
  // The earliest offer comes at 3 completed days.
  return cachedData.promoteDelay < days && days > 2;
}

void BurgerIngredientController::OnSkipPromote() {
  cachedData.promoteDelay += 1;
  OnValueChange();
}

EBurgerIngredient BurgerIngredientController::CheckHomePromoteAdsIngredient() const {
  if (!IController<PlayerInfoController>::Instance().IsNewDay()) return EBurgerIngredient::None;
  const int days = DayCompleted();
  const auto& unlocked = cachedData.lstUnlockedIngredient;
  for (const auto& [name, until] : cachedData.dicAdsUnlocked) {
    // Equality picks the trial that has just run out: a limit of 7 matches at 7 completed days,
    // while older and still running trials are passed over.
    if (until != days) continue;
    // An ingredient bought during its trial needs no extension.
    if (std::find(unlocked.begin(), unlocked.end(), name) != unlocked.end()) continue;
    EBurgerIngredient ingredient{};
    // A saved name that is no longer a known ingredient is skipped.
    if (!Helper::TryToEnum(name, ingredient)) continue;
    return ingredient;
  }
  return EBurgerIngredient::None;
}

void BurgerIngredientController::CheckNoti() {
  notiIngredient = false;
  dicNotiByType.clear();
  dicNotiByCookingType.clear();
  const auto& wallet = IController<PlayerResourceLocal>::Instance();
  for (const auto& [ingredient, config] : Data().dicBurgerIngredientConfig) {
    // Each configured type gets an entry, false at first, before any of the skips below.
    if (!dicNotiByType.contains(config.ingredientType)) dicNotiByType[config.ingredientType] = false;
    if (!dicNotiByCookingType.contains(config.cookingType)) dicNotiByCookingType[config.cookingType] = false;
    if (IsIngredientUnlocked(ingredient)) continue;
    // A badge needs both the price in the ingredient's own currency and enough fame; having
    // exactly the required amount is enough.
    if (wallet.GetCommonResource(config.unlockType) < config.unlockPrice) continue;
    if (wallet.GetCommonResource(ECommonResource::Fame) < config.fameUnlock) continue;
    notiIngredient = true;
    dicNotiByType[config.ingredientType] = true;
    dicNotiByCookingType[config.cookingType] = true;
  }
  // A wallet change leaves the record alone, so normally just the event goes out to refresh the
  // badges. After an unlock the text differs from savedText_ and the full change path runs.
  if (waitSaveData || engine::RecordToJsonText(cachedData) != savedText_) OnValueChange();
  else engine::Events::Emit(KeyEvent());
}

bool BurgerIngredientController::NotiByType(EBurgerIngredientType type) const {
  const bool* noti = dicNotiByType.TryGet(type);
  return noti && *noti;
}

bool BurgerIngredientController::NotiByCookingType(EBurgerCookingType type) const {
  const bool* noti = dicNotiByCookingType.TryGet(type);
  return noti && *noti;
}

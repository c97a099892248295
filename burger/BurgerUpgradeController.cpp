/*
 * Keeps the list of bought upgrades and works out from it, the wallet and the configuration which
 * upgrades can be bought now. A purchase extends the list, reports itself to quests and analytics,
 * shows a popup and then recomputes the badges; a wallet event triggers the same recomputation.
 * The badge queries just read the stored results, so they are as fresh as the last CheckNoti.
 */
#include "burger/BurgerUpgradeController.h"

#include <algorithm>
#include <cctype>

#include "app/AppHooks.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerHooks.h"
#include "burger/UnlockItemPopup.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"

namespace {
const DataBurgerUpgrade& Data() { return ConfigAsset<DataBurgerUpgrade>::Get(); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

void BurgerUpgradeController::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  walletChange_ = engine::Events::Listen("ON_PLAYER_HEARTH_UPDATE", std::function<void()>([this] { CheckNoti(); }));
  // Fills the badges once at start; otherwise they would stay empty until the next wallet event or
  // purchase.
  CheckNoti();
}

bool BurgerUpgradeController::IsUpgradePurchased(EBurgerUpgrade upgrade) const {
  const auto& list = cachedData.lstUpgradePurchased;
  const std::string_view name = engine::EnumName(upgrade);  // (asked every frame: no string made)
  // A value without a registered name is compared by its EnumToString text, the same text
  // PurchaseUpgrade stores, so such a purchase is still found.
  if (name.empty()) return std::find(list.begin(), list.end(), engine::EnumToString(upgrade)) != list.end();
  return std::find(list.begin(), list.end(), name) != list.end();
}

void BurgerUpgradeController::PurchaseUpgrade(EBurgerUpgrade upgrade) {
  const std::string name = engine::EnumToString(upgrade);
  // A name is added here at most once, so buying the same upgrade again leaves
  // GetTotalUpgradePurchased unchanged.
  if (!IsUpgradePurchased(upgrade)) cachedData.lstUpgradePurchased.push_back(name);
  auto& achievements = IController<AchievementController>::Instance();
  achievements.UpdateProgress(EQuestAction::UnlockUpgrade, 1, false);
  OnValueChange();

  const BurgerUpgradeConfig* config = Data().GetConfig(upgrade);
  // A default row stands in when the upgrade has no configuration, so the log and the price test
  // below need no null check.
  const BurgerUpgradeConfig row = config ? *config : BurgerUpgradeConfig{};
  // The level is the day being played, not the days finished: 4 completed days log "5". The value
  // joins the lower-case cost type and the price, so 200 of Fame gives "fame_200".
  AppServices::Analytics().LogEventByParameters(
      "upgrade_restaurant",
      {{"level", std::to_string(achievements.GetProgress(EQuestAction::DayCompleted) + 1)},
       {"upgrade_type", engine::EnumToString(row.upgradeType)},
       {"upgrade_name", name},
       {"value", Lower(engine::EnumToString(row.costType)) + "_" + std::to_string(row.costValue)}});
  // A free upgrade does not count as the player's first purchase.
  if (row.costValue > 0) IController<PlayerInfoController>::Instance().SetFirstAction(EFirstAction::firstUpgradePurchased);

  UnlockItemData item{Data().GetUpgradeIcon(upgrade), Helper::GetI2Translation(name + "_burger_upgrade_name"),
                      Helper::GetI2Translation(name + "_burger_upgrade_desc")};
  // The callback captures the upgrade by value because it may run after this method has returned.
  Popups::ShowPopupUnlockItem(EUnlockItemType::Purchase, {item}, [upgrade] {
    if (upgrade != EBurgerUpgrade::FirstFrier) return;
    if (UIManager* manager = UIManager::Instance()) manager->CloseAllPopup();
    BurgerHooks::HomeHints().ShowPlayButtonHint(Helper::GetI2Translation("tut_playNextDay"), EBanerPosition::Top);
  });
  // The payment came before this call, when the name was not yet in the list; recomputing now
  // clears the bought upgrade's own badge.
  CheckNoti();
}

bool BurgerUpgradeController::NotiUpgradeByType(EBurgerUpgradeType type) const {
  // The pointer is null for a type that no configured upgrade has, or before the first CheckNoti;
  // both read as no badge.
  const bool* noti = dicNotiUpgradeType.TryGet(type);
  return noti && *noti;
}

bool BurgerUpgradeController::NotiUpgrade(EBurgerUpgrade upgrade) const {
  const bool* noti = dicNotiUpgrade.TryGet(upgrade);
  return noti && *noti;
}

// Rebuilds the badges from nothing, so an upgrade that is no longer affordable loses its badge.
// With fameRequire 10 and costValue 100, a wallet of exactly 10 fame and 100 of the cost resource
// passes; 99 does not.
void BurgerUpgradeController::CheckNoti() {
  notiUpgrade = false;
  dicNotiUpgradeType.clear();
  dicNotiUpgrade.clear();
  const auto& wallet = IController<PlayerResourceLocal>::Instance();
  for (const auto& [upgrade, config] : Data().dicBurgerUpgradeConfig) {
    // Set to false only on first sight of the type; a plain assignment would wipe the true left by
    // an earlier upgrade of the same type.
    if (!dicNotiUpgradeType.contains(config.upgradeType)) dicNotiUpgradeType[config.upgradeType] = false;
    if (!dicNotiUpgrade.contains(upgrade)) dicNotiUpgrade[upgrade] = false;
    if (IsUpgradePurchased(upgrade)) continue;
    if (wallet.GetCommonResource(ECommonResource::Fame) < config.fameRequire) continue;
    if (wallet.GetCommonResource(config.costType) < config.costValue) continue;
    notiUpgrade = true;
    dicNotiUpgradeType[config.upgradeType] = true;
    dicNotiUpgrade[upgrade] = true;
  }
  OnValueChange();
}

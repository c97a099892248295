// The typed configuration assets (assets/data/<name>.json), read as
// Assets::LoadAsset reads a file; the first byte picks the asset.
//  - an asset either loads or fails with an error naming its file;
//  - what loads (validated where the asset type checks itself) writes a
//    text that loads and validates again, to the same value.
// The partner list also comes as base64-gzip text (DataPartnerReferal::
// ParseConfig): it reads as a list or keeps the old one.
// The pizza kitchen's assets have their own target (pizza_data).
#include <string>

#include "app/GameTypes.h"
#include "app/backend/BackendSettings.h"
#include "app/quests/DataAchievement.h"
#include "app/quests/DataDailyQuest.h"
#include "app/services/DataIAP.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerKitchen.h"
#include "burger/DataBurgerUpgrade.h"
#include "core/pooling/DataFx.h"
#include "core/sound/DataSoundEffect.h"
#include "core/ui/DataSprites.h"
#include "engine/Assets.h"
#include "gameplay/CustomerData.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/PartnerRefferalLocal.h"
#include "tests/fuzz/FuzzConfig.h"

namespace {

void PartnerConfig(const std::string& text) {
  DataPartnerReferal data;
  data.lstConfigs.resize(1);
  data.lstConfigs[0].url = "kept";
  data.ParseConfig(text);
  FUZZ_CHECK(data.configString == text, "the partner configuration text was not kept");
  if (data.lstConfigs.size() == 1 && data.lstConfigs[0].url == "kept") return;
  for (const PartnerReferalConfig& c : data.lstConfigs) (void)c.GetRewards();
}

}  // namespace

void fuzz::ConfigAsset(const uint8_t* data, size_t size) {
  Setup();
  if (size == 0) return;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 26) {
    case 0: CheckAsset<DataIAP>(text); break;
    case 1: CheckAsset<DataAchievement>(text); break;
    case 2: CheckAsset<DataDailyQuest>(text); break;
    case 3: CheckAsset<DataDailyAds>(text); break;
    case 4: CheckAsset<DataBurgerUpgrade>(text); break;
    case 5: CheckAsset<DataBurgerDayConfig>(text); break;
    case 6: CheckAsset<DataBooster>(text); break;
    case 7: CheckAsset<DataBurgerIngredient>(text); break;
    case 8: CheckAsset<DataBurgerConvensation>(text); break;
    case 9: CheckAsset<DataBurgerDecoration>(text); break;
    case 10: CheckAsset<DataCustomer>(text); break;
    case 11: CheckAsset<DataCustomerEmotion>(text); break;
    case 12: CheckAsset<DataConvensation>(text); break;
    case 13: CheckAsset<DataFx>(text); break;
    case 14: CheckAsset<DataSprites>(text); break;
    case 15: CheckAsset<DataGamePrefabs>(text); break;
    case 16: CheckAsset<DataSoundEffect>(text); break;
    case 17: CheckAsset<BackendSettings>(text, "BackendSettings"); break;
    case 18: CheckAsset<BuildVersion>(text, "BuildVersion"); break;
    case 19: CheckAsset<DataBurgerKitchen>(text); break;
    case 20: CheckAsset<DataDailyLogin>(text); break;
    case 21: CheckAsset<DataInviteFriend>(text); break;
    case 22: CheckAsset<DataLeaderboard>(text); break;
    case 23: CheckAsset<DataLuckyWheel>(text); break;
    case 24: CheckAsset<DataPartnerReferal>(text); break;
    default: PartnerConfig(text); break;
  }
}

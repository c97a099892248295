/*
 * Reads the partner list, pays a partner's reward and remembers the claim. A tap is matched by its
 * exact link against the configured list, and the claimed links in cachedData decide whether it
 * pays and where the partner is sorted.
 */
#include "meta/PartnerRefferalLocal.h"

#include <algorithm>

#include "app/startup/ConfigAsset.h"
#include "core/Helper.h"
#include "engine/Json.h"
#include "engine/Log.h"

PackageResource PartnerReferalConfig::GetRewards() const {
  PackageResource pack;
  pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Gem, gemReward));
  return pack;
}

void DataPartnerReferal::ParseConfig(const std::string& text) {
  // The text is kept before it is parsed, so after a failure configString holds the new text while
  // lstConfigs still holds the old list.
  configString = text;
  const std::string json = Helper::DecompressFromBase64GzipData(text);
  std::string error;
  if (auto parsed = engine::TryFromJsonText<std::vector<PartnerReferalConfig>>(json, &error)) {
    lstConfigs = std::move(*parsed);
    return;
  }
  engine::Log::Error("Cannot Parse Config: " + error);
}

bool PartnerRefferalLocal::GetPartnerClaimed(const std::string& url) const {
  const auto& claimed = cachedData.lstPartnerClaimed;
  return std::find(claimed.begin(), claimed.end(), url) != claimed.end();
}

void PartnerRefferalLocal::OnClickPartner(const std::string& url) {
  if (!firstTimeInited) {
    engine::Log::Warning("Partner rewards are not started in this run; nothing is paid");
    return;
  }
  if (GetPartnerClaimed(url)) return;
  const auto& configs = ConfigAsset<DataPartnerReferal>::Get().lstConfigs;
  auto it = std::find_if(configs.begin(), configs.end(), [&](const PartnerReferalConfig& c) { return c.url == url; });
  if (it == configs.end()) return;
  // The claim is recorded before the reward is shown, so a check made during the grant already
  // sees it. The change is announced after both.
  cachedData.lstPartnerClaimed.push_back(url);
  it->GetRewards().ReceiveAndShow(EResourceFrom::PartnerReferal);
  OnValueChange();
}

std::vector<PartnerReferalConfig> PartnerRefferalLocal::OrderedConfigs() const {
  // Works on a copy, so the shared list keeps its order. With A and C claimed, A B C D becomes B D
  // A C.
  std::vector<PartnerReferalConfig> out = ConfigAsset<DataPartnerReferal>::Get().lstConfigs;
  std::stable_partition(out.begin(), out.end(), [this](const PartnerReferalConfig& c) { return !GetPartnerClaimed(c.url); });
  return out;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(PartnerReferalConfig, url, iconUrl, title, gemReward, activePointReward)
JSON_RECORD_DEFINE(DataPartnerReferal, lstConfigs, configString, configKey)

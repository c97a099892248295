#pragma once
// The partner links paid once each (key "partner_referal", change event
// "EVENT_ON_PARTNER_UPDATE"): a tap on a partner pays its gem reward the first
// time and records the link.
#include <optional>
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "app/wallet/PackageResource.h"
#include "meta/PartnerReferalCachedData.h"

struct PartnerReferalConfig {
  std::string url;      // the partner's link, also the claim key
  std::string iconUrl;  // address of the partner's icon
  std::string title;
  int32_t gemReward = 0;
  int32_t activePointReward = 0;  // read by nothing

  // One Gem entry of gemReward.
  PackageResource GetRewards() const;

  JSON_RECORD_DECL(PartnerReferalConfig)
};

// The partner list (asset "DataPartnerReferal"), which may also come as
// base64-gzip text of a JSON list (ParseConfig).
struct DataPartnerReferal {
  static constexpr const char* kAssetName = "DataPartnerReferal";
  std::vector<PartnerReferalConfig> lstConfigs;
  std::string configString;
  std::string configKey = "partner_referral";

  // Keeps the text and reads it as the list; a text that does not read as a
  // JSON list of partners logs "Cannot Parse Config" and keeps the old list.
  void ParseConfig(const std::string& text);

  JSON_RECORD_DECL(DataPartnerReferal)
};

class IPartnerReferalController {
 public:
  virtual ~IPartnerReferalController() = default;
  // Pays the partner of that link once; a claimed or unknown link does nothing,
  // and so does any link before the claims were loaded (a start-up that does
  // not start the partners could not keep the claim).
  virtual void OnClickPartner(const std::string& url) = 0;
  virtual bool GetPartnerClaimed(const std::string& url) const = 0;
};

class PartnerRefferalLocal : public BaseLocalController<PartnerReferalCachedData>,
                             public IController<PartnerRefferalLocal>,
                             public IPartnerReferalController {
 public:
  std::string KeyData() const override { return "partner_referal"; }
  std::string KeyEvent() const override { return "EVENT_ON_PARTNER_UPDATE"; }

  void OnClickPartner(const std::string& url) override;
  bool GetPartnerClaimed(const std::string& url) const override;

  // The configured partners, unclaimed first (list order kept within each group).
  std::vector<PartnerReferalConfig> OrderedConfigs() const;
};

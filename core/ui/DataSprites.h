#pragma once
// The sprite registry "DataSprites": icon sets per resource and resolution,
// item backgrounds and borders per rarity, rarity colours, button skins,
// setting icons and ad-placement icons (sprite keys under assets/sprites/),
// plus the run's cache of pictures downloaded by address.
//
// The template registry "DataGamePrefabs": the flying icon and reward cell
// template paths.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/CoreEnums.h"
#include "engine/JsonFwd.h"
#include "engine/Math.h"

// The on and off icons of one setting.
struct SettingIcon {
  std::string on;
  std::string off;
  const std::string& Get(bool isOn) const { return isOn ? on : off; }
  JSON_RECORD_DECL(SettingIcon)
};

class DataSprites {
 public:
  static constexpr const char* kAssetName = "DataSprites";

  std::map<EUIResourceResolution, std::map<ECommonResource, std::string>> dicCommomSprites;
  // Icons of the application's other resource kinds, by the type's member name.
  std::map<EUIResourceResolution, std::map<std::string, std::string>> dicVirtualSprites;
  std::map<EUIResourceResolution, std::map<std::string, std::string>> dicExpireableSprites;
  std::map<EUIResourceResolution, std::map<std::string, std::string>> dicContentActiveSprites;
  std::map<EUIResourceResolution, std::map<ERarity, std::string>> dicItemBg;
  std::map<EUIResourceResolution, std::map<ERarity, std::string>> dicItemBorder;
  std::map<ERarity, engine::Color> dicRarityColor;
  std::map<EButtonColor, std::string> dicButtonColor;
  std::map<EGameSetting, SettingIcon> dicSettingIcon;
  // Rewarded-ad placement icons, by the placement's member name.
  std::map<std::string, std::string> dicAdsVisual;
  JSON_RECORD_DECL(DataSprites)

  // Picture address -> sprite key of the downloaded picture; made on first use.
  mutable std::shared_ptr<std::map<std::string, std::string>> dicDownloadedSprs;

  // The entries the game asks for: every common resource at both
  // resolutions, every button colour, every setting with both icons.
  static std::optional<std::string> Validate(const DataSprites& d);

  // Lookups that give "" (and log once) for an entry the registry lacks.
  std::string CommonSprite(EUIResourceResolution resolution, ECommonResource type) const;
  std::string ItemBg(EUIResourceResolution resolution, ERarity rarity) const;
  std::string ItemBorder(EUIResourceResolution resolution, ERarity rarity) const;
  std::string ButtonColor(EButtonColor color) const;
  std::string SettingSprite(EGameSetting setting, bool isOn) const;

  // The sprite of a picture address: at once from the cache while its sprite
  // still exists, otherwise after a download through the image loader (the
  // answer replaces the cache entry). A failed download calls nothing back.
  void DownloadSprite(const std::string& url, std::function<void(const std::string& sprite)> actionComplete) const;
};

class DataGamePrefabs {
 public:
  static constexpr const char* kAssetName = "DataGamePrefabs";
  std::string uIFlyingObject;
  std::string uiResourceItem;
  JSON_RECORD_DECL(DataGamePrefabs)
};

class IUiAssets {
 public:
  virtual ~IUiAssets() = default;
  virtual const DataSprites& Sprites() = 0;
  virtual const DataGamePrefabs& GamePrefabs() = 0;
};

// The popup framework's assets. Read from the asset root once per root until
// the application's registry registers itself as their source (a malformed
// or missing asset is logged and reads as empty).
class UiData {
 public:
  static const DataSprites& Sprites();
  static const DataGamePrefabs& GamePrefabs();
  // nullptr restores reading from the asset root.
  static void SetSource(std::shared_ptr<IUiAssets> source);
  // Tests: fixed contents.
  static void Set(DataSprites sprites, DataGamePrefabs prefabs);
};

/*
 * Finds sprite names for the UI by enum keys, fetches pictures by URL, and gives access to the
 * asset source in use. A failed lookup returns an empty name and is logged once per runtime.
 * UiData asks the source registered in the current services, which reads the asset roots by
 * default and can be replaced through Set or SetSource. Downloaded pictures become runtime sprites
 * under generated keys, remembered by URL for the next request.
 */
#include "core/ui/DataSprites.h"

#include <set>

#include "core/ui/ImageLoader.h"
#include "engine/AssetRootCache.h"
#include "engine/Assets.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/Sprites.h"
#include "engine/Texture.h"

namespace {

// The names already reported, kept in the services so that each runtime has its own record.
struct LoggedMissing {
  std::set<std::string> names;
};
void LogMissingOnce(const std::string& what) {
  // insert(...).second is true only when the name is new, so a lookup repeated every frame logs a
  // single line.
  if (engine::Services::Current().Get<LoggedMissing>().names.insert(what).second) engine::Log::Error("DataSprites: no sprite for " + what);
}

template <typename M, typename K>
std::string Lookup(const M& map, const K& key, const std::string& what) {
  auto it = map.find(key);
  // An empty name counts as missing, just like an absent key.
  if (it == map.end() || it->second.empty()) {
    LogMissingOnce(what);
    return "";
  }
  return it->second;
}

class AssetRootSource : public IUiAssets {
 public:
  const DataSprites& Sprites() override { return sprites_.Get(DataSprites::kAssetName); }
  const DataGamePrefabs& GamePrefabs() override { return prefabs_.Get(DataGamePrefabs::kAssetName); }

 private:
  engine::AssetRootCache<DataSprites> sprites_;
  engine::AssetRootCache<DataGamePrefabs> prefabs_;
};

// Owns the tables it was given. References it hands out live no longer than this object, so do not
// keep one across a change of source.
class FixedSource : public IUiAssets {
 public:
  FixedSource(DataSprites s, DataGamePrefabs p) : sprites_(std::move(s)), prefabs_(std::move(p)) {}
  const DataSprites& Sprites() override { return sprites_; }
  const DataGamePrefabs& GamePrefabs() override { return prefabs_; }

 private:
  DataSprites sprites_;
  DataGamePrefabs prefabs_;
};

engine::Services& Registry() { return engine::Services::Current(); }
// AssetRootSource is the default used while no other source has been set.
IUiAssets* Source() { return &Registry().Get<IUiAssets, AssetRootSource>(); }

// Serial numbers of downloaded pictures' sprite keys.
struct DownloadSerial {
  int last = 0;
};

// Registers a downloaded picture as a runtime sprite, through whichever form
// the sprite registry offers: a sprite over the texture, or pixels to fill.
template <typename S = engine::Sprites>
void RegisterPicture(const std::string& key, const std::shared_ptr<engine::Texture2D>& tex) {
  const int w = tex->width(), h = tex->height();
  // The check depends on the template parameter S, so the branch that the registry does not
  // support is discarded and need not compile. In a plain function both branches would have to.
  if constexpr (requires(std::shared_ptr<engine::Sprite> sprite) { S::RegisterRuntime(key, sprite); }) {
    S::RegisterRuntime(key, engine::Sprite::Create(tex, {0, 0, float(w), float(h)}, {0.5f, 0.5f}));
  } else {
    auto made = S::CreateRuntime(key, w, h);
    const auto& pixels = tex->GetPixels32();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Rows are flipped: the texture's pixels start at the bottom row, the sprite's at the top.
        // With w = 10 and h = 4, the output pixel x = 2, y = 0 reads index 3 * 10 + 2 = 32.
        const engine::Color32& c = pixels[size_t(h - 1 - y) * size_t(w) + size_t(x)];
        // Four bytes per pixel, so in that example the output starts at byte 2 * 4 = 8.
        uint8_t* out = made->rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
      }
    // Called after the loop, once all pixels are in place.
    S::MarkChanged(key);
  }
}

}  // namespace

// Returns the first gap found, or nullopt. Item backgrounds and borders are not checked here, so a
// gap there only shows in the log when it is looked up.
std::optional<std::string> DataSprites::Validate(const DataSprites& d) {
  for (EUIResourceResolution res : {EUIResourceResolution::x100, EUIResourceResolution::x200}) {
    for (ECommonResource type : {ECommonResource::Coin, ECommonResource::Gem, ECommonResource::Fame}) {
      auto set = d.dicCommomSprites.find(res);
      // The order matters: find and count come first, so at() is reached only for keys that exist
      // and cannot throw.
      if (set == d.dicCommomSprites.end() || !set->second.count(type) || set->second.at(type).empty())
        return "dicCommomSprites." + engine::EnumToString(res) + "." + engine::EnumToString(type) + ": missing";
    }
  }
  for (EButtonColor c : {EButtonColor::Green, EButtonColor::Yellow, EButtonColor::Blue, EButtonColor::Gray})
    if (!d.dicButtonColor.count(c) || d.dicButtonColor.at(c).empty())
      return "dicButtonColor." + engine::EnumToString(c) + ": missing";
  for (EGameSetting s : {EGameSetting::Music, EGameSetting::Sound, EGameSetting::Vibration}) {
    auto it = d.dicSettingIcon.find(s);
    if (it == d.dicSettingIcon.end() || it->second.on.empty() || it->second.off.empty())
      return "dicSettingIcon." + engine::EnumToString(s) + ": needs both icons";
  }
  return std::nullopt;
}

std::string DataSprites::CommonSprite(EUIResourceResolution resolution, ECommonResource type) const {
  std::string what = "dicCommomSprites." + engine::EnumToString(resolution) + "." + engine::EnumToString(type);
  auto set = dicCommomSprites.find(resolution);
  // Lookup handles one level of map, so a missing resolution is caught here and logged under the
  // same full name, such as "dicCommomSprites.x200.Gem".
  if (set == dicCommomSprites.end()) {
    LogMissingOnce(what);
    return "";
  }
  return Lookup(set->second, type, what);
}

std::string DataSprites::ItemBg(EUIResourceResolution resolution, ERarity rarity) const {
  std::string what = "dicItemBg." + engine::EnumToString(resolution) + "." + engine::EnumToString(rarity);
  auto set = dicItemBg.find(resolution);
  if (set == dicItemBg.end()) {
    LogMissingOnce(what);
    return "";
  }
  return Lookup(set->second, rarity, what);
}

std::string DataSprites::ItemBorder(EUIResourceResolution resolution, ERarity rarity) const {
  std::string what = "dicItemBorder." + engine::EnumToString(resolution) + "." + engine::EnumToString(rarity);
  auto set = dicItemBorder.find(resolution);
  if (set == dicItemBorder.end()) {
    LogMissingOnce(what);
    return "";
  }
  return Lookup(set->second, rarity, what);
}

std::string DataSprites::ButtonColor(EButtonColor color) const {
  return Lookup(dicButtonColor, color, "dicButtonColor." + engine::EnumToString(color));
}

std::string DataSprites::SettingSprite(EGameSetting setting, bool isOn) const {
  // The suffix makes the two states separate log entries, so a missing "on" icon does not hide a
  // missing "off" icon.
  std::string what = "dicSettingIcon." + engine::EnumToString(setting) + (isOn ? ".on" : ".off");
  auto it = dicSettingIcon.find(setting);
  if (it == dicSettingIcon.end() || it->second.Get(isOn).empty()) {
    LogMissingOnce(what);
    return "";
  }
  return it->second.Get(isOn);
}

void DataSprites::DownloadSprite(const std::string& url,
                                 std::function<void(const std::string& sprite)> actionComplete) const {
  if (!dicDownloadedSprs) dicDownloadedSprs = std::make_shared<std::map<std::string, std::string>>();
  auto it = dicDownloadedSprs->find(url);
  // A remembered key counts only while the registry still holds its sprite; otherwise the picture
  // is loaded again. On a hit the callback runs before this method returns.
  if (it != dicDownloadedSprs->end() && engine::Sprites::GetRuntime(it->second)) {
    if (actionComplete) actionComplete(it->second);
    return;
  }
  // The load callback shares ownership of the map instead of capturing this, so it can still store
  // its key if this DataSprites is gone by then.
  std::shared_ptr<std::map<std::string, std::string>> cache = dicDownloadedSprs;
  ImageLoaders::Current().LoadImage(
      url, [cache, url, actionComplete = std::move(actionComplete)](std::shared_ptr<engine::Texture2D> tex) {
        // Without a picture nothing is stored and actionComplete is not called, so a later request
        // tries again.
        if (!tex) return;
        // The number is raised before use, so the first key is "downloaded/1". Each loaded picture
        // gets a new key, even for a URL seen before.
        std::string key = "downloaded/" + std::to_string(++Registry().Get<DownloadSerial>().last);
        RegisterPicture(key, tex);
        (*cache)[url] = key;
        if (actionComplete) actionComplete(key);
      });
}

const DataSprites& UiData::Sprites() { return Source()->Sprites(); }
const DataGamePrefabs& UiData::GamePrefabs() { return Source()->GamePrefabs(); }
void UiData::SetSource(std::shared_ptr<IUiAssets> source) {
  Registry().Set<IUiAssets>(std::move(source));
}
void UiData::Set(DataSprites sprites, DataGamePrefabs prefabs) {
  // Replaces the source for the current runtime only. References taken earlier from UiData may end
  // with the old source, so fetch them again.
  Registry().Set<IUiAssets>(std::make_shared<FixedSource>(std::move(sprites), std::move(prefabs)));
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(SettingIcon, on, off)
JSON_RECORD_DEFINE(DataSprites, dicCommomSprites, dicVirtualSprites, dicExpireableSprites, dicContentActiveSprites,
                   dicItemBg, dicItemBorder, dicRarityColor, dicButtonColor, dicSettingIcon, dicAdsVisual)
JSON_RECORD_DEFINE(DataGamePrefabs, uIFlyingObject, uiResourceItem)

#pragma once
// Resources: one grant or cost of something the player can earn or pay,
// identified by its kind and its type. The counted kinds carry a signed
// amount (positive grants, negative costs); content marks a thing as owned.
// Every reward and cost of the configuration is written as one line
// "Kind|Type|Amount" ("CommonResource|Coin|100", "ContentActiveResource|X").
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/AppEnums.h"
#include "core/CoreEnums.h"
#include "core/ui/ResourceVisual.h"

class GameResource : public IResourceVisual {
 public:
  ~GameResource() override = default;

  virtual std::string GetInlineVisualText() const = 0;
  virtual bool VisualReward() const = 0;
  virtual bool VisualInventory() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetDesc() const = 0;
  virtual std::string GetTextValue() const = 0;
  // Item background and border of the resource's rarity (DataSprites).
  std::string GetBG(EUIResourceResolution resolution) const override;
  std::string GetBorder(EUIResourceResolution resolution) const override;
  // Same concrete kind and same type (content never compares equal).
  virtual bool CompareType(const GameResource* other) const = 0;
  virtual ERarity GetResourceRarity() const = 0;
  // The resource line this parses from.
  virtual std::string GetRewardDataString() const = 0;
  // The reward type and value handed to the rewarded-ad wrapper.
  virtual std::string GetLogingString() const = 0;
  virtual int GetLoggingValue() const = 0;

  // Parses a resource line; nullptr (and "Null Parse Resource, <text>" in the
  // error log) when no kind matches.
  static std::shared_ptr<GameResource> GetResource(std::string_view input);
};

using ResourceList = std::vector<std::shared_ptr<GameResource>>;

// a + b held to the int32 range (amounts and balances never wrap around).
int SaturatingAdd(int a, int b);

// A counted resource.
class ItemResource : public GameResource {
 public:
  int resourceValue = 0;

  virtual bool CanUseResource() const = 0;

  bool VisualInventory() const override { return VisualReward() && resourceValue > 0; }
  std::string GetTextValue() const override;
  int GetLoggingValue() const override { return resourceValue; }

 protected:
  ItemResource() = default;
  explicit ItemResource(int value) : resourceValue(value) {}
};

class CommonResource : public ItemResource {
 public:
  ECommonResource resourceType = ECommonResource::Coin;

  CommonResource() = default;
  CommonResource(ECommonResource type, int value) : ItemResource(value), resourceType(type) {}

  std::string GetInlineVisualText() const override;
  std::string GetIcon(EUIResourceResolution resolution) const override;
  bool VisualReward() const override { return resourceValue > 0; }
  std::string GetName() const override;
  std::string GetDesc() const override;
  bool CompareType(const GameResource* other) const override;
  ERarity GetResourceRarity() const override;
  std::string GetRewardDataString() const override;
  std::string GetLogingString() const override;
  bool CanUseResource() const override { return true; }
};

class VirtualResource : public ItemResource {
 public:
  EVirtualResource resourceType{};

  VirtualResource(EVirtualResource type, int value) : ItemResource(value), resourceType(type) {}

  std::string GetInlineVisualText() const override;
  std::string GetIcon(EUIResourceResolution resolution) const override;
  bool VisualReward() const override { return true; }
  bool VisualInventory() const override { return false; }
  std::string GetName() const override;
  std::string GetDesc() const override;
  bool CompareType(const GameResource* other) const override;
  ERarity GetResourceRarity() const override { return ERarity::Common; }
  std::string GetRewardDataString() const override;
  std::string GetLogingString() const override;
  bool CanUseResource() const override { return false; }
  // The real resources this stands for: none.
  ResourceList GetRealityResource() const { return {}; }
};

class ExpireableResource : public ItemResource {
 public:
  EExpireableResource resourceType{};

  ExpireableResource(EExpireableResource type, int value) : ItemResource(value), resourceType(type) {}

  std::string GetInlineVisualText() const override;
  std::string GetIcon(EUIResourceResolution resolution) const override;
  bool VisualReward() const override { return true; }
  std::string GetName() const override;
  std::string GetDesc() const override;
  std::string GetTextValue() const override { return ""; }
  bool CompareType(const GameResource* other) const override;
  ERarity GetResourceRarity() const override { return ERarity::Epic; }
  std::string GetRewardDataString() const override;
  std::string GetLogingString() const override;
  bool CanUseResource() const override { return false; }
};

// A counted booster. The type is the booster's number; its name, texts and
// icon come from the boosters the owning kitchen registers (AppHooks::Boosters).
class BoosterResource : public ItemResource {
 public:
  int resourceType = 0;

  BoosterResource() = default;
  BoosterResource(int type, int value) : ItemResource(value), resourceType(type) {}
  template <typename E>
    requires std::is_enum_v<E>
  BoosterResource(E type, int value) : BoosterResource(static_cast<int>(type), value) {}

  std::string GetInlineVisualText() const override;
  std::string GetIcon(EUIResourceResolution resolution) const override;
  bool VisualReward() const override { return true; }
  std::string GetName() const override;
  std::string GetDesc() const override;
  bool CompareType(const GameResource* other) const override;
  ERarity GetResourceRarity() const override { return ERarity::Rare; }
  std::string GetRewardDataString() const override;
  std::string GetLogingString() const override;
  bool CanUseResource() const override { return true; }
};

// Marks a piece of content as owned; not counted.
class ContentActiveResource : public GameResource {
 public:
  EContentActiveResource resourceType{};

  explicit ContentActiveResource(EContentActiveResource type) : resourceType(type) {}

  std::string GetInlineVisualText() const override;
  std::string GetIcon(EUIResourceResolution resolution) const override;
  bool VisualReward() const override { return true; }
  bool VisualInventory() const override { return false; }
  std::string GetName() const override;
  std::string GetDesc() const override;
  std::string GetTextValue() const override { return ""; }
  bool CompareType(const GameResource*) const override { return false; }
  ERarity GetResourceRarity() const override { return ERarity::Mythical; }
  std::string GetRewardDataString() const override;
  std::string GetLogingString() const override;
  int GetLoggingValue() const override { return 1; }
};

#pragma once
// The restaurant decorations (asset "DataBurgerDecoration"): the spots of the
// restaurant, their shop groups, and per spot the items that can stand there,
// each with its price and stat bonus; an item's id is its index in its list,
// and the same index picks its picture in the restaurant and its shop icon
// (sprite keys).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/wallet/CommonPurchaseItem.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

enum class EDecorPosition : int {
  Wall = 0,
  Floor = 1,
  CellingDrop = 2,
  Door = 3,
  Counter = 4,
  VendorMachine = 5,
  CounterDecor = 6,
  Table = 7,
  CellingLamp = 8,
  FloorLeft = 9,
  FloorRight = 10,
  WallLeft = 11,
  WallRight = 12,
  TableDecor = 13,
  BoxChat = 14,
};

enum class EDecorCatalog : int {
  Construct = 0,
  Counter = 1,
  Decoration = 2,
  Other = 3,
};

enum class EStatsBonus : int {
  None = 0,
  PriceBonus = 1,
  TipsBonus = 2,
  CustomerPatient = 3,
};

struct StatsBonus {
  EStatsBonus statsBonusType = EStatsBonus::None;
  float valueBonus = 0.0f;  // percent

  JSON_RECORD_DECL(StatsBonus)
};

struct DecorationPositionConfig {
  EDecorPosition position = EDecorPosition::Wall;
  EDecorCatalog catalog = EDecorCatalog::Construct;
  bool isDefault = false;  // the spot always shows an item

  JSON_RECORD_DECL(DecorationPositionConfig)
};

struct DecorationItemConfig : CommonPurchaseItem {
  EDecorPosition position = EDecorPosition::Wall;
  EDecorCatalog catalog = EDecorCatalog::Construct;
  int32_t id = 0;
  StatsBonus statsBonus;

  JSON_RECORD_DECL(DecorationItemConfig)
};

struct DataBurgerDecoration {
  static constexpr const char* kAssetName = "DataBurgerDecoration";

  engine::OrderedMap<EDecorPosition, DecorationPositionConfig> dicDecorPosition;
  engine::OrderedMap<EDecorCatalog, std::vector<DecorationPositionConfig>> dicDecorCatalog;
  engine::OrderedMap<EDecorPosition, std::vector<DecorationItemConfig>> dicDecorItem;
  engine::OrderedMap<EDecorPosition, std::vector<std::string>> dicDecorVisual;
  engine::OrderedMap<EDecorPosition, std::vector<std::string>> dicDecorIcon;

  int GetTotalDecorationItemCount() const;
  // The entry at that index of the position's list; none / "" outside it.
  const DecorationItemConfig* GetDecorationItem(EDecorPosition position, int id) const;
  std::string GetDecorationVisual(EDecorPosition decorPosition, int index) const;
  std::string GetDecorIcon(EDecorPosition decorPosition, int index) const;

  // Every item's id is its index and its position the list's spot.
  static std::optional<std::string> Validate(const DataBurgerDecoration& data);

  JSON_RECORD_DECL(DataBurgerDecoration)
};

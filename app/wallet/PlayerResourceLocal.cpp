/*
 * Keeps the player's balances in string-keyed maps and changes them in one guarded step. A list is
 * first checked as a whole against the stored counts, then reported to analytics, then applied
 * entry by entry, then announced through OnValueChange, and the caller's success callback runs
 * last. The record's own add does no checking, so code that calls it directly must already know
 * that the balances suffice. The entry's concrete class picks the map, and its type's name is the
 * key.
 */
#include "app/wallet/PlayerResourceLocal.h"

#include "app/AppHooks.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

#include <limits>
#include <optional>

namespace {

// Reads through TryGet, so asking for a type the player has never held gives the fallback without
// adding a key.
template <typename V>
V ValueOr(const engine::OrderedMap<std::string, V>& map, const std::string& key, V fallback) {
  const V* v = map.TryGet(key);
  return v ? *v : fallback;
}

// The booster's member name: the wallet's key and what analytics reports.
std::string BoosterName(int booster) { return AppHooks::Boosters().Boosters().Name(booster); }

// The positive amount paid for a cost.
int AmountPaid(int cost) { return cost == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -cost; }

}  // namespace

// ---- the record

void PlayerResourceLocalData::OnNewData() {
  // A stack object is enough here, since the pointer overload reads only the type and amount and
  // keeps no pointer.
  CommonResource coins(ECommonResource::Coin, 100);
  AddResource(&coins);
}

int PlayerResourceLocalData::StoredCount(const ItemResource* item) const {
  if (auto* c = dynamic_cast<const CommonResource*>(item))
    return ValueOr(dicCommonResource, engine::EnumToString(c->resourceType), 0);
  if (auto* e = dynamic_cast<const ExpireableResource*>(item))
    return ValueOr(dicExpireableResource, engine::EnumToString(e->resourceType), 0);
  if (auto* b = dynamic_cast<const BoosterResource*>(item))
    return ValueOr(dicBoosterResource, BoosterName(b->resourceType), 0);
  // Virtual resources have no map, so their stored count is 0.
  return 0;
}

bool PlayerResourceLocalData::CheckResource(const GameResource* resource) const {
  if (!resource) return true;
  if (auto* content = dynamic_cast<const ContentActiveResource*>(resource))
    return !dicContentActiveResource.contains(engine::EnumToString(content->resourceType));
  if (dynamic_cast<const VirtualResource*>(resource)) return true;
  auto* item = dynamic_cast<const ItemResource*>(resource);
  if (!item) return true;
  // The sum is taken in 64 bits because two ints can overflow. A balance of 100 takes a cost of
  // -100 but not one of -101.
  return static_cast<int64_t>(StoredCount(item)) + item->resourceValue >= 0;
}

bool PlayerResourceLocalData::CheckListResource(const ResourceList& lstResource) const {
  for (const auto& r : lstResource) {
    if (!CheckResource(r.get())) return false;
    auto* item = dynamic_cast<const ItemResource*>(r.get());
    // Only counted costs need the sum below; for grants, content, virtual and empty entries
    // CheckResource has already decided.
    if (!item || item->resourceValue >= 0 || dynamic_cast<const VirtualResource*>(item)) continue;
    // Two costs of -60 against a balance of 100 each pass alone, but their sum of -120 fails.
    // Grants in the same list do not help: with 0 coins, +50 and -30 together are refused,
    // whatever their order.
    int64_t costs = 0;
    for (const auto& other : lstResource)
      if (auto* o = dynamic_cast<const ItemResource*>(other.get()); o && o->resourceValue < 0 && item->CompareType(o))
        costs += o->resourceValue;
    if (static_cast<int64_t>(StoredCount(item)) + costs < 0) return false;
  }
  return true;
}

void PlayerResourceLocalData::AddResource(const ResourceList& lstResource) {
  for (const auto& r : lstResource) AddResource(r.get());
}

// Virtual entries match no branch below and change nothing.
void PlayerResourceLocalData::AddResource(const GameResource* resource) {
  if (!resource) return;
  if (auto* c = dynamic_cast<const CommonResource*>(resource)) {
    int& balance = dicCommonResource[engine::EnumToString(c->resourceType)];
    balance = SaturatingAdd(balance, c->resourceValue);
    if (c->resourceValue < 0) {
      // AmountPaid turns -30 into 30; the lowest int has no positive counterpart and becomes the
      // highest int.
      const int paid = AmountPaid(c->resourceValue);
      if (c->resourceType == ECommonResource::Coin) AppServices::Progress().CountSpendCoin(paid);
      else if (c->resourceType == ECommonResource::Gem) AppServices::Progress().CountSpendGem(paid);
    }
  } else if (auto* e = dynamic_cast<const ExpireableResource*>(resource)) {
    int& count = dicExpireableResource[engine::EnumToString(e->resourceType)];
    count = SaturatingAdd(count, e->resourceValue);
  } else if (auto* b = dynamic_cast<const BoosterResource*>(resource)) {
    int& count = dicBoosterResource[BoosterName(b->resourceType)];
    count = SaturatingAdd(count, b->resourceValue);
  } else if (auto* content = dynamic_cast<const ContentActiveResource*>(resource)) {
    dicContentActiveResource[engine::EnumToString(content->resourceType)] = true;
  }
}

int PlayerResourceLocalData::GetCommonResource(ECommonResource type) const {
  return ValueOr(dicCommonResource, engine::EnumToString(type), 0);
}
int PlayerResourceLocalData::GetExpireableResource(EExpireableResource type) const {
  return ValueOr(dicExpireableResource, engine::EnumToString(type), 0);
}
int PlayerResourceLocalData::GetBoosterResource(int type) const {
  return ValueOr(dicBoosterResource, BoosterName(type), 0);
}
bool PlayerResourceLocalData::GetContentActive(EContentActiveResource type) const {
  return ValueOr(dicContentActiveResource, engine::EnumToString(type), false);
}

// ---- the wallet

void PlayerResourceLocal::AddResource(const ResourceList& lstResource, EResourceFrom resourceFrom,
                                      std::function<void()> actionSuccess, std::function<void()> actionError) {
  // The check comes before any change to the record, so a refusal leaves every balance as it was.
  if (!CheckListResource(lstResource)) {
    if (actionError) actionError();
    else AppServices::Notice().ShowDialog("Not Enough Resources");
    return;
  }
  // Logging follows the check, so a refused payment is not reported.
  LogResourceEvents(lstResource, resourceFrom);
  cachedData.AddResource(lstResource);
  OnValueChange();
  // The balances are already changed and announced here, so the callback may start another
  // AddResource, as a shop purchase does to receive its rewards.
  if (actionSuccess) actionSuccess();
}

void PlayerResourceLocal::LogResourceEvents(const ResourceList& lstResource, EResourceFrom resourceFrom) const {
  const std::string placement = engine::EnumToString(resourceFrom);
  for (const auto& r : lstResource) {
    // Only booster gains and gem costs are reported; other entries send no event.
    if (auto* b = dynamic_cast<const BoosterResource*>(r.get()); b && b->resourceValue > 0) {
      std::optional<int> running = AppHooks::Kitchen().CurrentOrderId();
      // With no current order the event carries the progress id plus one: 8 when GetOrderId gives
      // 7.
      const int orderId = running ? *running : AppServices::Progress().GetOrderId() + 1;
      EventParameters parameters{{"booster_name", BoosterName(b->resourceType)},
                                 {"order_id", std::to_string(orderId)},
                                 {"placement", placement},
                                 {"value", b->resourceValue}};
      AppServices::Analytics().LogEventByParameters("booster_earn", parameters);
    } else if (auto* c = dynamic_cast<const CommonResource*>(r.get());
               c && c->resourceType == ECommonResource::Gem && c->resourceValue < 0) {
      EventParameters parameters{{"placement", placement}, {"quantity", AmountPaid(c->resourceValue)}};
      AppServices::Analytics().LogEventByParameters("spend_gem", parameters);
    }
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(PlayerResourceLocalData, dicCommonResource, dicExpireableResource, dicContentActiveResource,
                   dicBoosterResource)

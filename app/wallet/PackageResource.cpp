/*
 * Collects resources into one list and hands that list to the wallet in a single call. Adding
 * merges counted entries by kind and type, and the cost and reward views are new packages filled
 * through the same merging add from the shared entries. Receiving leaves virtual entries out and
 * passes the rest, with both callbacks, to PlayerResourceLocal, which decides whether anything
 * changes. The reward popup hangs on the success callback, so a refused package is not shown.
 */
#include "app/wallet/PackageResource.h"

#include <limits>

#include "app/AppHooks.h"
#include "app/wallet/PlayerResourceLocal.h"

void PackageResource::AddResource(std::shared_ptr<GameResource> newResource) {
  // Coin 100 followed by Coin -30 leaves one entry of 70. The sum is written into the held object,
  // so every package sharing that object sees it.
  if (auto* item = dynamic_cast<ItemResource*>(newResource.get())) {
    for (auto& entry : lstResource) {
      auto* held = dynamic_cast<ItemResource*>(entry.get());
      if (held && held->CompareType(item)) {
        held->resourceValue = SaturatingAdd(held->resourceValue, item->resourceValue);
        return;
      }
    }
  }
  lstResource.push_back(std::move(newResource));
}

void PackageResource::AddResource(const PackageResource& pack) { AddResource(ResourceList(pack.lstResource)); }

void PackageResource::AddResource(const ResourceList& resources) {
  // Appending to lstResource while iterating over it would invalidate the loop's iterators.
  const ResourceList copy = resources;  // the list may be our own
  for (const auto& r : copy) AddResource(r);
}

int64_t PackageResource::GetCommonResource(ECommonResource resourceType) const {
  for (const auto& r : lstResource)
    if (auto* c = dynamic_cast<const CommonResource*>(r.get()); c && c->resourceType == resourceType)
      return c->resourceValue;
  return 0;
}

bool PackageResource::CanShowResource() const {
  for (const auto& r : lstResource)
    if (r && r->VisualReward()) return true;
  return false;
}

PackageResource PackageResource::GetCost() const {
  PackageResource out;
  for (const auto& r : lstResource)
    if (auto* item = dynamic_cast<const ItemResource*>(r.get()); item && item->resourceValue < 0) out.AddResource(r);
  return out;
}

PackageResource PackageResource::GetReward() const {
  PackageResource out;
  for (const auto& r : lstResource) {
    auto* item = dynamic_cast<const ItemResource*>(r.get());
    // A failed cast means content or an empty entry, which goes along with the rewards; an amount
    // of 0 lands neither here nor in GetCost.
    if (!item || item->resourceValue > 0) out.AddResource(r);
  }
  return out;
}

void PackageResource::ReceiveResource(EResourceFrom resourceFrom, std::function<void()> actionComplete,
                                      std::function<void()> actionError) {
  ResourceList real;
  for (const auto& r : lstResource) {
    if (auto* v = dynamic_cast<const VirtualResource*>(r.get())) {
      for (auto& e : v->GetRealityResource()) real.push_back(std::move(e));
    } else {
      real.push_back(r);
    }
  }
  IController<PlayerResourceLocal>::Instance().AddResource(real, resourceFrom, std::move(actionComplete),
                                                           std::move(actionError));
}

void PackageResource::ReceiveAndShow(EResourceFrom resourceFrom, std::function<void()> actionComplete) {
  // The callback owns a copy of the list, so it does not depend on this package still existing
  // when it runs.
  PackageResource shown = *this;
  std::function<void()> onSuccess = [complete = std::move(actionComplete), shown] {
    if (complete) complete();
    AppServices::RewardPopup().ShowPopupReward(shown);
  };
  ReceiveResource(resourceFrom, std::move(onSuccess), {});
}

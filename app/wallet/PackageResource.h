#pragma once
// A bundle of resources received into the wallet in one all-or-nothing step:
// positive amounts are rewards, negative ones costs. Entries are shared: a
// package built from another's entries holds the same objects, and merging
// changes the held object. Built through AddResource, a package holds at most
// one counted entry per kind and type; content entries and empty entries (a
// line that did not parse) each stay separate.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/wallet/GameResource.h"
#include "app/AppEnums.h"
#include "core/CoreEnums.h"

class PackageResource {
 public:
  ResourceList lstResource;

  PackageResource() = default;
  // Takes the list as it is (no merging).
  explicit PackageResource(ResourceList resources) : lstResource(std::move(resources)) {}

  // Adds to the first counted entry of the same kind and type, else appends.
  void AddResource(std::shared_ptr<GameResource> newResource);
  void AddResource(const PackageResource& pack);
  void AddResource(const ResourceList& resources);

  // The amount of the first CommonResource entry of the type; 0 when none.
  int64_t GetCommonResource(ECommonResource resourceType) const;
  // At least one entry is a visible reward.
  bool CanShowResource() const;
  // The counted entries below 0.
  PackageResource GetCost() const;
  // The entries that are not counted and the counted entries above 0.
  PackageResource GetReward() const;

  // Applies the package to the wallet (virtual entries are dropped first).
  void ReceiveResource(EResourceFrom resourceFrom, std::function<void()> actionComplete = {},
                       std::function<void()> actionError = {});
  // Applies it and, on success, shows it in the reward popup; a shortfall shows
  // the "Not Enough Resources" notice.
  void ReceiveAndShow(EResourceFrom resourceFrom, std::function<void()> actionComplete = {});
};

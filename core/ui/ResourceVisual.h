#pragma once
// What the popup framework shows of one resource: the wallet's resource kinds
// implement it, and reward cells and tooltips read it. Sprites are sprite keys.
#include <memory>
#include <string>
#include <vector>

#include "core/CoreEnums.h"

class IResourceVisual {
 public:
  virtual ~IResourceVisual() = default;
  virtual bool VisualReward() const = 0;
  virtual std::string GetIcon(EUIResourceResolution resolution) const = 0;
  virtual std::string GetBG(EUIResourceResolution resolution) const = 0;
  virtual std::string GetBorder(EUIResourceResolution resolution) const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetDesc() const = 0;
  virtual std::string GetTextValue() const = 0;
};

using ResourceVisualList = std::vector<std::shared_ptr<const IResourceVisual>>;

// The entries of a package (anything with a `lstResource` list of resources).
template <typename Pack>
ResourceVisualList VisualsOf(const Pack& pack) {
  ResourceVisualList out;
  out.reserve(pack.lstResource.size());
  for (const auto& r : pack.lstResource) out.push_back(r);
  return out;
}

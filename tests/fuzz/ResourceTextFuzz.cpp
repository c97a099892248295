// Resource texts ("CommonResource|Coin|100", "ContentActiveResource|X") and
// package lists (one text a line, as the configuration's reward lists):
//  - a text that parses writes a line that parses back to the same kind,
//    type and amount;
//  - a package built from the lines holds one counted entry per kind and
//    type, whose amount is the saturating sum of the lines;
//  - cost and reward split the entries without losing one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

// The kind and type of a counted resource; nullopt-like {"", 0} otherwise.
std::pair<std::string, int> KeyOf(const GameResource& r) {
  // A kind that is not in this chain gets the empty key, and the target then expects the package
  // to keep its entries apart. A new resource kind whose amounts are merged needs a line here.
  if (auto* c = dynamic_cast<const CommonResource*>(&r)) return {"Common", static_cast<int>(c->resourceType)};
  if (auto* v = dynamic_cast<const VirtualResource*>(&r)) return {"Virtual", static_cast<int>(v->resourceType)};
  if (auto* e = dynamic_cast<const ExpireableResource*>(&r)) return {"Expireable", static_cast<int>(e->resourceType)};
  if (auto* b = dynamic_cast<const BoosterResource*>(&r)) return {"Booster", b->resourceType};
  return {"", 0};
}

int TypeOf(const GameResource& r) {
  // Content resources are tested first because KeyOf gives all of them {"", 0}, which would make
  // two different content types compare as equal.
  if (auto* c = dynamic_cast<const ContentActiveResource*>(&r)) return static_cast<int>(c->resourceType);
  return KeyOf(r).second;
}

void CheckRoundTrip(const GameResource& r, std::string_view line) {
  const std::string written = r.GetRewardDataString();
  // The written line is parsed, not the input, since the input may spell the same resource in
  // another way.
  std::shared_ptr<GameResource> again = GameResource::GetResource(written);
  FUZZ_CHECK(again, "\"" + std::string(line) + "\" writes \"" + written + "\", which does not parse");
  // typeid looks through the reference at the object's own class, so a base or sibling class does
  // not pass. It needs the null check above, as again is dereferenced here.
  FUZZ_CHECK(typeid(*again) == typeid(r), "\"" + written + "\" parses to another kind");
  FUZZ_CHECK(TypeOf(*again) == TypeOf(r), "\"" + written + "\" parses to another type");
  auto* item = dynamic_cast<const ItemResource*>(&r);
  // Only an ItemResource has an amount. The reference cast below throws on a mismatch, which the
  // equal classes checked above rule out.
  if (item) {
    FUZZ_CHECK(dynamic_cast<const ItemResource&>(*again).resourceValue == item->resourceValue,
               "\"" + written + "\" parses to another amount");
  }
  // Writing must settle after one pass: the text of the reparsed resource is the same text again.
  FUZZ_CHECK(again->GetRewardDataString() == written, "\"" + written + "\" is not written back the same");
  // The texts shown for it are made without failing.
  (void)r.GetInlineVisualText();
  (void)r.GetTextValue();
  (void)r.GetLogingString();
  (void)r.GetLoggingValue();
}

}  // namespace

void fuzz::ResourceText(const uint8_t* data, size_t size) {
  Setup();
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  PackageResource package;
  std::map<std::pair<std::string, int>, int> sums;  // counted kind and type -> expected amount
  size_t content = 0;
  size_t start = 0;
  // With <= a text that ends in a newline yields one last empty line, and so does an empty input.
  // For "a\n" (size 2) start becomes 2, the line is empty, start becomes 3 and the loop ends.
  while (start <= input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    std::shared_ptr<GameResource> r = GameResource::GetResource(line);
    // A line that does not parse is left out of both the package and the expected sums.
    if (!r) continue;
    CheckRoundTrip(*r, line);
    // The key and amount are read before r is moved into the package.
    const auto key = KeyOf(*r);
    if (key.first.empty()) {
      ++content;
    } else {
      int amount = dynamic_cast<const ItemResource&>(*r).resourceValue;
      // emplace leaves an existing sum alone, so the first line sets it and later ones add: 100
      // then 50 gives 150. The lines are added in input order because a sum that saturates midway
      // can depend on it.
      auto [it, fresh] = sums.emplace(key, amount);
      if (!fresh) it->second = SaturatingAdd(it->second, amount);
    }
    package.AddResource(std::move(r));
  }

  size_t counted = 0, zero = 0, contentHeld = 0;
  std::map<std::pair<std::string, int>, int> seen;
  for (const auto& entry : package.lstResource) {
    FUZZ_CHECK(entry, "a package entry is empty");
    const auto key = KeyOf(*entry);
    if (key.first.empty()) {
      ++contentHeld;
      continue;
    }
    ++counted;
    const int amount = dynamic_cast<const ItemResource&>(*entry).resourceValue;
    // Lines such as 5 and -5 leave an entry of 0, which belongs to neither cost nor reward and is
    // counted for the split below.
    if (amount == 0) ++zero;
    FUZZ_CHECK(seen.emplace(key, amount).second, "two counted entries of one kind and type");
    // count comes first so that sums[key] cannot insert a missing key and change the size compared
    // below.
    FUZZ_CHECK(sums.count(key) && sums[key] == amount, "a counted entry is not the sum of its lines");
  }
  FUZZ_CHECK(contentHeld == content, "content entries were merged or lost");
  // The entries' keys are distinct and found in sums, so equal sizes mean that no key is missing.
  FUZZ_CHECK(counted == sums.size(), "a counted kind and type was lost");
  for (const auto& [key, amount] : sums)
    if (key.first == "Common")
      FUZZ_CHECK(package.GetCommonResource(static_cast<ECommonResource>(key.second)) == amount,
                 "GetCommonResource is not the entry's amount");

  const PackageResource cost = package.GetCost();
  const PackageResource reward = package.GetReward();
  for (const auto& r : cost.lstResource)
    FUZZ_CHECK(dynamic_cast<const ItemResource*>(r.get()) &&
                   dynamic_cast<const ItemResource&>(*r).resourceValue < 0,
               "a cost entry is not a counted amount below 0");
  for (const auto& r : reward.lstResource) {
    // Content has no amount, so the cast gives null and it passes here, while the cost loop
    // refuses it.
    auto* item = dynamic_cast<const ItemResource*>(r.get());
    FUZZ_CHECK(!item || item->resourceValue > 0, "a reward entry is a counted amount of 0 or less");
  }
  // Entries of 5, -3 and 0 plus one content entry give cost 1, reward 2 and zero 1, which makes
  // the package's 4.
  FUZZ_CHECK(cost.lstResource.size() + reward.lstResource.size() + zero == package.lstResource.size(),
             "cost and reward do not split the package");
  (void)package.CanShowResource();
}

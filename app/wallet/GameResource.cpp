/*
 * Converts between reward lines such as "CommonResource|Gem|5" and typed resource objects, and
 * gives those objects their texts, icons and frames. GetResource reads a line; each kind's
 * GetRewardDataString writes the same form back, so the two must change together. Four kinds take
 * their type from an enumeration and share the templates below, while boosters are plain numbers
 * whose names, texts and icons come from the registry behind AppHooks. Backgrounds and borders
 * depend on rarity, icons on the type itself.
 */
#include "app/wallet/GameResource.h"

#include <algorithm>
#include <map>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

#include "app/AppHooks.h"
#include "core/ui/DataSprites.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {

// Fills only the first "{0}" and returns a pattern without one unchanged; "{0}_name" with "Gem"
// gives "Gem_name".
std::string Format1(std::string pattern, const std::string& value) {
  auto at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

// The character goes through unsigned char because std::tolower is undefined for negative values,
// which a plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The type's sprite text followed by the count, so a value of 5 ends in "x5".
template <typename E>
std::string CountedInline(E type, int value) {
  return Helper::GetSpriteAssetText(type) + "x" + std::to_string(value);
}

// Builds the three-field form that GetResource splits: kind, member name, amount. The kind must
// match the literal compared there.
template <typename E>
std::string Line(const char* kind, E type, int value) {
  std::string line = kind;
  line += "|";
  line += engine::EnumToString(type);
  line += "|";
  line += std::to_string(value);
  return line;
}

template <typename K, typename E>
bool SameType(const GameResource* other, E type) {
  // The cast gives null both for a null pointer and for another kind of resource, so either
  // compares as different. Amounts play no part: 5 gems and 10 gems are the same type.
  auto* o = dynamic_cast<const K*>(other);
  return o && o->resourceType == type;
}

// The type field names a member of E (a bare number naming no member does not count).
template <typename E>
bool ParseType(std::string_view text, E& out) {
  // The order matters, as EnumName looks at the value TryToEnum has just written. On a false
  // result out may already hold a number, so callers must not use it.
  return Helper::TryToEnum(text, out) && !engine::EnumName(out).empty();
}

// The booster number a type field names, read as ParseType reads a member of
// an enumeration, against the registered boosters.
std::optional<int> ParseBooster(std::string_view text) {
  const EnumVocabulary& boosters = AppHooks::Boosters().Boosters();
  // The registered boosters are copied into the member form the shared parser takes, so text is
  // matched by the same rules as a real enumeration.
  std::vector<Helper::detail::EnumMember> members;
  for (const auto& m : boosters.Members()) members.push_back({m.value, m.name});
  std::optional<long long> v = Helper::detail::ParseEnumText(text, members, false);
  // The range is checked before narrowing: 4294967297 would otherwise turn into 1 and could pass
  // as a registered booster.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  if (!boosters.Contains(static_cast<int>(*v))) return std::nullopt;
  return static_cast<int>(*v);
}

// Returns at least one field, even for empty input, and keeps empty fields: "a||b" gives "a", ""
// and "b". The fields are views into the input, so they are valid only as long as its characters
// are.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

int SaturatingAdd(int a, int b) {
  // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped: 2147483647
  // plus 1 stays 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

std::string ItemResource::GetTextValue() const { return Helper::GetTextResourceValue(resourceValue); }

// ---- CommonResource

std::string CommonResource::GetInlineVisualText() const { return CountedInline(resourceType, resourceValue); }
// The translation key is built from the member name alone, without the kind, so members with equal
// names in two enumerations share one translation.
std::string CommonResource::GetName() const {
  return Helper::GetI2Translation(Format1("{0}_name", engine::EnumToString(resourceType)));
}
std::string CommonResource::GetDesc() const {
  return Helper::GetI2Translation(Format1("{0}_desc", engine::EnumToString(resourceType)));
}
bool CommonResource::CompareType(const GameResource* other) const {
  return SameType<CommonResource>(other, resourceType);
}
// The rarity picks the background and border in GetBG and GetBorder; a type without its own case
// falls back to Common.
ERarity CommonResource::GetResourceRarity() const {
  switch (resourceType) {
    case ECommonResource::Gem:
      return ERarity::Epic;
    case ECommonResource::Fame:
      return ERarity::Great;
    default:
      return ERarity::Common;
  }
}
std::string CommonResource::GetRewardDataString() const { return Line("CommonResource", resourceType, resourceValue); }
// The logging name is the lowercase member name without its kind; only boosters add a prefix.
std::string CommonResource::GetLogingString() const { return Lower(engine::EnumToString(resourceType)); }

// ---- VirtualResource

std::string VirtualResource::GetInlineVisualText() const { return CountedInline(resourceType, resourceValue); }
std::string VirtualResource::GetName() const {
  return Helper::GetI2Translation(Format1("{0}_name", engine::EnumToString(resourceType)));
}
std::string VirtualResource::GetDesc() const {
  return Helper::GetI2Translation(Format1("{0}_desc", engine::EnumToString(resourceType)));
}
bool VirtualResource::CompareType(const GameResource* other) const {
  return SameType<VirtualResource>(other, resourceType);
}
std::string VirtualResource::GetRewardDataString() const {
  return Line("VirtualResource", resourceType, resourceValue);
}
std::string VirtualResource::GetLogingString() const { return Lower(engine::EnumToString(resourceType)); }

// ---- ExpireableResource

std::string ExpireableResource::GetInlineVisualText() const { return CountedInline(resourceType, resourceValue); }
std::string ExpireableResource::GetName() const {
  return Helper::GetI2Translation(Format1("{0}_name", engine::EnumToString(resourceType)));
}
std::string ExpireableResource::GetDesc() const {
  return Helper::GetI2Translation(Format1("{0}_desc", engine::EnumToString(resourceType)));
}
bool ExpireableResource::CompareType(const GameResource* other) const {
  return SameType<ExpireableResource>(other, resourceType);
}
std::string ExpireableResource::GetRewardDataString() const {
  return Line("ExpireableResource", resourceType, resourceValue);
}
std::string ExpireableResource::GetLogingString() const { return Lower(engine::EnumToString(resourceType)); }

// ---- BoosterResource

namespace {
std::string BoosterName(int booster) { return AppHooks::Boosters().Boosters().Name(booster); }
}  // namespace

// A booster has no enumeration member to pass on, so its registered name is used to find the
// sprite text.
std::string BoosterResource::GetInlineVisualText() const {
  return Helper::GetSpriteAssetText(BoosterName(resourceType)) + "x" + std::to_string(resourceValue);
}
// Name and description come ready from the registry; no translation key is built here as it is for
// the other kinds.
std::string BoosterResource::GetName() const { return AppHooks::Boosters().GetBoosterName(resourceType); }
std::string BoosterResource::GetDesc() const { return AppHooks::Boosters().GetBoosterDesc(resourceType); }
bool BoosterResource::CompareType(const GameResource* other) const {
  return SameType<BoosterResource>(other, resourceType);
}
// Writes the registered name, not the number, and ParseBooster looks that name up again on
// reading.
std::string BoosterResource::GetRewardDataString() const {
  return "BoosterResource|" + BoosterName(resourceType) + "|" + std::to_string(resourceValue);
}
std::string BoosterResource::GetLogingString() const { return "booster_" + Lower(BoosterName(resourceType)); }

// ---- ContentActiveResource

std::string ContentActiveResource::GetInlineVisualText() const { return Helper::GetSpriteAssetText(resourceType); }
std::string ContentActiveResource::GetName() const {
  return Helper::GetI2Translation(Format1("{0}_name", engine::EnumToString(resourceType)));
}
std::string ContentActiveResource::GetDesc() const {
  return Helper::GetI2Translation(Format1("{0}_desc", engine::EnumToString(resourceType)));
}
// Two fields only; GetResource accepts this because a missing amount is allowed.
std::string ContentActiveResource::GetRewardDataString() const {
  return "ContentActiveResource|" + engine::EnumToString(resourceType);
}
std::string ContentActiveResource::GetLogingString() const { return Lower(engine::EnumToString(resourceType)); }

// ---- parsing

std::shared_ptr<GameResource> GameResource::GetResource(std::string_view input) {
  const auto fields = Split(input, '|');
  // Safe to index without a check, since Split returns at least one field.
  const std::string_view kind = fields[0];
  const std::string_view type = fields.size() > 1 ? fields[1] : std::string_view();
  // A missing third field counts as 0, so "CommonResource|Gem" is read as 0 gems; fields after the
  // third are ignored.
  const int amount = fields.size() > 2 ? Helper::ParseInt(fields[2]) : 0;
  if (fields.size() > 1) {
    // The kind is compared first, so the type is parsed only against that kind's own enumeration.
    // A known kind with an unknown type matches no later branch and ends at the error below.
    if (ECommonResource t; kind == "CommonResource" && ParseType(type, t))
      return std::make_shared<CommonResource>(t, amount);
    if (EVirtualResource t; kind == "VirtualResource" && ParseType(type, t))
      return std::make_shared<VirtualResource>(t, amount);
    if (EExpireableResource t; kind == "ExpireableResource" && ParseType(type, t))
      return std::make_shared<ExpireableResource>(t, amount);
    // An amount in the line is ignored for this kind.
    if (EContentActiveResource t; kind == "ContentActiveResource" && ParseType(type, t))
      return std::make_shared<ContentActiveResource>(t);
    if (kind == "BoosterResource")
      if (std::optional<int> t = ParseBooster(type))
        return std::make_shared<BoosterResource>(*t, amount);
  }
  // Reached for an unknown kind, an unknown type and a line with no type field. The input is
  // logged and the caller gets null, which it has to check.
  engine::Log::Error("Null Parse Resource, " + std::string(input));
  return nullptr;
}

// ---- icons, backgrounds and borders ------------------------------------------

namespace {

template <typename E>
std::string IconOf(const std::map<EUIResourceResolution, std::map<std::string, std::string>>& sets,
                   EUIResourceResolution res, E type) {
  // Looked up with find because the maps are const and a gap is allowed: a resolution without a
  // set, or a type without an entry, gives an empty string.
  auto set = sets.find(res);
  if (set == sets.end()) return "";
  auto it = set->second.find(engine::EnumToString(type));
  return it == set->second.end() ? "" : it->second;
}

}  // namespace

// Uses the rarity the concrete resource reports, so gems get the Epic background and coins the
// Common one.
std::string GameResource::GetBG(EUIResourceResolution resolution) const {
  return UiData::Sprites().ItemBg(resolution, GetResourceRarity());
}

std::string GameResource::GetBorder(EUIResourceResolution resolution) const {
  return UiData::Sprites().ItemBorder(resolution, GetResourceRarity());
}

std::string CommonResource::GetIcon(EUIResourceResolution resolution) const {
  return UiData::Sprites().CommonSprite(resolution, resourceType);
}

std::string VirtualResource::GetIcon(EUIResourceResolution resolution) const {
  return IconOf(UiData::Sprites().dicVirtualSprites, resolution, resourceType);
}

std::string ExpireableResource::GetIcon(EUIResourceResolution resolution) const {
  return IconOf(UiData::Sprites().dicExpireableSprites, resolution, resourceType);
}

// The resolution is ignored: a booster has one icon for all sizes.
std::string BoosterResource::GetIcon(EUIResourceResolution) const {
  return AppHooks::Boosters().GetBoosterIcon(resourceType);
}

std::string ContentActiveResource::GetIcon(EUIResourceResolution resolution) const {
  return IconOf(UiData::Sprites().dicContentActiveSprites, resolution, resourceType);
}

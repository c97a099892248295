#pragma once
// A higher layer's enumeration as a lower layer knows it: the members'
// numbers and names, in the order the owner registers them. The lower layer
// keys its tables and saved data by these and never names the enumeration;
// the owning layer registers the members (every member of its enumeration
// with Of<E>(), from its Register...Layer entry).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Enum.h"

class EnumVocabulary {
 public:
  struct Member {
    int value = 0;
    std::string name;
  };

  EnumVocabulary() = default;

  // Every member of E, ordered as Helper::GetListEnum orders them (by value
  // read as unsigned 32 bits, so -1 comes last).
  template <typename E>
  static EnumVocabulary Of() {
    static_assert(std::is_enum_v<E>);
    EnumVocabulary out;
    for (const auto& [v, n] : engine::EnumEntries<E>())
      out.members_.push_back({static_cast<int>(engine::ToUnderlying(v)), std::string(n)});
    std::stable_sort(out.members_.begin(), out.members_.end(), [](const Member& a, const Member& b) {
      return static_cast<uint32_t>(a.value) < static_cast<uint32_t>(b.value);
    });
    return out;
  }

  // Appends a member; a number or a name already known is ignored.
  void Add(int value, std::string name) {
    if (Contains(value) || Value(name)) return;
    members_.push_back({value, std::move(name)});
  }

  const std::vector<Member>& Members() const { return members_; }
  bool empty() const { return members_.empty(); }

  bool Contains(int value) const {
    return std::any_of(members_.begin(), members_.end(), [value](const Member& m) { return m.value == value; });
  }
  // The member's name; the decimal number for a number no member has.
  std::string Name(int value) const {
    for (const Member& m : members_)
      if (m.value == value) return m.name;
    return std::to_string(value);
  }
  // The number of an exact member name (letter case counts).
  std::optional<int> Value(std::string_view name) const {
    for (const Member& m : members_)
      if (m.name == name) return m.value;
    return std::nullopt;
  }

 private:
  std::vector<Member> members_;
};

/*
 * Wraps one vector of key and value pairs. The look-up methods build on find, and operator[] adds
 * an entry only when find fails, so keys stay unique as long as no caller rewrites a key through
 * an iterator. KeyText and KeyFromText turn keys into text and back.
 */
#pragma once
// A dictionary that keeps the order in which entries were added (or authored
// in a JSON file). Use it where a walk over the entries depends on that order,
// as configuration tables do. Lookup is linear: these tables are small.
// JSON (engine/Json.h): an object whose member names are the keys (enum keys by name).
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Enum.h"

namespace engine {

// Adding an entry may reallocate the vector, so references, pointers and iterators taken earlier
// must not be used after an insertion.
template <typename K, typename V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // A repeated key keeps its first position but takes the last value: {a,1}, {b,2}, {a,3} gives a
  // = 3, then b = 2.
  OrderedMap(std::initializer_list<value_type> init) {
    for (const auto& e : init) (*this)[e.first] = e.second;
  }

  // A missing key is added at the end with a default value; use TryGet or at to look without
  // adding.
  V& operator[](const K& key) {
    if (auto it = find(key); it != end()) return it->second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  const V& at(const K& key) const {
    if (auto it = find(key); it != end()) return it->second;
    throw std::out_of_range("OrderedMap: missing key");
  }
  V& at(const K& key) {
    if (auto it = find(key); it != end()) return it->second;
    throw std::out_of_range("OrderedMap: missing key");
  }
  const V* TryGet(const K& key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  V* TryGet(const K& key) {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  bool contains(const K& key) const { return find(key) != end(); }
  size_t count(const K& key) const { return contains(key) ? 1 : 0; }
  iterator find(const K& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) return it;
    return entries_.end();
  }
  const_iterator find(const K& key) const {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) return it;
    return entries_.end();
  }
  bool erase(const K& key) {
    auto it = find(key);
    if (it == end()) return false;
    // Later entries shift down by one, which keeps their order.
    entries_.erase(it);
    return true;
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Order counts: the same entries added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

namespace ordered_map_detail {
template <typename K>
std::string KeyText(const K& k) {
  if constexpr (std::is_enum_v<K>) return EnumToString(k);
  else if constexpr (std::is_same_v<K, std::string>) return k;
  else return std::to_string(k);
}
// Inverse of KeyText. On failure it returns false and leaves out unchanged.
template <typename K>
bool KeyFromText(const std::string& s, K& out) {
  if constexpr (std::is_enum_v<K>) {
    auto v = EnumFromName<K>(s);
    if (!v) return false;
    out = *v;
    return true;
  } else if constexpr (std::is_same_v<K, std::string>) {
    out = s;
    return true;
  } else {
    // stoll throws on text without a leading number and on values too large for long long; both
    // end as false.
    try {
      size_t used = 0;
      long long v = std::stoll(s, &used);
      // stoll stops at the first character that is not part of the number: "12a" uses 2 of 3
      // characters and is refused.
      if (used != s.size()) return false;
      out = static_cast<K>(v);
      return true;
    } catch (...) {
      return false;
    }
  }
}
}  // namespace ordered_map_detail

}  // namespace engine

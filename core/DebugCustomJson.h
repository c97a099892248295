#pragma once
// DebugCustom::PrepareStringJson: the development log line with each item
// written as indented JSON (enum values by name, an absent item as null).
// Kept out of DebugCustom.h so that the JSON library stays out of the wide
// headers; include this where PrepareStringJson is called.
#include <cstddef>
#include <string>
#include <type_traits>

#include "core/DebugCustom.h"
#include "engine/Json.h"

namespace debug_detail {

template <typename T>
std::string ItemJson(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return "null";
  } else if constexpr (std::is_enum_v<U>) {
    return engine::Json(engine::EnumToString(v)).dump(2);
  } else if constexpr (std::is_convertible_v<U, const char*>) {
    return engine::Json(std::string(v)).dump(2);
  } else if constexpr (requires(engine::Json& j) { j = v; }) {
    engine::Json j = v;
    return j.dump(2);
  } else {
    return ItemText(v);
  }
}

}  // namespace debug_detail

template <typename... Items>
std::string DebugCustom::PrepareStringJson(const Items&... items) {
  return Walk([](const auto& v) { return debug_detail::ItemJson(v); }, items...);
}

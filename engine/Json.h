#pragma once
// JSON glue over nlohmann::ordered_json, shared by saved records, assets and
// HTTP bodies. The full header, for .cpp files; headers that declare records
// include engine/JsonFwd.h instead.
//  - a record lists its fields once: JSON_RECORD_DECL(Type) in the struct (in
//    a header) and JSON_RECORD_DEFINE(Type, field, ...) in its .cpp, or
//    JSON_RECORD(Type, field, ...) in the struct for a type local to a .cpp;
//  - members are written in the listed order with exactly those names; on
//    reading, unknown members are ignored and missing ones keep the
//    constructor's value;
//  - enums are written as integers (read as their underlying integer, out of
//    range saturated like any whole number); maps keyed by an enum use the
//    member name;
//  - std::optional is null when empty; floats are written in their shortest
//    single-precision form (0.1f is written 0.1);
//  - a text that is not UTF-8 (made from outside bytes) is written with
//    U+FFFD for each bad byte, never an exception;
//  - a type mismatch names the field path ("customers[2].patience").
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"
#include "engine/JsonFwd.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"

namespace engine {

namespace json_detail {
template <typename T>
std::string NumberText(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
  } else {
    return std::to_string(v);
  }
}

// Records that the member being read held `found`, which does not fit, and
// that `kept` is used instead.
template <typename T>
void NoteOutOfRange(const std::string& found, T kept) {
  ReadNotesState* state = CurrentReadNotes();
  if (!state) return;
  std::string path;
  for (const auto& part : state->path) path = JoinPath(path, part);
  state->notes.push_back((path.empty() ? std::string() : path + ": ") + found + " is out of range (" +
                         NumberText(std::numeric_limits<T>::lowest()) + " to " +
                         NumberText(std::numeric_limits<T>::max()) + "); " + NumberText(kept) + " is used");
}

// Whole numbers: a value outside the field's range saturates at its end
// (never wraps); a fraction is cut towards zero.
template <typename J, typename T>
void ReadInteger(const J& j, T& out) {
  using Limits = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto v = j.template get<typename J::number_unsigned_t>();
    if (v > static_cast<std::make_unsigned_t<T>>(Limits::max())) {
      out = Limits::max();
      NoteOutOfRange(std::to_string(v), out);
    } else {
      out = static_cast<T>(v);
    }
  } else if (j.is_number_integer()) {
    const auto v = j.template get<typename J::number_integer_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0) {
        out = 0;
        NoteOutOfRange(std::to_string(v), out);
        return;
      }
    }
    if (std::cmp_greater(v, Limits::max())) {
      out = Limits::max();
      NoteOutOfRange(std::to_string(v), out);
    } else if (std::cmp_less(v, Limits::min())) {
      out = Limits::min();
      NoteOutOfRange(std::to_string(v), out);
    } else {
      out = static_cast<T>(v);
    }
  } else if (j.is_number_float()) {
    const double v = j.template get<double>();
    // 2^digits is exact in a double; anything at or past it does not fit.
    const double above = std::ldexp(1.0, Limits::digits);
    const double below = std::is_signed_v<T> ? -above : -1.0;
    if (v >= above) {
      out = Limits::max();
      NoteOutOfRange(NumberText(v), out);
    } else if (std::is_signed_v<T> ? v < below : v <= below) {
      out = Limits::min();
      NoteOutOfRange(NumberText(v), out);
    } else {
      out = static_cast<T>(v);
    }
  } else {
    throw JsonError("", std::string("expected a number, got ") + j.type_name());
  }
}

template <typename T>
inline constexpr bool kSaturatedInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

// Reads `j` into `out`, prefixing any error's path with `where`.
template <typename J, typename T>
void ReadAt(const J& j, const std::string& where, T& out) {
  ReadNotesState* notes = CurrentReadNotes();
  if (notes) notes->path.push_back(where);
  struct Pop {
    ReadNotesState* n;
    ~Pop() {
      if (n) n->path.pop_back();
    }
  } pop{notes};
  try {
    if constexpr (kSaturatedInteger<T>) {
      ReadInteger(j, out);
    } else if constexpr (std::is_enum_v<T>) {
      // As its underlying integer (nlohmann's own cast of a large number is
      // undefined).
      std::underlying_type_t<T> v{};
      ReadInteger(j, v);
      out = static_cast<T>(v);
    } else {
      j.get_to(out);
    }
  } catch (const JsonError& e) {
    throw JsonError(JoinPath(where, e.Path()), e.Message());
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(where, e.what());
  }
}

template <typename J, typename T>
void ReadMember(const J& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it == j.end()) return;
  ReadAt(*it, name, field);
}

// A member of a record (JSON_RECORD_DEFINE): the overloads in JsonRecord.h
// are these, compiled once in Json.cpp; these take every other type.
template <typename T>
void WriteMemberAny(Json& j, const char* name, const T& v) {
  j[name] = v;
}
template <typename T>
void WriteField(Json& j, const char* name, const T& v) {
  WriteMemberAny(j, name, v);
}
template <typename T>
void ReadField(const Json& j, const char* name, T& v) {
  ReadMember(j, name, v);
}
}  // namespace json_detail

template <typename T>
std::string ToJsonText(const T& value) {
  Json j = value;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses `text` into `out`; throws JsonError on malformed text (a number too
// large for a double included) or a wrong type.
template <typename T>
void FromJsonText(const std::string& text, T& out) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError("", e.what());
  }
  json_detail::ReadAt(j, "", out);
}

// Reads an already parsed value; errors carry the member path.
template <typename T>
void FromJson(const Json& j, T& out) {
  json_detail::ReadAt(j, "", out);
}

// As above, but reports failure as nullopt (and the message, when asked).
template <typename T>
std::optional<T> TryFromJsonText(const std::string& text, std::string* error = nullptr) {
  try {
    T out{};
    FromJsonText(text, out);
    return out;
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine

#define ENGINE_JSON_TO_MEMBER(f) engine_json_j[#f] = engine_json_v.f;
#define ENGINE_JSON_FROM_MEMBER(f) engine::json_detail::ReadMember(engine_json_j, #f, engine_json_v.f);

// Inside a struct local to a .cpp: JSON_RECORD(MyRecord, fieldA, fieldB, ...)
#define JSON_RECORD(Type, ...)                                                                 \
  template <typename BasicJsonType>                                                            \
  friend void to_json(BasicJsonType& engine_json_j, const Type& engine_json_v) {               \
    engine_json_j = BasicJsonType::object();                                                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_TO_MEMBER, __VA_ARGS__))              \
  }                                                                                            \
  template <typename BasicJsonType>                                                            \
  friend void from_json(const BasicJsonType& engine_json_j, Type& engine_json_v) {             \
    if (!engine_json_j.is_object()) throw engine::JsonError("", "expected an object");         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FROM_MEMBER, __VA_ARGS__))            \
  }

NLOHMANN_JSON_NAMESPACE_BEGIN

// float: shortest form that reads back as the same float.
template <>
struct adl_serializer<float> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    j = typename BasicJsonType::number_float_t(d);
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, float& v) {
    if (!j.is_number()) throw engine::JsonError("", std::string("expected a number, got ") + j.type_name());
    const double d = j.template get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d > kMax || d < -kMax) {
      v = d > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
      engine::json_detail::NoteOutOfRange(engine::json_detail::NumberText(d), v);
      return;
    }
    v = static_cast<float>(d);
  }
};

template <typename T>
struct adl_serializer<std::optional<T>> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const std::optional<T>& v) {
    if (v) j = *v; else j = nullptr;
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, std::optional<T>& v) {
    if (j.is_null()) {
      v.reset();
    } else {
      T value{};
      engine::json_detail::ReadAt(j, "", value);
      v = std::move(value);
    }
  }
};

// Maps keyed by an enum: member names are the enum's names. A key that names
// no member is skipped on reading.
template <typename K, typename V>
struct adl_serializer<std::map<K, V>, std::enable_if_t<std::is_enum_v<K>>> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const std::map<K, V>& m) {
    j = BasicJsonType::object();
    for (const auto& [k, v] : m) j[engine::EnumToString(k)] = v;
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, std::map<K, V>& m) {
    if (!j.is_object()) throw engine::JsonError("", "expected an object");
    m.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      auto key = engine::EnumFromName<K>(it.key());
      if (!key) continue;
      V v{};
      engine::json_detail::ReadAt(it.value(), it.key(), v);
      m[*key] = std::move(v);
    }
  }
};

// Lists: an error names the element's index.
template <typename T>
struct adl_serializer<std::vector<T>, std::enable_if_t<!std::is_same_v<T, bool>>> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const std::vector<T>& v) {
    j = BasicJsonType::array();
    for (const auto& e : v) j.push_back(BasicJsonType(e));
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, std::vector<T>& v) {
    if (!j.is_array()) throw engine::JsonError("", std::string("expected an array, got ") + j.type_name());
    v.clear();
    v.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T e{};
      engine::json_detail::ReadAt(j[i], "[" + std::to_string(i) + "]", e);
      v.push_back(std::move(e));
    }
  }
};

// Colours: written "#RRGGBBAA"; read from that, "#RRGGBB", or {"r","g","b","a"} in 0..1.
template <>
struct adl_serializer<engine::Color> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    j = std::string(buf);
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, engine::Color& c) {
    if (j.is_string()) {
      std::string s = j.template get<std::string>();
      bool ok = !s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9) &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (!ok) throw engine::JsonError("", "expected a colour like #RRGGBB, got \"" + s + "\"");
      c = engine::Color::FromHex(s.c_str());
      return;
    }
    if (j.is_object()) {
      engine::Color out;
      if (j.contains("r")) out.r = j["r"].template get<float>();
      if (j.contains("g")) out.g = j["g"].template get<float>();
      if (j.contains("b")) out.b = j["b"].template get<float>();
      if (j.contains("a")) out.a = j["a"].template get<float>();
      c = out;
      return;
    }
    throw engine::JsonError("", std::string("expected a colour, got ") + j.type_name());
  }
};

template <>
struct adl_serializer<engine::Vector2> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const engine::Vector2& v) {
    j = BasicJsonType::object();
    j["x"] = v.x;
    j["y"] = v.y;
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, engine::Vector2& v) {
    if (!j.is_object()) throw engine::JsonError("", std::string("expected {x, y}, got ") + j.type_name());
    if (j.contains("x")) v.x = j["x"].template get<float>();
    if (j.contains("y")) v.y = j["y"].template get<float>();
  }
};

template <>
struct adl_serializer<engine::Vector3> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const engine::Vector3& v) {
    j = BasicJsonType::object();
    j["x"] = v.x;
    j["y"] = v.y;
    j["z"] = v.z;
  }
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, engine::Vector3& v) {
    if (!j.is_object()) throw engine::JsonError("", std::string("expected {x, y, z}, got ") + j.type_name());
    if (j.contains("x")) v.x = j["x"].template get<float>();
    if (j.contains("y")) v.y = j["y"].template get<float>();
    if (j.contains("z")) v.z = j["z"].template get<float>();
  }
};

// engine::OrderedMap: an object whose member names are the keys (enum keys by name).
template <typename K, typename V>
struct adl_serializer<engine::OrderedMap<K, V>> {
  template <typename BasicJsonType>
  static void to_json(BasicJsonType& j, const engine::OrderedMap<K, V>& m) {
    j = BasicJsonType::object();
    for (const auto& [k, v] : m) j[engine::ordered_map_detail::KeyText(k)] = v;
  }
  // A key that names no member (or is not a number, for number keys) is skipped.
  template <typename BasicJsonType>
  static void from_json(const BasicJsonType& j, engine::OrderedMap<K, V>& m) {
    if (!j.is_object()) throw engine::JsonError("", std::string("expected an object, got ") + j.type_name());
    m.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      K key{};
      if (!engine::ordered_map_detail::KeyFromText(it.key(), key)) continue;
      V v{};
      engine::json_detail::ReadAt(it.value(), it.key(), v);
      m[key] = std::move(v);
    }
  }
};

NLOHMANN_JSON_NAMESPACE_END

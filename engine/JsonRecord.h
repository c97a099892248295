#pragma once
// JSON_RECORD_DEFINE without the JSON library, for the .cpp of a record
// declared with JSON_RECORD_DECL (engine/JsonFwd.h):
//
//   #include "engine/JsonRecord.h"
//   JSON_RECORD_DEFINE(Record, a, cells)
//
// Members of these types are read and written here: numbers, bool, text,
// colours and vectors, text-keyed maps of numbers, text and lists of text,
// enums over int, other records, and lists, optionals and enum- or
// OrderedMap-keyed maps of those. The values themselves go through functions compiled once in
// engine/Json.cpp from the same code as engine/Json.h, so the rules are those
// of Json.h. A record with a member of another type includes engine/Json.h,
// which takes every type (without it, such a member is a compile error).
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

namespace engine {

struct Color;
struct Vector2;
struct Vector3;

namespace json_detail {

// Sets `j` to an empty object; throws JsonError("expected an object") unless `j` is one.
void BeginObject(Json& j);
void ExpectObject(const Json& j);

// Plain values: `j = v`, and reading as Json.h's ReadAt does (without the path).
// One list for these declarations and their definitions in engine/Json.cpp;
// X is called with each type (variadic, for the commas in map types).
#define ENGINE_JSON_PLAIN_VALUES(X)                 \
  X(bool)                                          \
  X(int)                                           \
  X(unsigned)                                      \
  X(long)                                          \
  X(unsigned long)                                 \
  X(long long)                                     \
  X(float)                                         \
  X(double)                                        \
  X(std::string)                                   \
  X(Color)                                         \
  X(Vector2)                                       \
  X(Vector3)                                       \
  X(std::map<std::string, int>)                    \
  X(std::map<std::string, long>)                   \
  X(std::map<std::string, std::string>)            \
  X(std::map<std::string, std::vector<std::string>>)
#define ENGINE_JSON_VALUE_DECL(...)                 \
  void WriteValue(Json& j, const __VA_ARGS__& v); \
  void ReadValue(const Json& j, __VA_ARGS__& v);
ENGINE_JSON_PLAIN_VALUES(ENGINE_JSON_VALUE_DECL)
#undef ENGINE_JSON_VALUE_DECL
// Enums over int are numbers.
void WriteEnumValue(Json& j, int v);
void ReadEnumValue(const Json& j, int& v);

// The structure, for the templates below.
Json& MemberSlot(Json& j, const std::string& name);  // j[name]
void SetArray(Json& j);
void SetNull(Json& j);
Json& PushNull(Json& j);
bool IsNull(const Json& j);
// The length of the array `j`; throws JsonError("expected an array, got ...") unless it is one.
size_t ArraySize(const Json& j);
const Json& ElementAt(const Json& j, size_t i);
// Throws unless `j` is an object: "expected an object" (std::map), or with ", got ..." (OrderedMap).
void ExpectObjectGot(const Json& j);
using MemberVisit = void (*)(void* context, const std::string& key, const Json& value);
void ForEachMember(const Json& j, void* context, MemberVisit visit);
// Json.h's ReadAt: `read` reads `j` into `out`; notes and errors get `where` on their path.
void ReadAtVia(const Json& j, const std::string& where, void* out, RecordReader read);
// Json.h's ReadMember: nothing happens when the member is missing.
void ReadMemberVia(const Json& j, const char* name, void* out, RecordReader read);

// A type with its own to_json/from_json (a record: JSON_RECORD_DECL declares them).
template <typename T>
concept DeclaredRecord = requires(Json& out, const Json& in, const T& v, T& r) {
  to_json(out, v);
  from_json(in, r);
};

// LightJson<T>::Write(j, v) / Read(j, v), for the types listed above.
template <typename T>
struct LightJson {
  static constexpr bool kLight = false;
};
template <typename T>
concept LightType = LightJson<T>::kLight;

template <typename T>
  requires requires(Json& j, const T& v, T& r) {
    WriteValue(j, v);
    ReadValue(std::declval<const Json&>(), r);
  }
struct LightJson<T> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const T& v) { WriteValue(j, v); }
  static void Read(const Json& j, T& v) { ReadValue(j, v); }
};

template <DeclaredRecord T>
struct LightJson<T> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const T& v) { to_json(j, v); }
  static void Read(const Json& j, T& v) { from_json(j, v); }
};

template <typename E>
  requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int>
struct LightJson<E> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const E& v) { WriteEnumValue(j, static_cast<int>(v)); }
  static void Read(const Json& j, E& v) {
    int raw = static_cast<int>(v);
    ReadEnumValue(j, raw);
    v = static_cast<E>(raw);
  }
};

template <typename T>
void ReadLight(const Json& j, void* out) {
  LightJson<T>::Read(j, *static_cast<T*>(out));
}

template <LightType T>
  requires(!std::is_same_v<T, bool>)
struct LightJson<std::vector<T>> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const std::vector<T>& v) {
    SetArray(j);
    for (const auto& e : v) LightJson<T>::Write(PushNull(j), e);
  }
  static void Read(const Json& j, std::vector<T>& v) {
    const size_t count = ArraySize(j);
    v.clear();
    v.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      T e{};
      ReadAtVia(ElementAt(j, i), "[" + std::to_string(i) + "]", &e, &ReadLight<T>);
      v.push_back(std::move(e));
    }
  }
};

template <LightType T>
struct LightJson<std::optional<T>> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const std::optional<T>& v) {
    if (v) LightJson<T>::Write(j, *v); else SetNull(j);
  }
  static void Read(const Json& j, std::optional<T>& v) {
    if (IsNull(j)) {
      v.reset();
    } else {
      T value{};
      ReadAtVia(j, "", &value, &ReadLight<T>);
      v = std::move(value);
    }
  }
};

// Maps keyed by an enum: member names are the enum's names; a key that names
// no member is skipped on reading.
template <typename K, LightType V>
  requires std::is_enum_v<K>
struct LightJson<std::map<K, V>> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const std::map<K, V>& m) {
    BeginObject(j);
    for (const auto& [k, v] : m) LightJson<V>::Write(MemberSlot(j, EnumToString(k)), v);
  }
  static void Read(const Json& j, std::map<K, V>& m) {
    ExpectObject(j);
    m.clear();
    ForEachMember(j, &m, [](void* context, const std::string& key, const Json& value) {
      auto k = EnumFromName<K>(key);
      if (!k) return;
      V v{};
      ReadAtVia(value, key, &v, &ReadLight<V>);
      (*static_cast<std::map<K, V>*>(context))[*k] = std::move(v);
    });
  }
};

// OrderedMap: member names are the keys (enum keys by name); a key that names
// no member (or is not a number, for number keys) is skipped on reading.
template <typename K, LightType V>
struct LightJson<OrderedMap<K, V>> {
  static constexpr bool kLight = true;
  static void Write(Json& j, const OrderedMap<K, V>& m) {
    BeginObject(j);
    for (const auto& [k, v] : m) LightJson<V>::Write(MemberSlot(j, ordered_map_detail::KeyText(k)), v);
  }
  static void Read(const Json& j, OrderedMap<K, V>& m) {
    ExpectObjectGot(j);
    m.clear();
    ForEachMember(j, &m, [](void* context, const std::string& key, const Json& value) {
      K k{};
      if (!ordered_map_detail::KeyFromText(key, k)) return;
      V v{};
      ReadAtVia(value, key, &v, &ReadLight<V>);
      (*static_cast<OrderedMap<K, V>*>(context))[k] = std::move(v);
    });
  }
};

// A record's member (JSON_RECORD_DEFINE): `j[name] = v`, and Json.h's ReadMember.
template <LightType T>
void WriteField(Json& j, const char* name, const T& v) {
  LightJson<T>::Write(MemberSlot(j, name), v);
}
template <LightType T>
void ReadField(const Json& j, const char* name, T& v) {
  ReadMemberVia(j, name, &v, &ReadLight<T>);
}

}  // namespace json_detail
}  // namespace engine

#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
  ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
  ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
  ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
// what(field) for each field (up to 64).
#define ENGINE_JSON_FOR_EACH(what, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(what, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(what, first, ...) \
  what(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(what, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

#define ENGINE_JSON_WRITE_FIELD(f) ::engine::json_detail::WriteField(engine_json_j, #f, engine_json_v.f);
#define ENGINE_JSON_READ_FIELD(f) ::engine::json_detail::ReadField(engine_json_j, #f, engine_json_v.f);

// In the .cpp of a record declared with JSON_RECORD_DECL, in the namespace of
// its declaration: JSON_RECORD_DEFINE(MyRecord, fieldA, fieldB, ...)
// (a nested record is named with its outer one: JSON_RECORD_DEFINE(Outer::Inner, ...)).
#define JSON_RECORD_DEFINE(Type, ...)                                               \
  void to_json(::engine::Json& engine_json_j, const Type& engine_json_v) {          \
    ::engine::json_detail::BeginObject(engine_json_j);                              \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__)                      \
  }                                                                                 \
  void from_json(const ::engine::Json& engine_json_j, Type& engine_json_v) {        \
    ::engine::json_detail::ExpectObject(engine_json_j);                             \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_FIELD, __VA_ARGS__)                       \
  }

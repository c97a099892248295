/*
 * Does the JSON work that needs the full library on behalf of code that sees only the light
 * headers. Records arrive as untyped pointers with a function that knows their type; that function
 * calls back into the small helpers here for each member. Reads of nested values go through
 * ViaReader into ReadAt, so they share its path and error handling.
 */
#include "engine/Json.h"
#include "engine/JsonRecord.h"

namespace engine::json_detail {

// Errors build their path from the inside out: "[2]" and "patience" give "[2].patience", then
// "customers" in front gives "customers[2].patience", with no dot before the bracket.
std::string JoinPath(const std::string& head, const std::string& tail) {
  if (tail.empty()) return head;
  if (head.empty()) return tail;
  if (tail.front() == '[') return head + tail;
  return head + "." + tail;
}

ReadNotesState*& CurrentReadNotes() {
  thread_local ReadNotesState* state = nullptr;
  return state;
}

std::string WriteRecordText(const void* record, RecordWriter write, int indent) {
  Json j;
  write(j, record);
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Fields are filled in place, so after an error from `read` the record may keep the members read
// before it.
void ReadRecordText(const std::string& text, void* record, RecordReader read) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // out_of_range for a number too large, too
    throw JsonError("", e.what());
  }
  try {
    read(j, record);
  } catch (const JsonError&) {
    throw;
  } catch (const nlohmann::json::exception& e) {
    throw JsonError("", e.what());
  }
}

// ---- record members (engine/JsonRecord.h)

void BeginObject(Json& j) { j = Json::object(); }

void ExpectObject(const Json& j) {
  if (!j.is_object()) throw JsonError("", "expected an object");
}

namespace {
// ReadAt's body for a value (the path is added by the caller).
template <typename T>
void ReadBody(const Json& j, T& out) {
  // The library's own conversion is a plain cast; ReadInteger turns 3000000000 for an int into
  // 2147483647.
  if constexpr (kSaturatedInteger<T>) {
    ReadInteger(j, out);
  } else {
    j.get_to(out);
  }
}
}  // namespace

// The plain value types listed in engine/JsonRecord.h.
#define ENGINE_JSON_VALUE_DEF(...)                                    \
  void WriteValue(Json& j, const __VA_ARGS__& v) { j = v; }         \
  void ReadValue(const Json& j, __VA_ARGS__& v) { ReadBody(j, v); }
ENGINE_JSON_PLAIN_VALUES(ENGINE_JSON_VALUE_DEF)
#undef ENGINE_JSON_VALUE_DEF

namespace {
enum class IntEnum : int {};
}  // namespace

void WriteEnumValue(Json& j, int v) { j = static_cast<IntEnum>(v); }

// As Json.h's ReadAt reads an enum: its underlying integer, saturated.
void ReadEnumValue(const Json& j, int& v) { ReadInteger(j, v); }

// Adds a null member when the name is new. Fill the slot before adding another member, since
// growth can move the members and leave the reference dangling.
Json& MemberSlot(Json& j, const std::string& name) { return j[name]; }
void SetArray(Json& j) { j = Json::array(); }
void SetNull(Json& j) { j = nullptr; }
Json& PushNull(Json& j) {
  j.push_back(Json());
  return j.back();
}
bool IsNull(const Json& j) { return j.is_null(); }

size_t ArraySize(const Json& j) {
  if (!j.is_array()) throw JsonError("", std::string("expected an array, got ") + j.type_name());
  return j.size();
}

// Does no range check: `i` must be below the count from ArraySize, which also rejects values that
// are not arrays.
const Json& ElementAt(const Json& j, size_t i) { return j[i]; }

void ExpectObjectGot(const Json& j) {
  if (!j.is_object()) throw JsonError("", std::string("expected an object, got ") + j.type_name());
}

void ForEachMember(const Json& j, void* context, MemberVisit visit) {
  for (auto it = j.begin(); it != j.end(); ++it) visit(context, it.key(), it.value());
}

// A type that counted as a declared record and also matched another LightJson specialization would
// make the choice ambiguous, so these pin the boundary at compile time.
static_assert(!DeclaredRecord<int> && !DeclaredRecord<std::string> && !DeclaredRecord<std::vector<int>> &&
              !DeclaredRecord<std::optional<int>> && !DeclaredRecord<Color> && !DeclaredRecord<Json>);
static_assert(LightType<int> && LightType<std::vector<std::string>> && LightType<OrderedMap<std::string, int>> &&
              !LightType<std::vector<bool>> && !LightType<Json>);

namespace {
// A value read through `read`, for ReadAt's path and error rules.
struct ViaReader {
  void* out;
  RecordReader read;
};
}  // namespace

}  // namespace engine::json_detail

NLOHMANN_JSON_NAMESPACE_BEGIN
template <>
struct adl_serializer<engine::json_detail::ViaReader> {
  // ReadAt's get_to lands here and calls the stored function. The specialization has to come
  // before ReadAtVia, whose body first needs it.
  static void from_json(const engine::Json& j, engine::json_detail::ViaReader& via) { via.read(j, via.out); }
};
NLOHMANN_JSON_NAMESPACE_END

namespace engine::json_detail {

void ReadAtVia(const Json& j, const std::string& where, void* out, RecordReader read) {
  ViaReader via{out, read};
  ReadAt(j, where, via);
}

void ReadMemberVia(const Json& j, const char* name, void* out, RecordReader read) {
  ViaReader via{out, read};
  ReadMember(j, name, via);
}

}  // namespace engine::json_detail

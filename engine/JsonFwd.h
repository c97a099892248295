#pragma once
// The light half of the JSON glue, for headers that declare saved records,
// assets and messages. It names engine::Json (nlohmann::ordered_json, declared
// only) and JsonError, and lets a struct declare its JSON functions:
//
//   // Record.h
//   #include "engine/JsonFwd.h"
//   struct Record {
//     int a = 0;
//     std::vector<Cell> cells;
//     JSON_RECORD_DECL(Record)
//   };
//
//   // Record.cpp (in the namespace the struct is declared in)
//   #include "engine/JsonRecord.h"   // or engine/Json.h, see JsonRecord.h
//   JSON_RECORD_DEFINE(Record, a, cells)
//
// Templates in headers read and write records through RecordToJsonText,
// RecordFromJsonText and TryRecordFromJsonText, which call the record's own
// to_json/from_json and need nothing more than this header. The full
// rules (field order, enums, optional, floats, error paths) are in Json.h.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// A parse or type error, with the path of the member at fault.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, std::string message)
      : std::runtime_error(path.empty() ? message : path + ": " + message),
        path_(std::move(path)),
        message_(std::move(message)) {}
  const std::string& Path() const { return path_; }
  const std::string& Message() const { return message_; }

 private:
  std::string path_;
  std::string message_;
};

namespace json_detail {
// "head.tail", or "head[3]" for an index.
std::string JoinPath(const std::string& head, const std::string& tail);

// Defined in Json.h (hand-written to_json/from_json templates name them here).
template <typename J, typename T>
void ReadAt(const J& j, const std::string& where, T& out);
template <typename J, typename T>
void ReadMember(const J& j, const char* name, T& field);

using RecordWriter = void (*)(Json&, const void*);
using RecordReader = void (*)(const Json&, void*);
// Json.cpp: builds the value with `write` and dumps it (indent < 0: compact).
std::string WriteRecordText(const void* record, RecordWriter write, int indent);
// Json.cpp: parses `text` and reads it with `read`; throws JsonError.
void ReadRecordText(const std::string& text, void* record, RecordReader read);
// What a JsonReadNotes collects on this thread, with the member path being read.
struct ReadNotesState {
  std::vector<std::string> path;
  std::vector<std::string> notes;
};
// Json.cpp: the notes being collected on this thread (null when none).
ReadNotesState*& CurrentReadNotes();
}  // namespace json_detail

// While one lives, reads on this thread note every value they had to change
// to fit its field ("dicCommonResource.Coin: 3000000000 is out of range ...").
class JsonReadNotes {
 public:
  JsonReadNotes() : previous_(json_detail::CurrentReadNotes()) { json_detail::CurrentReadNotes() = &state_; }
  ~JsonReadNotes() { json_detail::CurrentReadNotes() = previous_; }
  JsonReadNotes(const JsonReadNotes&) = delete;
  JsonReadNotes& operator=(const JsonReadNotes&) = delete;
  const std::vector<std::string>& Notes() const { return state_.notes; }

 private:
  json_detail::ReadNotesState state_;
  json_detail::ReadNotesState* previous_;
};

// The record's JSON text (as ToJsonText), through its own to_json.
template <typename T>
std::string RecordToJsonText(const T& record, int indent = -1) {
  return json_detail::WriteRecordText(
      &record, [](Json& j, const void* p) { to_json(j, *static_cast<const T*>(p)); }, indent);
}

// Parses `text` into `out` (as FromJsonText); throws JsonError.
template <typename T>
void RecordFromJsonText(const std::string& text, T& out) {
  json_detail::ReadRecordText(text, &out, [](const Json& j, void* p) { from_json(j, *static_cast<T*>(p)); });
}

// As above, reporting failure as nullopt (and the message, when asked).
template <typename T>
std::optional<T> TryRecordFromJsonText(const std::string& text, std::string* error = nullptr) {
  try {
    T out{};
    RecordFromJsonText(text, out);
    return out;
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine

// Inside a struct: declares its JSON functions, defined in the .cpp with
// JSON_RECORD_DEFINE (or by hand, for a record with its own JSON form).
#define JSON_RECORD_DECL(Type)                                              \
  friend void to_json(::engine::Json& engine_json_j, const Type& engine_json_v); \
  friend void from_json(const ::engine::Json& engine_json_j, Type& engine_json_v);

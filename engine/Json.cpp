#include "engine/Json.h"

namespace engine::json_detail {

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

}  // namespace engine::json_detail

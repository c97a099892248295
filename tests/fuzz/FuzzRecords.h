#pragma once
// Checks shared by the targets that read records.
#include <string>

#include "engine/Json.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

// The record's text loads, and the loaded record writes the same text again.
template <typename T>
void CheckRoundTrip(const T& value, const std::string& what) {
  std::string text;
  try {
    text = engine::ToJsonText(value);
  } catch (const std::exception& e) {
    Fail(__FILE__, __LINE__, what + ": cannot be written: " + e.what());
  }
  std::string error;
  std::optional<T> again = engine::TryFromJsonText<T>(text, &error);
  FUZZ_CHECK(again, what + ": its own text does not load: " + error + "\n" + text);
  FUZZ_CHECK(engine::ToJsonText(*again) == text, what + ": loads to another value\n" + text);
}

}  // namespace fuzz

#pragma once
// The two vector properties the focus-window look reads: "_FocusPosition"
// (x, y: the window's centre) and "_FocusScale" (x, y: its width and height),
// in the units of the object that draws it.
#include <map>
#include <string>

#include "engine/Math.h"

class FocusMaterial {
 public:
  static constexpr const char* kFocusPosition = "_FocusPosition";
  static constexpr const char* kFocusScale = "_FocusScale";

  void SetVector(const std::string& name, engine::Vector2 value) { vectors_[name] = value; }
  engine::Vector2 GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? engine::Vector2{} : it->second;
  }
  bool HasVector(const std::string& name) const { return vectors_.count(name) != 0; }

 private:
  std::map<std::string, engine::Vector2> vectors_;
};

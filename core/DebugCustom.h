#pragma once
// Development logging. The plain log calls (Log, LogWarning, LogError,
// LogColor, LogJson, LogErrorJson, LogColorJson) write nothing in any build;
// only LogConsole and LogErrorConsole reach the engine log, and only in Dev
// and Local builds. Items are joined with "__"; an exception item ends the
// line and stands alone. PrepareStringJson is in core/DebugCustomJson.h.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

namespace debug_detail {

template <typename T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

template <typename T>
std::string ItemText(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_enum_v<U>) {
    return engine::EnumToString(v);
  } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
    return std::string(v);
  } else if constexpr (std::is_convertible_v<U, const char*>) {
    return std::string(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    std::ostringstream os;
    os << v;
    return os.str();
  } else if constexpr (Streamable<U>) {
    std::ostringstream os;
    os << v;
    return os.str();
  } else {
    return std::string(engine::TypeNameOf<U>());
  }
}

}  // namespace debug_detail

class DebugCustom {
 public:
  template <typename... Items> static void Log(const Items&...) {}
  template <typename... Items> static void LogWarning(const Items&...) {}
  template <typename... Items> static void LogError(const Items&...) {}
  template <typename... Items> static void LogColor(const Items&...) {}
  template <typename... Items> static void LogJson(const Items&...) {}
  template <typename... Items> static void LogErrorJson(const Items&...) {}
  template <typename... Items> static void LogColorJson(const Items&...) {}

  template <typename... Items>
  static void LogConsole(const Items&... items) {
    if (!IsLogConsole()) return;
    engine::Log::Info(PrepareString(items...));
  }
  template <typename... Items>
  static void LogErrorConsole(const Items&... items) {
    if (!IsLogConsole()) return;
    engine::Log::Error(PrepareString(items...));
  }

  template <typename... Items>
  static std::string PrepareString(const Items&... items) {
    return Walk([](const auto& v) { return debug_detail::ItemText(v); }, items...);
  }
  // Defined in core/DebugCustomJson.h (the JSON library is not wanted here).
  template <typename... Items>
  static std::string PrepareStringJson(const Items&... items);

  // True in Dev and Local builds. Before the game manager reports its build
  // type the answer is that of a Publish build.
  static bool IsLogConsole();
  // The game manager reports its build type (0 Publish, 1 Dev, 2 Local) here.
  static void SetBuildTypeSource(std::function<int()> source);

  static void StartProfilerFunction();
  static void LogProfilerFunction(const std::string& functionName);

 private:
  template <typename F, typename... Items>
  static std::string Walk(F&& form, const Items&... items) {
    std::string out;
    bool stopped = false;
    size_t index = 0;
    constexpr size_t count = sizeof...(Items);
    auto one = [&](const auto& item) {
      if (stopped) return;
      using U = std::remove_cvref_t<decltype(item)>;
      if constexpr (std::is_base_of_v<std::exception, U>) {
        engine::Log::Exception(item);
        out = item.what();
        stopped = true;
      } else {
        out += form(item);
        if (++index < count) out += "__";
      }
    };
    (one(items), ...);
    (void)one;
    return out;
  }
};

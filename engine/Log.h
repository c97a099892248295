#pragma once
// The engine log: information, warning, error and exception lines, written to
// stderr by default. Tests swap the sink to capture what was written.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(const std::exception& e);
  static void Write(LogLevel level, std::string_view text);

  // Replaces the sink; an empty function restores stderr. Returns the old one.
  static Sink SetSink(Sink sink);
  // Logs an error only the first time `key` is seen (missing sprites and the like).
  static void ErrorOnce(const std::string& key, std::string_view text);
  static void ResetOnce();
};

// Captures every log line while alive (for tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view needle) const;
  size_t Count(LogLevel level) const;
  std::string All() const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::Sink previous_;
};

}  // namespace engine

/*
 * Sends each log line to one process-wide sink, or to stderr when none is set. The level helpers
 * all go through Write, and LogCapture works by swapping the sink for its lifetime. The keys of
 * errors logged once are kept in the current Services, not beside the sink, so they are separate
 * for each Services.
 */
#include "engine/Log.h"
#include "engine/Services.h"

#include <cstdio>
#include <set>

namespace engine {

namespace {
// A local static is built on first use, so logging also works while other files' globals are being
// initialised.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
struct OnceLogged {
  std::set<std::string> keys;
};
std::set<std::string>& OnceKeys() { return Services::Current().Get<OnceLogged>().keys; }
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Exception: return "[exception] ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (auto& sink = CurrentSink()) {
    sink(level, text);
    return;
  }
  // The length is passed explicitly because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(const std::exception& e) { Write(LogLevel::Exception, e.what()); }

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

// insert reports true only for a new key; later calls with that key drop their text, even if it
// differs.
void Log::ErrorOnce(const std::string& key, std::string_view text) {
  if (OnceKeys().insert(key).second) Error(text);
}

void Log::ResetOnce() { OnceKeys().clear(); }

// The sink holds this object's address. Nested captures must end in reverse order, because each
// puts back the sink it found.
LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view needle) const {
  for (const auto& l : lines_)
    if (l.text.find(needle) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& l : lines_)
    if (l.level == level) ++n;
  return n;
}

std::string LogCapture::All() const {
  std::string out;
  for (const auto& l : lines_) {
    out += l.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine

/*
 * Turns the command line into a LaunchOptions value in one left-to-right pass, and supplies the
 * usage text. Options that take a value pull in the argument after them through a shared lambda
 * that moves the loop index. Bad input is reported in the result: a bad value is described in
 * error, an unrecognised argument is collected in unknown, and parsing carries on. A later error
 * replaces an earlier one, so the caller sees the last.
 */
#include "engine/LaunchOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace engine {

namespace {
// Succeeds only when the whole string is one number that fits T. "12" parses; "12x" stops at the x
// and fails the end test; an empty string, a leading blank or a leading plus is refused by
// from_chars.
template <typename T>
bool ParseNumber(const char* s, T& out) {
  const char* end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

LaunchOptions ParseLaunchOptions(int argc, const char* const* argv) {
  LaunchOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moving i here keeps the loop from reading the value as an option. Whatever comes next is
    // taken, so "--scene --headless" opens a scene named "--headless".
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        o.error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    auto nonEmpty = [&](const char* name, const char* what) -> const char* {
      const char* v = value(name);
      if (v && !*v) {
        o.error = std::string(name) + " needs " + what + ", got an empty value";
        return nullptr;
      }
      return v;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (const char* v = value("--frames")) {
        long long n = 0;
        // On a refused value, frames keeps what an earlier --frames gave it.
        if (ParseNumber(v, n) && n >= 0 && n <= kMaxLaunchFrames) o.frames = n;
        else
          o.error = "--frames needs a whole number from 0 to " + std::to_string(kMaxLaunchFrames) + ", got '" +
                    std::string(v) + "'";
      }
    } else if (a == "--seed") {
      if (const char* v = value("--seed")) {
        unsigned n = 0;
        if (ParseNumber(v, n)) o.seed = n;
        else o.error = "--seed needs a whole number, got '" + std::string(v) + "'";
      }
    } else if (a == "--screenshot") {
      if (const char* v = nonEmpty("--screenshot", "a file")) o.screenshot = v;
    } else if (a == "--data-dir") {
      if (const char* v = nonEmpty("--data-dir", "a folder")) o.dataDir = v;
    } else if (a == "--assets") {
      if (const char* v = nonEmpty("--assets", "a folder")) o.assetDir = v;
    } else if (a == "--scene") {
      if (const char* v = nonEmpty("--scene", "a scene name")) o.scene = v;
    } else if (a == "--size") {
      if (const char* v = value("--size")) {
        std::string_view text(v);
        // Splits at the first x: "540x960" gives "540" and "960", while "540x960x2" leaves
        // "960x2", which ParseNumber refuses. The pieces are copied into strings because
        // ParseNumber needs a terminating null.
        const size_t x = text.find('x');
        int w = 0, h = 0;
        if (x != std::string_view::npos && ParseNumber(std::string(text.substr(0, x)).c_str(), w) &&
            ParseNumber(std::string(text.substr(x + 1)).c_str(), h) && w > 0 && h > 0 && w <= kMaxWindowSide &&
            h <= kMaxWindowSide) {
          // Stored together only after both sides pass, so a bad size leaves the earlier pair
          // whole.
          o.width = w;
          o.height = h;
        } else {
          o.error = "--size needs WIDTHxHEIGHT (each 1 to " + std::to_string(kMaxWindowSide) + "), got '" +
                    std::string(v) + "'";
        }
      }
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      o.unknown.push_back(a);
    }
  }
  return o;
}

// The default size is written out here and must be kept equal to width and height in
// LaunchOptions.
std::string LaunchUsage() {
  return "usage: cooking-game [options]\n"
         "  --headless          run without a window (fixed-step clock)\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as PNG (works without a display)\n"
         "  --data-dir DIR      where saves live\n"
         "  --assets DIR        where assets are read from\n"
         "  --seed N            fix the random source\n"
         "  --scene NAME        open a developer test scene\n"
         "  --size WxH          window size in pixels (default 540x960)\n";
}

}  // namespace engine

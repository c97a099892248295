// The command line of the game (engine/LaunchOptions.h); the input's
// NUL-separated pieces are the arguments after the program's name.
//  - the numbers kept are in their ranges, the texts kept are not empty;
//  - every argument is an option, an option's value, or listed as unknown;
//  - an option without its value is an error, never a value taken from
//    nowhere.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/LaunchOptions.h"
#include "tests/fuzz/FuzzTargets.h"

void fuzz::LaunchOptions(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"cooking-game"};
  args.emplace_back();
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  const engine::LaunchOptions o = engine::ParseLaunchOptions(static_cast<int>(args.size()), argv.data());

  if (o.frames) FUZZ_CHECK(*o.frames >= 0 && *o.frames <= engine::kMaxLaunchFrames, "frames out of range");
  FUZZ_CHECK(o.width > 0 && o.width <= engine::kMaxWindowSide && o.height > 0 && o.height <= engine::kMaxWindowSide,
             "a window side out of range");
  for (const auto* text : {&o.screenshot, &o.dataDir, &o.assetDir, &o.scene})
    if (*text) FUZZ_CHECK(!(*text)->empty(), "an empty text was kept");

  // Walks the arguments as the parser reads them.
  static const std::vector<std::string> withValue = {"--frames", "--seed", "--screenshot", "--data-dir",
                                                     "--assets", "--scene", "--size"};
  static const std::vector<std::string> flags = {"--headless", "--help", "-h"};
  size_t unknown = 0;
  bool missingValue = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
      if (i + 1 >= args.size()) missingValue = true;
      ++i;
    } else if (std::find(flags.begin(), flags.end(), a) == flags.end()) {
      FUZZ_CHECK(unknown < o.unknown.size() && o.unknown[unknown] == a, "an argument was neither read nor listed");
      ++unknown;
    }
  }
  FUZZ_CHECK(unknown == o.unknown.size(), "an argument was listed as unknown that is not");
  if (missingValue) FUZZ_CHECK(!o.error.empty(), "an option without its value gave no error");
  if (o.help) (void)engine::LaunchUsage();
}

/*
 * Holds the one table that ties target names to fuzz functions, the game setup they share, and the
 * exit taken when a check fails.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/GameComposition.h"

namespace fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> all = {
      {"resource_text", ResourceText}, {"launch_url", LaunchUrl},     {"launch_options", LaunchOptions},
      {"csv", Csv},                    {"saved_record", SavedRecord}, {"config_asset", ConfigAsset},
      {"base64_gzip", Base64Gzip},     {"backend_reply", BackendReply}, {"rich_text", RichText},
      {"skeleton_data", SkeletonData}, {"burger_dish", BurgerDish},   {"pizza_data", PizzaData},
  };
  return all;
}

TargetFn FindTarget(std::string_view name) {
  // Compares whole names by content, so "cs" does not find "csv".
  for (const Target& t : Targets())
    if (name == t.name) return t.run;
  return nullptr;
}

void Setup() {
  // The initialiser runs on the first call only, so later inputs reuse the same runtime.
  static const bool done = [] {
    // Only the variable's presence counts, so GAME_FUZZ_LOG=0 also keeps the log. Set before
    // composing, to silence that too.
    if (!std::getenv("GAME_FUZZ_LOG")) engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // Lives for the whole process: every input runs on the composed game.
    static engine::Runtime* runtime = new engine::Runtime();
    ComposeGame(*runtime);
    return true;
  }();
  (void)done;
}

void Fail(const char* file, int line, const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what.c_str(), file, line);
  // abort need not flush streams, so the reason is pushed out first.
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz

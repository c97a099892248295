/*
 * Runs a table of override, XDG_DATA_HOME and HOME values through engine::ResolveDataDir and
 * compares the folder it picks. An override is used as given, even a relative one, while the other
 * two get a game folder added.
 */
#include "engine/DataDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/engine/TestFiles.h"

namespace {

TEST(EngineDataDir, OverrideThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> overrideDir;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  };
  const Case cases[] = {
      {"override wins", "/saves/here", "/xdg", "/home/u", "/saves/here"},
      {"relative override kept", "saves", "/xdg", "/home/u", "saves"},
      {"empty override ignored", "", "/xdg", "/home/u", "/xdg/cooking-game"},
      {"xdg", std::nullopt, "/xdg", "/home/u", "/xdg/cooking-game"},
      {"empty xdg", std::nullopt, "", "/home/u", "/home/u/.local/share/cooking-game"},
      {"relative xdg ignored", std::nullopt, "data", "/home/u", "/home/u/.local/share/cooking-game"},
      {"no xdg", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/cooking-game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are handled in each case, absent ones included, so that the settings of the
    // machine running the test do not decide the result.
    testfiles::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    testfiles::ScopedEnv home("HOME", c.home);
    std::optional<std::filesystem::path> overrideDir;
    // Left unset without an override, so that none and an empty one stay separate cases.
    if (c.overrideDir) overrideDir = *c.overrideDir;
    EXPECT_EQ(engine::ResolveDataDir(overrideDir), std::filesystem::path(c.expected));
  }
}

}  // namespace

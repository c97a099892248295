// The game's command line: good values are taken, bad ones are refused with a
// message (the executable then prints the usage and exits with 2).
#include "engine/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a program name first, as main would receive it. The pointers refer to the strings in args,
// so args must stay alive and unchanged until the parser returns.
engine::LaunchOptions Parse(std::vector<std::string> args) {
  std::vector<const char*> argv = {"cooking-game"};
  for (const auto& a : args) argv.push_back(a.c_str());
  return engine::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(EngineLaunchOptions, GoodValuesAreTaken) {
  // 2147483647 is the largest frame count taken; one more is refused below.
  auto o = Parse({"--headless", "--frames", "2147483647", "--size", "720x1280", "--data-dir", "saves", "--seed", "7"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 2147483647LL);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.dataDir, "saves");
  EXPECT_EQ(o.seed, 7u);
}

TEST(EngineLaunchOptions, BadValuesAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The values fail by range, by characters left before or after the number, by a missing half of
  // the size, by being empty or, in the last row, by not being there at all.
  const Case cases[] = {
      {{"--frames", "2147483648"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "12x"}, "--frames"},
      {{"--size", "10x10junk"}, "--size"},
      {{"--size", "10x"}, "--size"},
      {{"--size", "x10"}, "--size"},
      {{"--size", " 10x10"}, "--size"},
      {{"--size", "0x10"}, "--size"},
      {{"--size", "100000x10"}, "--size"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--assets", ""}, "--assets"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--data-dir"}, "--data-dir"},
  };
  for (const auto& c : cases) {
    auto o = Parse(c.args);
    // The message must name the option at fault. The last row has a single argument, so the value
    // is printed only when there is one.
    EXPECT_NE(o.error.find(c.mentions), std::string::npos) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "")
                                                           << ": " << o.error;
  }
}

}  // namespace

// The cooking-game program as scripts and CI run it: exit codes of the
// headless and screenshot runs, and of a bad command line; a scene of the
// game's own flow asked for by name is reached through the start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "game/run/GameRun.h"

namespace {

namespace fs = std::filesystem;

// Calls the game's entry function inside the test process with made-up command lines and checks
// the exit code, and for some runs also the log or a written picture. Each test gets its own
// scratch folder; saved data goes into its data subfolder, so a run finds no earlier progress, and
// a broken copy of the assets can be placed beside it. The helper puts a program name before the
// arguments, so the options start at index 1 as in a real argv.
int RunProgram(std::vector<std::string> args) {
  std::vector<const char*> argv = {"cooking-game"};
  // The pointers refer to the strings held by args, which lives until RunGame has returned.
  for (const auto& a : args) argv.push_back(a.c_str());
  return RunGame(static_cast<int>(argv.size()), argv.data());
}

struct Program : ::testing::Test {
  Program() {
    root = fs::temp_directory_path() / ("cg-program-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "data");
  }
  ~Program() override { fs::remove_all(root); }
  // A copy of the shipped assets with one malformed configuration asset.
  std::string BrokenAssets() {
    // Call this once per test: the copy has no overwrite option, so a second one would throw on
    // the files already there.
    fs::copy(engine::Assets::ResolveRoot(), root / "assets", fs::copy_options::recursive);
    std::ofstream(root / "assets" / "data" / "DataCustomerEmotion.json") << "{\"dicEmotionTimer\": {\"Happy\": \"x\"}}";
    return (root / "assets").string();
  }
  fs::path root;
};

TEST_F(Program, HeadlessRunEndsWithZero) {
  EXPECT_EQ(RunProgram({"--headless", "--frames", "30", "--data-dir", (root / "data").string()}), 0);
}

TEST_F(Program, StoppedStartUpMakesHeadlessAndScreenshotRunsExitNonZero) {
  const std::string assets = BrokenAssets();
  engine::LogCapture log;
  // A start-up that stops gives 1, while a rejected command line gives 2.
  EXPECT_EQ(RunProgram({"--headless", "--frames", "400", "--assets", assets, "--data-dir", (root / "data").string()}), 1);
  EXPECT_TRUE(log.Contains("DataCustomerEmotion.json")) << log.All();
  const fs::path shot = root / "shot.png";
  EXPECT_EQ(RunProgram({"--screenshot", shot.string(), "--frames", "400", "--assets", assets, "--data-dir",
                 (root / "data").string()}),
            1);
  EXPECT_TRUE(fs::exists(shot)) << "the error is still shown in the picture";
}

TEST_F(Program, ASceneOfTheFlowAskedForByNameIsReachedThroughTheStartUp) {
  engine::LogCapture log;
  EXPECT_EQ(RunProgram({"--headless", "--frames", "600", "--scene", "Burger Scene", "--data-dir",
                        (root / "data").string()}),
            0);
  // The exit code does not tell which scene was reached, so the log has to show it.
  EXPECT_TRUE(log.Contains("starting normally")) << log.All();
  EXPECT_TRUE(log.Contains("Init Game Done")) << "a new player's start-up leads into the kitchen";
}

TEST_F(Program, BadCommandLineExitsWithTwo) {
  // 4294967296 is 2^32, one more than 32 unsigned bits hold; cut down to 32 bits it would become 0
  // instead of being refused.
  for (std::vector<std::string> args : {std::vector<std::string>{"--size", "10x10junk"},
                                        std::vector<std::string>{"--frames", "4294967296"},
                                        std::vector<std::string>{"--headless", "--data-dir", ""}})
    EXPECT_EQ(RunProgram(args), 2) << args[0] << " " << args.back();
}

}  // namespace

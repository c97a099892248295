/*
 * Checks the word-to-pattern and phrase-splitting helpers, then the player that turns each piece
 * of a phrase into one random clip followed by a timed wait. The play tests swap the sound device
 * for a recorder, so the order of plays and waits can be read back as text. Later tests go through
 * the command line and through the real game data, where the same steps must move the engine
 * clock. Random picks are checked by seeding the shared generator again and drawing the same
 * sequence.
 */
#include "tools/testscripts/TestScripts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Log.h"
#include "engine/Random.h"
#include "tools/testscripts/TestScriptsCli.h"
#include "tools/testscripts/TestScriptsAudio.h"
#include "engine/AudioSource.h"
#include "engine/Runtime.h"

namespace {

TEST(TestScriptsCV, PatternOfLettersOnly) {
  struct Case {
    const char* word;
    const char* pattern;
  };
  // Non-letters are dropped rather than marked, so "123 ?!" gives an empty pattern. An accented
  // letter takes one place and counts as a consonant, even è: "Crème" is C, r, è, m as CCCC and
  // then V. Bytes that are not valid UTF-8 are skipped, which leaves only the V of the final a.
  const Case cases[] = {
      {"Burger!", "CVCCVC"},
      {"Ice-cream", "VCVCCVVC"},
      {"burger", "CVCCVC"},
      {"AEIOU", "VVVVV"},
      {"rhythm", "CCCCCC"},
      {"Yay", "CVC"},
      {"", ""},
      {"123 ?!", ""},
      {"o'clock", "VCCVCC"},
      {"Crème", "CCCCV"},
      {"naïve", "CVCCV"},
      {"θ", "C"},
      {"\xff\xfe" "a", "V"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestScripts::GetCVPattern(c.word), c.pattern) << c.word;
}

TEST(TestScriptsCV, IsVowelIsTheFiveLowerCaseVowels) {
  for (char c : std::string("aeiou")) EXPECT_TRUE(TestScripts::IsVowel(c)) << c;
  for (char c : std::string("AEIOUybz -")) EXPECT_FALSE(TestScripts::IsVowel(c)) << c;
  // Tested apart from the loops because a lookup built on strchr would match the string terminator
  // and call it a vowel.
  EXPECT_FALSE(TestScripts::IsVowel('\0'));
}

// A text with n spaces gives n + 1 pieces, empty ones included: "a  b" has two spaces and gives
// three. Only the space character splits, so a tab stays inside its word.
TEST(TestScriptsPhrase, SplitsAtEverySpace) {
  using V = std::vector<std::string>;
  EXPECT_EQ(TestScripts::SplitWords(""), (V{""}));
  EXPECT_EQ(TestScripts::SplitWords("one"), (V{"one"}));
  EXPECT_EQ(TestScripts::SplitWords("two words"), (V{"two", "words"}));
  EXPECT_EQ(TestScripts::SplitWords("a  b"), (V{"a", "", "b"}));
  EXPECT_EQ(TestScripts::SplitWords(" lead trail "), (V{"", "lead", "trail", ""}));
  EXPECT_EQ(TestScripts::SplitWords("tab\tkept"), (V{"tab\tkept"}));
}

class RecordingAudio : public TestScripts::IAudio {
 public:
  void PlaySfx(const TestScripts::GibberishClip& clip, float pitch, const std::string& mixer) override {
    events.push_back("play " + clip.name + " " + std::to_string(pitch) + " " + mixer);
  }
  void WaitGameSeconds(float seconds) override { events.push_back("wait " + std::to_string(seconds)); }
  std::vector<std::string> events;
};

class TestScriptsPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    scripts.customer = {"Granny", {{"gib_a", 0.5f}, {"gib_b", 0.3f}, {"gib_c", 0.9f}}, 1.25f};
    scripts.voiceConfigTmp = {"Voice Mixer", 0.8f, 1.5f};
  }
  TestScripts scripts;
  RecordingAudio audio;
};

TEST_F(TestScriptsPlay, OneRandomClipPerWordWithCustomerPitchAndScaledWait) {
  // The double space adds an empty piece, so this text yields four steps and not three.
  scripts.voiceText = "one  two three";
  engine::Random::InitState(42);
  auto steps = scripts.PlayPhrase(audio);
  ASSERT_EQ(steps.size(), 4u);
  // Seeding again replays the same draws. The comparison holds only while PlayPhrase makes exactly
  // one Range(0, 3) call per piece, in order, and no other draw in between.
  engine::Random::InitState(42);
  for (const auto& s : steps) {
    const auto& expected = scripts.customer.gibberishClips[static_cast<size_t>(engine::Random::Range(0, 3))];
    EXPECT_EQ(s.clip.name, expected.name);
    EXPECT_EQ(s.pitch, 1.25f);
    EXPECT_EQ(s.mixer, "Voice Mixer");
    // The product of speed and pitch is 1.2, so gib_b at 0.3 s waits 0.25 s. The customer's own
    // pitch of 1.25 does not enter the wait. The floats are compared exactly, so changing the
    // order of the arithmetic can break this.
    EXPECT_EQ(s.waitSeconds, expected.length / (0.8f * 1.5f));
  }
  ASSERT_EQ(audio.events.size(), 8u);
  EXPECT_EQ(audio.events[0].rfind("play ", 0), 0u);
  EXPECT_EQ(audio.events[1].rfind("wait ", 0), 0u);
}

TEST_F(TestScriptsPlay, EmptyTextPlaysOneClip) {
  scripts.voiceText = "";
  EXPECT_EQ(scripts.PlayPhrase(audio).size(), 1u);
}

TEST_F(TestScriptsPlay, MissingClipsOrUntimeableSettingsAreReportedAndPlayNothing) {
  engine::LogCapture log;
  scripts.voiceText = "hello there";
  TestScripts noClips = scripts;
  noClips.customer.gibberishClips.clear();
  EXPECT_TRUE(noClips.PlayPhrase(audio).empty());
  EXPECT_TRUE(log.Contains("no gibberish clips"));
  EXPECT_TRUE(log.Contains("Granny"));
  // Zero or negative speed or pitch gives no usable wait, as the clip length is divided by their
  // product. Each copy spoils one setting only, so a check that covers just one of them fails
  // here.
  for (float bad : {0.0f, -1.0f}) {
    TestScripts s = scripts;
    s.voiceConfigTmp.playSpeed = bad;
    EXPECT_TRUE(s.PlayPhrase(audio).empty());
    s = scripts;
    s.voiceConfigTmp.playPitch = bad;
    EXPECT_TRUE(s.PlayPhrase(audio).empty());
  }
  EXPECT_TRUE(audio.events.empty());
  // One error for the empty clip list plus two for each of the two bad values: 1 + 2 * 2 = 5.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
}

TEST(TestScriptsCli, PrintsPatternsAndTheClipSequence) {
  std::ostringstream out, err;
  EXPECT_EQ(RunTestScriptsCli({"cv", "Burger!", "Ice-cream"}, out, err), 0);
  EXPECT_EQ(out.str(), "Burger! CVCCVC\nIce-cream VCVCCVVC\n");

  // The stream keeps its text between calls, so it is emptied before the next exact comparison.
  out.str("");
  EXPECT_EQ(RunTestScriptsCli({"play", "--headless", "--text", "two words", "--clips", "g1:0.6", "--customer-pitch",
                               "1.1", "--mixer", "M", "--speed", "2", "--pitch", "1.5"},
                              out, err),
            0)
      << err.str();
  // Each wait is 0.6 / (2 * 1.5) = 0.2 s, and two words make 0.4 s. The printed pitch is the
  // customer's 1.1, not the 1.5 used for timing.
  EXPECT_EQ(out.str(),
            "play g1 (0.6 s) pitch 1.1 mixer M\nwait 0.2 s\nplay g1 (0.6 s) pitch 1.1 mixer M\nwait 0.2 s\n"
            "2 clips, 0.4 s of game time\n");

  EXPECT_EQ(RunTestScriptsCli({"play", "--clips", "nolength"}, out, err), 2);
  // A well-formed command that has no clips to play exits with 1, while malformed arguments and
  // unknown commands exit with 2.
  EXPECT_EQ(RunTestScriptsCli({"play", "--headless", "--text", "x"}, out, err), 1);
  EXPECT_EQ(RunTestScriptsCli({"sing"}, out, err), 2);
}

TEST(TestScriptsGameData, PlayReadsTheCustomersVoiceAndPlaysThroughTheAudioSources) {
  engine::Runtime rt;
  std::string why;
  auto voice = LoadCustomerVoice(rt.assets(), "Cat", &why);
  ASSERT_TRUE(voice) << why;
  // Cat is female: the female gibberish clips, each with its own length.
  ASSERT_EQ(voice->gibberishClips.size(), 2u);
  EXPECT_EQ(voice->gibberishClips[0].name, "Talk3");
  EXPECT_EQ(voice->gibberishClips[1].name, "Talk4");
  for (const auto& clip : voice->gibberishClips) EXPECT_GT(clip.length, 0.0f) << clip.name;

  TestScripts scripts;
  scripts.customer = *voice;
  scripts.voiceText = "one two three";
  scripts.voiceConfigTmp.playSpeed = 2.0f;
  scripts.voiceConfigTmp.voiceMixer = "Voice";
  EngineAudio audio(rt);
  const double before = engine::Time::timeAsDouble();
  auto steps = scripts.PlayPhrase(audio);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(audio.played(), 3);
  double waited = 0;
  for (const auto& step : steps) waited += step.waitSeconds;
  // Game time moves in frames, so a wait can end a little late. The tolerance allows a sixtieth of
  // a second for each of the three waits.
  EXPECT_NEAR(engine::Time::timeAsDouble() - before, waited, 3.0 / 60.0 + 1e-4) << "the waits pass in game time";
  ASSERT_NE(audio.source()->clip(), nullptr);
  EXPECT_EQ(audio.source()->clip()->name(), steps.back().clip.name);
  EXPECT_EQ(audio.source()->pitch(), voice->playPitch);
  EXPECT_EQ(audio.source()->outputGroup(), "Voice");

  EXPECT_FALSE(LoadCustomerVoice(rt.assets(), "Unicorn", &why));
  EXPECT_NE(why.find("Unicorn"), std::string::npos);
}

TEST(TestScriptsGameData, HeadlessPlayOfACustomerPrintsTheDataClips) {
  std::ostringstream out, err;
  EXPECT_EQ(RunTestScriptsCli({"play", "--headless", "--customer", "Seal", "--text", "a b", "--seed", "3"}, out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("play Talk"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("2 clips"), std::string::npos) << out.str();
  EXPECT_EQ(RunTestScriptsCli({"play", "--headless", "--customer", "Nobody"}, out, err), 1);
}

}  // namespace

/*
 * Checks WAV parsing, clip loading and playback in a headless run. Headers are built in memory and
 * parsed, clips are loaded by name, and an AudioSource is then driven frame by frame by a
 * HeadlessRunner. Stepping the runner moves the source's time and ends a one-shot at the clip's
 * length. FakeOutput records the calls an output gets, which lets one test compare their order as
 * text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Headless.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Builds a WAV file with its numbers stored low byte first: 22050 is 0x5622 and becomes 22 56 00
// 00. With truncate the data chunk still announces dataBytes, but only half of them follow.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, uint32_t dataBytes, bool truncate = false) {
  std::vector<uint8_t> v;
  auto u32 = [&](uint32_t x) { for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF); };
  auto u16 = [&](uint16_t x) { v.push_back(x & 0xFF); v.push_back(x >> 8); };
  auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(t[i])); };
  tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
  // A reader that moves on by 3 bytes instead of 4 lands on the padding byte and then misses the
  // fmt chunk.
  tag("LIST"); u32(3); v.push_back('x'); v.push_back('y'); v.push_back('z'); v.push_back(0);  // odd chunk, padded
  tag("fmt "); u32(16); u16(static_cast<uint16_t>(format)); u16(static_cast<uint16_t>(channels)); u32(static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame over the channels: 44100 Hz, 2 channels and 16 bits
  // give 176400 and 4.
  u32(static_cast<uint32_t>(rate * channels * bits / 8)); u16(static_cast<uint16_t>(channels * bits / 8)); u16(static_cast<uint16_t>(bits));
  tag("data"); u32(dataBytes);
  v.resize(v.size() + (truncate ? dataBytes / 2 : dataBytes), 0);
  return v;
}

TEST(AudioWav, HeaderGivesTheLength) {
  struct Case { std::vector<uint8_t> bytes; bool ok; float length; const char* why; };
  // Length is data bytes divided by bytes per second. The stereo case has 88200 bytes at 176400
  // per second, so 0.5 s; the 24-bit one has 48000 at 24000, so 2 s. For refused input only a part
  // of the reason has to match.
  const Case cases[] = {
      {Wav(1, 1, 22050, 8, 22050), true, 1.0f, ""},
      {Wav(1, 2, 44100, 16, 44100 * 4 / 2), true, 0.5f, ""},
      {Wav(3, 1, 48000, 32, 48000 * 4 / 4), true, 0.25f, ""},
      {Wav(1, 1, 8000, 24, 8000 * 3 * 2), true, 2.0f, ""},
      {Wav(2, 1, 22050, 4, 100), false, 0, "not PCM"},
      {Wav(1, 1, 22050, 8, 1000, true), false, 0, "truncated data"},
      {Wav(1, 0, 22050, 8, 100), false, 0, "channel"},
      {Wav(3, 1, 22050, 16, 100), false, 0, "sample size"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, false, 0, "not a RIFF/WAVE"},
      {{}, false, 0, "not a RIFF/WAVE"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    WavInfo info;
    std::string why;
    EXPECT_EQ(ReadWavHeader(c.bytes.data(), c.bytes.size(), info, &why), c.ok) << i;
    if (c.ok) EXPECT_FLOAT_EQ(info.length(), c.length) << i;
    else EXPECT_NE(why.find(c.why), std::string::npos) << i << ": " << why;
  }
}

TEST(AudioClips, EveryEffectHasAClipWithARealLength) {
  const char* names[] = {"ButtonSfx", "RewardedSfx", "ReceiveCoinSfx", "WinSfx", "LoseSfx",
                         "SoundEmotionPositive", "SoundEmotionNegative", "SoundPickup", "SoundDrop",
                         "SoundBakeComplete", "SoundCut", "SoundDropLight", "SoundBoxClose",
                         "SoundCustomerWalkIn", "SoundReceiveCoin", "SoundRollDough", "SoundDoorSlide",
                         "SoundDoorClose", "SoundOrderBell", "Talk1", "Talk2", "Talk3", "Talk4"};
  for (const char* n : names) {
    auto c = AudioClip::Load(n);
    ASSERT_TRUE(c) << n;
    EXPECT_GT(c->length(), 0.05f) << n;
    EXPECT_LT(c->length(), 2.0f) << n;
  }
  EXPECT_NEAR(AudioClip::Load("ButtonSfx")->length(), 0.09f, 0.001f);
  EXPECT_NEAR(AudioClip::Load("MusicHome")->length(), 6.4f, 0.001f);
  // Loading a name again gives the same clip object, so pointers to one clip compare equal.
  EXPECT_EQ(AudioClip::Load("ButtonSfx"), AudioClip::Load("ButtonSfx"));
  EXPECT_NE(AudioClip::Load("ButtonSfx")->GetInstanceID(), AudioClip::Load("WinSfx")->GetInstanceID());
}

TEST(AudioClips, MissingAndUnsafeNamesLogOnce) {
  LogCapture cap;
  // What was already logged is remembered outside this test, so it is cleared first; otherwise a
  // name reported earlier could stay silent here.
  Log::ResetOnce();
  EXPECT_EQ(AudioClip::Load("NoSuchSound"), nullptr);
  EXPECT_EQ(AudioClip::Load("NoSuchSound"), nullptr);
  EXPECT_EQ(AudioClip::Load("../secrets"), nullptr);
  // Three failed loads give two errors: the second NoSuchSound is not logged again, while the
  // unsafe name counts on its own.
  EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
}

// Writes each call down as one line of text and hands out voice numbers 0, 1 and so on, so that
// "stop 1" can be tied to the second Start.
struct FakeOutput : AudioOutput {
  std::vector<std::string> calls;
  int next = 0;
  int Start(const AudioClip& c, float v, float p, bool loop, float from) override {
    char buf[128];
    std::snprintf(buf, sizeof buf, "start %s v%.2f p%.2f %s t%.2f", c.name().c_str(), v, p, loop ? "loop" : "once", from);
    calls.push_back(buf);
    return next++;
  }
  void Stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
  // Keeps the first four characters: 0.25 prints as 0.250000 and is cut to 0.25. Two decimals
  // remain only for volumes below 10.
  void SetVolume(int voice, float v) override { calls.push_back("volume " + std::to_string(voice) + " " + std::to_string(v).substr(0, 4)); }
  void SetPaused(int voice, bool p) override { calls.push_back(std::string(p ? "pause " : "resume ") + std::to_string(voice)); }
};

class AudioSources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene has to be registered before Boot asks for it by name, and the object is created
    // after that.
    runner.runtime().RegisterScene("Empty", [](Scene&) {});
    runner.Boot("Empty");
    src = GameObject::Create("sfx")->AddComponent<AudioSource>();
    src->SetClip(AudioClip::Load("SoundOrderBell"));  // 0.8 s
  }
  HeadlessRunner runner;
  AudioSource* src = nullptr;
};

TEST_F(AudioSources, OneShotStopsAtTheClipsEndOnRealTime) {
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  Time::SetTimeScale(0);  // the game is paused; sound goes on
  // 0.8 s is 48 steps of 1/60 s. After 47 the source stands at about 0.783 s and still plays; the
  // 48th step ends it and puts its time back to 0.
  runner.Step(47);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 47.0f / 60.0f, 1e-4f);
  runner.Step(1);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0);
  // The time scale is static, so a 0 left behind could reach the tests that run next.
  Time::SetTimeScale(1);
}

TEST_F(AudioSources, LoopPitchAndPause) {
  src->SetLoop(true);
  src->SetPitch(2);
  src->Play();
  runner.Step(30);  // 0.5 s real at pitch 2: 1.0 s of clip, wrapped
  EXPECT_TRUE(src->isPlaying());
  // 1.0 s of clip time less one full pass of 0.8 s leaves 0.2 s.
  EXPECT_NEAR(src->time(), 0.2f, 1e-3f);
  src->Pause();
  runner.Step(30);
  // A paused source reports that it is not playing but keeps its position through the 30 steps.
  EXPECT_FALSE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.2f, 1e-3f);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSources, DisablingTheObjectStopsTheSound) {
  src->Play();
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();  // refused while inactive
  EXPECT_FALSE(src->isPlaying());
  src->gameObject()->SetActive(true);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  src->SetClip(AudioClip::Load("ButtonSfx"));  // a new clip stops the old sound
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSources, OutputHearsStartsStopsAndVolume) {
  auto out = std::make_shared<FakeOutput>();
  Audio::SetOutput(out);
  // Set before Play, so it reaches the output inside the start line and not as a volume call of
  // its own.
  src->SetVolume(0.5f);
  src->Play();
  src->SetVolume(0.25f);
  src->SetMute(true);
  src->Pause();
  src->UnPause();
  src->SetPitch(1.5f);  // restarts where it is
  // At pitch 1.5, 60 steps cover 1.5 s of clip time, past the end at 0.8 s, and the source itself
  // sends the stop for voice 1.
  runner.Step(60);      // ends by itself
  // Muting is sent as volume 0, and the restart keeps it. The pitch change shows up as a stop and
  // a start with a new voice number, at t0.00 because no step has run by then.
  EXPECT_EQ(out->calls, (std::vector<std::string>{"start SoundOrderBell v0.50 p1.00 once t0.00", "volume 0 0.25",
                                                  "volume 0 0.00", "pause 0", "resume 0", "stop 0",
                                                  "start SoundOrderBell v0.00 p1.50 once t0.00", "stop 1"}));
}

TEST_F(AudioSources, PlayWithoutClipDoesNothing) {
  src->SetClip(nullptr);
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  runner.Step(2);
}

}  // namespace

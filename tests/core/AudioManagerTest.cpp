/*
 * Runs an AudioManager in a Runtime stepped frame by frame and checks which sounds start, how they
 * are set up and when they end. The CoreAudio fixture builds the scene with clips that exist only
 * in memory. A test then changes the fake state and settings, which the manager reads through
 * CoreHooks, calls a play method and moves time on with StepSeconds. Effects come from pooled
 * players released on real time, while the tune's timer runs on game time; the pause tests depend
 * on that difference. The last two tests check the sound data without the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreData.h"
#include "core/CoreHooks.h"
#include "core/CoreTemplates.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/AudioManager.h"
#include "engine/Assets.h"
#include "engine/Enum.h"
#include "engine/Events.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Starts as loading, where both questions answer no and nothing may play, so a test that expects
// sound has to set the state first.
struct FakeState : IGameStateReader {
  int state = 0;  // 0 loading, 1 home, 2 gameplay
  bool IsHome() const override { return state == 1; }
  bool IsGameplay() const override { return state == 2; }
};
struct FakeSettings : ISoundSettings {
  bool sound = true, music = true;
  bool IsSoundOn() const override { return sound; }
  bool IsMusicOn() const override { return music; }
};

// A clip of `seconds` (100 samples a second) that needs no file.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  // The length follows from the header alone: one channel of 8 bits at 100 samples a second is 100
  // bytes a second, so 0.5 s needs 50 bytes.
  WavInfo info;
  info.channels = 1;
  info.sampleRate = 100;
  info.bitsPerSample = 8;
  info.dataBytes = static_cast<uint32_t>(seconds * 100.0f);
  return std::make_shared<AudioClip>(name, "", info);
}

struct CoreAudio : ::testing::Test {
  void SetUp() override {
    CoreHooks::SetGameState(state);
    CoreHooks::SetSoundSettings(settings);
    CoreTemplates::Register();
    GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    // Created inactive so that the music source and the tunes are in place before the manager
    // wakes. GameInit comes last, once the object is active.
    auto* go = GameObject::CreateInactive("AudioManager");
    // A height other than zero lets a test see that effects start at the manager's position.
    go->transform().SetPosition({0, 7, 0});
    manager = go->AddComponent<AudioManager>();
    auto* music = GameObject::Create("Music", go)->AddComponent<AudioSource>();
    music->SetLoop(true);
    manager->musicSource = Ref<AudioSource>(music);
    manager->homeMusic = home;
    manager->lstBattleMusic = {kitchenA, kitchenB};
    go->SetActive(true);
    manager->GameInit();
  }

  AudioSource* Music() { return manager->musicSource.Get(); }
  // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so a product such as
  // 26.99 gives 27 frames and not 26.
  void StepSeconds(float s) { rt.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Declared first, so it is built before the other members and destroyed after them.
  Runtime rt;
  std::shared_ptr<FakeState> state = std::make_shared<FakeState>();
  std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
  std::shared_ptr<AudioClip> home = Clip("home", 2.0f), kitchenA = Clip("kitchenA", 1.0f),
                             kitchenB = Clip("kitchenB", 1.0f), beep = Clip("beep", 0.5f), boop = Clip("boop", 0.5f);
  AudioManager* manager = nullptr;
};

TEST_F(CoreAudio, OneClipSoundsOncePerFrameAndAgainNextFrame) {
  state->state = 1;
  SfxAudioSource* first = manager->PlaySfx(beep);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager->PlaySfx(beep), nullptr);
  // The limit belongs to the clip and not to the form of the call: the list form is refused too,
  // while boop may play in the same frame.
  EXPECT_EQ(manager->PlaySfx(std::vector<std::shared_ptr<AudioClip>>{beep}, 1.0f, 0.0f), nullptr);
  EXPECT_NE(manager->PlaySfx(boop), nullptr);  // another clip in the same frame
  EXPECT_EQ(first->transform().position(), Vector3(0, 7, 0));
  // The player starts at the manager's position but is not its child.
  EXPECT_EQ(first->gameObject()->parent(), nullptr);
  rt.Step();
  ASSERT_TRUE(first->audioSource->isPlaying());
  // beep lasts 0.5 s, so one frame later the first player is still busy and a second one is
  // needed.
  SfxAudioSource* again = manager->PlaySfx(beep);  // the first still sounds
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_TRUE(first->audioSource->isPlaying());
}

TEST_F(CoreAudio, ClipsAskedForByManyCallersInOneFrameGiveOnePlayer) {
  state->state = 2;
  std::vector<SfxAudioSource*> got;
  // Makes the requests come from the updates of three objects within one frame, not from between
  // frames as in the test above.
  struct Caller : Component {
    std::function<void()> fn;
    void Update() override { fn(); }
  };
  for (int i = 0; i < 3; ++i) {
    auto* c = GameObject::Create("caller")->AddComponent<Caller>();
    c->fn = [&] { got.push_back(manager->PlaySfx(ESfx::ButtonSfx)); };
  }
  rt.Step();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NE(got[0], nullptr);
  EXPECT_EQ(got[1], nullptr);
  EXPECT_EQ(got[2], nullptr);
}

TEST_F(CoreAudio, EveryFormIsSilentWithSoundOffOrWhileLoading) {
  AudioReference ref{beep, 0.5f};
  // Each entry wraps one way of asking for a sound, so a new form of PlaySfx is covered by adding
  // a line here.
  std::vector<std::pair<const char*, std::function<SfxAudioSource*()>>> forms = {
      {"clip", [&] { return manager->PlaySfx(beep, 1.0f, 0.0f); }},
      {"pitch", [&] { return manager->PlaySfx(beep, 1.5f, AudioMixerGroup{"voice"}); }},
      {"list", [&] { return manager->PlaySfx(std::vector<std::shared_ptr<AudioClip>>{beep}, 1.0f, 0.0f); }},
      {"ref", [&] { return manager->PlaySfx(ref, 0.0f); }},
      {"refs", [&] { return manager->PlaySfx(std::vector<AudioReference>{ref}, 0.0f); }},
      {"esfx", [&] { return manager->PlaySfx(ESfx::SoundCut); }},
      {"voice", [&] { return manager->PlayRandomVoice(); }},
  };
  for (auto& [name, play] : forms) {
    // Most forms use the same clip, so a new frame is needed each time; otherwise the limit of one
    // per frame would silence the later ones.
    rt.Step();
    state->state = 1;
    settings->sound = false;
    EXPECT_EQ(play(), nullptr) << name << " with sound off";
    settings->sound = true;
    state->state = 0;
    EXPECT_EQ(play(), nullptr) << name << " while loading";
    state->state = 2;
    // This call is in the same frame as the two refused ones, so a refusal must not use up the
    // clip's turn. It also shows that the form can play, which gives the null results above their
    // meaning.
    EXPECT_NE(play(), nullptr) << name << " in gameplay";
  }
}

TEST_F(CoreAudio, ListFormsDrawAfterTheStateTestAndBeforeTheSoundTest) {
  std::vector<std::shared_ptr<AudioClip>> clips{beep, boop};
  auto before = Random::GetState();
  // The order is state test, random draw, sound test. Moving the draw would change how many
  // numbers are used and so shift the later random results.
  manager->PlaySfx(clips, 1.0f, 0.0f);  // loading: no draw
  auto s = Random::GetState();
  EXPECT_EQ(s.x, before.x);
  EXPECT_EQ(s.w, before.w);
  state->state = 1;
  settings->sound = false;
  EXPECT_EQ(manager->PlaySfx(clips, 1.0f, 0.0f), nullptr);
  s = Random::GetState();
  // One changed word of the state is enough to show that a number was drawn, even though nothing
  // played.
  EXPECT_FALSE(s.x == before.x && s.y == before.y && s.z == before.z && s.w == before.w);
}

TEST_F(CoreAudio, FormsSetVolumePitchAndOutputGroup) {
  state->state = 1;
  SfxAudioSource* voice = manager->PlaySfx(beep, 1.5f, AudioMixerGroup{"voice"});
  ASSERT_NE(voice, nullptr);
  EXPECT_FLOAT_EQ(voice->audioSource->pitch(), 1.5f);
  EXPECT_EQ(voice->audioSource->outputGroup(), "voice");
  EXPECT_FLOAT_EQ(voice->audioSource->volume(), 1.0f);
  // The volume comes from the reference, and the second argument is the play time, where 0 means
  // the whole clip.
  SfxAudioSource* quiet = manager->PlaySfx(AudioReference{boop, 0.25f}, 0.0f);
  ASSERT_NE(quiet, nullptr);
  EXPECT_FLOAT_EQ(quiet->audioSource->volume(), 0.25f);
  EXPECT_FLOAT_EQ(quiet->audioSource->pitch(), 1.0f);
  EXPECT_EQ(quiet->audioSource->outputGroup(), "");
  EXPECT_EQ(quiet->audioSource->clip(), boop);
}

TEST_F(CoreAudio, PlayTimeZeroPlaysTheClipOtherwiseSetsTheReleaseAlone) {
  state->state = 1;
  struct Case { float timePlay; float releaseAfter; };
  // beep lasts 0.5 s. A play time of 0 therefore releases after 0.5 s, 0.2 cuts the clip short,
  // and 1.0 keeps the player for 0.5 s after the sound has ended.
  const Case cases[] = {{0.0f, 0.5f}, {0.2f, 0.2f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    rt.Step();
    SfxAudioSource* p = manager->PlaySfx(beep, 1.0f, c.timePlay);
    ASSERT_NE(p, nullptr);
    // Looks 0.05 s before and 0.05 s after the expected release: for 0.2 s the player is active at
    // 0.15 s and gone at 0.25 s.
    StepSeconds(c.releaseAfter - 0.05f);
    EXPECT_TRUE(p->gameObject()->activeSelf()) << c.timePlay;
    StepSeconds(0.1f);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << c.timePlay;
    EXPECT_FALSE(p->audioSource->isPlaying()) << c.timePlay;
    EXPECT_FALSE(p->HasReleaseTimer());
  }
}

TEST_F(CoreAudio, ReleasedPlayersAreReusedAndReleaseOnRealTimeWhilePaused) {
  state->state = 2;
  SfxAudioSource* p = manager->PlaySfx(beep);
  // Game time stands still, but the 0.5 s clip must still give its player back within 0.6 s of
  // real time.
  Time::SetTimeScale(0.0f);
  StepSeconds(0.6f);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  Time::SetTimeScale(1.0f);
  rt.Step();
  // The pool hands out the released player again, and it must come with a new release timer.
  EXPECT_EQ(manager->PlaySfx(beep), p);
  EXPECT_TRUE(p->HasReleaseTimer());
}

TEST_F(CoreAudio, MusicVolumeFollowsTheSettingAndKeepsPlaying) {
  state->state = 1;
  manager->PlayMusic();
  ASSERT_TRUE(Music()->isPlaying());
  EXPECT_FLOAT_EQ(Music()->volume(), 0.3f);
  settings->music = false;
  // Changing the fake setting tells nobody; the manager takes the new value when the event
  // arrives.
  Events::Emit(AudioManager::EVENT_ON_GAME_SETTING_CHANGE);
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
  // Switching music off only takes the volume to 0, so the tune runs on silently and returns at
  // its later position.
  EXPECT_TRUE(Music()->isPlaying());
  settings->music = true;
  Events::Emit(AudioManager::EVENT_ON_GAME_SETTING_CHANGE);
  EXPECT_FLOAT_EQ(Music()->volume(), 0.3f);
}

TEST_F(CoreAudio, MusicFollowsTheGameState) {
  manager->PlayMusic();  // loading: nothing starts
  EXPECT_FALSE(Music()->isPlaying());
  state->state = 1;
  manager->PlayMusic();
  EXPECT_EQ(Music()->clip(), home);
  // Lets the tune play a while before the state changes.
  StepSeconds(0.5f);
  state->state = 2;
  manager->PlayMusic();
  auto kitchen = Music()->clip();
  // The kitchen tune is picked from the list, so either one is right.
  EXPECT_TRUE(kitchen == kitchenA || kitchen == kitchenB);
  state->state = 0;
  manager->PlayMusic();  // loading again: whatever plays goes on
  EXPECT_EQ(Music()->clip(), kitchen);
  StepSeconds(0.3f);
  state->state = 1;
  manager->PlayMusic();
  EXPECT_EQ(Music()->clip(), home);
  EXPECT_FLOAT_EQ(Music()->time(), 0.0f);  // from its start
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(CoreAudio, OnlyTheLatestTunesTimerChoosesAgain) {
  state->state = 1;
  // This tune's timer is due 1 s from here, but home replaces it at 0.5 s.
  manager->PlayMusic(kitchenA);  // 1 s
  StepSeconds(0.5f);
  manager->PlayMusic(home);  // 2 s
  StepSeconds(1.0f);         // past the first tune's end: nothing restarts
  EXPECT_EQ(Music()->clip(), home);
  // 1.5 s after the start home has played 1 s. Had the first timer still fired at 1 s, home would
  // have been restarted and would stand at about 0.5 s.
  EXPECT_NEAR(Music()->time(), 1.0f, 0.05f);
  // Home began at 0.5 s and lasts 2 s, so its own timer is due at 2.5 s. At 2.6 s the new start is
  // about 0.1 s old.
  StepSeconds(1.1f);  // the home tune has run its length: started again from its start
  EXPECT_EQ(Music()->clip(), home);
  EXPECT_LT(Music()->time(), 0.2f);
}

TEST_F(CoreAudio, PausedKitchenHoldsTheTunesTimer) {
  state->state = 2;
  // With a single tune in the list, the next choice is certain.
  manager->lstBattleMusic = {kitchenA};
  // Without looping, the source stops at the end of the clip, so a new start by the timer can be
  // seen.
  Music()->SetLoop(false);
  manager->PlayMusic();
  StepSeconds(0.5f);
  Time::SetTimeScale(0.0f);
  StepSeconds(2.0f);  // the sound runs out on real time; the timer stands still
  EXPECT_FALSE(Music()->isPlaying());
  Time::SetTimeScale(1.0f);
  // 0.5 s before the pause and 0.4 s after it make 0.9 s of game time, just short of the tune's 1
  // s. The next 0.2 s takes it past.
  StepSeconds(0.4f);
  EXPECT_FALSE(Music()->isPlaying());  // not chosen again yet
  StepSeconds(0.2f);
  EXPECT_TRUE(Music()->isPlaying());  // chosen again after 1 s of game time
  EXPECT_LT(Music()->time(), 0.2f);
  EXPECT_EQ(Music()->clip(), kitchenA);
}

TEST_F(CoreAudio, MissingTunesLeaveTheMusicSilent) {
  manager->homeMusic = nullptr;
  // An empty list must be caught before a tune is picked from it.
  manager->lstBattleMusic.clear();
  state->state = 1;
  manager->PlayMusic();
  EXPECT_FALSE(Music()->isPlaying());
  state->state = 2;
  manager->PlayMusic();
  EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(CoreAudio, RandomVoicePlaysAChatterClip) {
  state->state = 2;
  SfxAudioSource* v = manager->PlayRandomVoice();
  ASSERT_NE(v, nullptr);
  // The asset holds clip names and not clips, so the comparison is by name.
  const auto& talking = CoreData::SoundEffect().lstRandomTalking;
  ASSERT_NE(v->audioSource->clip(), nullptr);
  EXPECT_NE(std::find(talking.begin(), talking.end(), v->audioSource->clip()->name()), talking.end());
}

TEST(CoreSoundData, ShippedAssetMapsEveryEffectToAReadableClip) {
  Runtime rt;
  auto loaded = rt.assets().LoadAsset<DataSoundEffect>("DataSoundEffect");
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  for (ESfx sfx : EnumValues<ESfx>()) {
    auto clip = loaded->GetSfx(sfx);
    ASSERT_NE(clip, nullptr) << EnumToString(sfx);
    EXPECT_GT(clip->length(), 0.0f) << EnumToString(sfx);
  }
  // Equal sizes show that no listed name was lost when the clips were loaded.
  EXPECT_EQ(loaded->GetRandomTalking().size(), loaded->lstRandomTalking.size());
  for (const auto& [gender, clips] : loaded->dicGibberish)
    for (const auto& name : clips) EXPECT_NE(AudioClip::Load(name), nullptr) << gender << " " << name;
}

TEST(CoreSoundData, ValidationNamesWhatIsMissing) {
  DataSoundEffect data;
  // Gives all effects the same clip name, which is enough for Validate to accept the data; an
  // empty result means valid.
  for (ESfx sfx : EnumValues<ESfx>()) data.dicSfx[sfx] = "ButtonSfx";
  data.lstRandomTalking = {"Talk1"};
  EXPECT_FALSE(DataSoundEffect::Validate(data).has_value());
  data.dicSfx.erase(ESfx::SoundOrderBell);
  EXPECT_EQ(DataSoundEffect::Validate(data).value_or(""), "dicSfx: no clip for SoundOrderBell");
  // Put back before the chatter list is emptied, so that the next message can only be about that
  // list.
  data.dicSfx[ESfx::SoundOrderBell] = "Bell";
  data.lstRandomTalking.clear();
  EXPECT_NE(DataSoundEffect::Validate(data).value_or("").find("lstRandomTalking"), std::string::npos);
}

}  // namespace

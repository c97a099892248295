#pragma once
// The game's music and sound effects. Music is one tune at a time by game
// state (the home tune at home, a random kitchen tune in gameplay), chosen
// again when a tune has run its length on game time. Effects play through
// pooled SfxAudioSource players, only at home or in gameplay, only with the
// sound setting on, and at most once per clip in a frame.
//
// Reads the game state and the settings through CoreHooks and the effect
// clips through CoreData ("DataSoundEffect").
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/pooling/PoolingObject.h"
#include "core/sound/DataSoundEffect.h"
#include "core/sound/SfxAudioSource.h"
#include "engine/AudioSource.h"
#include "engine/Events.h"
#include "engine/Timers.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr const char* EVENT_ON_GAME_SETTING_CHANGE = "EVENT_ON_GAME_SETTING_CHANGE";
  static constexpr float kMusicVolume = 0.3f;

  // Authored.
  engine::Ref<engine::AudioSource> musicSource;
  Prefab<SfxAudioSource> sfxSourcePrefabs{SfxAudioSource::kTemplatePath};
  std::shared_ptr<engine::AudioClip> homeMusic;
  std::vector<std::shared_ptr<engine::AudioClip>> lstBattleMusic;

  engine::TimerSubscription musicDispose;
  std::vector<int> lstPlayingSource;  // clips started in the current frame
  bool initilized = false;

  // Once, from the game manager's start-up, after the data controllers are ready.
  void GameInit();
  // The music is heard at 0.3 with the music setting on and goes on at 0 with it off.
  void OnGameSettingChange();

  void PlayMusic();
  void PlayMusicHome();
  void PlayMusicBattle();
  void PlayMusic(std::shared_ptr<engine::AudioClip> music);

  // Each returns the player, or nullptr when the effect is not played.
  SfxAudioSource* PlaySfx(std::shared_ptr<engine::AudioClip> sfx, float volume = 1.0f, float timePlay = 0.0f);
  SfxAudioSource* PlaySfx(std::shared_ptr<engine::AudioClip> sfx, float pitch, const AudioMixerGroup& mixer);
  SfxAudioSource* PlaySfx(const std::vector<std::shared_ptr<engine::AudioClip>>& sfx, float volume, float timePlay);
  SfxAudioSource* PlaySfx(const AudioReference& audioRef, float timePlay);
  SfxAudioSource* PlaySfx(const std::vector<AudioReference>& audioRef, float timePlay);
  SfxAudioSource* PlaySfx(ESfx sfx);
  // A random customer chatter clip.
  SfxAudioSource* PlayRandomVoice();

 private:
  static bool StateAllowsSfx();
  // The steps after the game-state test: sound setting, once per clip per frame, spawn, play.
  SfxAudioSource* Play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
                       const AudioMixerGroup& group, float timePlay);

  engine::EventSubscription settingListener_;
  long long playingFrame_ = -1;
};

/*
 * Starts the music that fits the game state and plays sound effects on pooled players. Music
 * chains itself: each tune arms a timer for its own length, and when that fires the game state is
 * asked again for the next tune. Effects first pass a game-state test in the PlaySfx overloads,
 * then share one private path that applies the sound setting and the duplicate check before taking
 * a player from the pool. GameInit has to run before setting changes can reach the music volume.
 */
#include "core/sound/AudioManager.h"

#include "core/CoreData.h"
#include "core/CoreHooks.h"
#include "core/Helper.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

void AudioManager::GameInit() {
  lstPlayingSource.clear();
  // The callback keeps a Ref and resolves it on each call, so an event that arrives after this
  // object is gone does nothing instead of using a dead pointer.
  engine::Ref<AudioManager> self(this);
  settingListener_ = engine::Events::Listen(EVENT_ON_GAME_SETTING_CHANGE, [self] {
    if (AudioManager* m = self.Get()) m->OnGameSettingChange();
  });
  // Applied once by hand, because the listener only hears changes made from now on.
  OnGameSettingChange();
  initilized = true;
}

void AudioManager::OnGameSettingChange() {
  if (engine::AudioSource* source = musicSource.Get())
    source->SetVolume(CoreHooks::SoundSettings().IsMusicOn() ? kMusicVolume : 0.0f);
}

void AudioManager::PlayMusic() {
  const IGameStateReader& state = CoreHooks::GameState();
  // In neither state no tune is started and no new end timer is armed, so the chain rests until
  // something calls PlayMusic again.
  if (state.IsHome()) PlayMusicHome();
  else if (state.IsGameplay()) PlayMusicBattle();
}

void AudioManager::PlayMusicHome() {
  if (engine::AudioSource* source = musicSource.Get()) source->Stop();
  if (homeMusic) PlayMusic(homeMusic);
}

void AudioManager::PlayMusicBattle() {
  if (engine::AudioSource* source = musicSource.Get()) source->Stop();
  if (!lstBattleMusic.empty()) PlayMusic(Helper::GetRandom(lstBattleMusic));
}

void AudioManager::PlayMusic(std::shared_ptr<engine::AudioClip> music) {
  if (!music) return;
  // Read here because the clip pointer is moved into the source below and is empty afterwards.
  float length = music->length();
  if (engine::AudioSource* source = musicSource.Get()) {
    source->SetClip(std::move(music));
    source->Play();
  }
  // Only one end timer may be live. If the previous tune's timer stayed, it would fire in the
  // middle of this tune and replace it.
  musicDispose.Dispose();
  engine::Ref<AudioManager> self(this);
  // Game time: a paused kitchen holds the tune's end, although the sound goes on.
  musicDispose = engine::Timers::After(
      length,
      [self] {
        // The overload without arguments reads the state afresh, so a tune begun at home can be
        // followed by a kitchen tune.
        if (AudioManager* m = self.Get()) m->PlayMusic();
      },
      engine::TimeKind::Game, gameObject());
}

bool AudioManager::StateAllowsSfx() {
  const IGameStateReader& state = CoreHooks::GameState();
  return state.IsHome() || state.IsGameplay();
}

SfxAudioSource* AudioManager::Play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
                                   const AudioMixerGroup& group, float timePlay) {
  if (!CoreHooks::SoundSettings().IsSoundOn()) return nullptr;
  if (!clip) return nullptr;
  long long frame = engine::Time::frameCount();
  // The list is emptied lazily, by the first effect asked for in a new frame. If the same clip is
  // requested three times in one frame, the first request gets a player and the other two get
  // nullptr.
  if (frame != playingFrame_) {
    playingFrame_ = frame;
    lstPlayingSource.clear();
  }
  int id = clip->GetInstanceID();
  for (int playing : lstPlayingSource)
    if (playing == id) return nullptr;
  lstPlayingSource.push_back(id);
  SfxAudioSource* player = ObjectPooler::Spawn(sfxSourcePrefabs, transform().position(), nullptr);
  if (!player) return nullptr;
  // Set on every spawn, since a reused player may still carry the pitch of its last effect.
  if (engine::AudioSource* source = player->audioSource.Get()) source->SetPitch(pitch);
  player->PlaySfx(std::move(clip), volume, timePlay, group);
  return player;
}

SfxAudioSource* AudioManager::PlaySfx(std::shared_ptr<engine::AudioClip> sfx, float volume, float timePlay) {
  if (!StateAllowsSfx()) return nullptr;
  return Play(std::move(sfx), volume, 1.0f, {}, timePlay);
}

// The float here is the pitch, not the volume as in the overload above. Volume is fixed at 1, and
// a play time of 0 means the clip's length.
SfxAudioSource* AudioManager::PlaySfx(std::shared_ptr<engine::AudioClip> sfx, float pitch,
                                      const AudioMixerGroup& mixer) {
  if (!StateAllowsSfx()) return nullptr;
  return Play(std::move(sfx), 1.0f, pitch, mixer, 0.0f);
}

SfxAudioSource* AudioManager::PlaySfx(const std::vector<std::shared_ptr<engine::AudioClip>>& sfx, float volume,
                                      float timePlay) {
  if (!StateAllowsSfx()) return nullptr;
  if (sfx.empty()) {
    engine::Log::Error("AudioManager.PlaySfx: the clip list is empty");
    return nullptr;
  }
  const auto& clip = sfx[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sfx.size())))];
  return Play(clip, volume, 1.0f, {}, timePlay);
}

SfxAudioSource* AudioManager::PlaySfx(const AudioReference& audioRef, float timePlay) {
  if (!StateAllowsSfx()) return nullptr;
  return Play(audioRef.audioClip, audioRef.volume, 1.0f, {}, timePlay);
}

SfxAudioSource* AudioManager::PlaySfx(const std::vector<AudioReference>& audioRef, float timePlay) {
  if (!StateAllowsSfx()) return nullptr;
  if (audioRef.empty()) {
    engine::Log::Error("AudioManager.PlaySfx: the clip list is empty");
    return nullptr;
  }
  const auto& pick = audioRef[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioRef.size())))];
  return Play(pick.audioClip, pick.volume, 1.0f, {}, timePlay);
}

SfxAudioSource* AudioManager::PlaySfx(ESfx sfx) {
  if (!StateAllowsSfx()) return nullptr;
  return Play(CoreData::SoundEffect().GetSfx(sfx), 1.0f, 1.0f, {}, 0.0f);
}

SfxAudioSource* AudioManager::PlayRandomVoice() {
  return PlaySfx(Helper::GetRandom(CoreData::SoundEffect().GetRandomTalking()), 1.0f, 0.0f);
}

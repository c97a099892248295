#pragma once
// A pooled player of one sound effect: it plays its clip and gives itself
// back to the pool when the play time has passed on real time.
#include <memory>
#include <string>

#include "core/pooling/PoolingObject.h"
#include "engine/AudioSource.h"
#include "engine/Timers.h"

// An audio output group ("voice", ...); the empty name is the default output.
struct AudioMixerGroup {
  std::string name;
};

class SfxAudioSource : public PoolingObject {
 public:
  // The template that AudioManager's pool clones by default (CoreTemplates).
  static constexpr const char* kTemplatePath = "Prefabs/SfxAudioSource";

  engine::Ref<engine::AudioSource> audioSource;

  // Plays `clip` at `volume` on `audioMixerGroup` (none: the default output)
  // and gives the player back after `timePlay` real seconds, or the clip's
  // length when `timePlay` is exactly 0.
  void PlaySfx(std::shared_ptr<engine::AudioClip> clip, float volume, float timePlay,
               const AudioMixerGroup& audioMixerGroup = {});

  bool HasReleaseTimer() const { return _disposables.active(); }

 protected:
  // The base step (routines stopped, tweens killed), then the release timer is cancelled.
  void OnDisable() override;

 private:
  engine::TimerSubscription _disposables;
};

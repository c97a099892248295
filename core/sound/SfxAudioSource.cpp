/*
 * Plays one clip on a pooled player and arms a real-time timer that gives the player back for that
 * one lending.
 */
#include "core/sound/SfxAudioSource.h"

void SfxAudioSource::PlaySfx(std::shared_ptr<engine::AudioClip> clip, float volume, float timePlay,
                             const AudioMixerGroup& audioMixerGroup) {
  engine::AudioSource* source = audioSource.Get();
  // Read before the clip is moved away. A null clip counts as length 0.
  float length = clip ? clip->length() : 0.0f;
  if (source) {
    source->SetClip(std::move(clip));
    source->SetOutputGroup(audioMixerGroup.name);
    source->SetVolume(volume);
    source->Play();
  }
  _disposables.Dispose();
  float delay = timePlay == 0.0f ? length : timePlay;
  engine::Ref<SfxAudioSource> self(this);
  // Captured now, so the timer names the lending it was armed for and not whichever one is current
  // when it fires.
  const uint32_t lending = Lending();
  _disposables = engine::Timers::After(
      delay,
      [self, lending] {
        if (SfxAudioSource* s = self.Get()) s->DespawnAs(lending);
      },
      engine::TimeKind::Real, gameObject());
}

void SfxAudioSource::OnDisable() {
  PoolingObject::OnDisable();
  _disposables.Dispose();
}

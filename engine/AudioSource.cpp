/*
 * Runs a playback clock for each source and mirrors it on a mixer voice when an output is set. The
 * clock, not the voice, decides when a one-shot ends, so a sound runs out the same way with no
 * output. A new pitch or time on a playing source stops its voice and starts another at the
 * clock's position, while volume and mute are sent to the running voice.
 */
#include "engine/AudioSource.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Services.h"

namespace engine {

namespace {
struct AudioState {
  std::shared_ptr<AudioOutput> out;
  float master = 1;
};
AudioState& State() { return Services::Current().Get<AudioState>(); }
}  // namespace

void Audio::SetOutput(std::shared_ptr<AudioOutput> out) { State().out = std::move(out); }
AudioOutput* Audio::output() { return State().out.get(); }
float Audio::masterVolume() { return State().master; }
void Audio::SetMasterVolume(float v) { State().master = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
  // Setting the same clip again must not cut a sound that is playing.
  if (c == clip_) return;
  Stop();
  clip_ = std::move(c);
}

float AudioSource::EffectiveVolume() const { return mute_ ? 0.0f : std::clamp(volume_, 0.0f, 1.0f) * Audio::masterVolume(); }

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (voice_ >= 0 && Audio::output()) Audio::output()->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (voice_ >= 0 && Audio::output()) Audio::output()->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetPitch(float p) {
  // Written negated so that NaN also becomes 0.01, like zero and negative values.
  if (!(p > 0.01f)) p = 0.01f;
  if (p == pitch_) return;
  pitch_ = p;
  if (playing_ && !paused_) {  // the mixer resamples at start: restart where we are
    StopVoice();
    StartVoice();
  }
}

void AudioSource::StartVoice() {
  if (auto* out = Audio::output(); out && clip_) voice_ = out->Start(*clip_, EffectiveVolume(), pitch_, loop_, static_cast<float>(time_));
}

void AudioSource::StopVoice() {
  if (voice_ >= 0)
    if (auto* out = Audio::output()) out->Stop(voice_);
  // Cleared even with no output, so a number from an earlier mixer is not used on a later one.
  voice_ = -1;
}

void AudioSource::Play() {
  StopVoice();
  time_ = 0;
  paused_ = false;
  if (!clip_ || !isActiveAndEnabled()) {
    playing_ = false;
    return;
  }
  playing_ = true;
  StartVoice();
}

void AudioSource::Stop() {
  StopVoice();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (voice_ >= 0 && Audio::output()) Audio::output()->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (voice_ >= 0 && Audio::output()) Audio::output()->SetPaused(voice_, false);
}

void AudioSource::SetTime(float t) {
  float len = clip_ ? clip_->length() : 0.0f;
  time_ = std::clamp(t, 0.0f, len);
  if (playing_ && !paused_) {
    StopVoice();
    StartVoice();
  }
}

void AudioSource::Advance(float dt) {
  if (!playing_ || paused_ || !clip_) return;
  time_ += static_cast<double>(dt) * pitch_;
  double len = clip_->length();
  // Stopping here also keeps a zero length out of fmod, which would turn the clock into NaN.
  if (len <= 0) {
    Stop();
    return;
  }
  if (time_ >= len) {
    // Keeps the overshoot: at 2.5 s in a 2 s clip the clock goes on from 0.5.
    if (loop_) time_ = std::fmod(time_, len);
    else Stop();
  }
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { StopVoice(); }

}  // namespace engine

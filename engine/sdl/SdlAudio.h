#pragma once
// The SDL2_mixer audio output: one mixer channel per voice, clips loaded once
// and converted to the device format, resampled in software for pitches
// other than 1 (the mixer has no per-channel pitch) and cut for a start
// position other than 0.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"

namespace engine::sdl {

class SdlMixerOutput : public AudioOutput {
 public:
  // Opens the device; ok() is false (and everything silent) when it fails.
  SdlMixerOutput();
  ~SdlMixerOutput() override;
  bool ok() const { return open_; }

  int Start(const AudioClip& clip, float volume, float pitch, bool loop, float fromSeconds) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;

  // Linear resampling of interleaved 16-bit frames by `pitch` (2 = half as many frames).
  static std::vector<int16_t> Resample(const int16_t* frames, size_t frameCount, int channels, float pitch);

 private:
  struct Buffer {
    std::vector<int16_t> pcm;
    Mix_Chunk chunk{};
  };
  const Buffer* Base(const AudioClip& clip);
  int Channel(int voice) const;
  void ReleaseFinished();

  bool open_ = false;
  int freq_ = 44100, channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  std::map<std::string, std::unique_ptr<Buffer>> clips_;       // by path
  std::map<int, std::unique_ptr<Buffer>> voiceBuffers_;        // resampled or cut copies, by channel
  std::vector<int> generation_;
};

}  // namespace engine::sdl

#pragma once
// The audition output of the desktop: plays a clip file (mp3, or any format
// SDL2_mixer reads) on the sound device and waits until it has played.
#include <functional>
#include <string>

#include "tools/voice/VoiceAudioPlayer.h"

class SdlVoiceAudioPlayer : public IVoiceAudioPlayer {
 public:
  // `sleep` waits real seconds while the clip plays (tests may shorten it).
  explicit SdlVoiceAudioPlayer(std::function<void(float)> sleep = {});
  // Plays `clip` to its end; a failure is logged and kept in LastError().
  void Play(const std::string& audioSource, const std::string& clip) override;
  bool Ok() const { return error_.empty(); }
  const std::string& LastError() const { return error_; }

 private:
  std::function<void(float)> sleep_;
  std::string error_;
};

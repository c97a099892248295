#pragma once
// Audition output of the voice tool: plays a clip through a named audio source.
// Real audio arrives with the desktop front end; until then the default player
// only prints what it would play.
#include <iostream>
#include <string>

class IVoiceAudioPlayer {
 public:
  virtual ~IVoiceAudioPlayer() = default;
  virtual void Play(const std::string& audioSource, const std::string& clip) = 0;
};

class PrintingVoiceAudioPlayer : public IVoiceAudioPlayer {
 public:
  explicit PrintingVoiceAudioPlayer(std::ostream& out = std::cout) : out_(&out) {}
  void Play(const std::string& audioSource, const std::string& clip) override {
    *out_ << "play " << clip << " on " << audioSource << "\n";
  }

 private:
  std::ostream* out_;
};

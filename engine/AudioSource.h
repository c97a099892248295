#pragma once
// A sound player on a scene object: clip, volume, pitch, loop, play, stop,
// pause. Its clock runs on real time times the pitch (sound goes on while the
// game is paused); a one-shot stops by itself at the clip's end. Disabling
// the component or its object stops it. Where the sound goes is the audio
// output (silent when none is set, as in headless runs).
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Object.h"

namespace engine {

// The front end's mixer. Voices are identified by the numbers it returns.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int Start(const AudioClip& clip, float volume, float pitch, bool loop, float fromSeconds) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
};

class Audio {
 public:
  static void SetOutput(std::shared_ptr<AudioOutput> out);  // null: silent
  static AudioOutput* output();
  static float masterVolume();
  static void SetMasterVolume(float v);
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> c);
  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }
  bool mute() const { return mute_; }
  void SetMute(bool m);
  const std::string& outputGroup() const { return group_; }
  void SetOutputGroup(std::string g) { group_ = std::move(g); }

  void Play();  // from the start (restarts a playing sound)
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  float time() const { return static_cast<float>(time_); }
  void SetTime(float t);

  // Advances the clock by real seconds (Update does it every frame).
  void Advance(float realSeconds);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartVoice();
  void StopVoice();
  float EffectiveVolume() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false;
  std::string group_;
  bool playing_ = false, paused_ = false;
  double time_ = 0;  // accumulated without float drift over many frames
  int voice_ = -1;
};

}  // namespace engine

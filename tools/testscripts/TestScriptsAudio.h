#pragma once
// What `test-scripts play` needs beyond the phrase itself: the customer's
// voice read from the game's customer and sound data, and an audio player
// that plays the clips through the engine's audio sources and waits the
// phrase's game-time seconds on a runtime.
#include <functional>
#include <optional>
#include <string>

#include "tools/testscripts/TestScripts.h"

namespace engine {
class Assets;
class AudioSource;
class GameObject;
class Runtime;
}  // namespace engine

// The customer's gibberish clips (DataSoundEffect.dicGibberish of the
// customer's gender in DataCustomer, lengths from the clips themselves) and
// the pitch of the customer's own voice settings; nullopt and `error` when
// the customer or its data is missing.
std::optional<TestScripts::CustomerVoice> LoadCustomerVoice(const engine::Assets& assets, const std::string& customer,
                                                            std::string* error);

// Plays each clip on an audio source of `runtime` and waits by stepping the
// runtime until that much game time has passed. `sleep` (real seconds per
// frame) lets the sound be heard; tests leave it empty.
class EngineAudio : public TestScripts::IAudio {
 public:
  explicit EngineAudio(engine::Runtime& runtime, std::function<void(float)> sleep = {});
  void PlaySfx(const TestScripts::GibberishClip& clip, float pitch, const std::string& mixer) override;
  void WaitGameSeconds(float seconds) override;
  engine::AudioSource* source() const { return source_; }
  int played() const { return played_; }

 private:
  engine::Runtime& runtime_;
  std::function<void(float)> sleep_;
  engine::GameObject* object_ = nullptr;
  engine::AudioSource* source_ = nullptr;
  int played_ = 0;
};

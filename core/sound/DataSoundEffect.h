#pragma once
// Sound-effect identifiers and the asset "DataSoundEffect" that maps them,
// and the customer chatter, to audio clips (clip names: "ButtonSfx" is
// assets/sounds/ButtonSfx.wav).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/JsonFwd.h"

enum class ESfx : int {
  ButtonSfx = 0,
  RewardedSfx = 1,
  ReceiveCoinSfx = 2,
  WinSfx = 3,
  LoseSfx = 4,
  SoundEmotionPositive = 5,
  SoundEmotionNegative = 6,
  SoundPickup = 7,
  SoundDrop = 8,
  SoundBakeComplete = 9,
  SoundCut = 10,
  SoundDropLight = 11,
  SoundBoxClose = 12,
  SoundCustomerWalkIn = 13,
  SoundReceiveCoin = 14,
  SoundRollDough = 15,
  SoundDoorSlide = 16,
  SoundDoorClose = 17,
  SoundOrderBell = 18,
};

// A clip with its own volume (1 when not authored).
struct AudioReference {
  std::shared_ptr<engine::AudioClip> audioClip;
  float volume = 1.0f;
};

struct DataSoundEffect {
  static constexpr const char* kAssetName = "DataSoundEffect";
  std::map<ESfx, std::string> dicSfx;
  std::vector<std::string> lstRandomTalking;  // customer chatter
  std::vector<std::string> lstConsonants;     // not read by the game
  std::vector<std::string> lstVowels;         // not read by the game
  // Gibberish clips by gender name ("Male", "Female"); read by the developer test scripts.
  std::map<std::string, std::vector<std::string>> dicGibberish;
  JSON_RECORD_DECL(DataSoundEffect)

  // The clip under `sfx`; null when unmapped or when the clip cannot be read (logged once).
  std::shared_ptr<engine::AudioClip> GetSfx(ESfx sfx) const;
  std::vector<std::shared_ptr<engine::AudioClip>> GetRandomTalking() const;

  // Every ESfx needs a clip name and the chatter at least one clip.
  static std::optional<std::string> Validate(const DataSoundEffect& data);
};

/*
 * Turns effect ids and the chatter names into audio clips, and checks the asset's names. Clips are
 * requested by name at each call; a gap gives null or a shorter list, so callers must cope with
 * both.
 */
#include "core/sound/DataSoundEffect.h"

#include "engine/Enum.h"
#include "engine/JsonRecord.h"

std::shared_ptr<engine::AudioClip> DataSoundEffect::GetSfx(ESfx sfx) const {
  auto it = dicSfx.find(sfx);
  if (it == dicSfx.end() || it->second.empty()) return nullptr;
  return engine::AudioClip::Load(it->second);
}

std::vector<std::shared_ptr<engine::AudioClip>> DataSoundEffect::GetRandomTalking() const {
  std::vector<std::shared_ptr<engine::AudioClip>> out;
  // Names that give no clip are skipped, so the result can be shorter than the list, or even
  // empty.
  for (const auto& name : lstRandomTalking)
    if (auto clip = engine::AudioClip::Load(name)) out.push_back(std::move(clip));
  return out;
}

// Reports the first problem found, and nullopt when there is none. It checks names only and does
// not load the clips.
std::optional<std::string> DataSoundEffect::Validate(const DataSoundEffect& data) {
  for (ESfx sfx : engine::EnumValues<ESfx>()) {
    auto it = data.dicSfx.find(sfx);
    if (it == data.dicSfx.end() || it->second.empty()) return "dicSfx: no clip for " + engine::EnumToString(sfx);
  }
  if (data.lstRandomTalking.empty()) return "lstRandomTalking: needs at least one clip";
  for (size_t i = 0; i < data.lstRandomTalking.size(); ++i)
    if (data.lstRandomTalking[i].empty()) return "lstRandomTalking[" + std::to_string(i) + "]: empty clip name";
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataSoundEffect, dicSfx, lstRandomTalking, lstConsonants, lstVowels, dicGibberish)

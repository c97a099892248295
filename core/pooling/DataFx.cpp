/*
 * Checks the particle effect table and defines the JSON records for it and its templates. Validate
 * stops at the first problem and returns its text; no value means the table passed.
 */
#include "core/pooling/DataFx.h"

#include "engine/Enum.h"
#include "engine/JsonRecord.h"

std::optional<std::string> DataFx::Validate(const DataFx& data) {
  for (EAnimationEffectType type : engine::EnumValues<EAnimationEffectType>()) {
    if (type == EAnimationEffectType::None) continue;
    std::string name = engine::EnumToString(type);
    auto it = data.dicEffect.find(type);
    if (it == data.dicEffect.end()) return "dicEffect: no entry for " + name;
    // Written as a negated comparison so that NaN is refused too; `<= 0` would let it through.
    if (!(it->second.startLifetime > 0.0f)) return "dicEffect." + name + ".startLifetime: must be above 0";
    // Zero is refused as well as negative counts.
    if (it->second.maxParticles <= 0) return "dicEffect." + name + ".maxParticles: must be above 0";
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(ParticleTemplate, name, sprite, sortingLayer, sortingOrder, startLifetime, startSpeed, startSize,
                   startRotation, randomRotation, angularVelocity, startColor, coneAngle, shapeRadius, gravity,
                   endSizeFactor, fadeOut, maxParticles)
JSON_RECORD_DEFINE(DataFx, dicEffect)

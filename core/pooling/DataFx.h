#pragma once
// The one-shot particle effects that ObjectPooler::PlayGameFx plays: the
// asset "DataFx" maps each effect type to the particle system built for it.
#include <map>
#include <optional>
#include <string>

#include "engine/JsonFwd.h"
#include "engine/Math.h"

enum class EAnimationEffectType : int { None = 0, SpeedUp = 1 };

// A particle-system template: the settings of the emitter made for an effect.
struct ParticleTemplate {
  std::string name = "Fx";
  std::string sprite = "fx/sparkle";
  std::string sortingLayer = "CookingSceneFly";
  int sortingOrder = 0;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.3f;
  float startRotation = 0.0f;
  float randomRotation = 0.0f;
  float angularVelocity = 0.0f;
  engine::Color startColor{1, 1, 1, 1};
  float coneAngle = 30.0f;
  float shapeRadius = 0.0f;
  engine::Vector3 gravity{0, -4, 0};
  float endSizeFactor = 0.5f;
  bool fadeOut = true;
  int maxParticles = 500;
  JSON_RECORD_DECL(ParticleTemplate)
};

struct DataFx {
  static constexpr const char* kAssetName = "DataFx";
  std::map<EAnimationEffectType, ParticleTemplate> dicEffect;
  JSON_RECORD_DECL(DataFx)

  // Every effect type but None needs an entry with a positive lifetime and room for particles.
  static std::optional<std::string> Validate(const DataFx& data);
};

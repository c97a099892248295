#pragma once
// A simple particle system: particles emitted on request (or at a rate),
// each with a start size, rotation, colour, speed in a cone around the
// emitter's up direction, lifetime and gravity, fading and shrinking toward
// the end. Simulated in world space on game time; drawn as sprites.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

struct EmitParams {
  std::optional<Vector3> position;  // world; none: the emitter's position (plus shape)
  std::optional<float> startSize;
  std::optional<float> rotation;    // degrees
  std::optional<Color> startColor;
  std::optional<float> startLifetime;
  std::optional<Vector3> velocity;
};

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float rotation = 0;        // degrees
  float angularVelocity = 0; // degrees per second
  float startSize = 1;
  Color color;
  float lifetime = 1;
  float age = 0;
};

class ParticleEmitter : public Renderer {
 public:
  // Settings (authored).
  std::string sprite;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.3f;
  float startRotation = 0.0f;
  float randomRotation = 0.0f;   // +- degrees added at emission
  float angularVelocity = 0.0f;
  Color startColor{1, 1, 1, 1};
  float coneAngle = 30.0f;       // full spread in degrees around the emitter's up
  float shapeRadius = 0.0f;      // emission from a disc of this radius
  Vector3 gravity{0, -4, 0};     // world units per second squared
  float endSizeFactor = 0.5f;    // size at the end of life, as a share of the start size
  bool fadeOut = true;
  float rateOverTime = 0.0f;     // particles per second while playing
  int maxParticles = 500;

  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  void SetSeed(uint32_t seed) { rng_ = seed ? seed : 1; }
  // Advances the simulation (called every frame with the game delta).
  void Simulate(float dt);

  void AppendDrawItems(DrawItemSink& out) const override;

 protected:
  void Update() override;

 private:
  float NextUnit();  // own random stream, so particles never move the game's draws
  std::vector<Particle> particles_;
  bool playing_ = false;
  float rateCarry_ = 0;
  uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace engine

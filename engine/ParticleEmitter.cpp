/*
 * Keeps live particles in one packed vector that Emit appends to, Simulate ages and compacts, and
 * AppendDrawItems turns into one sprite item each. Update passes the game delta to Simulate, which
 * spawns the rate-driven particles before it moves the list, so a new particle already ages in the
 * step that made it.
 */
#include "engine/ParticleEmitter.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Sprites.h"

namespace engine {

// One xorshift step; the top 24 bits over 2^24 give a value in [0, 1). A zero state would stay
// zero forever, which is why SetSeed swaps 0 for 1.
float ParticleEmitter::NextUnit() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleEmitter::Emit(const EmitParams& params, int count) {
  const Matrix4 m = transform().LocalToWorld();
  const Vector3 origin = m.MultiplyPoint({0, 0, 0});
  const Vector3 up = m.MultiplyVector({0, 1, 0}).Normalized();
  const float baseAngle = std::atan2(up.y, up.x);
  for (int i = 0; i < count; ++i) {
    // Particles over the cap are dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) break;
    Particle p;
    if (params.position) {
      p.position = *params.position;
    } else {
      // The square root spreads points evenly over the disc instead of crowding the centre: a draw
      // of 0.25 lands at half the radius.
      float a = NextUnit() * 2.0f * mathf::PI, r = shapeRadius * std::sqrt(NextUnit());
      p.position = origin + Vector3{std::cos(a) * r, std::sin(a) * r, 0};
    }
    if (params.velocity) {
      p.velocity = *params.velocity;
    } else {
      float a = baseAngle + (NextUnit() - 0.5f) * coneAngle * mathf::Deg2Rad;
      p.velocity = Vector3{std::cos(a), std::sin(a), 0} * startSpeed;
    }
    p.startSize = params.startSize.value_or(startSize);
    // The argument of value_or is evaluated even when a rotation is given, so this draw advances
    // the random stream either way.
    p.rotation = params.rotation.value_or(startRotation + (NextUnit() * 2.0f - 1.0f) * randomRotation);
    p.angularVelocity = angularVelocity;
    p.color = params.startColor.value_or(startColor);
    // The floor keeps age / lifetime in AppendDrawItems from dividing by zero.
    p.lifetime = std::max(0.001f, params.startLifetime.value_or(startLifetime));
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  if (playing_ && rateOverTime > 0) {
    // The fraction is carried between steps: at rate 8 and dt 0.0625 each step adds 0.5, so every
    // second step emits one particle.
    rateCarry_ += rateOverTime * dt;
    int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  // Compacts in place: w never passes i, so only slots already read are overwritten, and survivors
  // keep their order.
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    particles_[w++] = p;
  }
  particles_.resize(w);
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::AppendDrawItems(DrawItemSink& out) const {
  const Vector2 pivot = sprite.empty() ? Vector2{0.5f, 0.5f} : Sprites::Get(sprite).pivot;
  for (const auto& p : particles_) {
    float t = p.age / p.lifetime;
    float s = p.startSize * mathf::LerpUnclamped(1.0f, endSizeFactor, t);
    DrawItem& d = out.Add();
    FillBase(d);
    d.kind = DrawKind::Sprite;
    d.sprite = sprite;
    d.pivot = pivot;
    d.transform = Matrix4::TRS(p.position, {0, 0, p.rotation}, {s, s, 1});
    d.size = {1, 1};
    d.color = p.color;
    if (fadeOut) d.color.a *= 1.0f - t;
  }
}

}  // namespace engine

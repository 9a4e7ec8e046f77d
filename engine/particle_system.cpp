/*
 * Simulates and draws one effect from a pool of particles whose size is fixed at construction. The
 * first alive_ entries of the pool are the living ones: update ages and moves them, fills the gap
 * of a dead one from the end, then emits new ones, and draw turns that same range into quads.
 * Without a description the pool stays empty, and update and draw return at once. Randomness comes
 * from one seeded generator, so the same seed and the same steps give the same effect.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/render_queue.h"

namespace engine {

std::unique_ptr<ParticleSystem> ParticleSystem::create(Engine& engine, const std::string& fileName) {
  const ParticleDescription* description = engine.particleDescription(fileName);
  TextureHandle texture;
  if (description) {
    texture = engine.textureCache().load(description->texture);
    if (!texture) description = nullptr;  // the cache has said which picture is missing
  }
  return std::make_unique<ParticleSystem>(engine, fileName,
                                          description ? std::optional<ParticleDescription>(*description) : std::nullopt,
                                          std::move(texture), engine.nextSeed());
}

ParticleSystem::ParticleSystem(Engine& engine, std::string fileName, std::optional<ParticleDescription> description,
                               TextureHandle texture, std::uint32_t seed)
    : Node(engine),
      fileName_(std::move(fileName)),
      description_(std::move(description)),
      texture_(std::move(texture)),
      rng_(seed) {
  if (description_) particles_.resize(static_cast<std::size_t>(description_->maxParticles));
}

bool ParticleSystem::isActive() const {
  if (!description_) return false;
  return alive_ > 0 || description_->duration < 0 || elapsed_ < description_->duration;
}

float ParticleSystem::vary(double value, double variance) {
  // A portable uniform draw in [-1, 1]: the same stream on every compiler and library.
  const double unit = static_cast<double>(rng_() - std::minstd_rand::min()) /
                      static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
  // A unit of 0 gives value - variance and 1 gives value + variance: 90 with variance 10 falls in
  // 80 to 100.
  return static_cast<float>(value + variance * (unit * 2.0 - 1.0));
}

void ParticleSystem::emitOne() {
  const ParticleDescription& d = *description_;
  // The caller must have checked that there is a description and room in the pool. Each vary call
  // below takes one number from the generator even when the variance is 0, so adding or reordering
  // calls changes every later particle.
  Particle& p = particles_[alive_++];
  p.x = vary(0, d.sourceVarianceX);
  p.y = vary(0, d.sourceVarianceY);
  const float angle = vary(d.angle, d.angleVariance) * std::numbers::pi_v<float> / 180.0f;
  const float speed = vary(d.speed, d.speedVariance);
  p.vx = std::cos(angle) * speed;
  p.vy = std::sin(angle) * speed;
  // The floor keeps the divisions by lifespan below away from zero when the variance reaches or
  // exceeds the lifespan.
  p.lifespan = std::max(0.01f, vary(d.lifespan, d.lifespanVariance));
  p.life = p.lifespan;
  p.size = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
  // Change per second: from 16 to 4 over 2 seconds is -6.
  p.sizeDelta = (std::max(0.0f, vary(d.endSize, d.endSizeVariance)) - p.size) / p.lifespan;
  p.spin = static_cast<float>(d.startSpin);
  p.spinDelta = static_cast<float>(d.endSpin - d.startSpin) / p.lifespan;
  for (int i = 0; i < 4; ++i) {
    p.color[i] = std::clamp(vary(d.startColor[i], d.startColorVariance[i]), 0.0f, 1.0f);
    const float end = std::clamp(vary(d.endColor[i], d.endColorVariance[i]), 0.0f, 1.0f);
    p.colorDelta[i] = (end - p.color[i]) / p.lifespan;
  }
}

void ParticleSystem::update(float dt) {
  if (!description_) return;
  const ParticleDescription& d = *description_;
  const auto gx = static_cast<float>(d.gravityX);
  const auto gy = static_cast<float>(d.gravityY);
  for (std::size_t i = 0; i < alive_;) {
    Particle& p = particles_[i];
    p.life -= dt;
    if (p.life <= 0) {
      p = particles_[--alive_];  // the last one takes its place
      // i stays put, so the particle just moved in is aged in this step too.
      continue;
    }
    p.vx += gx * dt;
    p.vy += gy * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
    for (int c = 0; c < 4; ++c) p.color[c] = std::clamp(p.color[c] + p.colorDelta[c] * dt, 0.0f, 1.0f);
    ++i;
  }
  // Read before elapsed_ grows, so a duration shorter than one step still earns that step's
  // emission.
  const bool emitting = d.duration < 0 || elapsed_ < d.duration;
  elapsed_ += dt;
  if (!emitting) return;
  // At 30 per second and steps of 1/60 second, each step adds 0.5, so a particle starts every
  // second step.
  emitDebt_ += d.emissionRate * dt;
  while (emitDebt_ >= 1.0 && alive_ < particles_.size()) {
    emitOne();
    emitDebt_ -= 1.0;
  }
  emitDebt_ = std::min(emitDebt_, 1.0);  // a full pool does not save up a burst for later
}

void ParticleSystem::draw(RenderQueue& queue, const Affine& toWorld) const {
  if (!texture_ || alive_ == 0) return;
  const Blend blend = description_->additive ? Blend::Additive : Blend::Normal;
  const float nodeAlpha = opacity() / 255.0f;
  const TextureId texture = engine().textureCache().idForDrawing(*texture_);
  if (!texture) return;  // its picture's pixels could not be decoded
  for (std::size_t i = 0; i < alive_; ++i) {
    const Particle& p = particles_[i];
    if (p.size <= 0) continue;
    const float radians = -p.spin * std::numbers::pi_v<float> / 180.0f;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    const float half = p.size * 0.5f;
    Affine local;
    local.a = cosR;
    local.b = sinR;
    local.c = -sinR;
    local.d = cosR;
    // Puts the quad's centre, not its corner, on the particle, so that it turns about its middle:
    // with no spin and size 16 the corner goes to x - 8, y - 8.
    local.tx = p.x - (cosR * half - sinR * half);
    local.ty = p.y - (sinR * half + cosR * half);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    queue.addQuad(texture, blend, toWorld * local, {p.size, p.size},
                  {byte(p.color[0]), byte(p.color[1]), byte(p.color[2]), byte(p.color[3] * nodeAlpha)}, texture_->u0,
                  texture_->v0, texture_->u1, texture_->v1);
  }
}

}  // namespace engine

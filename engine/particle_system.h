#pragma once
// A particle effect from a description file, emitting around its position. It advances with the director's
// frames (so it freezes while the director is paused), never allocates after it is made, and stays in the tree
// when it has finished, drawing nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_description.h"
#include "engine/texture.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  // An effect from a description in the asset folder. A missing or invalid description, or a missing
  // particle picture, gives an empty effect that draws nothing, and one log line naming the file.
  static std::unique_ptr<ParticleSystem> create(Engine& engine, const std::string& fileName);

  ParticleSystem(Engine& engine, std::string fileName, std::optional<ParticleDescription> description,
                 TextureHandle texture, std::uint32_t seed);
  std::string_view typeName() const override { return "Particles"; }

  const std::string& fileName() const { return fileName_; }
  bool isValid() const { return description_.has_value(); }
  // True while it still emits or has particles alive.
  bool isActive() const;
  std::size_t particleCount() const { return alive_; }

  void update(float dt) override;

 protected:
  void draw(RenderQueue& queue, const Affine& toWorld) const override;
  const Texture* pictureToDraw() const override { return alive_ > 0 ? texture_.get() : nullptr; }

 private:
  struct Particle {
    float x, y, vx, vy;
    float life, lifespan;
    float size, sizeDelta;
    float spin, spinDelta;
    float color[4], colorDelta[4];
  };
  void emitOne();
  float vary(double value, double variance);

  std::string fileName_;
  std::optional<ParticleDescription> description_;
  TextureHandle texture_;
  std::vector<Particle> particles_;
  std::size_t alive_ = 0;
  double elapsed_ = 0;
  double emitDebt_ = 0;
  std::minstd_rand rng_;
};

}  // namespace engine

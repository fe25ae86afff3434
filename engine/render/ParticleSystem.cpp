/*
 * Simulates particles step by step. advance() first has updateParticles() age and move the live
 * ones, then stepEmission() works out how many are due and hands them to spawn(), which builds
 * each with makeParticle() and shapePoint(). Three flags steer this: playing_ lets time run,
 * emitting_ allows automatic emission, and paused_ holds advance() still. A system that has
 * stopped emitting plays on until its last particle is gone. Current size, colour and frame are
 * derived on demand from a particle's age and seed.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

constexpr float kGravity = 9.81f;

// Salts of the per-particle random values, one per module setting.
enum Salt : std::uint32_t {
  // A salt of 0 would leave the seed unaltered by the first mixing step. Reordering entries
  // changes the value each setting gets from the same seed, and so the look of fixed-seed effects.
  kGravitySalt = 1,
  kForceX,
  kForceY,
  kForceZ,
  kDrag,
  kLimit,
  kVelocityX,
  kVelocityY,
  kVelocityZ,
  kSpeedModifier,
  kSize,
  kRotation,
  kColor,
  kFrame,
  kStartFrame,
};

// A random value in 0..1 that stays the same for a particle's whole life.
float particleRandom(std::uint32_t seed, std::uint32_t salt) {
  // Computed from the stored seed, not drawn from a generator, so repeated calls agree and nothing
  // more is kept per particle.
  std::uint32_t x = seed ^ (salt * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return Random::unitFromBits(x);
}

Vector3 evaluate3(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z, float t, float rx, float ry,
                  float rz) {
  return {x.evaluate(t, rx), y.evaluate(t, ry), z.evaluate(t, rz)};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
  if (RenderSystem* rs = RenderSystem::find()) rs->particleSystems().remove(this);
}

void ParticleSystem::awake() {
  if (!getComponent<ParticleSystemRenderer>()) gameObject().addComponent<ParticleSystemRenderer>();
}

// play() restarts only a system that is not both playing and emitting, so one disabled in
// mid-cycle carries on where it was when enabled again.
void ParticleSystem::onEnable() {
  RenderSystem::current().particleSystems().add(this);
  if (main.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  if (RenderSystem* rs = RenderSystem::find()) rs->particleSystems().remove(this);
}

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = gameObject().getComponentsInChildren<ParticleSystem>(true);
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

// Leaves particles_ alone, so survivors of an earlier run live on. Seeding comes first because the
// start delay already draws from random_. Recording the position keeps movement made before the
// start from counting as distance travelled.
void ParticleSystem::start() {
  random_.setSeed(useAutoRandomSeed ? Random::global().nextUInt() : randomSeed);
  time_ = 0.0f;
  delayLeft_ = std::max(0.0f, main.startDelay.evaluate(0.0f, random_.value()));
  rateAccumulator_ = 0.0;
  distanceAccumulator_ = 0.0;
  burstsFired_.assign(emission.bursts.size(), 0);
  lastWorldPosition_ = transform().position();
  hasLastPosition_ = true;
  emitting_ = true;
  playing_ = true;
  paused_ = false;
}

void ParticleSystem::play(bool withChildren) {
  for (ParticleSystem* ps : family(withChildren)) {
    // A paused system is still playing and emitting, so it resumes without a reset; one stopped
    // with particles still alive starts a new cycle.
    if (!ps->playing_ || !ps->emitting_) ps->start();
    ps->paused_ = false;
  }
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : family(withChildren)) {
    ps->emitting_ = false;
    ps->paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    // With particles left, playing_ stays true so that advance() can age them out and then clear
    // the flag itself.
    if (ps->particles_.empty()) ps->playing_ = false;
  }
}

void ParticleSystem::pause(bool withChildren) {
  for (ParticleSystem* ps : family(withChildren))
    if (ps->playing_) ps->paused_ = true;
}

void ParticleSystem::clear(bool withChildren) {
  for (ParticleSystem* ps : family(withChildren)) {
    ps->particles_.clear();
    if (!ps->emitting_) ps->playing_ = false;
  }
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  if (!playing_) {
    // Particles emitted by hand live out their lives in a system that is not itself emitting.
    start();
    emitting_ = false;
  }
  const Vector3 here = transform().position();
  spawn(count, 0.0f, here, here);
}

void ParticleSystem::simulate(float seconds) {
  if (!playing_) start();
  // Short slices replace one long jump: 0.05 s runs as 0.02, 0.02 and 0.01. The threshold keeps
  // rounding residue from causing an extra step.
  while (seconds > 1e-6f) {
    const float step = std::min(seconds, 0.02f);
    advance(step);
    seconds -= step;
  }
}

// Particles beyond maxParticles are cut from the end. Setting playing_ without start() lets
// advance() move the rest while emitting_ and the clock stay as they were.
void ParticleSystem::setParticles(std::vector<Particle> particles) {
  particles_ = std::move(particles);
  if (static_cast<int>(particles_.size()) > main.maxParticles)
    particles_.resize(static_cast<std::size_t>(std::max(0, main.maxParticles)));
  if (!particles_.empty()) playing_ = true;
}

// Hierarchy uses the full transform including parent scale, Local only the object's own scale, and
// Shape a scale of one.
Matrix4x4 ParticleSystem::emitterMatrix() const {
  const Transform& t = transform();
  switch (main.scalingMode) {
    case ParticleSystemScalingMode::Hierarchy:
      return t.localToWorldMatrix();
    case ParticleSystemScalingMode::Local:
      return Matrix4x4::TRS(t.position(), t.rotation(), t.localScale());
    case ParticleSystemScalingMode::Shape:
      break;
  }
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
}

Matrix4x4 ParticleSystem::simulationToWorld() const {
  return main.simulationSpace == ParticleSystemSimulationSpace::World ? Matrix4x4::identity() : emitterMatrix();
}

// Clamped because time_ can pass the duration before stepEmission() wraps it; a zero duration
// gives 0 and avoids the division.
float ParticleSystem::cycle01() const {
  return main.duration > 0.0f ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
}

void ParticleSystem::shapePoint(Vector3& position, Vector3& direction) {
  position = Vector3::zero();
  direction = Vector3::forward();
  if (!shape.enabled) return;
  // Thickness 0 gives 1, the outer surface; 0.25 gives 0.75 to 1, the outer quarter; 1 reaches in
  // to the centre.
  const float radial = 1.0f - std::clamp(shape.radiusThickness, 0.0f, 1.0f) * random_.value();
  switch (shape.shapeType) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
      Vector3 d = random_.onUnitSphere();
      if (shape.shapeType == ParticleSystemShapeType::Hemisphere) d.z = std::abs(d.z);
      position = d * (shape.radius * radial);
      direction = d;
      break;
    }
    case ParticleSystemShapeType::Cone: {
      const float phi = random_.value() * shape.arc * math::kDeg2Rad;
      // The tilt follows radial, so particles from the centre go straight ahead and those at the
      // rim lean out by the full angle.
      const float spread = shape.angle * radial * math::kDeg2Rad;
      position = Vector3(std::cos(phi), std::sin(phi), 0.0f) * (shape.radius * radial);
      direction = {std::cos(phi) * std::sin(spread), std::sin(phi) * std::sin(spread), std::cos(spread)};
      break;
    }
    case ParticleSystemShapeType::Box:
      position = {random_.value() - 0.5f, random_.value() - 0.5f, random_.value() - 0.5f};
      break;
    case ParticleSystemShapeType::Circle: {
      const float phi = random_.value() * shape.arc * math::kDeg2Rad;
      direction = {std::cos(phi), std::sin(phi), 0.0f};
      position = direction * (shape.radius * radial);
      break;
    }
    case ParticleSystemShapeType::Edge:
      position = {(random_.value() * 2.0f - 1.0f) * shape.radius, 0.0f, 0.0f};
      direction = Vector3::up();
      break;
  }
  const Quaternion rot = Quaternion::euler(shape.rotation);
  // Scale acts on the position only, so stretching a shape does not bend its directions.
  position = shape.position + rot * Vector3::scale(position, shape.scale);
  direction = rot * direction;
  if (shape.randomDirectionAmount > 0.0f)
    direction = Vector3::slerp(direction, random_.onUnitSphere(), std::clamp(shape.randomDirectionAmount, 0.0f, 1.0f))
                    .normalized();
}

// Draws from random_ in a fixed order; adding or moving a draw changes the particles that a fixed
// seed produces. The offset counts only in World simulation, where particles do not follow the
// emitter.
ParticleSystem::Particle ParticleSystem::makeParticle(float c01, const Vector3& emitterOffsetWorld) {
  Vector3 pos, dir;
  shapePoint(pos, dir);
  Particle p;
  const float speed = main.startSpeed.evaluate(c01, random_.value());
  p.startLifetime = std::max(1e-4f, main.startLifetime.evaluate(c01, random_.value()));
  p.remainingLifetime = p.startLifetime;
  if (main.startSize3D) {
    p.startSize3D = {main.startSizeX.evaluate(c01, random_.value()), main.startSizeY.evaluate(c01, random_.value()),
                     main.startSizeZ.evaluate(c01, random_.value())};
  } else {
    const float s = main.startSize.evaluate(c01, random_.value());
    p.startSize3D = {s, s, s};
  }
  p.rotation = (main.startRotation3D ? main.startRotationZ : main.startRotation).evaluate(c01, random_.value());
  p.startColor = main.startColor.evaluate(c01, random_.value());
  p.randomSeed = random_.nextUInt();
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    const Matrix4x4 m = emitterMatrix();
    p.position = m.multiplyPoint3x4(pos) + emitterOffsetWorld;
    // Normalised after the transform, so emitter scale does not alter the start speed.
    p.velocity = m.multiplyVector(dir).normalized() * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  return p;
}

// Spreads the particles over the step as if emitted one after another. With count 4 and dt 0.02,
// the first has f = 0.25: it starts three quarters of the way back toward fromWorld and is 0.015 s
// old, while the last starts at toWorld with age 0. The offset is relative to toWorld because the
// emitter matrix already stands there.
void ParticleSystem::spawn(int count, float dt, const Vector3& fromWorld, const Vector3& toWorld) {
  const int room = std::max(0, main.maxParticles - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    const float f = static_cast<float>(i + 1) / static_cast<float>(count);
    Particle p = makeParticle(cycle01(), Vector3::lerpUnclamped(fromWorld, toWorld, f) - toWorld);
    // Capped just below the lifetime, so a particle is not already dead when it is added.
    const float age = std::min((1.0f - f) * dt, p.startLifetime * 0.999f);
    p.remainingLifetime -= age;
    p.position += p.velocity * age;
    particles_.push_back(p);
  }
}

void ParticleSystem::stepEmission(float dt) {
  if (!emitting_) return;
  const Vector3 now = transform().position();
  const Vector3 from = hasLastPosition_ ? lastWorldPosition_ : now;
  lastWorldPosition_ = now;
  hasLastPosition_ = true;
  // The position was recorded above, so travel in earlier delayed steps yields no particles. The
  // step that ends the delay emits for its remainder only: 0.01 left with dt 0.02 gives dt = 0.01.
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  if (burstsFired_.size() != emission.bursts.size()) burstsFired_.resize(emission.bursts.size(), 0);
  time_ += dt;
  if (emission.enabled) {
    const float c01 = cycle01();
    // Fractions carry over between steps: a rate of 10 with dt 0.02 adds 0.2, so a particle is due
    // every fifth step.
    rateAccumulator_ += static_cast<double>(emission.rateOverTime.evaluate(c01, random_.value())) * dt;
    distanceAccumulator_ +=
        static_cast<double>(emission.rateOverDistance.evaluate(c01, random_.value())) * (now - from).magnitude();
    // The small allowance keeps steps that sum to a whole particle in floating point from losing it.
    const int byTime = static_cast<int>(std::floor(rateAccumulator_ + 1e-6));
    const int byDistance = static_cast<int>(std::floor(distanceAccumulator_ + 1e-6));
    rateAccumulator_ = std::max(0.0, rateAccumulator_ - byTime);
    distanceAccumulator_ = std::max(0.0, distanceAccumulator_ - byDistance);
    spawn(byTime + byDistance, dt, from, now);
  }
  // Bursts up to the present time, then (for a loop) again in the next cycle.
  for (int guard = 0; guard < 64; ++guard) {
    // Each pass covers one cycle. In a 5 s loop with time_ at 5.2, the first pass fires what was
    // due before 5; time_ then becomes 0.2, the counters reset, and the second pass fires bursts
    // up to 0.2. The guard bounds the work when the duration is tiny beside the step.
    const float cycleEnd = std::min(time_, main.duration);
    for (std::size_t i = 0; emission.enabled && i < emission.bursts.size(); ++i) {
      const Burst& b = emission.bursts[i];
      // The floor moves `at` forward with each firing, so a burst with cycleCount 0 or less, which
      // has no limit, still passes cycleEnd and leaves the loop.
      const float interval = std::max(b.repeatInterval, 1e-4f);
      while (b.cycleCount <= 0 || burstsFired_[i] < b.cycleCount) {
        const float at = b.time + static_cast<float>(burstsFired_[i]) * interval;
        // In a loop, a burst at or after the cycle's end belongs to no cycle.
        if (at > cycleEnd || (main.loop && at >= main.duration)) break;
        // Counted before the probability roll, so a failed roll uses up that repeat and is not
        // tried again.
        ++burstsFired_[i];
        if (random_.value() <= b.probability)
          spawn(static_cast<int>(std::lround(b.count.evaluate(cycle01(), random_.value()))), 0.0f, now, now);
      }
    }
    if (time_ < main.duration) break;
    if (!main.loop || main.duration <= 0.0f) {
      time_ = main.duration;
      emitting_ = false;
      break;
    }
    time_ -= main.duration;
    std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
  }
}

void ParticleSystem::updateParticles(float dt) {
  // Ageing comes first, so particles that expire in this step are neither moved nor evaluated.
  std::erase_if(particles_, [dt](Particle& p) {
    p.remainingLifetime -= dt;
    return p.remainingLifetime <= 0.0f;
  });
  if (particles_.empty()) return;
  const bool worldSim = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Matrix4x4 toWorld = simulationToWorld();
  const Matrix4x4 fromWorld = worldSim ? Matrix4x4::identity() : toWorld.inverse();
  const Matrix4x4 emitter = emitterMatrix();
  // A module vector given in `space`, in simulation space.
  auto toSimulation = [&](const Vector3& v, ParticleSystemSimulationSpace space) {
    if (space == main.simulationSpace) return v;
    return worldSim ? emitter.multiplyVector(v) : fromWorld.multiplyVector(v);
  };
  // Gravity points down in the world, so other simulation spaces need it turned into emitter
  // space.
  const Vector3 down = worldSim ? Vector3::down() : fromWorld.multiplyVector(Vector3::down());
  for (Particle& p : particles_) {
    const float t = p.normalizedAge();
    const std::uint32_t seed = p.randomSeed;
    Vector3 accel = down * (kGravity * main.gravityModifier.evaluate(t, particleRandom(seed, kGravitySalt)));
    if (forceOverLifetime.enabled) {
      const ForceOverLifetimeModule& f = forceOverLifetime;
      // A randomized force draws new values each step and jitters; otherwise the salted values
      // hold for the particle's whole life.
      const Vector3 force = f.randomized
                                ? evaluate3(f.x, f.y, f.z, t, random_.value(), random_.value(), random_.value())
                                : evaluate3(f.x, f.y, f.z, t, particleRandom(seed, kForceX),
                                            particleRandom(seed, kForceY), particleRandom(seed, kForceZ));
      accel += toSimulation(force, f.space);
    }
    p.velocity += accel * dt;
    if (limitVelocityOverLifetime.enabled) {
      const LimitVelocityOverLifetimeModule& l = limitVelocityOverLifetime;
      float drag = l.drag.evaluate(t, particleRandom(seed, kDrag));
      if (l.multiplyDragByParticleSize) drag *= std::max({p.startSize3D.x, p.startSize3D.y, p.startSize3D.z});
      if (l.multiplyDragByParticleVelocity) drag *= p.velocity.magnitude();
      // The floor at 0 lets strong drag stop a particle without reversing it: drag 60 at dt 0.02
      // would otherwise give a factor of -0.2.
      p.velocity *= std::max(0.0f, 1.0f - drag * dt);
      const float limit = l.limit.evaluate(t, particleRandom(seed, kLimit));
      const float speed = p.velocity.magnitude();
      // Takes away the dampen fraction of the excess: speed 10, limit 4 and dampen 0.5 give 7, a
      // factor of 0.7.
      if (speed > limit && speed > 0.0f)
        p.velocity *= (speed - (speed - limit) * std::clamp(l.dampen, 0.0f, 1.0f)) / speed;
    }
    // Kept out of p.velocity, so this motion does not build up from step to step and is not
    // subject to drag or the speed limit.
    Vector3 extra;
    if (velocityOverLifetime.enabled) {
      const VelocityOverLifetimeModule& v = velocityOverLifetime;
      extra = toSimulation(evaluate3(v.x, v.y, v.z, t, particleRandom(seed, kVelocityX),
                                     particleRandom(seed, kVelocityY), particleRandom(seed, kVelocityZ)),
                           v.space) *
              v.speedModifier.evaluate(t, particleRandom(seed, kSpeedModifier));
    }
    p.position += (p.velocity + extra) * dt;
    float spin = p.angularVelocity;
    if (rotationOverLifetime.enabled) spin += rotationOverLifetime.z.evaluate(t, particleRandom(seed, kRotation));
    p.rotation += spin * dt;
  }
}

void ParticleSystem::advance(float dt) {
  if (!playing_ || paused_) return;
  dt *= main.simulationSpeed;
  if (dt <= 0.0f) return;
  // Existing particles move before new ones appear, because spawn() already gives newcomers their
  // share of the step; the other order would age them twice.
  updateParticles(dt);
  stepEmission(dt);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::currentSize(const Particle& p) const {
  Vector3 s = p.startSize3D;
  if (!sizeOverLifetime.enabled) return s;
  const float t = p.normalizedAge();
  // One random value serves all axes, so x, y and z sit at the same place between their curves.
  const float r = particleRandom(p.randomSeed, kSize);
  const SizeOverLifetimeModule& m = sizeOverLifetime;
  if (m.separateAxes) return Vector3::scale(s, {m.x.evaluate(t, r), m.y.evaluate(t, r), m.z.evaluate(t, r)});
  return s * m.size.evaluate(t, r);
}

Color ParticleSystem::currentColor(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.startColor;
  return p.startColor * colorOverLifetime.color.evaluate(p.normalizedAge(), particleRandom(p.randomSeed, kColor));
}

int ParticleSystem::currentFrame(const Particle& p) const {
  const TextureSheetAnimationModule& m = textureSheetAnimation;
  if (!m.enabled) return 0;
  const int tilesX = std::max(1, m.numTilesX), tilesY = std::max(1, m.numTilesY);
  const int frames = m.wholeSheet ? tilesX * tilesY : tilesX;
  const float cycles = static_cast<float>(std::max(1, m.cycleCount));
  const float phase = math::repeat(p.normalizedAge() * cycles, 1.0f);
  // startFrame counts in frames, while frameOverTime is a fraction of the frames: on a whole sheet
  // of 4 x 2 tiles, 0.5 adds 4 and 1 adds 8, which the clamp below brings back to 7.
  const float f = m.startFrame.evaluate(0.0f, particleRandom(p.randomSeed, kStartFrame)) +
                  m.frameOverTime.evaluate(phase, particleRandom(p.randomSeed, kFrame)) * static_cast<float>(frames);
  const int frame = std::clamp(static_cast<int>(std::floor(f)), 0, frames - 1);
  // In row mode the frame is shifted to its row: row 1 of a sheet 4 tiles wide covers frames 4 to
  // 7.
  return m.wholeSheet ? frame : frame + std::clamp(m.rowIndex, 0, tilesY - 1) * tilesX;
}

Bounds ParticleSystem::worldBounds() const {
  if (particles_.empty()) return Bounds(transform().position(), Vector3::zero());
  const Matrix4x4 m = simulationToWorld();
  // The largest absolute row sum of the matrix's 3x3 part is the farthest that a point with
  // coordinates within -1..1 can land along one axis, so rotation and uneven scale are both
  // covered. World simulation keeps sizes in world units and needs no factor.
  const float scale = main.simulationSpace == ParticleSystemSimulationSpace::World
                          ? 1.0f
                          : std::max({std::abs(m(0, 0)) + std::abs(m(0, 1)) + std::abs(m(0, 2)),
                                      std::abs(m(1, 0)) + std::abs(m(1, 1)) + std::abs(m(1, 2)),
                                      std::abs(m(2, 0)) + std::abs(m(2, 1)) + std::abs(m(2, 2))});
  Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
  for (const Particle& p : particles_) {
    const Vector3 c = m.multiplyPoint3x4(p.position);
    const Vector3 s = currentSize(p);
    const float r = 0.5f * scale * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    lo = Vector3::min(lo, c - Vector3(r, r, r));
    hi = Vector3::max(hi, c + Vector3(r, r, r));
  }
  return Bounds::fromMinMax(lo, hi);
}

}  // namespace eng

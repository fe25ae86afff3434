#pragma once
// A particle system: emits particles from a shape over time, over the distance its object travels and
// in bursts, moves them under gravity, forces and velocity curves, and ages them. A
// ParticleSystemRenderer on the same object draws them as camera-facing quads (one is added when the
// system wakes without one).
//
// The modules are plain settings read on every step; change them at any time. Times are seconds of
// game time (unscaled with main.useUnscaledTime), angles degrees, distances world units. Particles
// live in simulation space: the object's frame (Local) or the world (World). The random source is
// seeded per play: from randomSeed when useAutoRandomSeed is false, so runs repeat exactly.
//
// Systems step once per frame, before the cameras draw.

#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/MinMaxGradient.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ParticleSystemSimulationSpace { Local, World };
// Which scale applies to emission and particles: the whole hierarchy's, the object's own, or none
// (the shape only).
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position;  // simulation space
    Vector3 velocity;  // simulation space, units per second (without velocity over lifetime)
    Vector3 startSize3D{1.0f, 1.0f, 1.0f};
    Color startColor = Color::white();
    float rotation = 0.0f;         // degrees about the view axis
    float angularVelocity = 0.0f;  // degrees per second
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    std::uint32_t randomSeed = 0;  // per-particle random values of the modules

    float age() const { return startLifetime - remainingLifetime; }
    // 0 at birth, 1 at death.
    float normalizedAge() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
  };

  struct Burst {
    float time = 0.0f;  // seconds into the cycle
    MinMaxCurve count{30.0f};
    int cycleCount = 1;  // 0: repeats for the whole cycle
    float repeatInterval = 0.01f;
    float probability = 1.0f;
  };

  struct MainModule {
    float duration = 5.0f;  // length of one emission cycle
    bool loop = true;
    MinMaxCurve startDelay{0.0f};
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    bool startSize3D = false;
    MinMaxCurve startSize{1.0f};
    MinMaxCurve startSizeX{1.0f}, startSizeY{1.0f}, startSizeZ{1.0f};
    bool startRotation3D = false;  // stored; billboards turn about the view axis only (startRotationZ)
    MinMaxCurve startRotation{0.0f};
    MinMaxCurve startRotationX{0.0f}, startRotationY{0.0f}, startRotationZ{0.0f};
    MinMaxGradient startColor{Color::white()};
    MinMaxCurve gravityModifier{0.0f};  // times 9.81 units/s² downwards
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    bool playOnAwake = true;  // plays each time the system becomes enabled
    int maxParticles = 1000;
  };

  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};     // particles per second, over the cycle
    MinMaxCurve rateOverDistance{0.0f};  // particles per world unit the object moves
    std::vector<Burst> bursts;
  };

  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;  // 0: from the surface (rim) only, 1: the whole volume (area)
    float angle = 25.0f;           // cone opening, degrees
    float arc = 360.0f;            // degrees of the circle used by cone and circle
    Vector3 position;              // offset of the shape in the object's frame
    Vector3 rotation;              // Euler angles of the shape, degrees
    Vector3 scale{1.0f, 1.0f, 1.0f};
    float randomDirectionAmount = 0.0f;  // 0: the shape's direction, 1: fully random
  };

  struct VelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x{0.0f}, y{0.0f}, z{0.0f};  // added velocity, over the particle's life
    ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
    MinMaxCurve speedModifier{1.0f};
  };

  struct LimitVelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve limit{1.0f};
    float dampen = 0.0f;     // fraction of the excess speed removed per step (0..1)
    MinMaxCurve drag{0.0f};  // per second
    bool multiplyDragByParticleSize = true;
    bool multiplyDragByParticleVelocity = true;
  };

  struct ForceOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x{0.0f}, y{0.0f}, z{0.0f};  // acceleration, units/s²
    ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
    bool randomized = false;  // a new random value every step instead of one per particle
  };

  struct SizeOverLifetimeModule {
    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve size{1.0f};  // multiplies the start size
    MinMaxCurve x{1.0f}, y{1.0f}, z{1.0f};
  };

  struct RotationOverLifetimeModule {
    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve x{0.0f}, y{0.0f}, z{45.0f};  // degrees per second (z turns billboards)
  };

  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;  // multiplies the start colour
  };

  // Stored for the scene code; particles do not collide.
  struct CollisionModule {
    bool enabled = false;
    MinMaxCurve bounce{1.0f};
    MinMaxCurve dampen{0.0f};
    MinMaxCurve lifetimeLoss{0.0f};
  };

  struct TextureSheetAnimationModule {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    bool wholeSheet = true;  // false: one row (rowIndex)
    int rowIndex = 0;
    MinMaxCurve frameOverTime{1.0f, AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f)};  // 0..1 of the frames
    MinMaxCurve startFrame{0.0f};                                                     // frames
    int cycleCount = 1;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  VelocityOverLifetimeModule velocityOverLifetime;
  LimitVelocityOverLifetimeModule limitVelocityOverLifetime;
  ForceOverLifetimeModule forceOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  RotationOverLifetimeModule rotationOverLifetime;
  ColorOverLifetimeModule colorOverLifetime;
  CollisionModule collision;
  TextureSheetAnimationModule textureSheetAnimation;

  std::uint32_t randomSeed = 0;
  bool useAutoRandomSeed = true;

  // Starts (or resumes after pause) emitting; a stopped system starts a new cycle.
  void play(bool withChildren = true);
  // Stops emitting; with StopEmittingAndClear the particles also vanish at once.
  void stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Freezes emission and particles until play().
  void pause(bool withChildren = true);
  void clear(bool withChildren = true);
  // Emits `count` particles at once (up to maxParticles); the system then simulates them.
  void emit(int count);
  // Advances by `seconds` now, as frames would (starting it first when it is stopped).
  void simulate(float seconds);

  // Simulating: emitting, or particles still alive after stop.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the present cycle.
  float time() const { return time_; }

  const std::vector<Particle>& particles() const { return particles_; }
  void setParticles(std::vector<Particle> particles);

  // Simulation space to world: the object's matrix (per the scaling mode) or the identity.
  Matrix4x4 simulationToWorld() const;
  // The size and colour a particle is drawn with now (start values times the lifetime modules).
  Vector3 currentSize(const Particle& p) const;
  Color currentColor(const Particle& p) const;
  // The frame of the texture sheet a particle shows (0 when the module is off).
  int currentFrame(const Particle& p) const;
  // World box around every particle (zero size at the object when there are none).
  Bounds worldBounds() const;

  // One step of `dt` seconds of game time (the render system calls this each frame).
  void advance(float dt);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void start();
  void stepEmission(float dt);
  void updateParticles(float dt);
  // Emits `count` particles spread over the step: the i-th is born at fraction (i + 1) / count of the
  // way from the previous emitter pose and is aged by the rest of the step.
  void spawn(int count, float dt, const Vector3& fromWorld, const Vector3& toWorld);
  Particle makeParticle(float cycle01, const Vector3& emitterOffsetWorld);
  void shapePoint(Vector3& position, Vector3& direction);
  Matrix4x4 emitterMatrix() const;
  float cycle01() const;
  std::vector<ParticleSystem*> family(bool withChildren);

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  double rateAccumulator_ = 0.0;
  double distanceAccumulator_ = 0.0;
  std::vector<int> burstsFired_;
  Vector3 lastWorldPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace eng

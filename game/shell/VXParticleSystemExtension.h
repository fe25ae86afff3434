#pragma once
// One-call setters for the engine's particle systems, turning plain numbers and (min, max) ranges
// into min/max curves: equal values (by the engine's approximate comparison) give a constant, others
// a random value between the smaller and the larger. Three-axis setters switch their module off when
// all six values are (approximately) zero. Ranges are 2D vectors (x first value, y second).

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"

class VXParticleSystemExtension {
 public:
  using PS = eng::ParticleSystem;

  static eng::MinMaxCurve& SetCurveConstants(eng::MinMaxCurve& curve, float constant1, float constant2);
  // The straight curve from (0, 0) to (1, 1), times `end`.
  static eng::MinMaxCurve& SetCurveLinear(eng::MinMaxCurve& curve, float end);

  static void SetEmissionSize(PS& ps, float size);
  static void SetStartSize(PS& ps, float size);
  static void SetEmissionColor(PS& ps, const eng::Color& color);
  static void SetStartColor(PS& ps, const eng::Color& color);
  static void SetMaxParticles(PS& ps, int count);
  static void SetSimulationSpace(PS& ps, eng::ParticleSystemSimulationSpace space);
  static void SetGravityModifier(PS& ps, float value);
  static void SetGravityModifier(PS& ps, eng::Vector2 range);
  static void SetGravityModifier(PS& ps, float min, float max);
  static void SetDuration(PS& ps, float seconds);
  // A random duration between range.x and range.y.
  static void SetDuration(PS& ps, eng::Vector2 range);
  static void SetStartDelay(PS& ps, float value);
  static void SetStartDelay(PS& ps, eng::Vector2 range);
  static void SetStartDelay(PS& ps, float min, float max);
  static void SetStartSpeed(PS& ps, float value);
  static void SetStartSpeed(PS& ps, eng::Vector2 range);
  static void SetStartSpeed(PS& ps, float min, float max);
  // Each value raised to at least 0.1 s.
  static void SetStartLifetime(PS& ps, float value);
  static void SetStartLifetime(PS& ps, eng::Vector2 range);
  static void SetStartLifetime(PS& ps, float min, float max);
  // Turns 3D start rotation off.
  static void SetStartRotation(PS& ps, float value);
  static void SetStartRotation(PS& ps, eng::Vector2 range);
  static void SetStartRotation(PS& ps, float min, float max);
  static void Set3DStartRotationEnabled(PS& ps, bool enabled);
  static void Set3DStartSizeEnabled(PS& ps, bool enabled);
  static void Set3DStartRotation(PS& ps, float x, float y, float z);
  static void Set3DStartRotation(PS& ps, eng::Vector2 x, eng::Vector2 y, eng::Vector2 z);
  static void Set3DStartRotation(PS& ps, float x1, float x2, float y1, float y2, float z1, float z2);
  static void Set3DStartSize(PS& ps, eng::Vector2 x, eng::Vector2 y, eng::Vector2 z);
  static void Set3DStartSize(PS& ps, float x1, float x2, float y1, float y2, float z1, float z2);
  static void SetLooping(PS& ps, bool looping);
  static void SetPlayOnAwake(PS& ps, bool play);
  static void SetScalingMode(PS& ps, eng::ParticleSystemScalingMode mode);
  static void SetCollisionEnabled(PS& ps, bool enabled);
  static void SetCollisionBounce(PS& ps, float bounce);
  static void EnableEmission(PS& ps, bool enabled);
  static void SetEmissionEnabled(PS& ps, bool enabled);
  // The largest constant of the rate over time.
  static float GetEmissionRate(const PS& ps);
  // Sets that constant, keeping the curve's mode.
  static void SetEmissionRate(PS& ps, float rate);
  static void SetEmissionRateOverTime(PS& ps, float value);
  static void SetEmissionRateOverTime(PS& ps, eng::Vector2 range);
  static void SetEmissionRateOverTime(PS& ps, float min, float max);
  // Exactly one burst: one particle at time 0, once.
  static void SetEmissionBurstFirstParticle(PS& ps);
  static void SetVelocityOverLifetimeEnabled(PS& ps, bool enabled);
  static void SetRotationOverLifetimeEnabled(PS& ps, bool enabled);
  static void SetVelocityOverLifetime(PS& ps, float x, float y, float z);
  static void SetVelocityOverLifetime(PS& ps, eng::Vector2 x, eng::Vector2 y, eng::Vector2 z);
  static void SetVelocityOverLifetime(PS& ps, float x1, float x2, float y1, float y2, float z1, float z2);
  static void SetRotationOverLifetime(PS& ps, const eng::Vector3& degreesPerSecond);
  static void SetRotationOverLifetime(PS& ps, float x, float y, float z);
  static void SetRotationOverLifetime(PS& ps, eng::Vector2 x, eng::Vector2 y, eng::Vector2 z);
  static void SetRotationOverLifetime(PS& ps, float x1, float x2, float y1, float y2, float z1, float z2);
  static void SetShapeModuleEnabled(PS& ps, bool enabled);
  static void SetShapeShape(PS& ps, eng::ParticleSystemShapeType shape);
  static void SetShapeScale(PS& ps, float x, float y, float z);
  static void SetShapeScale(PS& ps, const eng::Vector3& scale);
  static void SetShapePosition(PS& ps, float x, float y, float z);
  static void SetShapePosition(PS& ps, const eng::Vector3& position);
  // Colour over lifetime between two gradients; each keeps its colour keys and gets alpha 0 at the
  // start, 1 at `start`, 1 at `end` and 0 at the end of life (the lower gradient takes the x values,
  // the upper the y values). Key times are fractions of the life, clamped to 0..1.
  static void SetColorOverLifetimeAlpha(PS& ps, eng::Vector2 start, eng::Vector2 end);
  // The same with colour keys: `start` from 0 to rate.x, `end` from rate.y to the end of life.
  static void SetColorOverLifetimeColor(PS& ps, eng::Vector2 rate, const eng::Color& start, const eng::Color& end);
  static void SetSizeOverLifetimeLinearCurve(PS& ps, float x, float y, float z);
  static void SetSizeOverLifetimeConstants(PS& ps, float x, float y, float z);
  static void SetTextureSheetAnimation(PS& ps, int tilesX, int tilesY, int cellStart, int cellEnd);
  static void SetLimitVelocityOverLifetimeDrag(PS& ps, float value);
  static void SetLimitVelocityOverLifetimeDrag(PS& ps, eng::Vector2 range);
  static void SetLimitVelocityOverLifetimeDrag(PS& ps, float min, float max);

 private:
  static bool allZero(float x1, float x2, float y1, float y2, float z1, float z2);
  static void twoGradients(PS& ps);
};

/*
 * Edits a particle system's module fields in place and keeps no state of its own. Where a setter
 * has single-value, Vector2 and (min, max) overloads, the first two forward to the last, which
 * stores the pair through SetCurveConstants, so the choice between a constant and a random range
 * is made in one place. The velocity and rotation over lifetime setters also switch their module
 * on or off from the values, while the shape setters leave the enabled flag to a separate call.
 * The two colour-over-lifetime setters share twoGradients, which lets them be combined in either
 * order.
 */
#include "game/shell/VXParticleSystemExtension.h"

#include <algorithm>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Gradient.h"

using eng::MinMaxCurve;
using eng::Vector2;
using PS = eng::ParticleSystem;

// Edits the caller's curve and returns the same reference. The arguments may come in either order:
// (5, 2) is stored as constantMin 2 and constantMax 5.
MinMaxCurve& VXParticleSystemExtension::SetCurveConstants(MinMaxCurve& curve, float constant1, float constant2) {
  if (eng::math::approximately(constant1, constant2)) {
    curve.mode = MinMaxCurve::Mode::Constant;
    // A constant lives in constantMax, the field GetEmissionRate reads. constantMin keeps its old
    // value here, so don't read it without checking the mode.
    curve.constantMax = constant1;
  } else {
    curve.mode = MinMaxCurve::Mode::TwoConstants;
    curve.constantMin = std::min(constant1, constant2);
    curve.constantMax = std::max(constant1, constant2);
  }
  return curve;
}

// The shape stays fixed at 0 to 1 and only the multiplier carries `end`: with end = 3 the curve
// gives 0 at the start, 1.5 halfway and 3 at time 1.
MinMaxCurve& VXParticleSystemExtension::SetCurveLinear(MinMaxCurve& curve, float end) {
  curve.mode = MinMaxCurve::Mode::Curve;
  curve.curveMax = eng::AnimationCurve::linear(0, 0, 1, 1);
  curve.curveMultiplier = end;
  return curve;
}

// Tests each value by itself rather than a sum, so a range such as (-1, 1) on one axis counts as
// motion and keeps the module on.
bool VXParticleSystemExtension::allZero(float x1, float x2, float y1, float y2, float z1, float z2) {
  for (float v : {x1, x2, y1, y2, z1, z2})
    if (!eng::math::approximately(v, 0)) return false;
  return true;
}

void VXParticleSystemExtension::SetEmissionSize(PS& ps, float size) {
  MinMaxCurve curve = ps.sizeOverLifetime.size;
  curve.setConstant(size);
  ps.main.startSize = curve;
}

// Replaces the whole curve, so a range or curve set on the start size earlier is dropped.
void VXParticleSystemExtension::SetStartSize(PS& ps, float size) { ps.main.startSize = MinMaxCurve(size); }

// Assigns a new gradient, discarding whatever startColor held, whereas SetStartColor changes just
// the mode and colorMax and leaves the other fields alone.
void VXParticleSystemExtension::SetEmissionColor(PS& ps, const eng::Color& color) {
  ps.main.startColor = eng::MinMaxGradient(color);
}

void VXParticleSystemExtension::SetStartColor(PS& ps, const eng::Color& color) {
  ps.main.startColor.mode = eng::MinMaxGradient::Mode::Color;
  ps.main.startColor.colorMax = color;
}

void VXParticleSystemExtension::SetMaxParticles(PS& ps, int count) { ps.main.maxParticles = count; }

void VXParticleSystemExtension::SetSimulationSpace(PS& ps, eng::ParticleSystemSimulationSpace space) {
  ps.main.simulationSpace = space;
}

void VXParticleSystemExtension::SetGravityModifier(PS& ps, float value) { SetGravityModifier(ps, value, value); }
void VXParticleSystemExtension::SetGravityModifier(PS& ps, Vector2 range) { SetGravityModifier(ps, range.x, range.y); }
void VXParticleSystemExtension::SetGravityModifier(PS& ps, float min, float max) {
  SetCurveConstants(ps.main.gravityModifier, min, max);
}

void VXParticleSystemExtension::SetDuration(PS& ps, float seconds) { ps.main.duration = seconds; }
// The duration is a plain number, not a curve, so the random value is drawn once, here, and stays
// until the next call. Each call also advances the shared global generator. The ends are sorted
// first, so (4, 2) draws from 2 to 4.
void VXParticleSystemExtension::SetDuration(PS& ps, Vector2 range) {
  ps.main.duration = eng::Random::global().range(std::min(range.x, range.y), std::max(range.x, range.y));
}

void VXParticleSystemExtension::SetStartDelay(PS& ps, float value) { SetStartDelay(ps, value, value); }
void VXParticleSystemExtension::SetStartDelay(PS& ps, Vector2 range) { SetStartDelay(ps, range.x, range.y); }
void VXParticleSystemExtension::SetStartDelay(PS& ps, float min, float max) {
  SetCurveConstants(ps.main.startDelay, min, max);
}

void VXParticleSystemExtension::SetStartSpeed(PS& ps, float value) { SetStartSpeed(ps, value, value); }
void VXParticleSystemExtension::SetStartSpeed(PS& ps, Vector2 range) { SetStartSpeed(ps, range.x, range.y); }
void VXParticleSystemExtension::SetStartSpeed(PS& ps, float min, float max) {
  SetCurveConstants(ps.main.startSpeed, min, max);
}

void VXParticleSystemExtension::SetStartLifetime(PS& ps, float value) { SetStartLifetime(ps, value, value); }
void VXParticleSystemExtension::SetStartLifetime(PS& ps, Vector2 range) { SetStartLifetime(ps, range.x, range.y); }
void VXParticleSystemExtension::SetStartLifetime(PS& ps, float min, float max) {
  // Both ends are raised before they are compared, so (0, 2) becomes 0.1 to 2, while (0.02, 0.05)
  // collapses to the constant 0.1.
  SetCurveConstants(ps.main.startLifetime, std::max(min, 0.1f), std::max(max, 0.1f));
}

void VXParticleSystemExtension::SetStartRotation(PS& ps, float value) { SetStartRotation(ps, value, value); }
void VXParticleSystemExtension::SetStartRotation(PS& ps, Vector2 range) { SetStartRotation(ps, range.x, range.y); }
void VXParticleSystemExtension::SetStartRotation(PS& ps, float min, float max) {
  // The single angle and the per-axis angles are separate fields; the flag has to go off for this
  // one to be the rotation in use.
  ps.main.startRotation3D = false;
  SetCurveConstants(ps.main.startRotation, min, max);
}

void VXParticleSystemExtension::Set3DStartRotationEnabled(PS& ps, bool enabled) { ps.main.startRotation3D = enabled; }
void VXParticleSystemExtension::Set3DStartSizeEnabled(PS& ps, bool enabled) { ps.main.startSize3D = enabled; }

void VXParticleSystemExtension::Set3DStartRotation(PS& ps, float x, float y, float z) {
  Set3DStartRotation(ps, x, x, y, y, z, z);
}
void VXParticleSystemExtension::Set3DStartRotation(PS& ps, Vector2 x, Vector2 y, Vector2 z) {
  Set3DStartRotation(ps, x.x, x.y, y.x, y.y, z.x, z.y);
}
// All zeros just clear the 3D flag and leave the three axis curves as they were, so the single
// startRotation applies again with whatever value it last had. Turning the flag on later through
// Set3DStartRotationEnabled brings the old axis values back.
void VXParticleSystemExtension::Set3DStartRotation(PS& ps, float x1, float x2, float y1, float y2, float z1, float z2) {
  if (allZero(x1, x2, y1, y2, z1, z2)) {
    ps.main.startRotation3D = false;
    return;
  }
  ps.main.startRotation3D = true;
  SetCurveConstants(ps.main.startRotationX, x1, x2);
  SetCurveConstants(ps.main.startRotationY, y1, y2);
  SetCurveConstants(ps.main.startRotationZ, z1, z2);
}

void VXParticleSystemExtension::Set3DStartSize(PS& ps, Vector2 x, Vector2 y, Vector2 z) {
  Set3DStartSize(ps, x.x, x.y, y.x, y.y, z.x, z.y);
}
// Unlike the 3D rotation setter this has no all-zero shortcut: zero sizes are stored as given and
// the 3D flag still goes on.
void VXParticleSystemExtension::Set3DStartSize(PS& ps, float x1, float x2, float y1, float y2, float z1, float z2) {
  ps.main.startSize3D = true;
  SetCurveConstants(ps.main.startSizeX, x1, x2);
  SetCurveConstants(ps.main.startSizeY, y1, y2);
  SetCurveConstants(ps.main.startSizeZ, z1, z2);
}

void VXParticleSystemExtension::SetLooping(PS& ps, bool looping) { ps.main.loop = looping; }
void VXParticleSystemExtension::SetPlayOnAwake(PS& ps, bool play) { ps.main.playOnAwake = play; }
void VXParticleSystemExtension::SetScalingMode(PS& ps, eng::ParticleSystemScalingMode mode) {
  ps.main.scalingMode = mode;
}

void VXParticleSystemExtension::SetCollisionEnabled(PS& ps, bool enabled) { ps.collision.enabled = enabled; }
// Asking for a bounce implies collision, so the module is switched on here whatever
// SetCollisionEnabled set before.
void VXParticleSystemExtension::SetCollisionBounce(PS& ps, float bounce) {
  // The engine's collision module has no target kind: it always means the world.
  ps.collision.enabled = true;
  ps.collision.bounce = MinMaxCurve(bounce);
}

void VXParticleSystemExtension::EnableEmission(PS& ps, bool enabled) { ps.emission.enabled = enabled; }
void VXParticleSystemExtension::SetEmissionEnabled(PS& ps, bool enabled) { ps.emission.enabled = enabled; }

float VXParticleSystemExtension::GetEmissionRate(const PS& ps) { return ps.emission.rateOverTime.constantMax; }
// Touches neither the mode, the lower constant nor the module's enabled flag: on a 10 to 20 range,
// a rate of 30 gives 10 to 30. Use SetEmissionRateOverTime to replace the whole range.
void VXParticleSystemExtension::SetEmissionRate(PS& ps, float rate) { ps.emission.rateOverTime.constantMax = rate; }

void VXParticleSystemExtension::SetEmissionRateOverTime(PS& ps, float value) {
  SetEmissionRateOverTime(ps, value, value);
}
void VXParticleSystemExtension::SetEmissionRateOverTime(PS& ps, Vector2 range) {
  SetEmissionRateOverTime(ps, range.x, range.y);
}
// Switches emission on even for a rate of 0, so bursts can still fire; stopping emission
// altogether takes SetEmissionEnabled(false).
void VXParticleSystemExtension::SetEmissionRateOverTime(PS& ps, float min, float max) {
  ps.emission.enabled = true;
  SetCurveConstants(ps.emission.rateOverTime, min, max);
}

void VXParticleSystemExtension::SetEmissionBurstFirstParticle(PS& ps) {
  PS::Burst burst;
  burst.time = 0;
  burst.count = MinMaxCurve(1.0f, 1.0f);
  burst.cycleCount = 1;
  burst.repeatInterval = 0;
  // Assigning the list removes the bursts set before. The emission module's enabled flag is not
  // changed, so it must be on for the particle to appear.
  ps.emission.bursts = {burst};
}

void VXParticleSystemExtension::SetVelocityOverLifetimeEnabled(PS& ps, bool enabled) {
  ps.velocityOverLifetime.enabled = enabled;
}
void VXParticleSystemExtension::SetRotationOverLifetimeEnabled(PS& ps, bool enabled) {
  ps.rotationOverLifetime.enabled = enabled;
}

void VXParticleSystemExtension::SetVelocityOverLifetime(PS& ps, float x, float y, float z) {
  SetVelocityOverLifetime(ps, x, x, y, y, z, z);
}
void VXParticleSystemExtension::SetVelocityOverLifetime(PS& ps, Vector2 x, Vector2 y, Vector2 z) {
  SetVelocityOverLifetime(ps, x.x, x.y, y.x, y.y, z.x, z.y);
}
// All zeros switch the module off without clearing its curves; a later
// SetVelocityOverLifetimeEnabled(true) therefore revives the previous velocities.
void VXParticleSystemExtension::SetVelocityOverLifetime(PS& ps, float x1, float x2, float y1, float y2, float z1,
                                                        float z2) {
  if (allZero(x1, x2, y1, y2, z1, z2)) {
    ps.velocityOverLifetime.enabled = false;
    return;
  }
  ps.velocityOverLifetime.enabled = true;
  SetCurveConstants(ps.velocityOverLifetime.x, x1, x2);
  SetCurveConstants(ps.velocityOverLifetime.y, y1, y2);
  SetCurveConstants(ps.velocityOverLifetime.z, z1, z2);
}

void VXParticleSystemExtension::SetRotationOverLifetime(PS& ps, const eng::Vector3& d) {
  SetRotationOverLifetime(ps, d.x, d.x, d.y, d.y, d.z, d.z);
}
void VXParticleSystemExtension::SetRotationOverLifetime(PS& ps, float x, float y, float z) {
  SetRotationOverLifetime(ps, x, x, y, y, z, z);
}
void VXParticleSystemExtension::SetRotationOverLifetime(PS& ps, Vector2 x, Vector2 y, Vector2 z) {
  SetRotationOverLifetime(ps, x.x, x.y, y.x, y.y, z.x, z.y);
}
void VXParticleSystemExtension::SetRotationOverLifetime(PS& ps, float x1, float x2, float y1, float y2, float z1,
                                                        float z2) {
  if (allZero(x1, x2, y1, y2, z1, z2)) {
    ps.rotationOverLifetime.enabled = false;
    return;
  }
  ps.rotationOverLifetime.enabled = true;
  // Without separate axes the x and y curves would not count, so the flag is set together with
  // them.
  ps.rotationOverLifetime.separateAxes = true;
  SetCurveConstants(ps.rotationOverLifetime.x, x1, x2);
  SetCurveConstants(ps.rotationOverLifetime.y, y1, y2);
  SetCurveConstants(ps.rotationOverLifetime.z, z1, z2);
}

void VXParticleSystemExtension::SetShapeModuleEnabled(PS& ps, bool enabled) { ps.shape.enabled = enabled; }
void VXParticleSystemExtension::SetShapeShape(PS& ps, eng::ParticleSystemShapeType shape) {
  ps.shape.shapeType = shape;
}
void VXParticleSystemExtension::SetShapeScale(PS& ps, float x, float y, float z) { ps.shape.scale = {x, y, z}; }
void VXParticleSystemExtension::SetShapeScale(PS& ps, const eng::Vector3& scale) { ps.shape.scale = scale; }
void VXParticleSystemExtension::SetShapePosition(PS& ps, float x, float y, float z) { ps.shape.position = {x, y, z}; }
void VXParticleSystemExtension::SetShapePosition(PS& ps, const eng::Vector3& position) { ps.shape.position = position; }

// Prepares the module for the two colour-over-lifetime setters. The gradients are reset only when
// the mode changes, so a second call keeps the keys written by the first; resetting each time
// would make the alpha setter wipe the colours and the other way round.
void VXParticleSystemExtension::twoGradients(PS& ps) {
  ps.colorOverLifetime.enabled = true;
  eng::MinMaxGradient& color = ps.colorOverLifetime.color;
  if (color.mode != eng::MinMaxGradient::Mode::TwoGradients) {
    color.mode = eng::MinMaxGradient::Mode::TwoGradients;
    color.gradientMin = eng::Gradient();
    color.gradientMax = eng::Gradient();
  }
}

void VXParticleSystemExtension::SetColorOverLifetimeAlpha(PS& ps, Vector2 start, Vector2 end) {
  twoGradients(ps);
  // Builds {alpha, time} keys. With start.x = 0.2 and end.x = 0.8 the lower gradient fades in
  // until 0.2 of the life, stays opaque until 0.8, then fades out to 0 at the end.
  auto alphas = [](float from, float to) {
    // The life ends at time 1; keys past it would never be reached.
    return std::vector<eng::Gradient::AlphaKey>{
        {0, 0}, {1, eng::math::clamp01(from)}, {1, eng::math::clamp01(to)}, {0, 1}};
  };
  eng::MinMaxGradient& color = ps.colorOverLifetime.color;
  // setKeys takes both key lists at once, so the current colour keys are passed back in to survive
  // the change of alpha.
  color.gradientMin.setKeys(color.gradientMin.colorKeys(), alphas(start.x, end.x));
  color.gradientMax.setKeys(color.gradientMax.colorKeys(), alphas(start.y, end.y));
}

void VXParticleSystemExtension::SetColorOverLifetimeColor(PS& ps, Vector2 rate, const eng::Color& start,
                                                          const eng::Color& end) {
  twoGradients(ps);
  // Both gradients get the same keys, so the colour itself doesn't vary between particles. With
  // rate (0.3, 0.6) it is `start` up to 0.3, blends until 0.6, and is `end` from there on.
  const std::vector<eng::Gradient::ColorKey> keys{
      {start, 0}, {start, eng::math::clamp01(rate.x)}, {end, eng::math::clamp01(rate.y)}, {end, 1}};
  eng::MinMaxGradient& color = ps.colorOverLifetime.color;
  color.gradientMin.setKeys(keys, color.gradientMin.alphaKeys());
  color.gradientMax.setKeys(keys, color.gradientMax.alphaKeys());
}

// Each axis grows from 0 at birth to its own value at the end of life, so particles start out
// invisible on an axis with a non-zero value too.
void VXParticleSystemExtension::SetSizeOverLifetimeLinearCurve(PS& ps, float x, float y, float z) {
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.separateAxes = true;
  SetCurveLinear(ps.sizeOverLifetime.x, x);
  SetCurveLinear(ps.sizeOverLifetime.y, y);
  SetCurveLinear(ps.sizeOverLifetime.z, z);
}

// Zeros are stored as constant zero sizes and the module stays on, unlike the velocity and
// rotation setters.
void VXParticleSystemExtension::SetSizeOverLifetimeConstants(PS& ps, float x, float y, float z) {
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.separateAxes = true;
  ps.sizeOverLifetime.x = MinMaxCurve(x);
  ps.sizeOverLifetime.y = MinMaxCurve(y);
  ps.sizeOverLifetime.z = MinMaxCurve(z);
}

void VXParticleSystemExtension::SetTextureSheetAnimation(PS& ps, int tilesX, int tilesY, int cellStart, int cellEnd) {
  auto& sheet = ps.textureSheetAnimation;
  sheet.enabled = true;
  sheet.numTilesX = tilesX;
  sheet.numTilesY = tilesY;
  sheet.wholeSheet = true;
  sheet.startFrame = MinMaxCurve(static_cast<float>(cellStart));
  const int cells = tilesX * tilesY;
  // The end cell is turned into a fraction of the sheet: on 4 by 4 tiles a cellEnd of 8 gives 8 /
  // 16 = 0.5. The casts avoid integer division, which would give 0 here, and a sheet without cells
  // gets 0 instead of a division by zero.
  SetCurveLinear(sheet.frameOverTime, cells > 0 ? static_cast<float>(cellEnd) / static_cast<float>(cells) : 0.0f);
}

void VXParticleSystemExtension::SetLimitVelocityOverLifetimeDrag(PS& ps, float value) {
  SetLimitVelocityOverLifetimeDrag(ps, value, value);
}
void VXParticleSystemExtension::SetLimitVelocityOverLifetimeDrag(PS& ps, Vector2 range) {
  SetLimitVelocityOverLifetimeDrag(ps, range.x, range.y);
}
void VXParticleSystemExtension::SetLimitVelocityOverLifetimeDrag(PS& ps, float min, float max) {
  auto& limit = ps.limitVelocityOverLifetime;
  limit.enabled = true;
  // With both multipliers off, the drag is the same for particles of different size and speed.
  limit.multiplyDragByParticleSize = false;
  limit.multiplyDragByParticleVelocity = false;
  SetCurveConstants(limit.drag, min, max);
}

// The fuselage step: the style's outline fitted around the engines and lofted, then the canopy and
// the side intakes on it.

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "content/aircraft/design/Airframe.h"
#include "engine/core/Math.h"

namespace content::design {

namespace {

using eng::Vector3;

// clang-format off
// One outline key: t from nose (0) to tail (1); half-width, height above and depth below the thrust
// line, all in fuselage radii.
struct Key {
  // Depth is positive downwards, so a negative bottom lifts the underside above the thrust line.
  // The airliner's tail key, top 0.7 and bottom -0.45, spans 0.45 to 0.7 radii up, which sweeps
  // the tail cone upwards.
  float t, halfWidth, top, bottom;
};

// The keys run in rising t from 0 to 1. The spinner fits replace the first or last key on that
// assumption, and the interpolation searches the keys in order.
struct Profile {
  std::vector<Key> keys;
  float radiusOfLength;  // the fuselage radius as a fraction of the length
  // Copied unchanged into each station's section, so along the fuselage just the width, top and
  // bottom vary.
  float exponentTop, exponentBottom;
};

// Returns a fresh copy, so outlineKeys can edit the keys without touching the style's table. A
// first key of zeros closes the nose to a point; a non-zero one leaves a blunt front face.
Profile profileFor(Style s) {
  switch (s) {
    case Style::Warbird:
      return {{{0, .5f, .5f, .5f}, {.05f, .72f, .7f, .8f}, {.12f, .9f, .88f, .98f}, {.22f, 1, 1, 1.08f},
               {.35f, 1, 1.05f, 1.1f}, {.5f, .88f, 1, .98f}, {.65f, .68f, .9f, .78f}, {.8f, .45f, .8f, .55f},
               {.92f, .28f, .72f, .35f}, {1, .12f, .66f, .1f}},
              .055f, 2.2f, 2.2f};
    case Style::Sport:
      return {{{0, .7f, .7f, .7f}, {.06f, .88f, .88f, 1}, {.18f, 1, 1.05f, 1.35f}, {.35f, .95f, 1.15f, 1.3f},
               {.55f, .72f, 1, .95f}, {.75f, .48f, .85f, .55f}, {1, .12f, .7f, .12f}},
              .05f, 2.5f, 3.5f};
    case Style::Cabin:
      return {{{0, .7f, .7f, .75f}, {.06f, .92f, .95f, 1}, {.18f, 1, 1.35f, 1.15f}, {.35f, 1, 1.35f, 1.05f},
               {.5f, .8f, 1.05f, .8f}, {.7f, .52f, .85f, .52f}, {1, .12f, .7f, .12f}},
              .06f, 4, 3};
    case Style::Profile:
      return {{{0, 1, .7f, .7f}, {.08f, 1, .9f, 1}, {.2f, 1, 1.2f, 1.4f}, {.4f, 1, 1.2f, 1.2f},
               {.6f, 1, .8f, .7f}, {.8f, 1, .6f, .4f}, {1, 1, .6f, .2f}},
              .05f, 8, 8};
    case Style::Jet:
      return {{{0, 0, 0, 0}, {.05f, .35f, .3f, .35f}, {.14f, .62f, .62f, .6f}, {.25f, .85f, .95f, .8f},
               {.4f, 1, 1, .95f}, {.6f, 1, .95f, .95f}, {.8f, .9f, .85f, .85f}, {1, .75f, .72f, .72f}},
              .045f, 2.4f, 2.2f};
    case Style::JetNoseIntake:
      return {{{0, .72f, .72f, .72f}, {.05f, .8f, .8f, .8f}, {.15f, .9f, .95f, .88f}, {.3f, 1, 1.05f, .95f},
               {.6f, 1, .95f, .95f}, {.8f, .88f, .85f, .85f}, {1, .72f, .7f, .7f}},
              .05f, 2.2f, 2.2f};
    case Style::JetWide:
      return {{{0, 0, 0, 0}, {.05f, .35f, .3f, .32f}, {.14f, .6f, .6f, .55f}, {.28f, .9f, .95f, .75f},
               {.42f, 1.45f, .85f, .8f}, {.65f, 1.65f, .75f, .75f}, {.85f, 1.55f, .65f, .65f}, {1, 1.4f, .55f, .55f}},
              .04f, 3, 3};
    case Style::Airliner:
      return {{{0, 0, 0, 0}, {.01f, .4f, .35f, .45f}, {.03f, .68f, .62f, .7f}, {.07f, .9f, .88f, .92f},
               {.13f, 1, 1, 1}, {.68f, 1, 1, 1}, {.8f, .8f, .95f, .55f}, {.92f, .45f, .85f, .1f},
               {1, .12f, .7f, -.45f}},
              .048f, 2, 2};
    case Style::Transport:
      return {{{0, 0, 0, 0}, {.03f, .5f, .45f, .5f}, {.08f, .8f, .8f, .85f}, {.15f, 1, 1, 1}, {.45f, 1, 1, 1},
               {.7f, .7f, .85f, .6f}, {1, .15f, .65f, .05f}},
              .055f, 2.2f, 2.2f};
    case Style::Slender:
      return {{{0, 0, 0, 0}, {.06f, .4f, .4f, .4f}, {.15f, .8f, .8f, .8f}, {.25f, 1, 1, 1}, {.8f, 1, 1, 1},
               {1, .35f, .45f, .25f}},
              .028f, 2, 2};
    case Style::Glider:
      return {{{0, 0, 0, 0}, {.04f, .6f, .55f, .65f}, {.1f, .92f, .9f, 1}, {.2f, 1, 1, 1.05f},
               {.3f, .85f, .85f, .9f}, {.4f, .45f, .45f, .45f}, {.7f, .32f, .32f, .32f}, {1, .22f, .22f, .22f}},
              .045f, 2, 2};
    case Style::Hull:
      return {{{0, 0, 0, 0}, {.05f, .7f, .7f, .9f}, {.15f, 1, 1, 1.4f}, {.45f, 1, 1, 1.45f},
               {.55f, .95f, .95f, 1.1f}, {.75f, .62f, .85f, .55f}, {1, .15f, .7f, -.2f}},
              .065f, 2.2f, 1.3f};
    case Style::Pod:
      return {{{0, 0, 0, 0}, {.1f, .6f, .6f, .5f}, {.3f, 1, 1, .8f}, {.7f, .9f, .8f, .7f}, {1, .5f, .4f, .4f}},
              .07f, 2, 2};
    case Style::Shuttle:
      return {{{0, 0, 0, 0}, {.02f, .45f, .45f, .45f}, {.06f, .75f, .75f, .8f}, {.12f, .95f, 1, 1},
               {.2f, 1, 1.15f, 1}, {.3f, 1, 1.05f, 1}, {.95f, 1, 1.05f, 1}, {1, .95f, 1, .95f}},
              .075f, 3.5f, 5};
    case Style::XWing:
      return {{{0, .05f, .05f, .05f}, {.05f, .25f, .25f, .25f}, {.3f, .55f, .55f, .55f}, {.45f, .8f, .9f, .8f},
               {.6f, 1, 1, 1}, {1, 1, 1, 1}},
              .05f, 3, 3};
    case Style::YWing:
      return {{{0, .3f, .3f, .3f}, {.08f, .6f, .55f, .55f}, {.2f, .75f, .75f, .7f}, {.28f, .5f, .45f, .45f},
               {.42f, .3f, .3f, .3f}, {.55f, .7f, .6f, .6f}, {.7f, 1, .7f, .7f}, {1, .9f, .6f, .6f}},
              .045f, 2.5f, 2.5f};
    case Style::Drone:
      return {{{0, 0, 0, 0}, {.05f, .55f, .6f, .55f}, {.15f, .95f, 1.15f, .85f}, {.3f, 1, 1, .9f},
               {.6f, .8f, .75f, .7f}, {.9f, .45f, .45f, .45f}, {1, .35f, .35f, .35f}},
              .05f, 2, 2};
    case Style::CanardBody:
      return {{{0, 0, 0, 0}, {.06f, .5f, .45f, .55f}, {.18f, .85f, .9f, .9f}, {.35f, 1, 1.1f, .95f},
               {.6f, 1, .95f, .95f}, {.85f, .8f, .7f, .75f}, {1, .55f, .5f, .5f}},
              .055f, 2.2f, 2.2f};
  }
  return {};
}

// clang-format on

// Monotone cubic (Fritsch-Carlson) through (xs, ys): smooth, and never overshoots the keys.
float monotoneCubic(const std::vector<float>& xs, const std::vector<float>& ys, float x) {
  const std::size_t n = xs.size();
  // No keys give 0. Outside the keys' range the end value holds, so nothing is extrapolated.
  if (n == 0) return 0.0f;
  if (n == 1 || x <= xs.front()) return ys.front();
  if (x >= xs.back()) return ys.back();
  // d holds the slope of the straight line across each interval, m the curve's tangent at each
  // key.
  std::vector<float> d(n - 1), m(n);
  // The floor on the spacing keeps two keys at nearly the same x from dividing by zero.
  for (std::size_t i = 0; i + 1 < n; ++i) d[i] = (ys[i + 1] - ys[i]) / std::max(1e-6f, xs[i + 1] - xs[i]);
  m[0] = d[0];
  m[n - 1] = d[n - 2];
  // Where the slopes on either side differ in sign, or one is flat, the key is a peak, a dip or
  // the edge of a plateau. A zero tangent there stops the curve from bulging past it.
  for (std::size_t i = 1; i + 1 < n; ++i) m[i] = (d[i - 1] * d[i] <= 0.0f) ? 0.0f : 0.5f * (d[i - 1] + d[i]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Equal neighbouring keys must stay exactly flat, as along the airliner's cabin from 0.13 to
    // 0.68. Skipping the rest also avoids dividing by a zero slope.
    if (d[i] == 0.0f) {
      m[i] = m[i + 1] = 0.0f;
      continue;
    }
    const float a = m[i] / d[i], b = m[i + 1] / d[i];
    const float h = a * a + b * b;
    // Tangents within a circle of radius 3, in units of the interval's slope, keep the cubic
    // monotone; steeper ones are scaled back onto it. With a = 4 and b = 3, h is 25 and tau 0.6,
    // giving 2.4 and 1.8, whose squares add up to 9.
    if (h > 9.0f) {
      const float tau = 3.0f / std::sqrt(h);
      m[i] = tau * a * d[i];
      m[i + 1] = tau * b * d[i];
    }
  }
  std::size_t i = 0;
  while (i + 2 < n && x > xs[i + 1]) ++i;
  // This width has no floor, so the keys need strictly rising x; withoutRepeats provides that for
  // the outline. The return line is the cubic Hermite form, with the tangents scaled by h because
  // t runs from 0 to 1 within the interval.
  const float h = xs[i + 1] - xs[i];
  const float t = (x - xs[i]) / h;
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * ys[i] + (t3 - 2 * t2 + t) * h * m[i] + (-2 * t3 + 3 * t2) * ys[i + 1] +
         (t3 - t2) * h * m[i + 1];
}

// The fuselage radius the outline is drawn in: the style's share of the length, fuller on the
// motor gliders and the stacked-wing types, or the record's own.
float outlineRadiusOf(const Airframe& a) {
  // Later rules win: the style's share, then the motor glider's, then the biplane's and
  // triplane's, and last the record's. A motor glider 2 long goes from 0.09 to 0.11 unless its
  // record gives a share.
  float r = profileFor(a.style).radiusOfLength * a.lengthM;
  if (a.style == Style::Glider && a.spec.archetype == Archetype::MotorGlider) r = 0.055f * a.lengthM;
  if ((a.spec.archetype == Archetype::Biplane || a.spec.archetype == Archetype::Triplane) && a.style != Style::Profile)
    r = 0.065f * a.lengthM;
  if (a.spec.shape.radiusOfLength) r = *a.spec.shape.radiusOfLength * a.lengthM;
  return r;
}

// A spinner or a round cowling at a propelled nose; the fuselage starts behind the spinner.
void fitNoseSpinner(Airframe& a, std::vector<Key>& keys) {
  a.noseSpinner.radius = a.spinnerRadius(0.85f * a.outlineRadius);
  a.noseSpinner.length = a.spinnerLength(a.noseSpinner.radius);
  // z falls from nose to tail, so subtracting moves aft. With a spinner 0.1 long the hub sits 0.1
  // behind noseZ and the fuselage starts 0.13 behind it.
  a.noseSpinner.hubZ = a.noseZ - a.noseSpinner.length;
  a.fuselageFrontZ = a.noseSpinner.hubZ - 0.3f * a.noseSpinner.length;
  // Keys are in outline radii, so the spinner's radius is converted; the extra 5% makes the
  // fuselage's front slightly larger than the spinner.
  const float ring = a.noseSpinner.radius / a.outlineRadius * 1.05f;
  // A cowling replaces the whole front tenth of the outline with a blunt one that is almost full
  // size by t = 0.03. Its front is at least 0.82 radii, however small the spinner is.
  if (a.spec.shape.radialCowling) {
    const float cowl = std::max(ring, 0.82f);
    std::erase_if(keys, [](const Key& k) { return k.t < 0.1f; });
    keys.insert(keys.begin(), {{0, cowl, cowl, cowl}, {0.03f, 0.95f, 0.95f, 0.97f}, {0.08f, 1, 1, 1.02f}});
    return;
  }
  keys.front() = {0, ring, ring, ring};
  // Keys just behind the new front are raised to the ring, or the outline would pinch in behind
  // the spinner. With a ring of 0.8, the warbird's key at 0.05 goes from 0.72 to 0.8 in
  // half-width.
  for (Key& k : keys) {
    if (k.t <= 0 || k.t >= 0.1f) continue;
    k.halfWidth = std::max(k.halfWidth, ring);
    k.top = std::max(k.top, ring);
    k.bottom = std::max(k.bottom, ring);
  }
}

// A pusher's spinner at the tail; the fuselage ends ahead of it.
void fitTailSpinner(Airframe& a, std::vector<Key>& keys) {
  a.tailSpinner.radius = a.spinnerRadius(0.6f * a.outlineRadius);
  a.tailSpinner.length = a.spinnerLength(a.tailSpinner.radius);
  // The nose's arithmetic mirrored: adding moves forward from the tail, and the fuselage ends
  // another 0.3 spinner lengths ahead of the hub.
  a.tailSpinner.hubZ = a.tailZ + a.tailSpinner.length;
  a.fuselageBackZ = a.tailSpinner.hubZ + 0.3f * a.tailSpinner.length;
  const float ring = a.tailSpinner.radius / a.outlineRadius * 1.05f;
  keys.back() = {1, ring, ring, ring};
}

// Room for the nozzles out of a jet's open end.
void fitTailNozzles(Airframe& a, const std::vector<Key>& keys) {
  const Key& end = keys.back();
  // The smaller of the end's half-width and half-height, so the nozzle length follows the tighter
  // dimension. For the jet that is min(0.75, 0.72) = 0.72 outline radii, and the nozzles get 0.504
  // radii of length.
  const float r = std::min(end.halfWidth, 0.5f * (end.top + end.bottom)) * a.outlineRadius;
  a.tailNozzleLength = 0.7f * r;
  a.fuselageBackZ = a.tailZ + 0.012f * a.lengthM + a.tailNozzleLength;
}

// A double deck, a hump or a cargo bulge: the record's keys join the outline, and its top is raised
// over a stretch.
void addUpperDeck(const Airframe& a, std::vector<Key>& keys) {
  if (!a.spec.shape.upperDeck) return;
  const AircraftRecord::Shape::UpperDeck& deck = *a.spec.shape.upperDeck;
  if (!deck.keys.empty()) {
    // Each record key is read in the order of Key: t, half-width, top, bottom. The appended keys
    // break the rising order, so the list is sorted before anything searches it.
    for (const auto& k : deck.keys) keys.push_back({k[0], k[1], k[2], k[3]});
    std::sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.t < y.t; });
  }
  // Raises keys, not the curve itself: between keys the height is still interpolated, and a
  // stretch with no key in it changes nothing. The max leaves a top that is already higher as it
  // is.
  for (Key& k : keys)
    if (k.t >= deck.from && k.t <= deck.to) k.top = std::max(k.top, deck.top);
}

// Keys at one t: the last one holds.
std::vector<Key> withoutRepeats(const std::vector<Key>& keys) {
  std::vector<Key> unique;
  for (const Key& k : keys) {
    // Relies on sorted keys. Replacing the previous key, not skipping the new one, lets the later
    // win: t of 0.3, 0.30005 and 0.4 leaves 0.30005 and 0.4.
    if (!unique.empty() && k.t <= unique.back().t + 1e-4f) unique.pop_back();
    unique.push_back(k);
  }
  return unique;
}

// The style's outline keys fitted to the engines: a spinner or cowling at a propelled nose, a
// pusher's spinner at the tail, nozzles out of a jet's open end. Moves the fuselage's ends to leave
// room for them.
std::vector<Key> outlineKeys(Airframe& a) {
  // The engine fits come before the upper deck because they address the first and last keys, and
  // the cowling erases those below 0.1. Deck keys added earlier could be lost there.
  std::vector<Key> keys = profileFor(a.style).keys;
  if (a.nosePropeller()) fitNoseSpinner(a, keys);
  if (a.power == Power::TailPusher) fitTailSpinner(a, keys);
  if (a.power == Power::JetTail || a.power == Power::Rockets) fitTailNozzles(a, keys);
  // Short central pods: the twin booms' gondola ends at the wing, unless the record says where.
  if (a.style == Style::Pod && a.power == Power::BoomTractors) a.fuselageBackZ = a.tailZ + 0.45f * a.lengthM;
  // Comes last of the end positions, so the record overrides the default, spinner, nozzle and pod
  // choices. A share of 0.3 on a length of 2 ends the fuselage 0.6 ahead of tailZ.
  if (a.spec.shape.fuselageEndShare) a.fuselageBackZ = a.tailZ + *a.spec.shape.fuselageEndShare * a.lengthM;
  addUpperDeck(a, keys);
  return withoutRepeats(keys);
}

// Stations along the fuselage (0 nose, 1 tail): dense near the ends, where the outline bends most,
// and at every key.
std::vector<float> fuselageStations(const std::vector<float>& keys) {
  std::set<float> samples(keys.begin(), keys.end());
  const int n = 20;
  // Cosine spacing: the first step is about 0.006, the steps around the middle about 0.078.
  for (int i = 0; i <= n; ++i) samples.insert(0.5f - 0.5f * std::cos(eng::math::kPi * static_cast<float>(i) / n));
  std::vector<float> out;
  // Stations no more than 0.012 past the last kept one are dropped, to avoid sliver rings. This
  // takes in keys too: the airliner's key at 0.01 still shapes the curve but gets no station.
  for (float t : samples)
    if (out.empty() || t > out.back() + 0.012f) out.push_back(t);
  // The thinning can drop 1 itself, as when 0.994 was kept just before it. Moving the last station
  // to 1 makes the body reach its full length.
  out.back() = 1.0f;
  return out;
}

// The canopy's stretch of the fuselage (t0..t1), its width of the fuselage's, its height in
// fuselage radii and how deep it sinks into the top (of its height).
struct CanopyShape {
  float t0, t1, width, height, sink;
};

// The archetype is tested before the style, so a biplane gets its short cockpit whatever outline
// it uses. An empty result means canopy() adds no body.
std::optional<CanopyShape> canopyShape(const Airframe& a) {
  if (a.spec.archetype == Archetype::FoamieWing) return std::nullopt;
  if (a.spec.archetype == Archetype::Biplane || a.spec.archetype == Archetype::Triplane)
    return CanopyShape{0.36f, 0.42f, 0.55f, 0.5f, 0.2f};
  if (a.spec.archetype == Archetype::JetTrainer) return CanopyShape{0.14f, 0.42f, 0.55f, 0.65f, 0.25f};
  switch (a.style) {
    case Style::Warbird: return CanopyShape{0.3f, 0.52f, 0.55f, 0.75f, 0.25f};
    case Style::Sport: return CanopyShape{0.22f, 0.45f, 0.6f, 0.7f, 0.25f};
    case Style::Cabin: return CanopyShape{0.15f, 0.36f, 1.04f, 0.2f, 0.6f};
    case Style::Profile: return CanopyShape{0.2f, 0.4f, 1.4f, 0.65f, 0.3f};
    case Style::Jet:
    case Style::JetNoseIntake: return CanopyShape{0.12f, 0.32f, 0.5f, 0.6f, 0.25f};
    case Style::JetWide: return CanopyShape{0.12f, 0.3f, 0.55f, 0.65f, 0.25f};
    case Style::Airliner:
    case Style::Transport:
    case Style::Slender: return CanopyShape{0.035f, 0.075f, 0.5f, 0.1f, 0.6f};
    case Style::Glider: return CanopyShape{0.04f, 0.28f, 0.75f, 0.7f, 0.3f};
    case Style::Hull: return CanopyShape{0.12f, 0.24f, 0.7f, 0.35f, 0.4f};
    case Style::Pod: return CanopyShape{0.15f, 0.4f, 0.6f, 0.55f, 0.3f};
    case Style::Shuttle: return std::nullopt;  // its windows are painted
    case Style::XWing: return CanopyShape{0.42f, 0.56f, 0.6f, 0.5f, 0.3f};
    case Style::YWing: return CanopyShape{0.06f, 0.2f, 0.7f, 0.4f, 0.3f};
    case Style::CanardBody: return CanopyShape{0.2f, 0.48f, 0.62f, 0.6f, 0.3f};
    case Style::Drone: return std::nullopt;
  }
  return std::nullopt;
}

// One of the canopy's sections, at `s` (0 front, 1 back) of its stretch.
Section canopySection(const Airframe& a, const CanopyShape& shape, float s, bool end) {
  // Maps the canopy's share to the fuselage's fitted ends, not to noseZ and tailZ, so the canopy
  // moves with the outline when a spinner shortens it.
  const float z = a.fuselageFrontZ - (shape.t0 + s * (shape.t1 - shape.t0)) * (a.fuselageFrontZ - a.fuselageBackZ);
  const Section f = a.fuselageAt(z);
  Section sec;
  sec.u = s;
  if (a.style == Style::Cabin) {
    // A band of windows around the cabin's upper half.
    sec.centre = Vector3(0, f.centre.y + f.top - 0.35f * a.outlineRadius, z);
    sec.halfWidth = f.halfWidth * shape.width;
    // Measured from a centre 0.35 radii below the roof, the band reaches 0.02 radii above the roof
    // and 0.45 below it. With a width of 1.04 it stands just proud of the cabin's sides.
    sec.top = 0.37f * a.outlineRadius;
    sec.bottom = 0.1f * a.outlineRadius;
    sec.exponentTop = 4.0f;
    sec.exponentBottom = 2.0f;
    // This shape does not taper by itself, so the end sections are collapsed to points to close
    // the band.
    if (end) sec.halfWidth = sec.top = sec.bottom = 0.0f;
    return sec;
  }
  // Steep windscreen in front, long fairing behind.
  const float p = std::pow(std::max(0.0f, std::sin(eng::math::kPi * std::pow(s, 0.75f))), 0.6f);
  const float h = shape.height * a.outlineRadius;
  // The centre sinks into the fuselage so the glass meets its skin. For the warbird h is 0.75
  // radii and the sink 0.1875, so the crown stands 0.5625 radii above the fuselage's top.
  sec.centre = Vector3(0, f.centre.y + f.top - shape.sink * h, z);
  sec.halfWidth = shape.width * f.halfWidth * p;
  sec.top = h * p;
  sec.bottom = shape.sink * h * 1.2f * p;
  sec.exponentTop = 2.2f;
  sec.exponentBottom = 2.0f;
  return sec;
}

}  // namespace

// Run this before intakes and canopy, which place their bodies by the outline radius and the
// fuselage ends set here. The radius comes first because the fits in outlineKeys size spinners and
// nozzles from it.
void fuselage(Airframe& a) {
  a.outlineRadius = outlineRadiusOf(a);
  a.fuselageFrontZ = a.noseZ;
  a.fuselageBackZ = a.tailZ + 0.01f * a.lengthM;
  // May move both ends of the fuselage, so zFront and zBack are read after this call.
  const std::vector<Key> keys = outlineKeys(a);
  const Profile p = profileFor(a.style);
  std::vector<float> ts, hw, top, bottom;
  for (const Key& k : keys) {
    ts.push_back(k.t);
    hw.push_back(k.halfWidth);
    top.push_back(k.top);
    bottom.push_back(k.bottom);
  }

  AircraftLayout::Body body;
  body.name = "Fuselage";
  body.kind = AircraftPartKind::Fuselage;
  body.ringSegments = a.style == Style::Profile ? 12 : 18;
  // The foam sheet ignores the keys' half-widths and has one thickness throughout; the 0.003 floor
  // applies to lengths below about 0.67.
  const float profileHalfWidth = std::max(0.003f, 0.0045f * a.lengthM);  // a sheet of foam
  const float zFront = a.fuselageFrontZ, zBack = a.fuselageBackZ;
  const float r = a.outlineRadius;
  float widest = 0.0f;
  for (float t : fuselageStations(ts)) {
    Section sec;
    const float yTop = monotoneCubic(ts, top, t) * r;
    const float yBottom = -monotoneCubic(ts, bottom, t) * r;
    sec.halfWidth = a.style == Style::Profile ? profileHalfWidth : std::max(0.0f, monotoneCubic(ts, hw, t) * r);
    // The centre lies midway between top and underside, so one half-height serves both. The
    // warbird's key at 0.12, with 0.88 above and 0.98 below, gives a centre at -0.05 radii and a
    // half-height of 0.93.
    sec.centre = Vector3(0.0f, 0.5f * (yTop + yBottom), zFront - t * (zFront - zBack));
    sec.top = sec.bottom = std::max(0.0f, 0.5f * (yTop - yBottom));
    sec.exponentTop = p.exponentTop;
    sec.exponentBottom = p.exponentBottom;
    sec.u = t;
    // A section without width or without height becomes a single point, so a pointed nose closes
    // cleanly instead of ending in a flat sliver.
    if (sec.halfWidth < 1e-6f || sec.top < 1e-6f) sec.halfWidth = sec.top = sec.bottom = 0.0f;
    widest = std::max(widest, sec.halfWidth);
    body.sections.push_back(sec);
  }
  // The widest half-width actually built, not the outline radius: the wide jet reaches about 1.65
  // radii. The floor keeps it above zero.
  a.out.fuselageRadius = std::max(widest, 1e-3f);
  a.out.bodies.push_back(std::move(body));
}

void intakes(Airframe& a) {
  // The jets that breathe through side intakes.
  if (a.power != Power::JetTail || (a.style != Style::Jet && a.style != Style::JetWide)) return;
  if (!a.spec.shape.intakes.fitted || a.spec.archetype == Archetype::Scifi) return;
  const bool wide = a.style == Style::JetWide;
  const float t0 = wide ? 0.22f : 0.24f, t1 = wide ? 0.5f : 0.56f;
  const float z0 = a.fuselageFrontZ - t0 * (a.fuselageFrontZ - a.fuselageBackZ);
  const float z1 = a.fuselageFrontZ - t1 * (a.fuselageFrontZ - a.fuselageBackZ);
  // Half-width and half-height in outline radii, scaled by the record.
  const float w = (wide ? 0.36f : 0.3f) * a.outlineRadius * a.spec.shape.intakes.widthScale;
  const float h = 0.45f * a.outlineRadius * a.spec.shape.intakes.heightScale;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const float sx = sideSign(side);
    const Section front = a.fuselageAt(z0);
    // The centre is 0.75 half-widths outside the skin, so the inner quarter of a half-width is
    // buried and leaves no gap at the mouth.
    const float x = sx * (front.halfWidth + 0.75f * w);
    const float y = front.centre.y - 0.1f * a.outlineRadius;
    AircraftLayout::Body b;
    b.name = sideName("Intake", side);
    b.parent = "Fuselage";
    b.kind = AircraftPartKind::Intake;
    b.side = side;
    b.ringSegments = 12;
    // Each row holds the share of the intake's length, the size scale and how far the section has
    // moved inward.
    const float keys[][3] = {{0.0f, 1.0f, 0.0f}, {0.04f, 1.0f, 0.0f}, {0.6f, 1.0f, 0.0f}, {1.0f, 0.45f, 1.0f}};
    for (const auto& k : keys) {
      Section sec;
      const float z = z0 + k[0] * (z1 - z0);
      // At the back the centre moves to 0.3w inside the skin there, and the max keeps it from
      // crossing the middle. As the section has shrunk to 0.45w, its outer edge still shows by
      // 0.15w and the intake blends into the side.
      const float inward = k[2] * (std::fabs(x) - std::max(0.0f, a.fuselageAt(z).halfWidth - 0.3f * w));
      sec.centre = Vector3(x - sx * inward, y, z);
      sec.halfWidth = w * k[1];
      sec.top = sec.bottom = h * k[1];
      sec.exponentTop = sec.exponentBottom = 5.0f;
      sec.u = k[0];
      b.sections.push_back(sec);
    }
    b.pivot = b.sections.front().centre;
    a.out.bodies.push_back(std::move(b));
  }
}

void canopy(Airframe& a) {
  // Sections depend on the finished fuselage's top and width, so this step comes after it.
  const std::optional<CanopyShape> shape = canopyShape(a);
  if (!shape) return;
  AircraftLayout::Body b;
  b.name = "Canopy";
  b.parent = "Fuselage";
  b.kind = AircraftPartKind::Canopy;
  b.material = AircraftMaterialSlot::Glass;
  b.ringSegments = 12;
  // Eight sections put s at 0, 1/7 and so on to 1; the first and last are flagged as ends.
  const int n = 8;
  for (int i = 0; i < n; ++i)
    b.sections.push_back(
        canopySection(a, *shape, static_cast<float>(i) / static_cast<float>(n - 1), i == 0 || i == n - 1));
  // Section 4 of 8, at s = 4/7, is the pivot, slightly behind the middle of the stretch. It is
  // read before the body is moved away.
  b.pivot = b.sections[b.sections.size() / 2].centre;
  a.out.bodies.push_back(std::move(b));
}

}  // namespace content::design

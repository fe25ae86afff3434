#include "content/aircraft/AircraftLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Math.h"

namespace content {

namespace {

using Archetype = AircraftRecord::Archetype;
using Airfoil = AircraftMeshBuilder::Airfoil;
using Section = AircraftMeshBuilder::LoftSection;
using eng::Vector3;

constexpr float kDeg = eng::math::kDeg2Rad;

using Style = AircraftRecord::FuselageStyle;
using Power = AircraftRecord::EnginePlacement;

// clang-format off
// One outline key: t from nose (0) to tail (1); half-width, height above and depth below the thrust
// line, all in fuselage radii.
struct Key {
  float t, halfWidth, top, bottom;
};

struct Profile {
  std::vector<Key> keys;
  float radiusOfLength;  // the fuselage radius as a fraction of the length
  float exponentTop, exponentBottom;
};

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
  if (n == 0) return 0.0f;
  if (n == 1 || x <= xs.front()) return ys.front();
  if (x >= xs.back()) return ys.back();
  std::vector<float> d(n - 1), m(n);
  for (std::size_t i = 0; i + 1 < n; ++i) d[i] = (ys[i + 1] - ys[i]) / std::max(1e-6f, xs[i + 1] - xs[i]);
  m[0] = d[0];
  m[n - 1] = d[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) m[i] = (d[i - 1] * d[i] <= 0.0f) ? 0.0f : 0.5f * (d[i - 1] + d[i]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (d[i] == 0.0f) {
      m[i] = m[i + 1] = 0.0f;
      continue;
    }
    const float a = m[i] / d[i], b = m[i + 1] / d[i];
    const float h = a * a + b * b;
    if (h > 9.0f) {
      const float tau = 3.0f / std::sqrt(h);
      m[i] = tau * a * d[i];
      m[i + 1] = tau * b * d[i];
    }
  }
  std::size_t i = 0;
  while (i + 2 < n && x > xs[i + 1]) ++i;
  const float h = xs[i + 1] - xs[i];
  const float t = (x - xs[i]) / h;
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * ys[i] + (t3 - 2 * t2 + t) * h * m[i] + (-2 * t3 + 3 * t2) * ys[i + 1] +
         (t3 - t2) * h * m[i + 1];
}

std::string sideName(const std::string& base, AircraftSide side) {
  return base + (side == AircraftSide::Left ? "L" : side == AircraftSide::Right ? "R" : "");
}

class Designer {
  using Leg = AircraftLayout::Leg;

 public:
  explicit Designer(const AircraftRecord& spec) : s_(spec) {
    out_.lengthM = spec.lengthM;
    out_.spanM = spec.wingspanM;
    L_ = spec.lengthM;
    semi_ = 0.5f * spec.wingspanM;
    zN_ = 0.5f * L_;
    zT_ = -0.5f * L_;
  }

  AircraftLayout run() {
    classify();
    fuselage();
    wings();
    tail();
    intakes();
    engines();
    keepTailInside();
    canopy();
    tipFloats();
    gear();
    struts();
    return std::move(out_);
  }

 private:
  // ---- classification ---------------------------------------------------------------------------
  void classify() {
    switch (s_.archetype) {
      case Archetype::PropLowWing:
        style_ = (s_.scaleModel && s_.aircraftFamily.rfind("WORLD_WAR", 0) == 0) ? Style::Warbird
                 : s_.scaleModel && s_.aircraftFamily == "SCALE"                 ? Style::Warbird
                                                                                 : Style::Sport;
        break;
      case Archetype::PropMidWing: style_ = Style::Sport; break;
      case Archetype::PropHighWing:
      case Archetype::Floatplane: style_ = Style::Cabin; break;
      case Archetype::Biplane:
      case Archetype::Triplane: style_ = Style::Sport; break;
      case Archetype::TwinProp: style_ = s_.tail == AircraftRecord::Tail::TwinBoom ? Style::Pod : Style::Transport; break;
      case Archetype::MultiProp: style_ = Style::Transport; break;
      case Archetype::JetFighter: style_ = s_.engine.count >= 2 ? Style::JetWide : Style::Jet; break;
      case Archetype::JetTrainer:
      case Archetype::VtolJet: style_ = Style::Jet; break;
      case Archetype::JetAirliner:
      case Archetype::JetBomber: style_ = Style::Airliner; break;
      case Archetype::DeltaJet: style_ = Style::Slender; break;
      case Archetype::FlyingWing:
      case Archetype::FoamieWing: style_ = Style::Pod; break;
      case Archetype::TailSitter: style_ = Style::Warbird; break;
      case Archetype::Glider:
      case Archetype::MotorGlider: style_ = Style::Glider; break;
      case Archetype::Foamie3d: style_ = Style::Profile; break;
      case Archetype::FlyingBoat: style_ = Style::Hull; break;
      case Archetype::Canard: style_ = Style::CanardBody; break;
      case Archetype::Scifi: style_ = Style::Jet; break;
      case Archetype::Drone: style_ = Style::Drone; break;
    }
    if (s_.shape.fuselageStyle) style_ = *s_.shape.fuselageStyle;

    switch (s_.archetype) {
      case Archetype::TwinProp:
        power_ = s_.tail == AircraftRecord::Tail::TwinBoom ? Power::BoomTractors : Power::WingTractors;
        break;
      case Archetype::MultiProp: power_ = Power::WingTractors; break;
      case Archetype::FlyingBoat: power_ = s_.engine.count >= 2 ? Power::WingTractors : Power::PodPusher; break;
      case Archetype::MotorGlider: power_ = Power::NoseTractor; break;
      case Archetype::Canard:
      case Archetype::Drone:
      case Archetype::FoamieWing:
      case Archetype::FlyingWing: power_ = Power::TailPusher; break;
      case Archetype::JetFighter:
      case Archetype::JetTrainer:
      case Archetype::VtolJet: power_ = Power::JetTail; break;
      case Archetype::JetAirliner:
      case Archetype::JetBomber:
      case Archetype::DeltaJet: power_ = Power::JetPods; break;
      case Archetype::Scifi: power_ = Power::Rockets; break;
      default: power_ = Power::NoseTractor; break;
    }
    if (s_.shape.enginePlacement) power_ = *s_.shape.enginePlacement;
    auto turnsPropellers = [](Power p) {
      return p == Power::NoseTractor || p == Power::WingTractors || p == Power::BoomTractors ||
             p == Power::TailPusher || p == Power::PodPusher;
    };
    // The record's engine decides over the archetype's habit.
    if (turnsPropellers(power_) && !s_.hasPropeller()) power_ = Power::JetTail;
    if (!turnsPropellers(power_) && s_.hasPropeller()) power_ = Power::NoseTractor;
    if (s_.engine.count == 0) power_ = Power::None;

    tailless_ = s_.tail == AircraftRecord::Tail::Tailless;
    jet_ = power_ != Power::None && !turnsPropellers(power_);
    propR_ = 0.5f * s_.engine.propDiameterM;
    const Profile p = profileFor(style_);
    R_ = p.radiusOfLength * L_;
    if (style_ == Style::Glider && s_.archetype == Archetype::MotorGlider) R_ = 0.055f * L_;
    if ((s_.archetype == Archetype::Biplane || s_.archetype == Archetype::Triplane) && style_ != Style::Profile)
      R_ = 0.065f * L_;
    if (s_.shape.radiusOfLength) R_ = *s_.shape.radiusOfLength * L_;
  }

  // A propeller at the nose: single-engine tractors, and the odd engine out of a wing-engined type.
  bool nosePropeller() const {
    const bool wingEngines = power_ == Power::WingTractors || power_ == Power::BoomTractors;
    return power_ == Power::NoseTractor || (wingEngines && s_.engine.count % 2 == 1);
  }

  float spinnerRadius(float maxRadius) const {
    return std::clamp(0.1f * s_.engine.propDiameterM, 0.008f, std::max(0.008f, maxRadius));
  }
  float spinnerLength(float radius) const { return radius * (style_ == Style::Warbird ? 1.8f : 1.3f); }

  // ---- fuselage ---------------------------------------------------------------------------------
  void fuselage() {
    float zFront = zN_, zBack = zT_ + 0.01f * L_;
    const std::vector<Key> keys = fuselageKeys(zFront, zBack);
    const Profile p = profileFor(style_);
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
    body.ringSegments = style_ == Style::Profile ? 12 : 18;
    const float profileHalfWidth = std::max(0.003f, 0.0045f * L_);  // a sheet of foam
    float widest = 0.0f;
    for (float t : fuselageStations(ts)) {
      Section sec;
      const float yTop = monotoneCubic(ts, top, t) * R_;
      const float yBottom = -monotoneCubic(ts, bottom, t) * R_;
      sec.halfWidth = style_ == Style::Profile ? profileHalfWidth : std::max(0.0f, monotoneCubic(ts, hw, t) * R_);
      sec.centre = Vector3(0.0f, 0.5f * (yTop + yBottom), zFront - t * (zFront - zBack));
      sec.top = sec.bottom = std::max(0.0f, 0.5f * (yTop - yBottom));
      sec.exponentTop = p.exponentTop;
      sec.exponentBottom = p.exponentBottom;
      sec.u = t;
      if (sec.halfWidth < 1e-6f || sec.top < 1e-6f) sec.halfWidth = sec.top = sec.bottom = 0.0f;
      widest = std::max(widest, sec.halfWidth);
      body.sections.push_back(sec);
    }
    zFront_ = zFront;
    zBack_ = zBack;
    out_.fuselageRadius = std::max(widest, 1e-3f);
    out_.bodies.push_back(std::move(body));
  }

  // The style's outline keys fitted to the engines: a spinner or cowling at a propelled nose, a
  // pusher's spinner at the tail, nozzles out of a jet's open end. Moves the fuselage's ends to leave
  // room for them.
  std::vector<Key> fuselageKeys(float& zFront, float& zBack) {
    std::vector<Key> keys = profileFor(style_).keys;
    if (nosePropeller()) {
      spinnerR_ = spinnerRadius(0.85f * R_);
      spinnerL_ = spinnerLength(spinnerR_);
      noseHubZ_ = zN_ - spinnerL_;
      zFront = noseHubZ_ - 0.3f * spinnerL_;
      const float ring = spinnerR_ / R_ * 1.05f;
      if (s_.shape.radialCowling) {
        const float cowl = std::max(ring, 0.82f);
        std::erase_if(keys, [](const Key& k) { return k.t < 0.1f; });
        keys.insert(keys.begin(), {{0, cowl, cowl, cowl}, {0.03f, 0.95f, 0.95f, 0.97f}, {0.08f, 1, 1, 1.02f}});
      } else {
        keys.front() = {0, ring, ring, ring};
        for (Key& k : keys) {
          if (k.t <= 0 || k.t >= 0.1f) continue;
          k.halfWidth = std::max(k.halfWidth, ring);
          k.top = std::max(k.top, ring);
          k.bottom = std::max(k.bottom, ring);
        }
      }
    }
    if (power_ == Power::TailPusher) {
      pusherR_ = spinnerRadius(0.6f * R_);
      pusherL_ = spinnerLength(pusherR_);
      tailHubZ_ = zT_ + pusherL_;
      zBack = tailHubZ_ + 0.3f * pusherL_;
      const float ring = pusherR_ / R_ * 1.05f;
      keys.back() = {1, ring, ring, ring};
    }
    if (power_ == Power::JetTail || power_ == Power::Rockets) {
      const Key& end = keys.back();
      const float r = std::min(end.halfWidth, 0.5f * (end.top + end.bottom)) * R_;
      nozzleLength_ = 0.7f * r;
      zBack = zT_ + 0.012f * L_ + nozzleLength_;
    }
    // Short central pods: the twin booms' gondola ends at the wing, unless the record says where.
    if (style_ == Style::Pod && power_ == Power::BoomTractors) zBack = zT_ + 0.45f * L_;
    if (s_.shape.fuselageEndShare) zBack = zT_ + *s_.shape.fuselageEndShare * L_;
    addUpperDecks(keys);
    // Keys at one t: the last one holds.
    std::vector<Key> unique;
    for (const Key& k : keys) {
      if (!unique.empty() && k.t <= unique.back().t + 1e-4f) unique.pop_back();
      unique.push_back(k);
    }
    return unique;
  }

  // A double deck, a hump or a cargo bulge: the record's keys join the outline, and its top is raised
  // over a stretch.
  void addUpperDecks(std::vector<Key>& keys) const {
    if (!s_.shape.upperDeck) return;
    const AircraftRecord::Shape::UpperDeck& deck = *s_.shape.upperDeck;
    if (!deck.keys.empty()) {
      for (const auto& k : deck.keys) keys.push_back({k[0], k[1], k[2], k[3]});
      std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
    }
    for (Key& k : keys)
      if (k.t >= deck.from && k.t <= deck.to) k.top = std::max(k.top, deck.top);
  }

  // Stations along the fuselage (0 nose, 1 tail): dense near the ends, where the outline bends most,
  // and at every key.
  static std::vector<float> fuselageStations(const std::vector<float>& keys) {
    std::set<float> samples(keys.begin(), keys.end());
    const int n = 20;
    for (int i = 0; i <= n; ++i) samples.insert(0.5f - 0.5f * std::cos(eng::math::kPi * static_cast<float>(i) / n));
    std::vector<float> out;
    for (float t : samples)
      if (out.empty() || t > out.back() + 0.012f) out.push_back(t);
    out.back() = 1.0f;
    return out;
  }

  Section fus(float z) const { return out_.fuselageAt(z); }
  float fusTop(float z) const {
    const Section s = fus(z);
    return s.centre.y + s.top;
  }
  float fusBottom(float z) const {
    const Section s = fus(z);
    return s.centre.y - s.bottom;
  }
  float fusHalfWidth(float z) const { return fus(z).halfWidth; }

  // ---- wings ------------------------------------------------------------------------------------
  void wingSection(float& rootT, float& tipT, Airfoil& airfoil) const {
    airfoil = Airfoil::Symmetric;
    switch (s_.archetype) {
      case Archetype::Foamie3d:
        rootT = tipT = 0.025f;
        airfoil = Airfoil::FlatPlate;
        return;
      case Archetype::FoamieWing:
        rootT = 0.09f;
        tipT = 0.07f;
        return;
      case Archetype::FlyingWing:
        rootT = 0.1f;
        tipT = 0.08f;
        return;
      case Archetype::Glider:
      case Archetype::MotorGlider:
        rootT = 0.11f;
        tipT = 0.09f;
        return;
      case Archetype::PropHighWing:
      case Archetype::Floatplane:
        rootT = 0.14f;
        tipT = 0.12f;
        airfoil = Airfoil::FlatBottom;
        return;
      case Archetype::Biplane:
      case Archetype::Triplane:
        if (style_ == Style::Profile) {
          rootT = tipT = 0.025f;
          airfoil = Airfoil::FlatPlate;
          return;
        }
        rootT = 0.1f;
        tipT = 0.09f;
        return;
      case Archetype::JetFighter:
      case Archetype::JetTrainer:
        rootT = 0.06f;
        tipT = 0.045f;
        return;
      case Archetype::VtolJet:
        rootT = 0.07f;
        tipT = 0.05f;
        return;
      case Archetype::JetAirliner:
      case Archetype::JetBomber:
        rootT = 0.11f;
        tipT = 0.08f;
        return;
      case Archetype::DeltaJet:
        rootT = 0.04f;
        tipT = 0.03f;
        return;
      case Archetype::Scifi:
        rootT = 0.05f;
        tipT = 0.04f;
        return;
      default:
        rootT = 0.14f;
        tipT = 0.1f;
        return;
    }
  }

  // Where the area-weighted quarter chord of the main wing should sit, as a share of the length
  // behind the nose.
  float aerodynamicCentreShare() const {
    switch (s_.archetype) {
      case Archetype::TwinProp:
      case Archetype::MultiProp:
      case Archetype::Drone: return 0.4f;
      case Archetype::JetFighter: return 0.56f;
      case Archetype::JetTrainer:
      case Archetype::JetAirliner:
      case Archetype::JetBomber: return 0.5f;
      case Archetype::VtolJet: return 0.5f;
      case Archetype::Canard: return 0.72f;
      case Archetype::Foamie3d: return 0.36f;
      case Archetype::Scifi: return 0.6f;
      default: return 0.33f;
    }
  }

  AircraftLayout::Surface wingHalf(AircraftSide side, float dihedralDeg) const {
    AircraftLayout::Surface w;
    w.kind = AircraftPartKind::Wing;
    w.side = side;
    const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
    const float g = dihedralDeg * kDeg;
    w.spanDir = Vector3(sx * std::cos(g), std::sin(g), 0.0f);
    w.length = semi_ / std::max(0.2f, std::cos(g));
    w.rootChord = s_.wing.rootChordM;
    w.tipChord = s_.wing.tipChordM;
    w.sweepDeg = s_.wing.sweepDeg;
    w.elliptical = s_.wing.planform == AircraftRecord::Planform::Elliptical;
    wingSection(w.rootThickness, w.tipThickness, w.airfoil);
    if (s_.shape.wingThickness) {
      w.rootThickness = s_.shape.wingThickness->root;
      w.tipThickness = s_.shape.wingThickness->tip;
    }
    if (s_.shape.strake) {
      w.strakeSpan = s_.shape.strake->span;
      w.strakeLength = s_.shape.strake->length * L_;
    }
    return w;
  }

  void wings() {
    const int count = s_.wing.count;
    const bool crossed = s_.shape.crossedWings;
    AircraftLayout::Surface probe = wingHalf(AircraftSide::Right, s_.wing.dihedralDeg);
    probe.root = Vector3::zero();
    const float acOffset = probe.aerodynamicCentre().z;
    const float aftOffset = probe.aftOffset();
    float rootZ = zN_ - aerodynamicCentreShare() * L_ - acOffset;
    if (tailless_) {
      const float wingEnd = power_ == Power::TailPusher ? tailHubZ_ + 0.015f * L_
                            : jet_                      ? zBack_ - 0.01f * L_
                                                        : zT_ + 0.02f * L_;
      rootZ = wingEnd - aftOffset;
    }
    // Keep the wing on the airframe: behind the nose (and its propeller) and ahead of the tail.
    const float frontLimit = (nosePropeller() ? zFront_ - 0.04f * L_ : zN_ - 0.06f * L_);
    const float aftLimit = zT_ + 0.02f * L_ + (tailless_ ? 0.0f : 0.12f * L_);
    rootZ = std::min(rootZ, frontLimit);
    rootZ = std::max(rootZ, aftLimit - aftOffset);
    rootZ = std::min(rootZ, zN_ - 0.02f * L_);

    const float c = s_.wing.rootChordM;
    const Section sec = fus(rootZ - 0.5f * c);
    const float yTop = sec.centre.y + sec.top;
    const float yBottom = sec.centre.y - sec.bottom;
    const float tm = probe.rootThickness * c;
    float y = sec.centre.y;
    switch (s_.wing.position) {
      case AircraftRecord::WingPosition::Low: y = yBottom + 0.6f * tm; break;
      case AircraftRecord::WingPosition::Mid: y = sec.centre.y; break;
      case AircraftRecord::WingPosition::High: y = yTop - 0.6f * tm; break;
      case AircraftRecord::WingPosition::Shoulder: y = yTop - 1.0f * tm; break;
      case AircraftRecord::WingPosition::Parasol: y = yTop + std::max(0.35f * c, 0.8f * R_); break;
    }
    if (style_ == Style::Profile) y = std::clamp(y, yBottom + 0.01f * L_, yTop);
    wingRootZ_ = rootZ;
    wingY_ = y;

    const float gap = count == 3 ? std::max(0.75f * c, 0.6f * (yTop - y)) : std::max(0.95f * c, (yTop - y) + 0.3f * c);
    const float stagger = count == 3 ? 0.12f * c : 0.25f * c;
    const float sIn = std::min(0.3f, sec.halfWidth / semi_ + 0.03f);
    for (int k = 1; k <= count; ++k) {
      for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
        float dihedral = s_.wing.dihedralDeg;
        Vector3 root(0.0f, y + gap * static_cast<float>(k - 1), rootZ + stagger * static_cast<float>(k - 1));
        if (crossed) {
          // Two crossed pairs: the first pair's halves run down and out, the second's up and out.
          dihedral = k == 1 ? -s_.wing.dihedralDeg : s_.wing.dihedralDeg;
          root = Vector3(0.0f, sec.centre.y + (k == 1 ? -0.3f : 0.3f) * R_, rootZ);
        }
        AircraftLayout::Surface w = wingHalf(side, dihedral);
        w.root = root;
        w.stack = k;
        const std::string stackTag = count > 1 ? std::to_string(k) : "";
        w.name = sideName("Wing" + stackTag, side);
        w.parent = "Fuselage";
        addWingControls(w, stackTag, k == 1, sIn);
        out_.surfaces.push_back(std::move(w));
      }
    }
  }

  void addWingControls(AircraftLayout::Surface& w, const std::string& stackTag, bool lowest, float sIn) const {
    auto control = [&](const std::string& base, AircraftPartKind kind, float from, float to, float cf) {
      if (to - from < 0.06f) return;
      w.controls.push_back({sideName(base + stackTag, w.side), kind, from, to, cf});
    };
    const bool flaps = s_.flapSteps > 0 && lowest;
    if (tailless_) {
      const float elevonFrom = flaps ? 0.37f : std::max(sIn, 0.15f);
      if (flaps) control("Flap", AircraftPartKind::Flap, sIn, 0.34f, 0.22f);
      control("Elevon", AircraftPartKind::Elevon, elevonFrom, 0.95f, 0.22f);
      return;
    }
    float from = 0.55f, to = 0.95f, cf = 0.25f;
    switch (s_.archetype) {
      case Archetype::Foamie3d:
        from = std::max(sIn, 0.1f);
        to = 0.97f;
        cf = 0.3f;
        break;
      case Archetype::Glider:
      case Archetype::MotorGlider:
        from = 0.6f;
        to = 0.97f;
        cf = 0.2f;
        break;
      case Archetype::JetFighter:
      case Archetype::JetTrainer:
      case Archetype::VtolJet:
        from = 0.6f;
        to = 0.94f;
        cf = 0.22f;
        break;
      case Archetype::JetAirliner:
      case Archetype::JetBomber:
        from = 0.7f;
        to = 0.93f;
        cf = 0.22f;
        break;
      default: break;
    }
    if (flaps)
      control("Flap", AircraftPartKind::Flap, sIn, from - 0.02f, s_.archetype == Archetype::Glider ? 0.2f : 0.25f);
    control("Aileron", AircraftPartKind::Aileron, from, to, cf);
  }

  const AircraftLayout::Surface& mainWing(AircraftSide side) const {
    for (const auto& w : out_.surfaces)
      if (w.kind == AircraftPartKind::Wing && w.stack == 1 && w.side == side) return w;
    return out_.surfaces.front();
  }

  // ---- tail -------------------------------------------------------------------------------------
  struct TailSizes {
    float hSemi, hRoot, hTip, hSweep, elevatorCf;
    float finHeight, finRoot, finTip, finSweep, rudderCf;
    float thickness;
    Airfoil airfoil;
  };

  TailSizes tailSizes() const {
    const float meanChord = 0.5f * (s_.wing.rootChordM + s_.wing.tipChordM);
    TailSizes t{0.32f * semi_, 0.75f * meanChord, 0, 6, 0.38f, 0.14f * L_, 0, 0, 35, 0.4f, 0.08f, Airfoil::Symmetric};
    float taper = 0.6f, finTaper = 0.5f, finChord = 1.15f;
    switch (s_.archetype) {
      case Archetype::PropMidWing:
        t.hSemi = 0.4f * semi_;
        t.hRoot = 0.8f * meanChord;
        t.elevatorCf = 0.45f;
        t.finHeight = 0.16f * L_;
        t.rudderCf = 0.5f;
        break;
      case Archetype::Foamie3d:
        t.hSemi = 0.42f * semi_;
        t.hRoot = 0.9f * meanChord;
        t.elevatorCf = 0.5f;
        t.finHeight = 0.17f * L_;
        t.rudderCf = 0.55f;
        t.thickness = 0.025f;
        t.airfoil = Airfoil::FlatPlate;
        taper = 0.7f;
        t.finSweep = 25;
        finChord = 1.2f;
        break;
      case Archetype::PropHighWing:
      case Archetype::Floatplane: t.hSemi = 0.36f * semi_; break;
      case Archetype::Glider:
      case Archetype::MotorGlider:
        t.hSemi = (s_.archetype == Archetype::Glider ? 0.19f : 0.25f) * semi_;
        t.hRoot = 0.6f * meanChord;
        t.elevatorCf = 0.4f;
        t.finHeight = 0.15f * L_;
        t.finSweep = 20;
        finChord = 0.8f;
        finTaper = 0.55f;
        t.hSweep = 3;
        break;
      case Archetype::JetFighter:
      case Archetype::VtolJet:
        t.hSemi = 0.5f * semi_;
        t.hRoot = 1.0f * meanChord;
        taper = 0.35f;
        t.hSweep = std::max(30.0f, s_.wing.sweepDeg);
        t.finHeight = 0.17f * L_;
        finChord = 1.3f;
        finTaper = 0.35f;
        t.finSweep = 45;
        t.thickness = 0.05f;
        t.elevatorCf = 0.35f;
        break;
      case Archetype::JetTrainer:
        t.hSemi = 0.4f * semi_;
        t.hRoot = 0.9f * meanChord;
        taper = 0.45f;
        t.hSweep = std::max(20.0f, s_.wing.sweepDeg);
        t.finHeight = 0.17f * L_;
        finChord = 1.2f;
        finTaper = 0.4f;
        t.finSweep = 40;
        t.thickness = 0.06f;
        break;
      case Archetype::JetAirliner:
      case Archetype::JetBomber:
        t.hSemi = (s_.archetype == Archetype::JetBomber ? 0.3f : 0.37f) * semi_;
        t.hRoot = 0.8f * meanChord;
        taper = 0.35f;
        t.hSweep = s_.wing.sweepDeg + 3;
        t.finHeight = 0.19f * L_;
        finChord = 1.1f;
        finTaper = 0.4f;
        t.finSweep = 40;
        t.elevatorCf = 0.3f;
        break;
      case Archetype::TwinProp:
      case Archetype::MultiProp: t.hSemi = 0.35f * semi_; break;
      case Archetype::FlyingBoat:
        t.hSemi = 0.35f * semi_;
        t.finHeight = 0.17f * L_;
        break;
      case Archetype::Drone:
        t.hSemi = 0.3f * semi_;
        t.hRoot = 0.9f * meanChord;
        break;
      default: break;
    }
    if (s_.shape.tailplaneSpanShare) t.hSemi = *s_.shape.tailplaneSpanShare * semi_;
    t.hSemi = std::min(t.hSemi, 0.3f * L_);
    t.hTip = t.hRoot * taper;
    if (s_.tail == AircraftRecord::Tail::TwinTail) t.finHeight *= 0.8f;
    if (s_.tail == AircraftRecord::Tail::TTail) t.finHeight *= 1.15f;
    t.finRoot = t.finHeight * finChord;
    t.finTip = t.finRoot * finTaper;
    return t;
  }

  AircraftLayout::Surface tailSurface(const std::string& name, AircraftPartKind kind, AircraftSide side,
                                      const Vector3& root, const Vector3& spanDir, float length, float rootChord,
                                      float tipChord, float sweepDeg, const TailSizes& t) const {
    AircraftLayout::Surface s;
    s.name = name;
    s.parent = "Fuselage";
    s.kind = kind;
    s.side = side;
    s.root = root;
    s.spanDir = spanDir.normalized();
    s.length = length;
    s.rootChord = rootChord;
    s.tipChord = tipChord;
    s.sweepDeg = sweepDeg;
    s.rootThickness = t.thickness;
    s.tipThickness = t.thickness * 0.8f;
    s.airfoil = t.airfoil;
    return s;
  }

  void addHorizontal(const TailSizes& t, const Vector3& root, float semi, float dihedralDeg, float rootChord,
                     float tipChord, float sweep, bool moving, const std::string& stab = "HStab",
                     const std::string& elevator = "Elevator") {
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const float g = dihedralDeg * kDeg;
      auto surf = tailSurface(sideName(stab, side), AircraftPartKind::HorizontalTail, side, root,
                              Vector3(sx * std::cos(g), std::sin(g), 0.0f), semi / std::max(0.2f, std::cos(g)),
                              rootChord, tipChord, sweep, t);
      const float sIn = std::min(0.4f, fusHalfWidth(root.z - 0.5f * rootChord) / std::max(1e-3f, semi) + 0.02f);
      if (moving)
        surf.controls.push_back({sideName(elevator, side), AircraftPartKind::Elevator, sIn, 0.97f, t.elevatorCf});
      out_.surfaces.push_back(std::move(surf));
    }
  }

  void addFin(const TailSizes& t, const std::string& name, const std::string& rudder, AircraftSide side,
              const Vector3& root, const Vector3& spanDir, float height, float rootChord, float tipChord, float sweep) {
    auto fin =
        tailSurface(name, AircraftPartKind::VerticalTail, side, root, spanDir, height, rootChord, tipChord, sweep, t);
    if (!rudder.empty()) fin.controls.push_back({rudder, AircraftPartKind::Rudder, 0.04f, 0.96f, t.rudderCf});
    out_.surfaces.push_back(std::move(fin));
  }

  void tail() {
    const TailSizes t = tailSizes();
    switch (s_.tail) {
      case AircraftRecord::Tail::Conventional:
        if (s_.archetype == Archetype::TailSitter)
          crossTail(t);
        else
          conventionalTail(t);
        return;
      case AircraftRecord::Tail::TTail: tTail(t); return;
      case AircraftRecord::Tail::VTail: vTail(t); return;
      case AircraftRecord::Tail::TwinTail: twinTail(t); return;
      case AircraftRecord::Tail::TwinBoom: boomTail_ = true; return;  // built with the booms, after the engines
      case AircraftRecord::Tail::Canard: canardTail(t); return;
      case AircraftRecord::Tail::Tailless: taillessFins(t); return;
    }
  }

  // Where the roots of the fin and the tailplane end: at the tail, or just ahead of a pusher
  // propeller; jets carry their tailplanes further back than their fins.
  float finTrailingEdge() const { return tailEnd() + (jet_ ? 0.03f * L_ : 0.0f); }
  float stabTrailingEdge() const { return jet_ ? tailEnd() : tailEnd() + 0.03f * L_; }
  float tailEnd() const { return power_ == Power::TailPusher ? tailHubZ_ + 0.025f * L_ : zT_; }
  // Root heights: fins sit into the fuselage's top, tailplanes on its centre line.
  float finRootY(float zRoot, float chord) const {
    const Section sec = fus(zRoot - 0.5f * chord);
    return sec.centre.y + 0.75f * sec.top;
  }
  float stabRootY(float zRoot, float chord) const { return fus(zRoot - 0.5f * chord).centre.y; }

  void conventionalTail(const TailSizes& t) {
    const float zf = finTrailingEdge() + t.finRoot;
    addFin(t, "Fin", "Rudder", AircraftSide::Centre, Vector3(0, finRootY(zf, t.finRoot), zf), Vector3::up(),
           t.finHeight, t.finRoot, t.finTip, t.finSweep);
    const float zs = stabTrailingEdge() + t.hRoot;
    addHorizontal(t, Vector3(0, stabRootY(zs, t.hRoot), zs), t.hSemi, 0, t.hRoot, t.hTip, t.hSweep, true);
  }

  // The tailplane on the fin's tip, centred on its tip chord.
  void tTail(const TailSizes& t) {
    const float zf = finTrailingEdge() + t.finRoot;
    addFin(t, "Fin", "Rudder", AircraftSide::Centre, Vector3(0, finRootY(zf, t.finRoot), zf), Vector3::up(),
           t.finHeight, t.finRoot, t.finTip, t.finSweep);
    const Vector3 tipLe = out_.surfaces.back().leadingEdgeAt(1.0f);
    const float zs = std::min(tipLe.z - 0.5f * (t.finTip - t.hRoot), tipLe.z + 0.2f * t.hRoot);
    addHorizontal(t, Vector3(0, tipLe.y, zs), t.hSemi, 0, t.hRoot, t.hTip, t.hSweep, true);
  }

  // Two inclined surfaces with ruddervators, pointing down on an inverted V, some with a ventral fin.
  void vTail(const TailSizes& t) {
    const float angle = s_.shape.vTail.dihedralDeg;
    const float semi = 1.15f * std::max(t.hSemi, t.finHeight);
    const float chord = std::max(t.hRoot, 0.8f * t.finRoot);
    const float zs = stabTrailingEdge() + chord;
    const Section sec = fus(zs - 0.5f * chord);
    const float y = angle > 0 ? sec.centre.y + 0.5f * sec.top : sec.centre.y - 0.5f * sec.bottom;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const float g = angle * kDeg;
      auto surf = tailSurface(sideName("VTail", side), AircraftPartKind::HorizontalTail, side, Vector3(0, y, zs),
                              Vector3(sx * std::cos(g), std::sin(g), 0), semi, chord, 0.55f * chord,
                              std::max(t.hSweep, s_.shape.vTail.sweepDeg), t);
      surf.controls.push_back({sideName("Ruddervator", side), AircraftPartKind::Ruddervator, 0.06f, 0.95f, 0.35f});
      out_.surfaces.push_back(std::move(surf));
    }
    if (s_.shape.vTail.ventralFin)
      addFin(t, "FinLower", "RudderLower", AircraftSide::Centre, Vector3(0, sec.centre.y - 0.5f * sec.bottom, zs),
             Vector3::down(), 0.6f * t.finHeight, chord, 0.6f * chord, 25);
  }

  // Jets carry their two fins on the fuselage, canted out; propeller types as end plates on the
  // tailplane's tips, reaching above and below it.
  void twinTail(const TailSizes& t) {
    const float zs = stabTrailingEdge() + t.hRoot;
    addHorizontal(t, Vector3(0, stabRootY(zs, t.hRoot), zs), t.hSemi, 0, t.hRoot, t.hTip, t.hSweep, true);
    const std::size_t stabLeft = out_.surfaces.size() - 2;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      if (jet_) {
        const float zf = finTrailingEdge() + t.finRoot;
        const Section sec = fus(zf - 0.5f * t.finRoot);
        const float cant = s_.shape.finCantDeg;
        const Vector3 dir(sx * std::sin(cant * kDeg), std::cos(cant * kDeg), 0);
        addFin(t, sideName("Fin", side), sideName("Rudder", side), side,
               Vector3(sx * 0.6f * sec.halfWidth, sec.centre.y + 0.6f * sec.top, zf), dir, t.finHeight, t.finRoot,
               t.finTip, t.finSweep);
      } else {
        const Vector3 tip = out_.surfaces[stabLeft + (side == AircraftSide::Left ? 0 : 1)].leadingEdgeAt(1.0f);
        const float chord = std::max(1.25f * t.hTip, 0.7f * t.finRoot);
        const Vector3 root(tip.x, tip.y - 0.35f * t.finHeight, tip.z + 0.3f * (chord - t.hTip) + 0.1f * chord);
        addFin(t, sideName("Fin", side), sideName("Rudder", side), side, root, Vector3::up(), t.finHeight, chord,
               0.7f * chord, 15);
      }
    }
  }

  // A foreplane near the nose with elevators; fins with rudders on the wing tips.
  void canardTail(const TailSizes& t) {
    const float meanChord = 0.5f * (s_.wing.rootChordM + s_.wing.tipChordM);
    const float z = zN_ - 0.12f * L_;
    const float chord = 0.6f * meanChord;
    addHorizontal(t, Vector3(0, fus(z).centre.y + 0.3f * fus(z).top, z), 0.5f * semi_, 0, chord, 0.85f * chord, 0, true,
                  "Canard", "Elevator");
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const auto& w = mainWing(side);
      addFin(t, sideName("Fin", side), sideName("Rudder", side), side, w.leadingEdgeAt(1.0f), Vector3::up(), 0.18f * L_,
             w.tipChord * 1.3f, w.tipChord * 0.7f, 35);
    }
  }

  // Winglets on the foam and flying wings, a fin without a rudder on some, a big fin with a rudder on
  // the delta jets.
  void taillessFins(const TailSizes& t) {
    AircraftRecord::Shape::Fin fin;
    if (s_.archetype == Archetype::FoamieWing || s_.archetype == Archetype::FlyingWing)
      fin.kind = AircraftRecord::TaillessFin::Winglets;
    if (s_.archetype == Archetype::DeltaJet) fin.kind = AircraftRecord::TaillessFin::Rudder;
    if (s_.shape.taillessFin) fin = *s_.shape.taillessFin;
    switch (fin.kind) {
      case AircraftRecord::TaillessFin::None: return;
      case AircraftRecord::TaillessFin::Winglets:
        for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
          const auto& w = mainWing(side);
          addFin(t, sideName("Fin", side), "", side, w.leadingEdgeAt(1.0f), Vector3::up(), 0.16f * L_, w.tipChord,
                 0.6f * w.tipChord, 30);
        }
        return;
      case AircraftRecord::TaillessFin::Centre: {
        const float root = 0.3f * L_;
        const float zf = zBack_ + root;
        addFin(t, "Fin", "", AircraftSide::Centre, Vector3(0, fus(zf).centre.y, zf), Vector3::up(), 0.18f * L_, root,
               0.4f * root, 50);
        return;
      }
      case AircraftRecord::TaillessFin::Rudder: {
        const float h = fin.heightShare * L_;
        const float root = fin.rootShare * L_;
        const float zf = zBack_ + root;
        const Section sec = fus(zf - 0.5f * root);
        addFin(t, "Fin", "Rudder", AircraftSide::Centre, Vector3(0, sec.centre.y + 0.6f * sec.top, zf), Vector3::up(),
               h, root, 0.35f * root, fin.sweepDeg);
        return;
      }
    }
  }

  // Swept tail surfaces reach behind their root's trailing edge: move any that pass the tail (or the
  // pusher propeller ahead of it) forward, with the controls they carry.
  void keepTailInside() {
    const float limit = power_ == Power::TailPusher ? tailHubZ_ + 0.02f * L_ : zT_;
    for (auto& w : out_.surfaces) {
      if (w.kind == AircraftPartKind::Wing) continue;
      const float aft = w.root.z + w.aftOffset();
      if (aft < limit) w.root.z += limit - aft;
    }
  }

  // Side intakes of the jets that breathe through them.
  void intakes() {
    if (power_ != Power::JetTail || (style_ != Style::Jet && style_ != Style::JetWide)) return;
    if (!s_.shape.intakes.fitted || s_.archetype == Archetype::Scifi) return;
    const bool wide = style_ == Style::JetWide;
    const float t0 = wide ? 0.22f : 0.24f, t1 = wide ? 0.5f : 0.56f;
    const float z0 = zFront_ - t0 * (zFront_ - zBack_);
    const float z1 = zFront_ - t1 * (zFront_ - zBack_);
    const float w = (wide ? 0.36f : 0.3f) * R_ * s_.shape.intakes.widthScale;
    const float h = 0.45f * R_ * s_.shape.intakes.heightScale;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const Section front = fus(z0);
      const float x = sx * (front.halfWidth + 0.75f * w);
      const float y = front.centre.y - 0.1f * R_;
      AircraftLayout::Body b;
      b.name = sideName("Intake", side);
      b.parent = "Fuselage";
      b.kind = AircraftPartKind::Intake;
      b.side = side;
      b.ringSegments = 12;
      const float keys[][3] = {{0.0f, 1.0f, 0.0f}, {0.04f, 1.0f, 0.0f}, {0.6f, 1.0f, 0.0f}, {1.0f, 0.45f, 1.0f}};
      for (const auto& k : keys) {
        Section sec;
        const float z = z0 + k[0] * (z1 - z0);
        const float inward = k[2] * (std::fabs(x) - std::max(0.0f, fus(z).halfWidth - 0.3f * w));
        sec.centre = Vector3(x - sx * inward, y, z);
        sec.halfWidth = w * k[1];
        sec.top = sec.bottom = h * k[1];
        sec.exponentTop = sec.exponentBottom = 5.0f;
        sec.u = k[0];
        b.sections.push_back(sec);
      }
      b.pivot = b.sections.front().centre;
      out_.bodies.push_back(std::move(b));
    }
  }

  // The tail sitter's cross of four equal surfaces, their tips carrying the landing wheels.
  void crossTail(const TailSizes& t) {
    wheelR_ = 0.03f * L_;
    const float span = 0.24f * L_;
    const float root = 0.3f * L_;
    const float tip = 0.6f * root;
    const float sweep = 25.0f;
    // The tips' trailing edges end one wheel diameter ahead of the tail.
    const float tipTe = zT_ + 2.0f * wheelR_;
    const float zRoot = tipTe + span * std::tan(sweep * kDeg) + tip;
    const float rootZ = std::max(zRoot, zT_ + root);
    const float y = fus(rootZ - 0.5f * root).centre.y;
    addFin(t, "Fin", "Rudder", AircraftSide::Centre, Vector3(0, y, rootZ), Vector3(0, 1, 0), span, root, tip, sweep);
    addFin(t, "FinLower", "RudderLower", AircraftSide::Centre, Vector3(0, y, rootZ), Vector3(0, -1, 0), span, root, tip,
           sweep);
    addHorizontal(t, Vector3(0, y, rootZ), span, 0, root, tip, sweep, true);
  }

  // ---- engines ----------------------------------------------------------------------------------
  struct PendingEngine {
    float x = 0.0f;
    std::function<void(int)> build;
  };

  void engines() {
    std::vector<PendingEngine> pending;
    const int n = s_.engine.count;
    switch (power_) {
      case Power::None: break;
      case Power::NoseTractor: pending.push_back({0, [this](int i) { noseTractor(i); }}); break;
      case Power::TailPusher: pending.push_back({0, [this](int i) { tailPusher(i); }}); break;
      case Power::PodPusher: pending.push_back({0, [this](int i) { podPusher(i); }}); break;
      case Power::WingTractors:
      case Power::BoomTractors: {
        const int perSide = n / 2;
        if (n % 2 == 1) {
          // An odd engine out turns a propeller at the nose.
          pending.push_back({0, [this](int i) { noseTractor(i); }});
        }
        const std::vector<float> xs = wingEngineStations(perSide, propR_ + 0.03f * L_, propR_);
        for (float x : xs)
          for (float sx : {-1.0f, 1.0f})
            pending.push_back({sx * x, [this, x, sx](int i) {
                                 if (power_ == Power::BoomTractors)
                                   boomTractor(i, sx * x);
                                 else
                                   wingTractor(i, sx * x);
                               }});
        break;
      }
      case Power::JetTail:
      case Power::Rockets: {
        const int count = std::max(1, n);
        for (int k = 0; k < count; ++k)
          pending.push_back({tailNozzleX(k, count), [this, k, count](int i) { tailNozzle(i, k, count); }});
        break;
      }
      case Power::JetPods: {
        const float podR = podRadius();
        const int perSide = std::max(1, n / 2);
        std::vector<float> xs;
        if (s_.archetype == Archetype::DeltaJet) {
          for (int k = 0; k < perSide; ++k)
            xs.push_back(fusHalfWidth(wingRootZ_) + podR * (1.3f + 2.1f * static_cast<float>(k)));
        } else if (perSide == 4) {
          xs = {0.26f * semi_, 0.26f * semi_ + 2.2f * podR, 0.56f * semi_, 0.56f * semi_ + 2.2f * podR};
        } else if (perSide == 2) {
          xs = {0.33f * semi_, 0.62f * semi_};
        } else {
          for (int k = 0; k < perSide; ++k) xs.push_back((0.34f + 0.28f * static_cast<float>(k)) * semi_);
        }
        for (float x : xs)
          for (float sx : {-1.0f, 1.0f}) pending.push_back({sx * x, [this, x, sx](int i) { wingPod(i, sx * x); }});
        break;
      }
      case Power::JetWingTips:
        for (float sx : {-1.0f, 1.0f}) pending.push_back({sx, [this, sx](int i) { wingTipPod(i, sx); }});
        break;
      case Power::JetTopPods:
      case Power::JetRearPods: {
        const int count = std::max(1, n);
        for (int k = 0; k < count; ++k) {
          const float sx = count == 1 ? 0.0f : (k == 0 ? -1.0f : 1.0f);
          pending.push_back({sx, [this, sx](int i) { topPod(i, sx); }});
        }
        break;
      }
      case Power::XWingEngines:
        for (float sx : {-1.0f, 1.0f})
          for (float sy : {-1.0f, 1.0f}) pending.push_back({sx, [this, sx, sy](int i) { xwingEngine(i, sx, sy); }});
        break;
      case Power::YWingEngines:
        for (float sx : {-1.0f, 1.0f}) pending.push_back({sx, [this, sx](int i) { wingTipPod(i, sx); }});
        break;
    }
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingEngine& a, const PendingEngine& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i].build(static_cast<int>(i) + 1);
    if (boomTail_) boomTailSurfaces();
  }

  // Span positions (x) of the wing engines on one side: clear of the fuselage, a propeller apart.
  std::vector<float> wingEngineStations(int perSide, float clearance, float radius) const {
    std::vector<float> xs;
    if (perSide <= 0) return xs;
    const float fusW = fusHalfWidth(wingRootZ_ - 0.5f * s_.wing.rootChordM);
    const float first = std::max(fusW + clearance, 0.3f * semi_);
    float step = 2.0f * radius + 0.04f * L_;
    const float last = semi_ * 0.97f - radius;
    if (perSide > 1 && first + step * static_cast<float>(perSide - 1) > last)
      step = std::max(0.0f, (last - first) / static_cast<float>(perSide - 1));
    for (int k = 0; k < perSide; ++k)
      xs.push_back(std::min(first + step * static_cast<float>(k), std::max(first, last)));
    return xs;
  }

  static std::string numbered(const char* base, int i) { return std::string(base) + std::to_string(i); }

  void addEngine(int i, const std::string& parent, const Vector3& hub, float spinnerR, float spinnerL, bool pusher,
                 AircraftSide side) {
    AircraftLayout::Propeller p;
    p.name = numbered("Propeller", i);
    p.disc = numbered("PropDisc", i);
    p.parent = parent;
    p.hub = hub;
    p.radius = propR_;
    p.blades = std::max(2, s_.engine.propBlades);
    p.spinnerRadius = spinnerR;
    p.spinnerLength = spinnerL;
    p.pusher = pusher;
    p.folding = s_.archetype == Archetype::Glider;
    p.side = side;
    out_.propellers.push_back(p);
    out_.engines.push_back({p.name, p.disc, "", hub});
  }

  void addNozzle(int i, const std::string& parent, const Vector3& front, float frontRadius, float length, bool bell,
                 AircraftSide side) {
    AircraftLayout::Nozzle nz;
    nz.name = numbered("Nozzle", i);
    nz.parent = parent;
    nz.front = front;
    nz.frontRadius = frontRadius;
    nz.exitRadius = bell ? frontRadius * 1.9f : frontRadius * 0.86f;
    nz.length = length;
    nz.bell = bell;
    nz.side = side;
    out_.nozzles.push_back(nz);
    out_.engines.push_back({"", "", nz.name, nz.exit()});
  }

  static AircraftSide sideOf(float x) {
    return x < -1e-5f ? AircraftSide::Left : x > 1e-5f ? AircraftSide::Right : AircraftSide::Centre;
  }

  void noseTractor(int i) {
    addEngine(i, "Fuselage", Vector3(0, 0, noseHubZ_), spinnerR_, spinnerL_, false, AircraftSide::Centre);
  }

  void tailPusher(int i) {
    addEngine(i, "Fuselage", Vector3(0, 0, tailHubZ_), pusherR_, pusherL_, true, AircraftSide::Centre);
  }

  // A lofted engine body along z from `front` to `back`, widest (radius r) a quarter of the way back.
  AircraftLayout::Body nacelleBody(const std::string& name, const std::string& parent, AircraftPartKind kind,
                                   AircraftSide side, float x, float y, float front, float back, float r,
                                   float frontRing, float backRing, float exponent = 2.2f) const {
    AircraftLayout::Body b;
    b.name = name;
    b.parent = parent;
    b.kind = kind;
    b.side = side;
    b.ringSegments = s_.engine.count >= 4 ? 10 : 12;
    const float keys[][2] = {
        {0.0f, frontRing}, {0.06f, 0.5f * (frontRing + 1.0f)}, {0.22f, 1.0f}, {0.6f, 0.92f}, {1.0f, backRing}};
    for (const auto& k : keys) {
      Section sec;
      sec.centre = Vector3(x, y, front - k[0] * (front - back));
      sec.halfWidth = sec.top = sec.bottom = std::max(0.0f, k[1]) * r;
      sec.exponentTop = sec.exponentBottom = exponent;
      sec.u = k[0];
      b.sections.push_back(sec);
    }
    b.pivot = Vector3(x, y, front);
    return b;
  }

  void wingTractor(int i, float x) {
    const AircraftSide side = sideOf(x);
    const auto& w = mainWing(side);
    const float sp = std::clamp(std::fabs(x) / semi_, 0.0f, 1.0f);
    const Vector3 le = w.leadingEdgeAt(sp);
    const float c = w.chordAt(sp);
    const float rn = std::clamp(0.15f * s_.engine.propDiameterM, 0.02f * L_, 0.05f * L_);
    const bool high = s_.wing.position == AircraftRecord::WingPosition::High ||
                      s_.wing.position == AircraftRecord::WingPosition::Shoulder;
    const float y = le.y + (high ? -0.45f : 0.2f) * rn;
    const float sr = std::min(0.1f * s_.engine.propDiameterM, 0.8f * rn);
    const float sl = spinnerLength(sr);
    float front = le.z + std::max(0.55f * c, 3.0f * rn);
    front = std::min(front, zN_ - 1.3f * sl);
    const float back = le.z - 1.25f * c;
    const std::string name = numbered("Nacelle", i);
    out_.bodies.push_back(
        nacelleBody(name, w.name, AircraftPartKind::Nacelle, side, x, y, front, back, rn, sr / rn * 1.05f, 0.3f));
    addEngine(i, name, Vector3(x, y, front + 0.3f * sl), sr, sl, false, side);
  }

  void boomTractor(int i, float x) {
    const AircraftSide side = sideOf(x);
    const auto& w = mainWing(side);
    const float sp = std::clamp(std::fabs(x) / semi_, 0.0f, 1.0f);
    const Vector3 le = w.leadingEdgeAt(sp);
    const float rb = std::clamp(0.13f * s_.engine.propDiameterM, 0.02f * L_, 0.04f * L_);
    const float sr = std::min(0.1f * s_.engine.propDiameterM, 0.8f * rb);
    const float sl = spinnerLength(sr);
    const float front = std::min(le.z + 0.25f * L_, zN_ - 1.3f * sl);
    const float back = zT_ + 0.02f * L_;
    const std::string name = sideName("Boom", side);
    AircraftLayout::Body b =
        nacelleBody(name, w.name, AircraftPartKind::Boom, side, x, le.y, front, back, rb, sr / rb * 1.05f, 0.45f);
    b.ringSegments = 12;
    out_.bodies.push_back(std::move(b));
    boomX_ = std::fabs(x);
    boomRadius_ = rb;
    boomY_ = le.y;
    addEngine(i, name, Vector3(x, le.y, front + 0.3f * sl), sr, sl, false, side);
  }

  // Booms from the wings' trailing edges to the tail, for a twin-boom type without engines in them.
  void plainBooms() {
    const float x = 0.33f * semi_;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const auto& w = mainWing(side);
      const float sp = std::clamp(x / semi_, 0.0f, 1.0f);
      const Vector3 le = w.leadingEdgeAt(sp);
      const float r = 0.025f * L_;
      out_.bodies.push_back(nacelleBody(sideName("Boom", side), w.name, AircraftPartKind::Boom, side, sx * x, le.y,
                                        le.z + 0.1f * w.chordAt(sp), zT_ + 0.02f * L_, r, 0.0f, 0.45f));
      boomY_ = le.y;
    }
    boomX_ = x;
    boomRadius_ = 0.025f * L_;
  }

  void boomTailSurfaces() {
    if (power_ != Power::BoomTractors) plainBooms();
    const TailSizes t = tailSizes();
    const float chord = t.hRoot;
    const float zs = zT_ + 0.05f * L_ + chord;
    const float y = boomY_ + 0.45f * boomRadius_;
    addHorizontal(t, Vector3(0, y, zs), boomX_ * 1.12f, 0, chord, chord, 0, true);
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const float finChord = 0.9f * t.finRoot;
      auto fin = tailSurface(sideName("Fin", side), AircraftPartKind::VerticalTail, side,
                             Vector3(sx * boomX_, boomY_, zT_ + finChord), Vector3(0, 1, 0), 0.8f * t.finHeight,
                             finChord, 0.6f * finChord, 20, t);
      fin.parent = sideName("Boom", side);
      fin.controls.push_back({sideName("Rudder", side), AircraftPartKind::Rudder, 0.1f, 0.96f, t.rudderCf});
      out_.surfaces.push_back(std::move(fin));
    }
    // The tailplane hangs on the booms, not on the short central pod.
    for (auto& s : out_.surfaces)
      if (s.kind == AircraftPartKind::HorizontalTail) s.parent = sideName("Boom", s.side);
  }

  void podPusher(int i) {
    const float sr = spinnerRadius(0.03f * L_);
    const float sl = spinnerLength(sr);
    const float rootTe = wingRootZ_ - s_.wing.rootChordM;
    const float hubZ = rootTe - 0.04f * L_;
    const float podR = std::max(1.3f * sr, 0.025f * L_);
    const float clearTop = std::max(fusTop(hubZ), wingY_ + 0.5f * s_.wing.rootChordM * 0.12f);
    const float y = std::max(clearTop + propR_ + 0.02f * L_, wingY_ + podR + 0.03f * L_);
    const float front = hubZ + 0.3f * sl + 0.22f * L_;
    const std::string name = numbered("Nacelle", i);
    AircraftLayout::Body b = nacelleBody(name, "Fuselage", AircraftPartKind::Nacelle, AircraftSide::Centre, 0, y, front,
                                         hubZ + 0.3f * sl, podR, 0.3f, sr / podR * 1.05f);
    b.sections.front().halfWidth = b.sections.front().top = b.sections.front().bottom = 0.0f;
    out_.bodies.push_back(std::move(b));
    // A pylon down to the fuselage or the wing.
    const float zp = hubZ + 0.12f * L_;
    out_.struts.push_back({Vector3(0, y - podR * 0.8f, zp),
                           Vector3(0, std::max(fusTop(zp), wingY_) - 0.005f, zp - 0.02f * L_),
                           std::max(0.003f, 0.25f * podR)});
    addEngine(i, name, Vector3(0, y, hubZ), sr, sl, true, AircraftSide::Centre);
  }

  float tailNozzleX(int k, int count) const {
    if (count == 1) return 0.0f;
    if (count == 3) return k == 0 ? -1.0f : k == 1 ? 0.0f : 1.0f;
    return (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1));
  }

  void tailNozzle(int i, int k, int count) {
    const Section end = fus(zBack_ + 1e-4f);
    const float endR = std::min(end.halfWidth, end.top);
    if (power_ == Power::Rockets) {
      // Three bells: one high on the centre line, two below it.
      const float r = 0.18f * end.halfWidth;
      const Vector3 offsets[3] = {{-0.5f * end.halfWidth, -0.35f * end.top, 0},
                                  {0, 0.45f * end.top, 0},
                                  {0.5f * end.halfWidth, -0.35f * end.top, 0}};
      const Vector3 o = count == 3 ? offsets[k] : Vector3(tailNozzleX(k, count) * 0.45f * end.halfWidth, 0, 0);
      addNozzle(i, "Fuselage", Vector3(o.x, end.centre.y + o.y, zBack_), r, nozzleLength_, true, sideOf(o.x));
      return;
    }
    if (count == 1) {
      addNozzle(i, "Fuselage", Vector3(0, end.centre.y, zBack_), 0.92f * endR, nozzleLength_, false,
                AircraftSide::Centre);
      return;
    }
    const float spacing = end.halfWidth * (count == 2 ? 1.0f : 1.6f / static_cast<float>(count - 1));
    const float x = tailNozzleX(k, count) * spacing;
    const float r =
        std::min(0.45f * end.halfWidth * (count == 2 ? 1.0f : 2.0f / static_cast<float>(count)), 0.92f * end.top);
    addNozzle(i, "Fuselage", Vector3(x, end.centre.y, zBack_), r, nozzleLength_, false, sideOf(x));
  }

  float podRadius() const {
    if (s_.archetype == Archetype::JetBomber) return 0.014f * L_;
    if (s_.archetype == Archetype::DeltaJet) return 0.016f * L_;
    return 0.022f * L_;
  }

  void wingPod(int i, float x) {
    const AircraftSide side = sideOf(x);
    const auto& w = mainWing(side);
    const float sp = std::clamp(std::fabs(x) / semi_, 0.0f, 1.0f);
    const Vector3 le = w.leadingEdgeAt(sp);
    const float c = w.chordAt(sp);
    const float r = podRadius();
    const bool delta = s_.archetype == Archetype::DeltaJet;
    const float length = delta ? 0.16f * L_ : (s_.archetype == Archetype::JetBomber ? 0.09f : 0.11f) * L_;
    const float thick = w.thicknessAt(sp) * c;
    const float y = le.y - 0.5f * thick - (delta ? 0.9f : 1.6f) * r;
    const float back = delta ? le.z - c + 0.02f * L_ : le.z - 0.15f * c;
    const float front = delta ? back + length : le.z + 0.75f * length;
    const float nozzleL = 0.9f * r;
    const std::string name = numbered("Nacelle", i);
    AircraftLayout::Body b = nacelleBody(name, w.name, AircraftPartKind::Nacelle, side, x, y, front, back + nozzleL, r,
                                         0.85f, 0.8f, delta ? 4.0f : 2.0f);
    out_.bodies.push_back(std::move(b));
    const float pylonZ = 0.5f * (front + back);
    if (!delta)
      out_.struts.push_back({Vector3(x, y + 0.7f * r, pylonZ + 0.1f * length),
                             Vector3(x, le.y, pylonZ - 0.25f * length), std::max(0.002f, 0.18f * r)});
    addNozzle(i, name, Vector3(x, y, back + nozzleL), 0.8f * r, nozzleL, false, side);
  }

  void wingTipPod(int i, float sx) {
    const AircraftSide side = sideOf(sx);
    const auto& w = mainWing(side);
    const bool ywing = power_ == Power::YWingEngines;
    const float r = ywing ? 0.055f * L_ : 0.04f * L_;
    const float x = sx * (semi_ - r);
    const float sp = std::clamp(std::fabs(x) / semi_, 0.0f, 1.0f);
    const Vector3 le = w.leadingEdgeAt(sp);
    const float c = w.chordAt(sp);
    const float length = ywing ? 0.55f * L_ : 0.3f * L_;
    const float back = ywing ? zBack_ + 0.06f * L_ : le.z - c - 0.05f * L_;
    const float front = back + length;
    const float nozzleL = 0.8f * r;
    const std::string name = numbered("Nacelle", i);
    out_.bodies.push_back(nacelleBody(name, w.name, AircraftPartKind::Nacelle, side, x, le.y, front, back + nozzleL, r,
                                      ywing ? 0.9f : 0.7f, 0.85f));
    addNozzle(i, name, Vector3(x, le.y, back + nozzleL), 0.85f * r, nozzleL, false, side);
  }

  // Pods on pylons over the fuselage behind the wing, or over its flanks near the tail.
  void topPod(int i, float sx) {
    const bool single = sx == 0.0f;
    const bool rear = power_ == Power::JetRearPods;
    const float r = (rear ? 0.05f : 0.045f) * L_;
    const float length = 0.22f * L_;
    const float back = rear ? zT_ + 0.28f * L_ : wingRootZ_ - s_.wing.rootChordM - 0.02f * L_;
    const float zMid = back + 0.5f * length;
    const Section sec = fus(zMid);
    const float x = single ? 0.0f : sx * (rear ? sec.halfWidth + 0.9f * r : 0.75f * r);
    const float y = sec.centre.y + sec.top + (single ? 0.75f : 0.45f) * r;
    const float nozzleL = 0.8f * r;
    const std::string name = numbered("Nacelle", i);
    out_.bodies.push_back(nacelleBody(name, "Fuselage", AircraftPartKind::Nacelle, sideOf(x), x, y, back + length,
                                      back + nozzleL, r, 0.85f, 0.8f));
    out_.struts.push_back({Vector3(x * 0.8f, y - 0.6f * r, zMid + 0.1f * length),
                           Vector3(x * 0.5f, sec.centre.y + 0.8f * sec.top, zMid - 0.15f * length),
                           std::max(0.002f, 0.2f * r)});
    addNozzle(i, name, Vector3(x, y, back + nozzleL), 0.8f * r, nozzleL, false, sideOf(x));
  }

  void xwingEngine(int i, float sx, float sy) {
    const float r = 0.04f * L_;
    const float x = sx * (fusHalfWidth(wingRootZ_) + 0.9f * r);
    const float y = fus(wingRootZ_).centre.y + sy * 0.95f * r;
    const float back = zBack_ + 0.02f * L_;
    const float front = back + 0.4f * L_;
    const float nozzleL = 0.6f * r;
    const std::string name = numbered("Nacelle", i);
    const AircraftSide side = sideOf(x);
    out_.bodies.push_back(nacelleBody(name, sideName(sy < 0 ? "Wing1" : "Wing2", side), AircraftPartKind::Nacelle, side,
                                      x, y, front, back + nozzleL, r, 0.7f, 0.85f));
    addNozzle(i, name, Vector3(x, y, back + nozzleL), 0.8f * r, nozzleL, false, side);
    // A laser cannon along each wing tip.
    const auto* w = out_.surface(sideName(sy < 0 ? "Wing1" : "Wing2", side));
    if (w) {
      const Vector3 tip = w->leadingEdgeAt(1.0f);
      out_.guns.push_back(
          {Vector3(tip.x, tip.y, tip.z - w->tipChord), Vector3(tip.x, tip.y, tip.z + 0.3f * L_), 0.012f * L_});
    }
  }

  // ---- canopy -----------------------------------------------------------------------------------
  void canopy() {
    struct Shape {
      float t0, t1, width, height, sink;
    };
    std::optional<Shape> shape;
    switch (style_) {
      case Style::Warbird: shape = Shape{0.3f, 0.52f, 0.55f, 0.75f, 0.25f}; break;
      case Style::Sport: shape = Shape{0.22f, 0.45f, 0.6f, 0.7f, 0.25f}; break;
      case Style::Cabin: shape = Shape{0.15f, 0.36f, 1.04f, 0.2f, 0.6f}; break;
      case Style::Profile: shape = Shape{0.2f, 0.4f, 1.4f, 0.65f, 0.3f}; break;
      case Style::Jet:
      case Style::JetNoseIntake: shape = Shape{0.12f, 0.32f, 0.5f, 0.6f, 0.25f}; break;
      case Style::JetWide: shape = Shape{0.12f, 0.3f, 0.55f, 0.65f, 0.25f}; break;
      case Style::Airliner:
      case Style::Transport:
      case Style::Slender: shape = Shape{0.035f, 0.075f, 0.5f, 0.1f, 0.6f}; break;
      case Style::Glider: shape = Shape{0.04f, 0.28f, 0.75f, 0.7f, 0.3f}; break;
      case Style::Hull: shape = Shape{0.12f, 0.24f, 0.7f, 0.35f, 0.4f}; break;
      case Style::Pod: shape = Shape{0.15f, 0.4f, 0.6f, 0.55f, 0.3f}; break;
      case Style::Shuttle: break;  // its windows are painted
      case Style::XWing: shape = Shape{0.42f, 0.56f, 0.6f, 0.5f, 0.3f}; break;
      case Style::YWing: shape = Shape{0.06f, 0.2f, 0.7f, 0.4f, 0.3f}; break;
      case Style::CanardBody: shape = Shape{0.2f, 0.48f, 0.62f, 0.6f, 0.3f}; break;
      case Style::Drone: break;
    }
    if (s_.archetype == Archetype::Biplane || s_.archetype == Archetype::Triplane)
      shape = Shape{0.36f, 0.42f, 0.55f, 0.5f, 0.2f};
    if (s_.archetype == Archetype::JetTrainer) shape = Shape{0.14f, 0.42f, 0.55f, 0.65f, 0.25f};
    if (s_.archetype == Archetype::FoamieWing) shape.reset();
    if (!shape) return;

    AircraftLayout::Body b;
    b.name = "Canopy";
    b.parent = "Fuselage";
    b.kind = AircraftPartKind::Canopy;
    b.material = AircraftMaterialSlot::Glass;
    b.ringSegments = 12;
    const int n = 8;
    for (int i = 0; i < n; ++i) {
      const float s = static_cast<float>(i) / static_cast<float>(n - 1);
      const float z = zFront_ - (shape->t0 + s * (shape->t1 - shape->t0)) * (zFront_ - zBack_);
      const Section f = fus(z);
      // Steep windscreen in front, long fairing behind.
      const float p = std::pow(std::max(0.0f, std::sin(eng::math::kPi * std::pow(s, 0.75f))), 0.6f);
      const float full = (style_ == Style::Cabin) ? 1.0f : p;
      Section sec;
      const float h = shape->height * R_;
      const float baseY = f.centre.y + f.top - shape->sink * h;
      sec.centre = Vector3(0, baseY, z);
      sec.halfWidth = shape->width * f.halfWidth * (style_ == Style::Cabin ? 1.0f : p);
      sec.top = h * full;
      sec.bottom = shape->sink * h * 1.2f * full;
      sec.exponentTop = style_ == Style::Cabin ? 4.0f : 2.2f;
      sec.exponentBottom = 2.0f;
      sec.u = s;
      if (style_ == Style::Cabin) {
        // A band of windows around the cabin's upper half.
        sec.halfWidth = f.halfWidth * shape->width;
        sec.centre.y = f.centre.y + f.top - 0.35f * R_;
        sec.top = 0.37f * R_;
        sec.bottom = 0.1f * R_;
        if (i == 0 || i == n - 1) sec.halfWidth = sec.top = sec.bottom = 0.0f;
      }
      b.sections.push_back(sec);
    }
    b.pivot = b.sections[b.sections.size() / 2].centre;
    out_.bodies.push_back(std::move(b));
  }

  // ---- gear -------------------------------------------------------------------------------------
  float mainWheelRadius() const {
    switch (s_.archetype) {
      case Archetype::JetFighter:
      case Archetype::JetTrainer:
      case Archetype::VtolJet:
      case Archetype::Scifi:
      case Archetype::DeltaJet: return 0.022f * L_;
      case Archetype::JetAirliner:
      case Archetype::JetBomber: return 0.018f * L_;
      case Archetype::Foamie3d: return 0.035f * L_;
      default: return s_.gear.layout == AircraftRecord::GearLayout::Taildragger ? 0.033f * L_ : 0.028f * L_;
    }
  }

  // The lowest point the resting aircraft must keep off the ground: propeller tips and nozzles.
  float lowestClearance(float zMain, float slope, float& yGround) const {
    for (const auto& p : out_.propellers) {
      const float lineY = yGround - (p.hub.z - zMain) * slope;
      const float need = p.hub.y - p.radius - 0.025f * L_;
      if (need < lineY) yGround -= (lineY - need);
    }
    for (const auto& w : out_.surfaces) {
      for (float sp : {0.0f, 1.0f}) {
        const Vector3 le = w.leadingEdgeAt(sp);
        for (const Vector3& p : {le, le + w.chordDir * w.chordAt(sp)}) {
          const float lineY = yGround - (p.z - zMain) * slope;
          const float need = p.y - 0.01f * L_;
          if (need < lineY) yGround -= (lineY - need);
        }
      }
    }
    for (const auto& gun : out_.guns) {
      for (const Vector3& p : {gun.a, gun.b}) {
        const float lineY = yGround - (p.z - zMain) * slope;
        const float need = p.y - gun.halfWidth - 0.01f * L_;
        if (need < lineY) yGround -= (lineY - need);
      }
    }
    for (const auto& b : out_.bodies) {
      if (b.kind == AircraftPartKind::Canopy) continue;
      for (const Section& sec : b.sections) {
        const float lineY = yGround - (sec.centre.z - zMain) * slope;
        const float need = sec.centre.y - sec.bottom - 0.01f * L_;
        if (need < lineY) yGround -= (lineY - need);
      }
    }
    return yGround;
  }

  Leg makeLeg(const std::string& suffix, AircraftSide side, const Vector3& top, const Vector3& axle, float radius,
              bool retracts, const std::string& parent) const {
    Leg l;
    l.leg = "GearLeg" + suffix;
    l.wheel = "Wheel" + suffix;
    l.parent = parent;
    l.side = side;
    l.top = top;
    l.axle = axle;
    l.wheelRadius = radius;
    l.wheelWidth = 0.45f * radius;
    l.strutRadius = std::max(0.0015f, 0.09f * radius);
    l.retracts = retracts;
    return l;
  }
  // The main legs: on the wing where a low or mid wing reaches them, else on the fuselage.
  void mainLegs(float zMain, float yGround, float radius, bool retracts) {
    const float fusW = fusHalfWidth(zMain);
    const bool wingMount =
        (s_.wing.position == AircraftRecord::WingPosition::Low || s_.wing.position == AircraftRecord::WingPosition::Mid) &&
        (retracts || style_ == Style::Warbird || jet_);
    float track = std::max(1.35f * fusW, (jet_ ? 0.2f : 0.17f) * semi_);
    if (style_ == Style::Profile) track = std::max(track, 0.16f * semi_);
    if (s_.archetype == Archetype::JetAirliner || s_.archetype == Archetype::JetBomber)
      track = std::max(1.4f * fusW, 0.15f * semi_);
    // Wing-mounted when the wing reaches over the wheels; retracting legs in the fuselage hang straight
    // down from its sides, so they fold flat into it.
    const auto& wr = mainWing(AircraftSide::Right);
    const float reachSpan = std::clamp(track / semi_, 0.0f, 1.0f);
    const float reachLe = wr.leadingEdgeAt(reachSpan).z, reachChord = wr.chordAt(reachSpan);
    const bool onWing = wingMount && zMain < reachLe + 0.6f * reachChord && zMain > reachLe - 1.3f * reachChord;
    if (retracts && !onWing) track = 0.9f * fusW;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const Vector3 axle(sx * track, yGround + radius, zMain);
      Vector3 top;
      std::string parent = "Fuselage";
      const auto& w = mainWing(side);
      const float sp = std::clamp(track / semi_, 0.0f, 1.0f);
      const Vector3 le = w.leadingEdgeAt(sp);
      const float c = w.chordAt(sp);
      if (onWing) {
        const float z = std::clamp(zMain, le.z - 0.85f * c, le.z - 0.1f * c);
        top = Vector3(axle.x, le.y - 0.3f * w.thicknessAt(sp) * c, z);
        parent = w.name;
      } else if (retracts) {
        top = Vector3(axle.x, fusBottom(zMain) + 0.15f * R_, zMain);
      } else {
        top = Vector3(sx * 0.65f * fusW, fusBottom(zMain) + 0.15f * R_, zMain);
      }
      Leg l = makeLeg(side == AircraftSide::Left ? "L" : "R", side, top, axle, radius, retracts, parent);
      if (retracts) {
        // Fold sideways, inward when the leg fits under the centre section.
        const float legLength = (top - axle).magnitude();
        const bool inward = legLength < std::fabs(top.x) * 0.95f;
        l.foldToward = Vector3((inward ? -1.0f : 1.0f) * sx, 0, 0);
      }
      out_.legs.push_back(l);
    }
  }

  void gear() {
    using GL = AircraftRecord::GearLayout;
    const float zAc = mainWing(AircraftSide::Right).aerodynamicCentre().z;
    const float theta = std::tan(std::clamp(s_.startAngleDeg, -10.0f, 45.0f) * kDeg);
    switch (s_.gear.layout) {
      case GL::Tricycle: {
        const float r = mainWheelRadius();
        const float zMain = zAc - 0.06f * L_;
        float zNose = nosePropeller() ? zFront_ - 0.07f * L_ : zN_ - (jet_ ? 0.17f : 0.12f) * L_;
        if (s_.archetype == Archetype::JetAirliner || s_.archetype == Archetype::JetBomber) zNose = zN_ - 0.1f * L_;
        float yGround = std::min(fusBottom(zMain), wingY_) - 1.6f * r - 0.015f * L_;
        yGround = lowestClearance(zMain, theta, yGround);
        yGround = lowestClearance(zMain, std::tan(AircraftLayout::kRotationClearanceDeg * kDeg), yGround);
        out_.groundY = yGround;
        mainLegs(zMain, yGround, r, s_.gear.retracts);
        const float rn = 0.8f * r;
        const float yNose = yGround - (zNose - zMain) * theta;
        Leg nose = makeLeg("Nose", AircraftSide::Centre, Vector3(0, fusBottom(zNose) + 0.2f * R_, zNose),
                           Vector3(0, yNose + rn, zNose - 0.2f * rn), rn, s_.gear.retracts, "Fuselage");
        if (s_.gear.retracts) nose.foldToward = Vector3(0, 0, -1);
        out_.legs.push_back(nose);
        return;
      }
      case GL::Taildragger: {
        const float r = mainWheelRadius();
        const float rt = 0.38f * r;
        const float zMain = std::min(zAc + 0.08f * L_, zFront_ - 0.05f * L_);
        const float zTail = zT_ + 0.06f * L_;
        float yTail = fusBottom(zTail) - 1.6f * rt;
        float yGround = yTail - (zMain - zTail) * theta;
        const float before = yGround;
        yGround = lowestClearance(zMain, theta, yGround);
        yTail += (yGround - before);
        yGround = std::min(yGround, std::min(fusBottom(zMain), wingY_) - 1.3f * r);
        out_.groundY = yGround;
        mainLegs(zMain, yGround, r, s_.gear.retracts);
        const float tailY = yGround + (zMain - zTail) * theta;
        Leg tail = makeLeg("Tail", AircraftSide::Centre,
                           Vector3(0, fusBottom(zTail + 0.02f * L_) + 0.1f * R_, zTail + 0.02f * L_),
                           Vector3(0, tailY + rt, zTail), rt, s_.gear.retracts, "Fuselage");
        if (s_.gear.retracts) tail.foldToward = Vector3(0, 0, -1);
        out_.legs.push_back(tail);
        return;
      }
      case GL::Floats: floats(); return;
      case GL::Hull: out_.groundY = fusBottom(zAc); return;
      case GL::Skids: {
        const float y = fusBottom(zAc) - 0.03f * L_;
        out_.groundY = y;
        out_.struts.push_back({Vector3(0, y, zAc + 0.18f * L_), Vector3(0, y, zAc - 0.2f * L_), 0.006f * L_});
        return;
      }
      case GL::Belly: out_.groundY = fusBottom(zAc); return;
      case GL::TailSitter: tailSitterWheels(); return;
    }
  }

  void floats() {
    const float zAc = mainWing(AircraftSide::Right).aerodynamicCentre().z;
    const float length = 0.8f * L_;
    const float height = 0.07f * L_;
    const float halfWidth = 0.036f * L_;
    const float bow = std::min(zN_ - 0.05f * L_, zAc + 0.6f * length);
    const float x = std::max(0.2f * semi_, 1.9f * fusHalfWidth(zAc));
    float bottom = std::min(fusBottom(zAc) - 0.13f * L_ - height, -propR_ - 0.05f * L_ - height * 0.3f);
    for (const auto& p : out_.propellers) bottom = std::min(bottom, p.hub.y - p.radius - 0.02f * L_);
    out_.groundY = bottom;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      AircraftLayout::Body f;
      f.name = sideName("Float", side);
      f.parent = "Fuselage";
      f.kind = AircraftPartKind::Float;
      f.side = side;
      f.ringSegments = 12;
      // Deck, depth below the deck line and upsweep, along the float from bow (0) to stern (1).
      const float keys[][4] = {{0, .0f, .0f, .5f}, {.06f, .55f, .5f, .35f}, {.18f, .95f, .95f, .08f}, {.55f, 1, 1, 0},
                               {.56f, 1, .75f, 0}, {.8f, .7f, .55f, .1f},   {1, .25f, .2f, .3f}};
      for (const auto& k : keys) {
        Section sec;
        const float deck = bottom + height;
        sec.centre = Vector3(sx * x, deck - 0.35f * height + k[3] * height, bow - k[0] * length);
        sec.halfWidth = k[1] * halfWidth;
        sec.top = 0.35f * height * (k[1] > 0 ? 1.0f : 0.0f);
        sec.bottom = 0.65f * height * k[2];
        sec.exponentTop = 3.0f;
        sec.exponentBottom = 1.5f;
        sec.u = k[0];
        f.sections.push_back(sec);
      }
      f.pivot = Vector3(sx * x, bottom + height, bow - 0.5f * length);
      out_.bodies.push_back(f);
      // Two struts from the deck to the fuselage's underside.
      for (float zs : {bow - 0.3f * length, bow - 0.62f * length}) {
        const float zf = std::clamp(zs, zBack_ + 0.05f * L_, zFront_ - 0.02f * L_);
        out_.struts.push_back({Vector3(sx * x, bottom + height, zs),
                               Vector3(sx * 0.6f * fusHalfWidth(zf), fusBottom(zf) + 0.02f * R_, zf),
                               std::max(0.002f, 0.004f * L_)});
      }
    }
  }

  void tailSitterWheels() {
    int n = 1;
    out_.groundY = 0.0f;
    for (const auto& s : out_.surfaces) {
      if (s.kind != AircraftPartKind::VerticalTail && s.kind != AircraftPartKind::HorizontalTail) continue;
      const Vector3 tipLe = s.leadingEdgeAt(1.0f);
      const Vector3 tipTe = tipLe + s.chordDir * s.chordAt(1.0f);
      const Vector3 axle(tipTe.x, tipTe.y, zT_ + wheelR_);
      Leg l = makeLeg("Tail" + std::to_string(n), s.side, tipTe + s.chordDir * (-0.3f * s.chordAt(1.0f)), axle, wheelR_,
                      false, "Fuselage");
      out_.groundY = std::min(out_.groundY, axle.y - wheelR_);
      out_.legs.push_back(l);
      ++n;
    }
  }

  // ---- struts -----------------------------------------------------------------------------------
  float strutHalfWidth() const { return std::max(0.0015f, 0.004f * L_); }

  void struts() {
    if (s_.wing.count > 1 && !s_.shape.crossedWings) stackStruts();
    if (s_.wing.position == AircraftRecord::WingPosition::Parasol) parasolCabanes();
    const bool fullSizeHighWing = s_.scaleModel && s_.wing.count == 1 &&
                                  (s_.archetype == Archetype::PropHighWing || s_.archetype == Archetype::Floatplane) &&
                                  s_.wing.position == AircraftRecord::WingPosition::High;
    if (fullSizeHighWing) liftStruts();
  }

  // Stacked wings: cabanes from the fuselage to the top wing, interplane struts out on the span.
  void stackStruts() {
    const float w = strutHalfWidth();
    const int count = s_.wing.count;
    const auto& top = mainWingOfStack(count, AircraftSide::Right);
    const float c = top.rootChord;
    for (float sx : {-1.0f, 1.0f}) {
      for (float f : {0.2f, 0.65f}) {
        const float z = top.root.z - f * c;
        const Vector3 a(sx * 0.5f * fusHalfWidth(z), fusTop(z) - 0.05f * R_, z);
        const Vector3 b(sx * 0.8f * fusHalfWidth(z), top.leadingEdgeAt(0.08f).y, z);
        out_.struts.push_back({a, b, w});
      }
      const float sp = 0.68f;
      const AircraftSide side = sx < 0 ? AircraftSide::Left : AircraftSide::Right;
      for (float f : {0.22f, 0.68f})
        for (int k = 1; k < count; ++k) {
          const auto& lo = mainWingOfStack(k, side);
          const auto& hi = mainWingOfStack(k + 1, side);
          out_.struts.push_back({lo.leadingEdgeAt(sp) + lo.chordDir * (f * lo.chordAt(sp)),
                                 hi.leadingEdgeAt(sp) + hi.chordDir * (f * hi.chordAt(sp)), w});
        }
    }
  }

  void parasolCabanes() {
    const auto& wr = mainWing(AircraftSide::Right);
    for (float sx : {-1.0f, 1.0f})
      for (float f : {0.2f, 0.7f}) {
        const float z = wr.root.z - f * wr.rootChord;
        out_.struts.push_back({Vector3(sx * 0.6f * fusHalfWidth(z), fusTop(z) - 0.05f * R_, z),
                               Vector3(sx * 0.14f * semi_, wr.root.y, z), strutHalfWidth()});
      }
  }

  // V struts from the fuselage's lower sides to the middle of each wing half.
  void liftStruts() {
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const auto& wg = mainWing(side);
      const float sx = side == AircraftSide::Left ? -1.0f : 1.0f;
      const float sp = 0.55f;
      const Vector3 le = wg.leadingEdgeAt(sp);
      const float c = wg.chordAt(sp);
      const float zf = le.z - 0.5f * c;
      const Vector3 foot(sx * fusHalfWidth(zf), fusBottom(zf) + 0.3f * R_, zf);
      for (float f : {0.2f, 0.7f})
        out_.struts.push_back({foot, le + wg.chordDir * (f * c) - Vector3(0, 0.03f * c, 0), strutHalfWidth()});
    }
  }

  // The flying boats' floats under the wing tips, each on a strut.
  void tipFloats() {
    if (s_.archetype != Archetype::FlyingBoat) return;
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      const auto& wg = mainWing(side);
      const float sp = 0.84f;
      const Vector3 le = wg.leadingEdgeAt(sp);
      const float c = wg.chordAt(sp);
      const float r = 0.028f * L_;
      const float y = le.y - 0.1f * L_;
      const float front = le.z + 0.05f * L_;
      const float back = front - 0.2f * L_;
      out_.bodies.push_back(nacelleBody(sideName("TipFloat", side), wg.name, AircraftPartKind::Float, side, le.x, y,
                                        front, back, r, 0.0f, 0.2f));
      out_.struts.push_back(
          {Vector3(le.x, y + 0.7f * r, le.z - 0.3f * c), Vector3(le.x, le.y, le.z - 0.3f * c), strutHalfWidth()});
    }
  }

  const AircraftLayout::Surface& mainWingOfStack(int stack, AircraftSide side) const {
    for (const auto& w : out_.surfaces)
      if (w.kind == AircraftPartKind::Wing && w.stack == stack && w.side == side) return w;
    return mainWing(side);
  }

  const AircraftRecord& s_;
  AircraftLayout out_;
  Style style_ = Style::Warbird;
  Power power_ = Power::NoseTractor;
  bool tailless_ = false;
  bool jet_ = false;
  bool boomTail_ = false;
  float L_ = 1.0f, semi_ = 0.5f, zN_ = 0.5f, zT_ = -0.5f;
  float R_ = 0.05f;
  float propR_ = 0.0f;
  float zFront_ = 0.5f, zBack_ = -0.5f;
  float spinnerR_ = 0.0f, spinnerL_ = 0.0f, noseHubZ_ = 0.0f;
  float pusherR_ = 0.0f, pusherL_ = 0.0f, tailHubZ_ = 0.0f;
  float nozzleLength_ = 0.0f;
  float wingRootZ_ = 0.0f, wingY_ = 0.0f;
  float wheelR_ = 0.03f;
  float boomX_ = 0.2f, boomRadius_ = 0.03f, boomY_ = 0.0f;
};

}  // namespace

namespace {

float strakeAt(const AircraftLayout::Surface& w, float s) {
  return w.strakeSpan > 0.0f ? w.strakeLength * std::max(0.0f, 1.0f - s / w.strakeSpan) : 0.0f;
}

float planformChord(const AircraftLayout::Surface& w, float s) {
  if (w.elliptical) return w.tipChord + (w.rootChord - w.tipChord) * std::sqrt(std::max(0.0f, 1.0f - s * s));
  return w.rootChord + (w.tipChord - w.rootChord) * s;
}

}  // namespace

float AircraftLayout::Surface::chordAt(float s) const {
  s = eng::math::clamp01(s);
  return planformChord(*this, s) + strakeAt(*this, s);
}

Vector3 AircraftLayout::Surface::leadingEdgeAt(float s) const {
  s = eng::math::clamp01(s);
  const float d = s * length;
  Vector3 p = root + spanDir * d + chordDir * (d * std::tan(sweepDeg * kDeg));
  if (elliptical) p += chordDir * (0.25f * (rootChord - planformChord(*this, s)));
  return p - chordDir * strakeAt(*this, s);
}

float AircraftLayout::Surface::aftOffset() const {
  float aft = 0.0f;
  for (int i = 0; i <= 32; ++i) {
    const float s = static_cast<float>(i) / 32.0f;
    aft = std::min(aft, leadingEdgeAt(s).z - root.z + chordDir.z * chordAt(s));
  }
  return aft;
}

float AircraftLayout::Surface::thicknessAt(float s) const {
  return rootThickness + (tipThickness - rootThickness) * eng::math::clamp01(s);
}

Vector3 AircraftLayout::Surface::up() const {
  Vector3 n = Vector3::cross(chordDir, spanDir).normalized();
  const bool flat = kind != AircraftPartKind::VerticalTail;
  if (flat ? n.y < 0.0f : n.x > 0.0f) n = -n;
  return n;
}

Vector3 AircraftLayout::Surface::aerodynamicCentre() const {
  Vector3 sum;
  float weight = 0.0f;
  const int n = 32;
  for (int i = 0; i < n; ++i) {
    const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float c = chordAt(s);
    sum += (leadingEdgeAt(s) + chordDir * (0.25f * c)) * c;
    weight += c;
  }
  return weight > 0.0f ? sum / weight : root;
}

AircraftMeshBuilder::LoftSection AircraftLayout::fuselageAt(float z) const {
  const auto& s = fuselage().sections;
  if (s.empty()) return {};
  if (z >= s.front().centre.z) return s.front();
  if (z <= s.back().centre.z) return s.back();
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto& a = s[i];
    const auto& b = s[i + 1];
    if (z <= a.centre.z && z >= b.centre.z) {
      const float t = (a.centre.z - b.centre.z) > 1e-7f ? (a.centre.z - z) / (a.centre.z - b.centre.z) : 0.0f;
      AircraftMeshBuilder::LoftSection r = a;
      r.centre = Vector3::lerp(a.centre, b.centre, t);
      r.halfWidth = eng::math::lerp(a.halfWidth, b.halfWidth, t);
      r.top = eng::math::lerp(a.top, b.top, t);
      r.bottom = eng::math::lerp(a.bottom, b.bottom, t);
      return r;
    }
  }
  return s.back();
}

const AircraftLayout::Surface* AircraftLayout::surface(const std::string& name) const {
  for (const Surface& s : surfaces)
    if (s.name == name) return &s;
  return nullptr;
}

AircraftLayout AircraftLayout::design(const AircraftRecord& spec) { return Designer(spec).run(); }

}  // namespace content

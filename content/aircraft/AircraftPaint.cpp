/*
 * Turns an aircraft's geometry and colour record into two textures: the body paint, rasterised
 * through each part's texture coordinates, and a soft silhouette for the ground shadow. For the
 * paint, a scheme is chosen once from the record and insignia are placed on the layout. Every
 * covered texel is then mapped back to a point and normal on the model, coloured by the scheme and
 * overlaid with the insignia. Since colour depends on the position in space and not on the
 * texture, stripes and patches run on across part joints. All painting is measured in metres,
 * while meshes and the published decals are in the geometry's scaled units. The shadow shares none
 * of this state and works from the geometry alone.
 */
#include "content/aircraft/AircraftPaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace content {

namespace {

using eng::Color;
using eng::Vector2;
using eng::Vector3;
using Marking = AircraftRecord::Marking;
using Archetype = AircraftRecord::Archetype;

// Picks the routine that base() runs for a sample. Sport and Racing share one routine, as do
// Warbird and Camouflage, which differ by a flag. A new value needs a case in base(), or its
// aircraft come out plain in the primary colour.
enum class Scheme { Sport, Racing, Warbird, Camouflage, Jet, Airline, Glider, Foamie, Shuttle, Scifi, CoastGuard };

// A point on a painted surface, model frame, metres.
struct Sample {
  // Must be set before the sample is coloured: base() and decal() read the part's kind without a
  // null check.
  const AircraftPart* part = nullptr;
  const AircraftLayout::Surface* surface = nullptr;  // the lifting surface it lies on, if any
  Vector3 p, n;
  float span = 0.0f;   // along the surface, 0 root, 1 tip
  // Not clamped, unlike span, so a point slightly ahead of the leading edge gives a negative
  // value. Both this and span stay 0 when there is no surface, so tests for a high span simply
  // fail there.
  float chord = 0.0f;  // across it, 0 leading edge, 1 trailing edge
  // Not clamped either: a point ahead of the first fuselage section is below 0 and one behind the
  // last is above 1. fuselageAt() clamps its index for that reason.
  float t = 0.0f;      // along the fuselage, 0 nose, 1 tail
};

Color mix(const Color& a, const Color& b, float t) { return Color::lerpUnclamped(a, b, eng::math::clamp01(t)); }
Color shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }
const Color kWhite(1, 1, 1, 1);
const Color kBlack(0.05f, 0.05f, 0.06f, 1);
const Color kRoundelBlue(0.12f, 0.2f, 0.45f, 1);
const Color kRoundelRed(0.76f, 0.1f, 0.13f, 1);
const Color kYellow(0.95f, 0.78f, 0.1f, 1);
const Color kStarBlue(0.06f, 0.16f, 0.4f, 1);
const Color kWindow(0.08f, 0.1f, 0.14f, 1);
// Zero alpha is the "no mark here" answer of decal(); colour() then keeps what lies underneath.
const Color kNone(0, 0, 0, 0);

// Smooth value noise in 0..1.
float hash3(int x, int y, int z) {
  // The products are meant to wrap modulo 2^32, which is why the coordinates are cast to unsigned
  // first. Negative cells are therefore fine, and the same cell gives the same value on every run.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(z) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

float noise(const Vector3& p) {
  // floor, not a plain cast, so that cells keep their size across zero: -0.3 belongs to cell -1
  // with a fraction of 0.7, where truncation would put it in cell 0 with a negative fraction.
  const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  // Smoothstep has zero slope at both ends, so the blend shows no creases where two cells meet.
  auto s = [](float t) { return t * t * (3.0f - 2.0f * t); };
  const float tx = s(p.x - fx), ty = s(p.y - fy), tz = s(p.z - fz);
  float v = 0.0f;
  // Each bit of k selects the near or far corner on one axis; k = 5 is binary 101, giving dx = 1,
  // dy = 0, dz = 1. The eight weights sum to 1, so the result stays within the range of hash3().
  for (int k = 0; k < 8; ++k) {
    const int dx = k & 1, dy = (k >> 1) & 1, dz = (k >> 2) & 1;
    v += hash3(ix + dx, iy + dy, iz + dz) * (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty) * (dz ? tz : 1 - tz);
  }
  return v;
}

// Inside a five-pointed star of outer radius 1 (inner radius `inner`), point up.
bool insideStar(float x, float y, float inner) {
  const float r = std::sqrt(x * x + y * y);
  if (r > 1.0f) return false;
  // Shortcut for the middle. With inner = 0.38 the star's edges pass about 0.307 from the centre
  // and this circle has radius 0.304, so it lies wholly inside. A larger factor than 0.8 would
  // make the circle bulge out between the points.
  if (r < inner * 0.8f) return true;
  float a = std::atan2(x, y);  // 0 straight up
  const float sector = 2.0f * eng::math::kPi / 5.0f;
  // Folds all five points onto one. An angle of 72 degrees becomes (72 + 36) mod 72 - 36 = 0, a
  // tip, and 36 degrees becomes -36, a notch. The fabs on q.x below folds the remaining two halves
  // together, so one edge is enough to test.
  a = std::fmod(std::fabs(a) + 0.5f * sector, sector) - 0.5f * sector;  // -half..half around a tip
  // The edge from the tip (angle 0, radius 1) to the notch (angle half, radius inner).
  const float half = 0.5f * sector;
  const Vector2 tip(0, 1), notch(inner * std::sin(half), inner * std::cos(half));
  const Vector2 q(std::fabs(r * std::sin(a)), r * std::cos(a));
  const Vector2 e = notch - tip, w = q - tip;
  // The sign of the cross product tells the side of the tip-to-notch edge. The centre gives a
  // negative value, so zero or less means inside or on the edge.
  return e.x * w.y - e.y * w.x <= 0.0f;
}

bool inBox(float x, float y, float x0, float y0, float x1, float y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Seven-segment digit in a box of width 1, height 2 around the origin.
bool digitLit(int digit, float x, float y) {
  // Bit i of a digit's mask switches on seg[i] below, so the order of the boxes and the bits of
  // the masks must change together.
  static const std::uint8_t segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const std::uint8_t m = segments[std::clamp(digit, 0, 9)];
  const float t = 0.2f;
  // In order: top, upper right, lower right, bottom, lower left, upper left, middle. Neighbours
  // overlap at the corners, which does no harm because one lit box is enough.
  const bool seg[7] = {inBox(x, y, -0.5f, 1 - t, 0.5f, 1),           inBox(x, y, 0.5f - t, 0, 0.5f, 1),
                       inBox(x, y, 0.5f - t, -1, 0.5f, 0),           inBox(x, y, -0.5f, -1, 0.5f, -1 + t),
                       inBox(x, y, -0.5f, -1, -0.5f + t, 0),         inBox(x, y, -0.5f, 0, -0.5f + t, 1),
                       inBox(x, y, -0.5f, -0.5f * t, 0.5f, 0.5f * t)};
  for (int i = 0; i < 7; ++i)
    if ((m >> i & 1) && seg[i]) return true;
  return false;
}

// Answers "what colour is this point" for one aircraft. All choices are made in the constructor
// and the public methods are const, so samples can be taken in any order. It keeps references to
// the record and the geometry, which must outlive it.
class Painter {
 public:
  // The order of the steps matters: chooseScheme() reads primary_, and placeDecals() reads
  // scheme_, radius_ and the nose and tail stations. The fuselage must have at least one section,
  // as front() and back() are taken unchecked.
  Painter(const AircraftRecord& spec, const AircraftGeometry& g) : s_(spec), g_(g), layout_(g.layout()) {
    primary_ = Color(spec.colors.primary);
    secondary_ = Color(spec.colors.secondary);
    trim_ = Color(spec.colors.trim);
    const auto& fs = layout_.fuselage().sections;
    zFront_ = fs.front().centre.z;
    zBack_ = fs.back().centre.z;
    radius_ = layout_.fuselageRadius;
    // Sections are stored at even steps with both ends included, so 128 samples lie 1/127 of the
    // length apart. Painting looks up a section per texel, and the table spares evaluating the
    // loft each time.
    for (int i = 0; i < kFuselageSamples; ++i)
      fuselage_[static_cast<std::size_t>(i)] = layout_.fuselageAt(zFront_ - (zFront_ - zBack_) * static_cast<float>(i) /
                                                                           static_cast<float>(kFuselageSamples - 1));
    scheme_ = chooseScheme();
    placeDecals();
  }

  // Returns copies in the geometry's units. The stored decals stay in metres, because the samples
  // they are compared with are in metres; normal and up are directions and need no scaling.
  std::vector<AircraftPaint::Decal> decals() const {
    std::vector<AircraftPaint::Decal> out = decals_;
    for (auto& d : out) {
      d.centre *= g_.scale();
      d.radius *= g_.scale();
    }
    return out;
  }

  Color colour(const Sample& q) const {
    Color c = base(q);
    // Later decals cover earlier ones where they overlap.
    for (const auto& d : decals_) {
      const Color m = decal(d, q);
      if (m.a > 0.0f) c = m;
    }
    return c;
  }

  // The lifting surface a part belongs to (its own, or the one a control surface is cut from).
  const AircraftLayout::Surface* surfaceOf(const AircraftPart& part) const {
    // A control surface is measured along the wing or tail it is cut from, not along itself.
    // Otherwise an aileron's span would restart at 0 and tip bands would break at the hinge line.
    const bool control = part.kind == AircraftPartKind::Aileron || part.kind == AircraftPartKind::Flap ||
                         part.kind == AircraftPartKind::Elevon || part.kind == AircraftPartKind::Elevator ||
                         part.kind == AircraftPartKind::Rudder || part.kind == AircraftPartKind::Ruddervator;
    return layout_.surface(control ? part.parent : part.name);
  }

  Sample sample(const AircraftPart& part, const AircraftLayout::Surface* surface, const Vector3& p,
                const Vector3& n) const {
    Sample q;
    q.part = &part;
    q.p = p;
    q.n = n;
    // z grows towards the nose, so the nose gives 0 and the tail 1. The lower bound on the divisor
    // keeps a fuselage of no length from dividing by zero.
    q.t = (zFront_ - p.z) / std::max(1e-4f, zFront_ - zBack_);
    q.surface = surface;
    if (q.surface) {
      const auto& w = *q.surface;
      q.span = eng::math::clamp01(Vector3::dot(p - w.root, w.spanDir) / std::max(1e-4f, w.length));
      // Uses the leading edge and chord at the point's own span, so on a swept or tapered wing a
      // given value follows the same fraction of the chord from root to tip. span must be set
      // first.
      q.chord = Vector3::dot(p - w.leadingEdgeAt(q.span), w.chordDir) / std::max(1e-4f, w.chordAt(q.span));
    }
    return q;
  }

 private:
  bool military() const {
    switch (s_.markings) {
      case Marking::Raf:
      case Marking::Rcaf:
      case Marking::Usaaf:
      case Marking::Usaf:
      case Marking::Usn:
      case Marking::Luftwaffe:
      case Marking::IronCross:
      case Marking::Hinomaru:
      case Marking::Soviet:
      case Marking::Paf: return true;
      default: return false;
    }
  }

  // The first match wins, so the order is a ranking. Airline, Nasa and Uscg markings override any
  // airframe type; foam models and gliders keep their look even with Racing markings; and a jet
  // with military markings gets Jet, not Warbird.
  Scheme chooseScheme() const {
    const Archetype a = s_.archetype;
    if (s_.markings == Marking::Airline) return Scheme::Airline;
    if (s_.markings == Marking::Nasa) return Scheme::Shuttle;
    if (s_.markings == Marking::Uscg) return Scheme::CoastGuard;
    if (a == Archetype::Scifi) return Scheme::Scifi;
    if (a == Archetype::Foamie3d || a == Archetype::FoamieWing) return Scheme::Foamie;
    if (a == Archetype::Glider || a == Archetype::MotorGlider) return Scheme::Glider;
    if (s_.markings == Marking::Racing) return Scheme::Racing;
    const bool jet = a == Archetype::JetFighter || a == Archetype::JetTrainer || a == Archetype::VtolJet ||
                     a == Archetype::JetBomber || a == Archetype::DeltaJet || a == Archetype::Drone;
    if (jet) return Scheme::Jet;
    // rfind with position 0 can only match at the start, so this is a prefix test on the family
    // name.
    if (military() || s_.aircraftFamily.rfind("WORLD_WAR", 0) == 0) {
      // The comparisons allow equality, so a dark neutral grey counts as green too and gets the
      // camouflage.
      const bool green = primary_.g >= primary_.r && primary_.g >= primary_.b && primary_.grayscale() < 0.45f;
      return green ? Scheme::Camouflage : Scheme::Warbird;
    }
    return Scheme::Sport;
  }

  static bool bodyKind(AircraftPartKind k) {
    return k == AircraftPartKind::Fuselage || k == AircraftPartKind::Nacelle || k == AircraftPartKind::Boom ||
           k == AircraftPartKind::Intake || k == AircraftPartKind::Float;
  }

  // The fuselage section at a point's station (sampled once; exact enough to lay paint on).
  const AircraftMeshBuilder::LoftSection& fuselageAt(float t) const {
    const int i = std::clamp(static_cast<int>(std::lround(t * (kFuselageSamples - 1))), 0, kFuselageSamples - 1);
    return fuselage_[static_cast<std::size_t>(i)];
  }

  // How far (metres) a point lies outside a band along the fuselage, `offset` fuselage radii above its
  // centre line and `halfHeight` radii high either side; negative inside.
  float sideStripe(const Sample& q, float offset, float halfHeight) const {
    const auto& sec = fuselageAt(q.t);
    return std::fabs(q.p.y - (sec.centre.y + offset * radius_)) - halfHeight * radius_;
  }

  Color base(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    // Intake mouths are dark whatever the scheme.
    if (k == AircraftPartKind::Intake && q.n.z > 0.6f) return kBlack;
    switch (scheme_) {
      case Scheme::Sport:
      case Scheme::Racing: return sport(q);
      case Scheme::Warbird: return warbird(q, false);
      case Scheme::Camouflage: return warbird(q, true);
      case Scheme::Jet: return jet(q);
      case Scheme::Airline: return airline(q);
      case Scheme::Glider: return glider(q);
      case Scheme::Foamie: return foamie(q);
      case Scheme::Shuttle: return shuttle(q);
      case Scheme::Scifi: return scifi(q);
      case Scheme::CoastGuard: return coastGuard(q);
    }
    return primary_;
  }

  // Wing and tail tips in the second colour behind a pinstripe.
  Color tips(const Sample& q, float from, const Color& c) const {
    if (!q.surface) return c;
    if (q.span > from + 0.025f) return secondary_;
    if (q.span > from) return trim_;
    return c;
  }

  Color sport(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    if (bodyKind(k)) {
      if (k == AircraftPartKind::Fuselage && q.t < 0.06f) return secondary_;
      // Only sides that face outwards get the stripe, so it doesn't appear on faces that look
      // mostly up, down, fore or aft at the same height.
      if (std::fabs(q.n.x) > 0.2f) {
        const float d = sideStripe(q, 0.05f, 0.22f);
        if (d < 0.0f) return secondary_;
        if (d < 0.07f * radius_) return trim_;
      }
      return primary_;
    }
    if (k == AircraftPartKind::VerticalTail || k == AircraftPartKind::Rudder) {
      if (scheme_ == Scheme::Racing && q.surface) {
        // A chequered rudder.
        const float cell = 0.035f * layout_.lengthM;
        // floor keeps the squares equal in size across zero, and the low bit of the sum alternates
        // between neighbours for negative indices as well. The fin itself falls through to tips();
        // only the rudder is chequered.
        const int cx = static_cast<int>(std::floor(q.p.z / cell)), cy = static_cast<int>(std::floor(q.p.y / cell));
        if (k == AircraftPartKind::Rudder) return ((cx + cy) & 1) ? trim_ : kWhite;
      }
      return tips(q, 0.55f, primary_);
    }
    // A chord-wise band across the wings and tails, besides the tips.
    if (q.surface && q.surface->kind == AircraftPartKind::Wing && q.span > 0.3f && q.span < 0.38f) return secondary_;
    // Wings carry their tip colour from 80% of the span, the other surfaces already from 62%.
    return tips(q, q.surface && q.surface->kind == AircraftPartKind::Wing ? 0.8f : 0.62f, primary_);
  }

  Color warbird(const Sample& q, bool camo) const {
    const AircraftPartKind k = q.part->kind;
    const bool under = q.n.y < -0.3f;
    // The conditional applies to the whole "camo or lighter" test: camouflage always takes the
    // second colour below, other types whichever of the two is lighter. This returns before the
    // nose and band tests, so those never reach the underside. With Usn markings the underside is
    // painted like the rest.
    if (under && s_.markings != Marking::Usn)
      return camo || secondary_.grayscale() > primary_.grayscale() ? secondary_ : primary_;
    Color c = primary_;
    if (camo) {
      // One noise cell is 9% of the aircraft's length, so the patches keep their proportion on
      // small and large models. Sampling in space, not along a surface, lets a patch run from wing
      // to fuselage without a seam.
      const float v = noise(q.p * (1.0f / (0.09f * layout_.lengthM)) + Vector3(3.1f, 0.0f, 7.7f));
      if (v > 0.55f) c = mix(primary_, Color(0.42f, 0.34f, 0.22f, 1), 0.75f);
    }
    if (k == AircraftPartKind::Fuselage) {
      if (q.t < 0.06f) return trim_.grayscale() < 0.2f ? trim_ : secondary_;
      // Anti-glare panel ahead of the cockpit on bare-metal and light types.
      if (!camo && primary_.grayscale() > 0.55f && q.n.y > 0.55f && q.t < 0.3f) return Color(0.22f, 0.25f, 0.18f, 1);
      if (s_.markings == Marking::Raf && q.t > 0.8f && q.t < 0.85f) return trim_;
    }
    return c;
  }

  Color jet(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    // The fin and rudder are left out because their curved edges can face downwards too, and would
    // otherwise pick up the belly colour.
    if (q.n.y < -0.35f && k != AircraftPartKind::VerticalTail && k != AircraftPartKind::Rudder) return secondary_;
    if (k == AircraftPartKind::Fuselage && q.t < 0.05f && primary_.grayscale() > 0.3f) return shade(primary_, 0.6f);
    if ((k == AircraftPartKind::VerticalTail || k == AircraftPartKind::Rudder) && q.span > 0.78f) return trim_;
    if (s_.key == "redarrows" && bodyKind(k) && std::fabs(q.n.x) > 0.3f && sideStripe(q, -0.2f, 0.12f) < 0.0f)
      return kWhite;
    return primary_;
  }

  Color airline(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    if (k == AircraftPartKind::VerticalTail || k == AircraftPartKind::Rudder) return secondary_;
    if (k == AircraftPartKind::Fuselage) {
      if (q.n.y < -0.45f) return mix(primary_, Color(0.6f, 0.62f, 0.66f, 1), 0.6f);
      const auto& sec = fuselageAt(q.t);
      // Height relative to the section: 0 on the centre line and 1 at its top. The window row and
      // stripes therefore follow the fuselage where it tapers.
      const float rel = (q.p.y - sec.centre.y) / std::max(1e-4f, sec.top);
      // Cockpit windows near the nose, a row of cabin windows, the cheat line under them.
      if (q.t > 0.02f && q.t < 0.045f && rel > 0.3f && rel < 0.55f && std::fabs(q.n.x) > 0.2f) return kWindow;
      if (q.t > 0.08f && q.t < 0.8f && rel > 0.28f && rel < 0.42f && std::fabs(q.n.x) > 0.3f) {
        // Windows repeat every 1.8% of the length and fill 45% of each step. On a 30 m fuselage
        // that is a step of 0.54 m with a window of about 0.24 m.
        const float pitch = 0.018f * layout_.lengthM;
        if (std::fmod(std::fabs(q.p.z), pitch) < 0.45f * pitch) return kWindow;
      }
      if (q.t > 0.03f && std::fabs(q.n.x) > 0.2f) {
        if (rel > -0.05f && rel < 0.18f) return secondary_;
        if (rel > -0.13f && rel <= -0.05f) return trim_;
      }
    }
    if (k == AircraftPartKind::Nacelle && q.n.z > 0.5f) return shade(primary_, 0.8f);
    return primary_;
  }

  Color glider(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    if (k == AircraftPartKind::Fuselage) {
      if (q.t < 0.1f) return secondary_;
      if (std::fabs(q.n.x) > 0.3f && sideStripe(q, 0.0f, 0.08f) < 0.0f) return trim_;
      return primary_;
    }
    if (k == AircraftPartKind::VerticalTail || k == AircraftPartKind::Rudder) return tips(q, 0.6f, primary_);
    return tips(q, 0.86f, primary_);
  }

  Color foamie(const Sample& q) const {
    // Bold diagonal swooshes over everything.
    const float period = 0.42f * layout_.lengthM;
    // fmod keeps the sign of its first argument, so 100 whole periods are added to make it
    // positive behind the origin; whole periods don't alter the remainder. Using the absolute x
    // mirrors the pattern, so the stripes of both wings meet on the centre line.
    const float v = std::fmod(q.p.z + 0.8f * std::fabs(q.p.x) + 0.35f * q.p.y + 100.0f * period, period) / period;
    if (v < 0.2f) return secondary_;
    if (v < 0.24f) return trim_;
    return primary_;
  }

  Color shuttle(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    if (q.n.y < -0.15f && k != AircraftPartKind::VerticalTail && k != AircraftPartKind::Rudder) return secondary_;
    if (k == AircraftPartKind::Fuselage && q.t < 0.04f) return secondary_;
    if (q.surface && q.surface->kind == AircraftPartKind::Wing && q.chord < 0.05f) return trim_;
    // The limits on the normal pick the sloping faces behind the nose, leaving out the flat top
    // and the vertical sides.
    if (k == AircraftPartKind::Fuselage && q.t > 0.07f && q.t < 0.15f && q.n.y > 0.35f && q.n.y < 0.8f)
      return secondary_;
    return primary_;
  }

  Color scifi(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    if (q.surface && q.surface->kind == AircraftPartKind::Wing && q.span > 0.5f && q.span < 0.64f) return secondary_;
    if (bodyKind(k)) {
      if (s_.key == "ywing" && k == AircraftPartKind::Fuselage && q.t < 0.3f && std::fabs(q.n.x) > 0.3f &&
          sideStripe(q, 0.0f, 0.2f) < 0.0f)
        return secondary_;
      // Grey access panels.
      const float cell = 0.04f * layout_.lengthM;
      const int cx = static_cast<int>(std::floor(q.p.x / cell)), cy = static_cast<int>(std::floor(q.p.y / cell));
      const int cz = static_cast<int>(std::floor(q.p.z / (2.0f * cell)));
      // The hash is used per cell without smoothing, so a panel is either wholly trim or not at
      // all, roughly one in five. Cells are twice as long fore and aft as they are wide.
      if (hash3(cx, cy, cz) > 0.8f) return trim_;
    }
    return primary_;
  }

  Color coastGuard(const Sample& q) const {
    const AircraftPartKind k = q.part->kind;
    if (k == AircraftPartKind::Fuselage && std::fabs(q.n.x) > 0.3f) {
      // The slanted stripe on the forward fuselage: a wide one and a narrow one behind it.
      const float d = q.p.z - (zFront_ - 0.33f * (zFront_ - zBack_)) + 0.5f * (q.p.y - fuselageAt(q.t).centre.y);
      const float w = 0.05f * layout_.lengthM;
      if (d > 0.0f && d < w) return secondary_;
      if (d < 0.0f && d > -0.4f * w) return trim_;
    }
    if ((k == AircraftPartKind::VerticalTail || k == AircraftPartKind::Rudder) && q.span > 0.7f) return secondary_;
    return tips(q, 0.85f, primary_);
  }

  // ---- insignia ---------------------------------------------------------------------------------
  void addDecal(AircraftPaint::Insignia kind, AircraftPaint::Place place, const Vector3& centre, const Vector3& normal,
                const Vector3& up, float radius, const Color& centreColour, int number = 0) {
    AircraftPaint::Decal d;
    d.insignia = kind;
    d.place = place;
    d.centre = centre;
    d.normal = normal.normalized();
    // Removes the part of up that lies along the normal, so the two are at right angles and
    // decal() can use them as axes without distortion. up must not be parallel to the normal, as
    // nothing would be left to normalise.
    d.up = (up - d.normal * Vector3::dot(up, d.normal)).normalized();
    d.radius = radius;
    d.centreColour = centreColour.toColor32();
    d.number = number;
    decals_.push_back(d);
  }

  // Stacked wings are numbered from 1. Returns null when the aircraft has no wing at that level on
  // that side, which callers must expect.
  const AircraftLayout::Surface* wing(int stack, AircraftSide side) const {
    for (const auto& w : layout_.surfaces)
      if (w.kind == AircraftPartKind::Wing && w.stack == stack && w.side == side) return &w;
    return nullptr;
  }

  void wingDecal(AircraftPaint::Insignia kind, AircraftSide side, bool top, float scale, const Color& centre) {
    const int stacks = s_.wing.count;
    // On a biplane the upper mark goes on the highest wing and the lower mark on the lowest, the
    // faces not hidden by the other wing.
    const AircraftLayout::Surface* w = wing(top ? stacks : 1, side);
    if (s_.shape.crossedWings) w = wing(2, side);  // the rising pair carries both
    if (!w) return;
    const float sp = 0.64f;
    const float c = w->chordAt(sp);
    const Vector3 up = w->up() * (top ? 1.0f : -1.0f);
    // The centre is lifted off the chord plane by half the local thickness to sit near the skin.
    // decal() rejects points too far from the mark's plane, so a centre left inside a thick wing
    // could cost a small mark its surface.
    const Vector3 at = w->leadingEdgeAt(sp) + w->chordDir * (0.45f * c) + up * (0.5f * w->thicknessAt(sp) * c);
    // The second limit is 7% of the full span. With a 2 m chord, a scale of 0.36 asks for 0.72 m,
    // but a 10 m span holds it to 0.7 m.
    const float r = std::min(scale * c, 0.14f * 0.5f * layout_.spanM);
    // chordDir runs from the leading to the trailing edge, so its negative makes the top of the
    // mark point forward.
    addDecal(kind, AircraftPaint::Place::Wing, at, up, -w->chordDir, r, centre);
  }

  void fuselageDecals(AircraftPaint::Insignia kind, float t, float scale, const Color& centre, int number = 0) {
    const float z = zFront_ - t * (zFront_ - zBack_);
    const auto sec = layout_.fuselageAt(z);
    // The floor of half the fuselage radius keeps the mark readable on a thin tail boom, and the
    // cap of 7% of the length stops it swelling on a deep, short body.
    const float r = std::min(scale * std::max(sec.top, 0.5f * radius_), 0.07f * layout_.lengthM);
    for (float sx : {-1.0f, 1.0f})
      addDecal(kind, AircraftPaint::Place::Fuselage, Vector3(sx * sec.halfWidth, sec.centre.y, z), Vector3(sx, 0, 0),
               Vector3::up(), r, centre, number);
  }

  void finDecals(AircraftPaint::Insignia kind, float span, float chord, float scale, const Color& centre) {
    for (const auto& w : layout_.surfaces) {
      // Skips fins that point down or lean far outwards. An aircraft with several upright fins
      // gets a mark on both sides of each.
      if (w.kind != AircraftPartKind::VerticalTail || w.spanDir.y < 0.5f) continue;
      const float c = w.chordAt(span);
      const Vector3 at = w.leadingEdgeAt(span) + w.chordDir * (chord * c);
      const float r = scale * c;
      for (float sx : {-1.0f, 1.0f})
        addDecal(kind, AircraftPaint::Place::Fin, at + Vector3(sx * 0.5f * w.thicknessAt(span) * c, 0, 0),
                 Vector3(sx, 0, 0), Vector3::up(), r, centre);
    }
  }

  void placeDecals() {
    using I = AircraftPaint::Insignia;
    const bool jet = scheme_ == Scheme::Jet;
    // Position of the fuselage mark as a fraction from the nose; jets carry it further forward.
    const float ft = jet ? 0.56f : 0.64f;
    switch (s_.markings) {
      case Marking::Raf:
      case Marking::Rcaf:
        for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right})
          wingDecal(I::Roundel, side, true, 0.36f, kRoundelRed);
        fuselageDecals(I::Roundel, ft, 0.85f, kRoundelRed);
        finDecals(I::FinFlash, 0.3f, 0.25f, 0.2f, kRoundelRed);
        break;
      case Marking::Usaaf:
      case Marking::Usaf:
      case Marking::Usn:
        // This marking is deliberately uneven: one wing on top and the opposite one below, where
        // most others are mirrored.
        wingDecal(I::StarAndBars, AircraftSide::Left, true, 0.3f, kWhite);
        wingDecal(I::StarAndBars, AircraftSide::Right, false, 0.3f, kWhite);
        fuselageDecals(I::StarAndBars, ft, 0.55f, kWhite);
        break;
      case Marking::Luftwaffe:
      case Marking::IronCross: {
        const I kind = s_.markings == Marking::Luftwaffe ? I::Balkenkreuz : I::IronCross;
        for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
          wingDecal(kind, side, true, 0.36f, kBlack);
          wingDecal(kind, side, false, 0.36f, kBlack);
        }
        fuselageDecals(kind, ft, 0.7f, kBlack);
        if (kind == I::IronCross) finDecals(kind, 0.45f, 0.55f, 0.35f, kBlack);
        break;
      }
      case Marking::Hinomaru:
        for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
          wingDecal(I::Disc, side, true, 0.36f, kRoundelRed);
          wingDecal(I::Disc, side, false, 0.36f, kRoundelRed);
        }
        fuselageDecals(I::Disc, ft, 0.7f, kRoundelRed);
        break;
      case Marking::Soviet:
        for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
          wingDecal(I::RedStar, side, true, 0.36f, kRoundelRed);
          wingDecal(I::RedStar, side, false, 0.36f, kRoundelRed);
        }
        finDecals(I::RedStar, 0.4f, 0.45f, 0.3f, kRoundelRed);
        break;
      case Marking::Paf:
        for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right})
          wingDecal(I::Crescent, side, true, 0.36f, Color(0, 0.33f, 0.17f, 1));
        fuselageDecals(I::Crescent, ft, 0.6f, Color(0, 0.33f, 0.17f, 1));
        break;
      case Marking::Nasa: fuselageDecals(I::Disc, 0.25f, 0.35f, Color(0.05f, 0.2f, 0.55f, 1)); break;
      case Marking::Racing: fuselageDecals(I::RaceNumber, 0.5f, 0.8f, kWhite, raceNumber()); break;
      case Marking::Airline: finDecals(I::TailLogo, 0.55f, 0.45f, 0.28f, trim_); break;
      case Marking::Uscg:
      case Marking::None: break;
    }
  }

  // Derived from the key, so an aircraft keeps its number from run to run. The result is 10 to 99,
  // which always fills both digits. For the key "a": 7 * 31 + 97 = 314, 314 mod 90 = 44, giving
  // 54.
  int raceNumber() const {
    unsigned h = 7;
    for (char c : s_.key) h = h * 31u + static_cast<unsigned char>(c);
    return 10 + static_cast<int>(h % 90u);
  }

  // Limits a mark to the parts it may lie on, so a wing mark near the root can't spill onto the
  // fuselage. Control surfaces are included, letting a mark continue over an aileron or rudder.
  static bool onPlace(AircraftPaint::Place place, AircraftPartKind k) {
    switch (place) {
      case AircraftPaint::Place::Wing:
        return k == AircraftPartKind::Wing || k == AircraftPartKind::Aileron || k == AircraftPartKind::Flap ||
               k == AircraftPartKind::Elevon;
      case AircraftPaint::Place::Fuselage: return k == AircraftPartKind::Fuselage || k == AircraftPartKind::Boom;
      case AircraftPaint::Place::Fin: return k == AircraftPartKind::VerticalTail || k == AircraftPartKind::Rudder;
    }
    return false;
  }

  // Projects the sample onto the mark's plane and returns the mark's colour there, or kNone. x and
  // y are in units of the mark's radius, so the shapes below are the same at any size.
  Color decal(const AircraftPaint::Decal& d, const Sample& q) const {
    if (!onPlace(d.place, q.part->kind)) return kNone;
    const Vector3 rel = q.p - d.centre;
    // Rejects faces turned away from the mark; on a thin wing the opposite skin is close enough
    // that the mark would otherwise show through.
    if (Vector3::dot(q.n, d.normal) < 0.3f) return kNone;
    // Allows for curved skin but stops the projection from reaching distant parts, such as the
    // other wing of a biplane.
    if (std::fabs(Vector3::dot(rel, d.normal)) > 0.6f * d.radius) return kNone;
    const Vector3 right = Vector3::cross(d.normal, d.up);
    const float x = Vector3::dot(rel, right) / d.radius;
    const float y = Vector3::dot(rel, d.up) / d.radius;
    // Wide enough for the longest shapes: the bars reach 2.0 sideways and the fin flash 1.2
    // upwards. A larger shape needs these limits raised too, or it is cut off.
    if (std::fabs(x) > 2.2f || std::fabs(y) > 1.3f) return kNone;
    const float r = std::sqrt(x * x + y * y);
    using I = AircraftPaint::Insignia;
    switch (d.insignia) {
      case I::Roundel: {
        if (r > 1.0f) return kNone;
        // The yellow ring appears only where the skin faces sideways, so fuselage roundels have it
        // and wing roundels stay blue to the rim.
        if (s_.markings == Marking::Raf && r > 0.86f && std::fabs(q.n.x) > 0.5f) return kYellow;
        if (r > 0.62f) return kRoundelBlue;
        if (r > 0.34f) return kWhite;
        return kRoundelRed;
      }
      case I::StarAndBars: {
        const bool modern = s_.markings != Marking::Usaaf;
        // The disc is settled first, so the bars below only ever show outside it, from 1 to 2
        // radii each side with a blue border.
        if (r <= 1.0f) return insideStar(x, y, 0.38f) ? kWhite : kStarBlue;
        const float ax = std::fabs(x);
        if (ax > 2.0f || std::fabs(y) > 0.42f) return kNone;
        if (ax > 1.9f || std::fabs(y) > 0.32f) return kStarBlue;
        if (modern && std::fabs(y) < 0.11f) return kRoundelRed;
        return kWhite;
      }
      case I::Balkenkreuz:
      case I::IronCross: {
        const float ax = std::fabs(x), ay = std::fabs(y);
        const bool blackArm = (ax < 0.2f && ay < 0.85f) || (ay < 0.2f && ax < 0.85f);
        if (blackArm) return kBlack;
        // This kind fills the rest of the square with white, while the other kind continues to a
        // white outline that follows the arms.
        if (d.insignia == I::IronCross) return (ax < 1.0f && ay < 1.0f) ? kWhite : kNone;
        const bool whiteArm = (ax < 0.36f && ay < 1.0f) || (ay < 0.36f && ax < 1.0f);
        return whiteArm ? kWhite : kNone;
      }
      case I::Disc: {
        if (r > 1.0f) return kNone;
        return r > 0.82f ? kWhite : Color(d.centreColour);
      }
      case I::RedStar: {
        if (insideStar(x, y, 0.4f)) return kRoundelRed;
        // Dividing the coordinates by 1.18 tests a star 18% larger. As the red star has already
        // returned, only a white outline remains.
        if (insideStar(x / 1.18f, y / 1.18f, 0.4f)) return kWhite;
        return kNone;
      }
      case I::Crescent: {
        if (r > 1.0f) return kNone;
        const float dx = x - 0.2f, dy = y - 0.08f;
        // The moon is a disc of radius 0.66 with a smaller, offset disc cut out. At x = -0.5, y =
        // 0 the distance to the cutting centre is about 0.70, more than 0.52, so the point is
        // white.
        const bool moon = r < 0.66f && std::sqrt(dx * dx + dy * dy) > 0.52f;
        if (moon || insideStar((x - 0.28f) / 0.22f, (y - 0.06f) / 0.22f, 0.4f)) return kWhite;
        return Color(d.centreColour);
      }
      case I::RaceNumber: {
        if (r > 1.0f) return kNone;
        if (r > 0.92f) return kBlack;
        // dx is each digit's distance from the middle and h its half height. Dividing x by half of
        // h and y by h fits digitLit()'s box of 1 by 2, so a digit is 0.275 wide and 1.1 tall.
        const float dx = 0.34f, h = 0.55f;
        const int tens = d.number / 10 % 10, ones = d.number % 10;
        if (digitLit(tens, (x + dx) / (0.5f * h), y / h) || digitLit(ones, (x - dx) / (0.5f * h), y / h)) return kBlack;
        return kWhite;
      }
      case I::FinFlash: {
        // Bars run fore and aft the same way on both sides: red leading.
        const float dz = (q.p.z - d.centre.z) / d.radius;
        if (std::fabs(dz) > 1.0f || std::fabs(y) > 1.2f) return kNone;
        if (dz > 0.33f) return kRoundelRed;
        if (dz > -0.33f) return kWhite;
        return kRoundelBlue;
      }
      case I::TailLogo: {
        if (r > 1.0f) return kNone;
        return r > 0.78f ? primary_ : Color(d.centreColour);
      }
    }
    return kNone;
  }

  static constexpr int kFuselageSamples = 128;

  const AircraftRecord& s_;
  const AircraftGeometry& g_;
  const AircraftLayout& layout_;
  std::array<AircraftMeshBuilder::LoftSection, kFuselageSamples> fuselage_;
  Color primary_, secondary_, trim_;
  float zFront_ = 0.5f, zBack_ = -0.5f, radius_ = 0.05f;
  Scheme scheme_ = Scheme::Sport;
  std::vector<AircraftPaint::Decal> decals_;
};

// Rasterises every triangle of `part` in texture space and colours each texel centre it covers from
// the interpolated model-frame point and normal.
void paintPart(const Painter& painter, const AircraftGeometry& g, const AircraftPart& part, std::vector<Color>& texels,
               std::vector<std::uint8_t>& covered, int size) {
  const auto& m = part.mesh;
  // Positions, normals and texture coordinates are indexed together below. A mesh where they
  // differ in length is skipped, and its texels keep the background colour.
  if (m.subMeshes.empty() || m.uv.size() != m.positions.size() || m.normals.size() != m.positions.size()) return;
  const auto q = g.modelRotation(part);
  const Vector3 o = g.modelPosition(part);
  const float toMetres = 1.0f / g.scale();
  std::vector<Vector3> p(m.positions.size()), n(m.positions.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Brings the vertex into the model frame and then back to metres, the unit of the layout and
    // the decals.
    p[i] = (q * m.positions[i] + o) * toMetres;
    n[i] = q * m.normals[i];
  }
  const float fs = static_cast<float>(size);
  const AircraftLayout::Surface* surface = painter.surfaceOf(part);
  for (const auto& sub : m.subMeshes)
    for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
      const std::uint32_t ia = sub[t], ib = sub[t + 1], ic = sub[t + 2];
      const Vector2 a = m.uv[ia] * fs, b = m.uv[ib] * fs, c = m.uv[ic] * fs;
      // Twice the signed area. Dividing by the signed value makes the weights positive inside for
      // either winding, so mirrored parts need no special case. Slivers are skipped because they
      // would divide by almost zero.
      const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (std::fabs(area) < 1e-8f) continue;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
      const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
      const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
          // Barycentric weights of the texel centre. For a = (0,0), b = (4,0), c = (0,4) the area
          // is 16; the centre (0.5, 0.5) gives w0 = 12/16 = 0.75 and w1 = 2/16 = 0.125, leaving w2
          // = 0.125.
          const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
          const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
          const float w2 = 1.0f - w0 - w1;
          // A slight tolerance, so rounding can't leave a texel on a shared edge unpainted by both
          // triangles. If both cover it, the later one wins.
          const float eps = -1e-4f;
          if (w0 < eps || w1 < eps || w2 < eps) continue;
          const Vector3 point = p[ia] * w0 + p[ib] * w1 + p[ic] * w2;
          const Vector3 normal = (n[ia] * w0 + n[ib] * w1 + n[ic] * w2).normalized();
          const std::size_t at =
              static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x);
          texels[at] = painter.colour(painter.sample(part, surface, point, normal));
          covered[at] = 1;
        }
    }
}

// Spreads painted texels into the gutters, so filtering at a region's edge never reads the background.
void dilate(std::vector<Color>& texels, std::vector<std::uint8_t>& covered, int size, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // New texels are marked in a copy, so a pass sees only what was covered before it and grows
    // each region by exactly one texel. Marking them in place would smear colour along the scan
    // direction.
    std::vector<std::uint8_t> next = covered;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * size + x);
        if (covered[at]) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
          const std::size_t from = static_cast<std::size_t>(ny * size + nx);
          if (!covered[from]) continue;
          texels[at] = texels[from];
          next[at] = 1;
          break;
        }
      }
    covered = std::move(next);
  }
}

// Box blur of a square grid, `radius` texels each way, rows then columns.
void blur(std::vector<float>& grid, int size, int radius) {
  std::vector<float> tmp(grid.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float sum = 0.0f;
        int n = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int xx = pass == 0 ? x + k : x, yy = pass == 0 ? y : y + k;
          // Neighbours outside the grid are left out of the sum and the count, so edges aren't
          // pulled towards zero. The middle sample is always inside, so n is at least 1.
          if (xx < 0 || yy < 0 || xx >= size || yy >= size) continue;
          sum += grid[static_cast<std::size_t>(yy * size + xx)];
          ++n;
        }
        tmp[static_cast<std::size_t>(y * size + x)] = sum / static_cast<float>(n);
      }
    // After two passes the result is back in the caller's grid.
    grid.swap(tmp);
  }
}

}  // namespace

std::shared_ptr<eng::Texture2D> AircraftPaint::shadowTexture(const AircraftGeometry& g, int size) {
  size = std::clamp(size, 8, 1024);
  // The frame the shadow component measures: the paint parts' boxes.
  Vector3 centre, lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
  int boxes = 0;
  for (const AircraftPart& p : g.parts()) {
    if (p.material != AircraftMaterialSlot::Paint || p.mesh.positions.empty()) continue;
    Vector3 plo = Vector3::positiveInfinity(), phi = Vector3::negativeInfinity();
    for (const Vector3& v : p.mesh.positions) {
      const Vector3 m = g.toModel(p, v);
      plo = Vector3::min(plo, m);
      phi = Vector3::max(phi, m);
    }
    // The centre is the mean of the boxes' centres, not the middle of their common extent, so many
    // parts on one side pull it that way. It must match what the shadow component measures, or the
    // silhouette shifts.
    centre += (plo + phi) * 0.5f;
    lo = Vector3::min(lo, plo);
    hi = Vector3::max(hi, phi);
    ++boxes;
  }
  auto texture = std::make_shared<eng::Texture2D>(size, size);
  texture->setName("shadow");
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  // Without paint parts the bounds are still infinite and the mean would divide by zero, so a
  // fully transparent texture is returned.
  if (boxes == 0) {
    texture->fill(eng::Color32(0, 0, 0, 0));
    return texture;
  }
  centre /= static_cast<float>(boxes);
  const Vector3 extent = Vector3::max(hi - lo, Vector3(1e-4f, 1e-4f, 1e-4f));

  // Coverage seen from above at twice the resolution, then averaged down and softened.
  const int fine = 2 * size;
  std::vector<float> cover(static_cast<std::size_t>(fine * fine), 0.0f);
  // Both axes are reversed: +x and +z lie towards texel 0. The frame comes from paint parts only,
  // so other parts may fall outside; the clamped loops below cut them off.
  auto toTexel = [&](const Vector3& m) {
    return Vector2((0.5f - (m.x - centre.x) / extent.x) * static_cast<float>(fine),
                   (0.5f - (m.z - centre.z) / extent.z) * static_cast<float>(fine));
  };
  for (const AircraftPart& p : g.parts()) {
    // Propellers and their discs are left out, so they cast no shape in this texture.
    if (p.material == AircraftMaterialSlot::PropellerDisc || p.kind == AircraftPartKind::Propeller) continue;
    std::vector<Vector2> t(p.mesh.positions.size());
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = toTexel(g.toModel(p, p.mesh.positions[i]));
    for (const auto& sub : p.mesh.subMeshes)
      for (std::size_t k = 0; k + 2 < sub.size(); k += 3) {
        const Vector2 a = t[sub[k]], b = t[sub[k + 1]], c = t[sub[k + 2]];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-9f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(fine - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(fine - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            if (w0 >= 0.0f && w1 >= 0.0f && w0 + w1 <= 1.0f) cover[static_cast<std::size_t>(y * fine + x)] = 1.0f;
          }
      }
  }
  std::vector<float> alpha(static_cast<std::size_t>(size * size), 0.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f;
      // Averages the 2 by 2 block under each texel; k / 2 picks the row and k % 2 the column.
      // Three covered of four give 0.75, which smooths the outline.
      for (int k = 0; k < 4; ++k) sum += cover[static_cast<std::size_t>((2 * y + k / 2) * fine + 2 * x + k % 2)];
      alpha[static_cast<std::size_t>(y * size + x)] = 0.25f * sum;
    }
  // The radius grows with the texture so the softness looks alike at any size: 4 texels at 256,
  // and at least 1 for small ones.
  blur(alpha, size, std::max(1, size / 64));
  std::vector<eng::Color32> pixels;
  pixels.reserve(alpha.size());
  for (float a : alpha)
    pixels.emplace_back(0, 0, 0, static_cast<std::uint8_t>(std::clamp(a * 0.7f, 0.0f, 1.0f) * 255.0f + 0.5f));
  texture->setPixels32(pixels);
  texture->apply();
  return texture;
}

AircraftPaint::AircraftPaint(const AircraftRecord& spec, const AircraftGeometry& geometry) : atlas_(geometry.atlas()) {
  const int size = kTextureSize;
  Painter painter(spec, geometry);
  decals_ = painter.decals();
  // Starts from the primary colour, so texels that no part covers blend in with the body.
  std::vector<Color> texels(static_cast<std::size_t>(size * size), Color(spec.colors.primary));
  std::vector<std::uint8_t> covered(texels.size(), 0);
  for (const AircraftPart& part : geometry.parts())
    if (part.material == AircraftMaterialSlot::Paint) paintPart(painter, geometry, part, texels, covered, size);
  // Runs once all parts are painted, so it fills only texels that none of them covers, up to 3
  // texels out from each region.
  dilate(texels, covered, size, 3);

  texture_ = std::make_shared<eng::Texture2D>(size, size);
  texture_->setName(spec.key + "_paint");
  std::vector<eng::Color32> pixels;
  pixels.reserve(texels.size());
  // Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128. Clamping first keeps
  // values outside 0..1 from overflowing the byte.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (const Color& c : texels) pixels.emplace_back(byte(c.r), byte(c.g), byte(c.b), 255);
  texture_->setPixels32(pixels);
  texture_->wrapMode = eng::TextureWrapMode::Clamp;
  texture_->apply();
}

}  // namespace content

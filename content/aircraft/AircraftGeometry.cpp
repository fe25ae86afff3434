/*
 * Turns a record's layout into named part meshes with poses, texture coordinates, debris pieces
 * and engine mounts. Parts are first drafted in the model frame in metres, then sorted parents
 * first, given their atlas regions, copied into debris and at last moved into their parents'
 * frames in world units. These steps depend on their order: debris copies the final texture
 * coordinates, and finishing a part empties its draft. The model-frame poses are kept in arrays
 * parallel to the parts, and the queries at the end read them.
 */
#include "content/aircraft/AircraftGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "content/aircraft/AircraftMeshBuilder.h"
#include "engine/core/Math.h"

namespace content {

namespace {

using Builder = AircraftMeshBuilder;
using eng::Quaternion;
using eng::Vector2;
using eng::Vector3;

// A part while it is built: everything in the model frame, metres.
struct Draft {
  // The name inside the part is its key: parent links, atlas regions and stored poses are all
  // looked up by it.
  AircraftPart part;
  // The origin of the finished part. The mesh is not relative to it until finish() subtracts it.
  Vector3 pivot;
  Quaternion rotation;
  eng::MeshData mesh;
  // The turning axis in the model frame; zero marks a part that has none, and finish() keeps it
  // zero.
  Vector3 axis;
  // The surface's size along u and v in metres, used to reserve atlas space for painted parts.
  // Other materials leave it without effect.
  Vector2 extent;
};

Draft draft(std::string name, std::string parent, AircraftPartKind kind, AircraftMaterialSlot material,
            AircraftSide side) {
  Draft d;
  d.part.name = std::move(name);
  d.part.parent = std::move(parent);
  d.part.kind = kind;
  d.part.material = material;
  d.part.side = side;
  return d;
}

// Approximates the section by an ellipse whose second half-axis is the mean of top and bottom.
// With halfWidth 3, top 5 and bottom 3 that axis is 4 and the result is 2π·sqrt(12.5), about 22.2.
float perimeter(const Builder::LoftSection& s) {
  const float h = 0.5f * (s.top + s.bottom);
  return 2.0f * eng::math::kPi * std::sqrt(0.5f * (s.halfWidth * s.halfWidth + h * h));
}

Draft bodyDraft(const AircraftLayout::Body& body) {
  Draft d = draft(body.name, body.parent, body.kind, body.material, body.side);
  Builder b;
  b.addLoft(body.sections, body.ringSegments);
  d.mesh = b.take();
  d.pivot = body.pivot;
  // The widest section sets the height of the atlas request, so narrower sections get more texels
  // for their size, not fewer. The list must hold at least one section, since front() and back()
  // are read below.
  float girth = 0.0f;
  for (const auto& s : body.sections) girth = std::max(girth, perimeter(s));
  const float length = std::fabs(body.sections.front().centre.z - body.sections.back().centre.z);
  d.extent = Vector2(length, girth);
  return d;
}

// Span fractions a panel is sampled at: its ends, the control surfaces' ends and enough in between
// to follow the planform.
std::vector<float> spanSamples(const AircraftLayout::Surface& s, float from, float to) {
  // The set sorts the cuts and merges equal ones, so a control surface that ends where the next
  // begins adds one sample.
  std::set<float> cuts = {from, to};
  if (s.strakeSpan > from && s.strakeSpan < to) cuts.insert(s.strakeSpan);
  for (const auto& c : s.controls) {
    if (c.from > from && c.from < to) cuts.insert(c.from);
    if (c.to > from && c.to < to) cuts.insert(c.to);
  }
  // An elliptical outline is curved and needs samples at most a tenth of the span apart; straight
  // edges manage with wider gaps.
  const float step = s.elliptical ? 0.1f : 0.26f;
  std::vector<float> out;
  float prev = -1.0f;
  for (float cut : cuts) {
    if (prev >= 0.0f) {
      // A gap of 0.5 at step 0.26 gives 1.92, rounded up to 2 pieces, so one sample is added in
      // the middle. The small subtraction keeps a gap that is an exact multiple of the step from
      // gaining a piece through rounding.
      const int pieces = std::max(1, static_cast<int>(std::ceil((cut - prev) / step - 1e-4f)));
      for (int k = 1; k < pieces; ++k)
        out.push_back(prev + (cut - prev) * static_cast<float>(k) / static_cast<float>(pieces));
    }
    out.push_back(cut);
    prev = cut;
  }
  return out;
}

// The straight hinge line of a control surface, from its inner to its outer end.
struct Hinge {
  Vector3 a, b;
  float from, to;
  Vector3 at(float s) const {
    // A control surface of no width would divide by zero; it stays at its inner end instead.
    const float t = to > from ? (s - from) / (to - from) : 0.0f;
    return Vector3::lerpUnclamped(a, b, t);
  }
};

Hinge hingeOf(const AircraftLayout::Surface& s, const AircraftLayout::Control& c) {
  // The hinge sits ahead of the control's share of the chord: with a chord of 0.2 and a fraction
  // of 0.25 it lies 0.15 behind the leading edge.
  auto point = [&](float sp) { return s.leadingEdgeAt(sp) + s.chordDir * ((1.0f - c.chordFraction) * s.chordAt(sp)); };
  return {point(c.from), point(c.to), c.from, c.to};
}

// Share of the chord ahead of the hinge at span fraction sp.
float hingeFraction(const AircraftLayout::Surface& s, const Hinge& h, float sp) {
  // Since the hinge is straight while the chord may taper or curve, the share differs along the
  // span and is measured by projecting the hinge point onto the chord. The lower limits prevent a
  // division by zero and keep at least 5 percent of the chord in the fixed panel.
  const float c = std::max(1e-6f, s.chordAt(sp));
  return std::clamp(Vector3::dot(h.at(sp) - s.leadingEdgeAt(sp), s.chordDir) / c, 0.05f, 1.0f);
}

Builder::PanelStation station(const AircraftLayout::Surface& s, float sp, float fraction, float u) {
  Builder::PanelStation st;
  st.leadingEdge = s.leadingEdgeAt(sp);
  st.chordDir = s.chordDir;
  st.up = s.up();
  st.chord = s.chordAt(sp);
  st.thickness = s.thicknessAt(sp);
  st.chordFraction = fraction;
  st.u = u;
  return st;
}

void surfaceDrafts(const AircraftLayout::Surface& s, std::vector<Draft>& out) {
  std::vector<Hinge> hinges;
  for (const auto& c : s.controls) hinges.push_back(hingeOf(s, c));
  // The fixed panel's chord share just inside (after = false) or just outside a span fraction.
  auto fixedShare = [&](float sp, bool after) {
    for (std::size_t i = 0; i < s.controls.size(); ++i) {
      const auto& c = s.controls[i];
      // The two half-open intervals make the ends unambiguous. For a control from 0.5 to 0.9, the
      // share before 0.5 is the full chord and the share after it stops at the hinge; at 0.9 it is
      // the other way round. Where controls overlap, the first in the list counts.
      const bool inside = after ? (sp >= c.from && sp < c.to) : (sp > c.from && sp <= c.to);
      if (inside) return hingeFraction(s, hinges[i], sp);
    }
    return 1.0f;
  };

  Draft main = draft(s.name, s.parent, s.kind, AircraftMaterialSlot::Paint, s.side);
  std::vector<Builder::PanelStation> stations;
  for (float sp : spanSamples(s, 0.0f, 1.0f)) {
    const float before = fixedShare(sp, false);
    const float after = fixedShare(sp, true);
    // Two stations at the same span fraction give the trailing edge a square step where a cut-out
    // starts or ends. With one station the edge would slant across to the next sample.
    if (std::fabs(before - after) > 1e-4f && sp > 0.0f && sp < 1.0f) stations.push_back(station(s, sp, before, sp));
    // At the root just the outer side exists and at the tip just the inner side, so those two ends
    // take the share from there.
    stations.push_back(station(s, sp, sp <= 0.0f ? after : (sp >= 1.0f ? before : after), sp));
  }
  Builder mb;
  mb.addPanel(stations, s.airfoil);
  main.mesh = mb.take();
  main.pivot = s.root;
  float maxChord = std::max(s.rootChord, s.tipChord);
  // The skin covers the upper and the lower face, hence twice the chord.
  main.extent = Vector2(s.length, 2.0f * maxChord);
  out.push_back(std::move(main));

  for (std::size_t i = 0; i < s.controls.size(); ++i) {
    const auto& c = s.controls[i];
    const Hinge& h = hinges[i];
    Draft d = draft(c.name, s.name, c.kind, AircraftMaterialSlot::Paint, s.side);
    std::vector<Builder::PanelStation> cs;
    float widest = 0.0f;
    for (float sp : spanSamples(s, c.from, c.to)) {
      Builder::PanelStation st;
      const float chord = s.chordAt(sp);
      const float share = hingeFraction(s, h, sp);
      st.leadingEdge = h.at(sp);
      st.chordDir = s.chordDir;
      st.up = s.up();
      // The hinge share can reach 1, which would leave no chord; the floor keeps the division for
      // the thickness finite.
      st.chord = std::max(1e-4f, (1.0f - share) * chord);
      // Depth of the fixed panel at the hinge, in metres. The wedge gets 95 percent of it,
      // expressed against its own chord, so its front edge is slightly thinner than the panel: a
      // depth of 0.01 and a chord of 0.05 give 0.19.
      const float depth = Builder::airfoilThickness(s.airfoil, share, s.thicknessAt(sp)) * chord;
      st.thickness = std::clamp(0.95f * depth / st.chord, 0.01f, 0.6f);
      st.u = (sp - c.from) / std::max(1e-4f, c.to - c.from);
      widest = std::max(widest, st.chord);
      cs.push_back(st);
    }
    Builder cb;
    cb.addPanel(cs, Builder::Airfoil::Wedge);
    d.mesh = cb.take();
    d.pivot = 0.5f * (h.a + h.b);
    // Local +X along the hinge, turned so that a positive angle moves the trailing edge toward the
    // surface's lower face (to the right for fins).
    Vector3 axis = (h.b - h.a).normalized();
    const Vector3 trailing = s.chordDir * widest;
    // A trial turn of 5 degrees shows which way the edge moves, so left, right and upright
    // surfaces need no rules of their own.
    const Vector3 moved = Quaternion::angleAxis(5.0f, axis) * trailing;
    if (Vector3::dot(moved - trailing, s.up()) > 0.0f) axis = -axis;
    // Taper or dihedral can tilt the hinge against the surface's normal. Removing the component
    // along the axis makes the two perpendicular, as a rotation basis requires.
    Vector3 up = s.up() - axis * Vector3::dot(s.up(), axis);
    up = up.normalized();
    d.rotation = Quaternion::fromBasis(axis, up, Vector3::cross(axis, up));
    d.axis = axis;
    d.extent = Vector2((h.b - h.a).magnitude(), 2.0f * widest);
    out.push_back(std::move(d));
  }
}

// Blades, hub and spinner in the propeller's frame (hub at the origin, spinning about +Z).
eng::MeshData propellerMesh(const AircraftLayout::Propeller& p) {
  Builder b;
  // Records with fewer than two blades still get two, and more than six are drawn as six.
  const int blades = std::clamp(p.blades, 2, 6);
  // The blades start inside the spinner, which hides their open roots.
  const float root = 0.6f * p.spinnerRadius;
  const float pitch = 0.7f * 2.0f * p.radius;  // forward travel per turn
  const float widthScale = p.folding ? 0.6f : 1.0f;
  for (int k = 0; k < blades; ++k) {
    // The added quarter turn points the first blade straight up.
    const float phi =
        2.0f * eng::math::kPi * static_cast<float>(k) / static_cast<float>(blades) + 0.5f * eng::math::kPi;
    const Vector3 radial(std::cos(phi), std::sin(phi), 0.0f);
    const Vector3 tangent(-std::sin(phi), std::cos(phi), 0.0f);
    std::vector<Builder::PanelStation> stations;
    const float fractions[] = {0.0f, 0.35f, 0.75f, 1.0f};
    const float chords[] = {0.13f, 0.17f, 0.13f, 0.06f};
    for (int i = 0; i < 4; ++i) {
      const float r = root + fractions[i] * (p.radius - root);
      // Blade angle of a helix with this pitch. At the tip it is atan(1.4 / 2π), about 12.6
      // degrees; the lower limit on the radius stops it near 48 degrees toward the hub, where it
      // would otherwise approach 90.
      const float beta = std::atan(pitch / (2.0f * eng::math::kPi * std::max(r, 0.2f * p.radius)));
      const Vector3 chordDir = (tangent * -std::cos(beta) + Vector3::forward() * -std::sin(beta)).normalized();
      Builder::PanelStation st;
      st.chord = chords[i] * p.radius * widthScale;
      st.chordDir = chordDir;
      st.up = (Vector3::forward() * std::cos(beta) - tangent * std::sin(beta)).normalized();
      // Shifts the section so that the blade's radial line crosses it 30 percent behind the
      // leading edge.
      st.leadingEdge = radial * r - chordDir * (0.3f * st.chord);
      st.thickness = 0.12f - 0.06f * fractions[i];
      st.u = fractions[i];
      stations.push_back(st);
    }
    b.addPanel(stations, Builder::Airfoil::Blade);
  }
  // Ogive spinner, pointing forward, or backward on a pusher.
  std::vector<Builder::LoftSection> spinner;
  const float dir = p.pusher ? -1.0f : 1.0f;
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    Builder::LoftSection s;
    // The spinner runs from 0.3 of its length behind the hub to one full length in front of it;
    // dir mirrors this for a pusher.
    s.centre = Vector3(0, 0, dir * (-0.3f * p.spinnerLength + t * 1.3f * p.spinnerLength));
    const float r = p.spinnerRadius * std::sqrt(std::max(0.0f, 1.0f - std::pow(t, 2.2f)));
    // The last ring is set to exactly zero so that the tip closes in a point.
    s.halfWidth = s.top = s.bottom = i == n - 1 ? 0.0f : r;
    s.u = t;
    spinner.push_back(s);
  }
  b.addLoft(spinner, 10);
  return b.take();
}

void propellerDrafts(const AircraftLayout::Propeller& p, std::vector<Draft>& out) {
  Draft prop = draft(p.name, p.parent, AircraftPartKind::Propeller, AircraftMaterialSlot::Propeller, p.side);
  prop.mesh = propellerMesh(p);
  // The blades were modelled around the origin, but a draft's mesh has to be in the model frame,
  // because finish() subtracts the pivot from it.
  Builder::transform(prop.mesh, Quaternion::identity(), p.hub);
  prop.pivot = p.hub;
  prop.axis = Vector3::forward();
  out.push_back(std::move(prop));

  // The disc is a sibling of the blades with the same pivot, not their child, so it does not
  // inherit their rotation.
  Draft disc = draft(p.disc, p.parent, AircraftPartKind::PropellerDisc, AircraftMaterialSlot::PropellerDisc, p.side);
  Builder db;
  db.addDisc(p.hub, Vector3::forward(), p.radius, 28);
  disc.mesh = db.take();
  disc.pivot = p.hub;
  disc.axis = Vector3::forward();
  out.push_back(std::move(disc));
}

Draft nozzleDraft(const AircraftLayout::Nozzle& n) {
  Draft d = draft(n.name, n.parent, AircraftPartKind::Nozzle, AircraftMaterialSlot::Metal, n.side);
  std::vector<Builder::LoftSection> s;
  // Adds a ring at a share of the nozzle's length behind its front. The calls go back along the
  // outside to the exit and then forward again inside it, so the order of the rings is what makes
  // the nozzle hollow.
  auto ring = [&](float back, float radius, float u) {
    Builder::LoftSection sec;
    sec.centre = n.front - Vector3(0, 0, back * n.length);
    sec.halfWidth = sec.top = sec.bottom = radius;
    sec.u = u;
    s.push_back(sec);
  };
  ring(0.0f, n.frontRadius, 0.0f);
  // A bell gets a waist 20 percent below the mean of both radii: 0.10 and 0.14 give 0.096.
  if (n.bell) ring(0.45f, 0.5f * (n.frontRadius + n.exitRadius) * 0.8f, 0.3f);
  ring(1.0f, n.exitRadius, 0.55f);
  ring(1.0f, 0.86f * n.exitRadius, 0.65f);  // the lip
  ring(0.4f, 0.6f * n.exitRadius, 0.85f);   // inside, toward the turbine face
  ring(0.15f, 0.0f, 1.0f);
  Builder b;
  b.addLoft(s, 14);
  d.mesh = b.take();
  d.pivot = n.exit();
  return d;
}

eng::MeshData wheelMesh(const AircraftLayout::Leg& l) {
  const float r = l.wheelRadius;
  const float w = l.wheelWidth;
  // Tyre profile across the wheel (z here, turned onto the axle afterwards).
  const float profile[][2] = {{-0.5f, 0.45f}, {-0.5f, 0.8f}, {-0.3f, 1.0f}, {0.3f, 1.0f}, {0.5f, 0.8f}, {0.5f, 0.45f}};
  // In the profile the first number is a share of the width and the second a share of the radius.
  // For a radius of 0.04 and a width of 0.02 the first ring sits at -0.01 with radius 0.018.
  std::vector<Builder::LoftSection> s;
  for (int i = 0; i < 6; ++i) {
    Builder::LoftSection sec;
    sec.centre = Vector3(0, 0, profile[i][0] * w);
    sec.halfWidth = sec.top = sec.bottom = profile[i][1] * r;
    sec.u = static_cast<float>(i) / 5.0f;
    s.push_back(sec);
  }
  Builder b;
  b.addLoft(s, 12, 0.1f);
  eng::MeshData m = b.take();
  Builder::transform(m, Quaternion::fromToRotation(Vector3::forward(), Vector3::right()), l.axle);
  return m;
}

void legDrafts(const AircraftLayout::Leg& l, std::vector<Draft>& out) {
  Draft leg = draft(l.leg, l.parent, AircraftPartKind::GearLeg, AircraftMaterialSlot::Metal, l.side);
  Builder b;
  // The strut stops 0.3 wheel radii short of the axle's centre, measured along the leg.
  const Vector3 stub = l.axle + (l.top - l.axle).normalized() * (0.3f * l.wheelRadius);
  b.addTube(l.top, stub, l.strutRadius, 8);
  // The axle sticks out of the tyre by one strut radius on either side.
  const float half = 0.5f * l.wheelWidth + l.strutRadius;
  b.addTube(l.axle - Vector3(half, 0, 0), l.axle + Vector3(half, 0, 0), 0.7f * l.strutRadius, 6);
  leg.mesh = b.take();
  leg.pivot = l.top;
  leg.part.retracts = l.retracts;
  // A fixed leg skips this block and so keeps a zero axis.
  if (l.retracts) {
    // The fold axis is perpendicular to the leg and to where the wheel swings; of its two senses,
    // the one that takes the wheel there at a positive angle.
    const Vector3 down = (l.axle - l.top).normalized();
    Vector3 axis = Vector3::cross(down, l.foldToward).normalized();
    // When the fold direction is parallel to the leg the cross product vanishes, and the sideways
    // axis is used instead.
    if (axis == Vector3::zero()) axis = Vector3::right();
    if (Vector3::dot(Quaternion::angleAxis(90.0f, axis) * down, l.foldToward) < 0.0f) axis = -axis;
    Vector3 up = Vector3::up() - axis * Vector3::dot(Vector3::up(), axis);
    // A vertical axis leaves nothing of the up vector after the projection, so forward takes its
    // place in the basis.
    if (up.sqrMagnitude() < 1e-6f) up = Vector3::forward();
    up = up.normalized();
    leg.rotation = Quaternion::fromBasis(axis, up, Vector3::cross(axis, up));
    leg.axis = axis;
  }
  out.push_back(std::move(leg));

  // Hanging the wheel on the leg, not on the leg's parent, makes it follow when the leg folds.
  Draft wheel = draft(l.wheel, l.leg, AircraftPartKind::Wheel, AircraftMaterialSlot::Tyre, l.side);
  wheel.mesh = wheelMesh(l);
  wheel.pivot = l.axle;
  out.push_back(std::move(wheel));
}

// Parents before children, keeping the drafting order otherwise; parts whose parent is missing hang
// on the fuselage.
std::vector<Draft> ordered(std::vector<Draft> drafts) {
  std::map<std::string, std::size_t> index;
  // With a repeated name emplace keeps the first entry, so children attach to the earliest part of
  // that name.
  for (std::size_t i = 0; i < drafts.size(); ++i) index.emplace(drafts[i].part.name, i);
  for (Draft& d : drafts)
    if (!d.part.parent.empty() && (!index.count(d.part.parent) || d.part.parent == d.part.name))
      d.part.parent = d.part.name == "Fuselage" ? "" : "Fuselage";
  // Depth in the tree; a chain longer than the part count can only be a cycle, cut at the root.
  std::vector<std::size_t> depth(drafts.size(), 0);
  for (std::size_t i = 0; i < drafts.size(); ++i) {
    // Climbs to the root and counts the steps: a wheel on a leg on the fuselage has depth 2. Among
    // three parts a fourth step proves a cycle, and cutting this part's link lets the climbs of
    // later parts end here.
    std::size_t at = i;
    while (!drafts[at].part.parent.empty() && depth[i] <= drafts.size()) {
      at = index[drafts[at].part.parent];
      ++depth[i];
    }
    if (depth[i] > drafts.size()) {
      drafts[i].part.parent.clear();
      depth[i] = 0;
    }
  }
  std::vector<std::size_t> order(drafts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A parent's depth is one less than its child's, so sorting by depth alone puts it first. The
  // loop in build() that looks up parent poses relies on this.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });
  std::vector<Draft> out;
  out.reserve(drafts.size());
  for (std::size_t i : order) out.push_back(std::move(drafts[i]));
  return out;
}

float triangleArea(const eng::MeshData& m, std::size_t i) {
  // The index i is the triangle's first entry in the index list, not its number.
  const auto& t = m.subMeshes.front();
  const Vector3& a = m.positions[t[i]];
  return 0.5f * Vector3::cross(m.positions[t[i + 1]] - a, m.positions[t[i + 2]] - a).magnitude();
}

// Splits the painted parts into a handful of pieces: nose, middle and tail of the fuselage, each
// wing with what hangs on it, the tail group.
std::vector<Draft> debrisDrafts(const std::vector<Draft>& drafts, const AircraftLayout& layout) {
  const auto& fs = layout.fuselage().sections;
  const float zFront = fs.front().centre.z, zBack = fs.back().centre.z;
  // The sections run from nose to tail with z falling. For a fuselage from 0.6 to -0.4 the cuts
  // lie at 0.3 and -0.06.
  const float zNose = zFront - 0.3f * (zFront - zBack);
  const float zTail = zFront - 0.66f * (zFront - zBack);
  const char* names[] = {"DebrisNose", "DebrisMiddle", "DebrisTail", "DebrisWingL", "DebrisWingR"};
  eng::MeshData pieces[5];
  // Each piece needs one submesh before the triangles are appended to it.
  for (auto& m : pieces) m.subMeshes.emplace_back();
  auto byZ = [&](float z) { return z > zNose ? 0 : z < zTail ? 2 : 1; };
  for (const Draft& d : drafts) {
    if (d.part.material != AircraftMaterialSlot::Paint || d.mesh.subMeshes.empty()) continue;
    const AircraftPartKind k = d.part.kind;
    // Parts that break off with a wing. Floats count when their name begins with "Tip", and parts
    // on the centre line are left to the division by z.
    const bool wingSide =
        (k == AircraftPartKind::Wing || k == AircraftPartKind::Aileron || k == AircraftPartKind::Flap ||
         k == AircraftPartKind::Elevon || k == AircraftPartKind::Nacelle || k == AircraftPartKind::Boom ||
         (k == AircraftPartKind::Float && d.part.name.rfind("Tip", 0) == 0)) &&
        d.part.side != AircraftSide::Centre;
    const auto& tris = d.mesh.subMeshes.front();
    // The meshes are still in the model frame here, so the centre of the bounds can be compared
    // with the fuselage cuts.
    const int wholePiece =
        wingSide ? (d.part.side == AircraftSide::Left ? 3 : 4) : byZ(d.mesh.computeBounds().center.z);
    // Triangle by triangle, so the fuselage breaks where the pieces meet.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const Vector3 c =
          (d.mesh.positions[tris[i]] + d.mesh.positions[tris[i + 1]] + d.mesh.positions[tris[i + 2]]) / 3.0f;
      eng::MeshData& piece = pieces[k == AircraftPartKind::Fuselage ? byZ(c.z) : wholePiece];
      for (int v = 0; v < 3; ++v) {
        const std::uint32_t idx = tris[i + static_cast<std::size_t>(v)];
        // Every triangle gets three vertices of its own, so a piece needs no table from old to new
        // indices. Normals and texture coordinates are copied, and the intact parts are left
        // unchanged.
        piece.subMeshes.front().push_back(static_cast<std::uint32_t>(piece.positions.size()));
        piece.positions.push_back(d.mesh.positions[idx]);
        piece.normals.push_back(d.mesh.normals[idx]);
        piece.uv.push_back(d.mesh.uv[idx]);
      }
    }
  }
  std::vector<Draft> out;
  float total = 0.0f;
  std::vector<float> areas;
  for (int p = 0; p < 5; ++p) {
    // Pieces that received no triangles are dropped, so areas runs parallel to out and not to the
    // list of names.
    if (pieces[p].positions.empty()) continue;
    Draft d = draft(names[p], "", AircraftPartKind::Debris, AircraftMaterialSlot::Paint,
                    p == 3   ? AircraftSide::Left
                    : p == 4 ? AircraftSide::Right
                             : AircraftSide::Centre);
    d.mesh = std::move(pieces[p]);
    float area = 0.0f;
    Vector3 centre;
    for (std::size_t i = 0; i + 2 < d.mesh.subMeshes.front().size(); i += 3) {
      const float a = triangleArea(d.mesh, i);
      const auto& t = d.mesh.subMeshes.front();
      // Sums the triangle centres weighted by area. Dividing by the total area gives the pivot,
      // the centroid of the piece's skin.
      centre += (d.mesh.positions[t[i]] + d.mesh.positions[t[i + 1]] + d.mesh.positions[t[i + 2]]) * (a / 3.0f);
      area += a;
    }
    // If all triangles have zero area, the middle of the bounds serves as pivot.
    d.pivot = area > 0.0f ? centre / area : d.mesh.computeBounds().center;
    areas.push_back(area);
    total += area;
    out.push_back(std::move(d));
  }
  // Mass is shared by skin area, so areas of 2, 5 and 3 give 0.2, 0.5 and 0.3. Without any area
  // the pieces share equally, and the fractions add up to 1 in both cases.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i].part.massFraction = total > 0.0f ? areas[i] / total : 1.0f / static_cast<float>(out.size());
  return out;
}

// Moves a draft into its parent's frame and into world units.
AircraftPart finish(Draft d, const Vector3& parentPivot, const Quaternion& parentRotation, float scale) {
  AircraftPart p = std::move(d.part);
  const Quaternion inv = d.rotation.inverse();
  // The offset from the parent is turned into the parent's axes and scaled. With unrotated frames,
  // pivots at x = 1.0 and 0.4 and a scale of 3.33 give about 2.0.
  p.localPosition = parentRotation.inverse() * (d.pivot - parentPivot) * scale;
  p.localRotation = parentRotation.inverse() * d.rotation;
  p.mesh = std::move(d.mesh);
  // Since the scale goes into the vertices as well as the offsets, the part's pose carries no
  // scale factor.
  for (Vector3& v : p.mesh.positions) v = inv * (v - d.pivot) * scale;
  for (Vector3& n : p.mesh.normals) n = (inv * n).normalized();
  // For controls and folding legs, whose rotation was built with the axis as its first direction,
  // this comes out as local +X.
  p.axis = d.axis == Vector3::zero() ? Vector3::zero() : (inv * d.axis).normalized();
  p.uvExtent = p.material == AircraftMaterialSlot::Paint ? d.extent * scale : Vector2::zero();
  return p;
}

}  // namespace

AircraftGeometry AircraftGeometry::build(const AircraftRecord& spec, float worldUnitsPerMetre) {
  AircraftGeometry g;
  // Zero or negative scales fall back to the default, which keeps the model from collapsing or
  // being mirrored.
  g.scale_ = worldUnitsPerMetre > 0.0f ? worldUnitsPerMetre : kWorldUnitsPerMetre;
  g.layout_ = AircraftLayout::design(spec);
  const AircraftLayout& L = g.layout_;

  std::vector<Draft> drafts;
  drafts.push_back(bodyDraft(L.fuselage()));
  for (const auto& s : L.surfaces) surfaceDrafts(s, drafts);
  // Starts at 1 because the fuselage has already been drafted above as the first part.
  for (std::size_t i = 1; i < L.bodies.size(); ++i) drafts.push_back(bodyDraft(L.bodies[i]));
  for (const auto& p : L.propellers) propellerDrafts(p, drafts);
  for (const auto& n : L.nozzles) drafts.push_back(nozzleDraft(n));
  for (const auto& l : L.legs) legDrafts(l, drafts);
  // All struts become one part, and a layout without any gets no empty part. The guns below follow
  // the same rule.
  if (!L.struts.empty()) {
    Draft d = draft("Struts", "Fuselage", AircraftPartKind::Strut, AircraftMaterialSlot::Metal, AircraftSide::Centre);
    Builder b;
    for (const auto& s : L.struts) b.addStrut(s.a, s.b, s.halfWidth, 0.6f * s.halfWidth);
    d.mesh = b.take();
    d.pivot = Vector3::zero();
    drafts.push_back(std::move(d));
  }
  if (!L.guns.empty()) {
    Draft d = draft("Guns", "Fuselage", AircraftPartKind::Gun, AircraftMaterialSlot::Metal, AircraftSide::Centre);
    Builder b;
    for (const auto& s : L.guns) b.addTube(s.a, s.b, s.halfWidth, 8);
    d.mesh = b.take();
    drafts.push_back(std::move(d));
  }
  drafts = ordered(std::move(drafts));

  // The atlas: room for every painted part in proportion to its surface.
  std::vector<AircraftAtlas::Request> requests;
  for (const Draft& d : drafts)
    if (d.part.material == AircraftMaterialSlot::Paint) requests.push_back({d.part.name, d.extent});
  g.atlas_ = AircraftAtlas::pack(requests, kTexturePixels);
  for (Draft& d : drafts) {
    if (d.part.material != AircraftMaterialSlot::Paint) continue;
    const auto region = g.atlas_.region(d.part.name);
    // If the atlas could not be packed there are no regions, and the parts keep their own 0..1
    // coordinates.
    if (!region) continue;
    for (Vector2& uv : d.mesh.uv) uv = AircraftAtlas::toRegion(*region, uv);
  }

  // This has to stay between the remapping above, whose coordinates the pieces copy, and the loop
  // below, which moves the meshes out of the drafts.
  std::vector<Draft> debris = debrisDrafts(drafts, L);

  std::map<std::string, std::pair<Vector3, Quaternion>> poses;  // model frame, metres
  for (Draft& d : drafts) {
    // The pose is saved before the draft is moved away. A repeated name overwrites the earlier
    // pose, so part names need to be unique.
    poses[d.part.name] = {d.pivot, d.rotation};
    Vector3 parentPivot;
    Quaternion parentRotation;
    if (auto it = poses.find(d.part.parent); it != poses.end() && !d.part.parent.empty()) {
      parentPivot = it->second.first;
      parentRotation = it->second.second;
    }
    g.parts_.push_back(finish(std::move(d), parentPivot, parentRotation, g.scale_));
  }
  // Debris has no parent, so its local frame is set directly against the model frame.
  for (Draft& d : debris) g.debris_.push_back(finish(std::move(d), Vector3::zero(), Quaternion::identity(), g.scale_));
  // Fills the model-frame poses in the order of parts_, which lets modelRotation() and
  // modelPosition() use a part's index.
  for (const auto& p : g.parts_) {
    const auto it = poses.find(p.name);
    g.modelPositions_.push_back(it->second.first * g.scale_);
    g.modelRotations_.push_back(it->second.second);
  }

  for (const auto& e : L.engines) {
    EngineMount m;
    m.propeller = e.propeller;
    m.disc = e.disc;
    m.nozzle = e.nozzle;
    // The layout is in metres; mounts and ground height are converted to world units like the
    // parts.
    m.position = e.thrustPoint * g.scale_;
    g.engines_.push_back(m);
  }
  g.groundY_ = L.groundY * g.scale_;
  return g;
}

eng::MeshData AircraftGeometry::shadowQuadMesh() {
  eng::MeshData m;
  // A square of 10 by 10 in the XZ plane, with u growing along x and v along z.
  m.positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  m.normals.assign(4, Vector3::up());
  m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Clockwise seen from above.
  m.subMeshes = {{0, 3, 2, 0, 2, 1}};
  return m;
}

const AircraftPart* AircraftGeometry::part(std::string_view name) const {
  // Intact parts are searched before debris, so they win if a name occurs in both. The pointer
  // refers to storage inside this object and must not outlive it.
  for (const AircraftPart& p : parts_)
    if (p.name == name) return &p;
  for (const AircraftPart& p : debris_)
    if (p.name == name) return &p;
  return nullptr;
}

std::vector<const AircraftPart*> AircraftGeometry::partsOfKind(AircraftPartKind kind) const {
  std::vector<const AircraftPart*> out;
  for (const AircraftPart& p : parts_)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

int AircraftGeometry::indexOf(const AircraftPart& p) const {
  // A part is recognised by its address. Debris and copies of a part give -1, and the pose queries
  // then take the slower way through the parent's name.
  if (parts_.empty() || &p < parts_.data() || &p >= parts_.data() + parts_.size()) return -1;
  return static_cast<int>(&p - parts_.data());
}

Quaternion AircraftGeometry::modelRotation(const AircraftPart& p) const {
  if (const int i = indexOf(p); i >= 0) return modelRotations_[static_cast<std::size_t>(i)];
  const AircraftPart* parent = p.parent.empty() ? nullptr : part(p.parent);
  // The parent's rotation is applied on the left, so the local rotation happens inside the
  // parent's frame. Debris has no parent and returns its own rotation.
  return parent ? modelRotation(*parent) * p.localRotation : p.localRotation;
}

Vector3 AircraftGeometry::modelPosition(const AircraftPart& p) const {
  if (const int i = indexOf(p); i >= 0) return modelPositions_[static_cast<std::size_t>(i)];
  const AircraftPart* parent = p.parent.empty() ? nullptr : part(p.parent);
  // The local offset has to be turned by the parent's rotation before the parent's position is
  // added.
  return parent ? modelRotation(*parent) * p.localPosition + modelPosition(*parent) : p.localPosition;
}

Vector3 AircraftGeometry::toModel(const AircraftPart& p, const Vector3& local) const {
  // Mesh vertices are already in world units, so turning and shifting them is enough.
  return modelRotation(p) * local + modelPosition(p);
}

eng::Bounds AircraftGeometry::modelBounds() const {
  bool first = true;
  Vector3 lo, hi;
  for (const AircraftPart& p : parts_) {
    const Quaternion q = modelRotation(p);
    const Vector3 o = modelPosition(p);
    for (const Vector3& v : p.mesh.positions) {
      const Vector3 m = q * v + o;
      // The first vertex sets both corners; starting from zero would wrongly include the origin.
      // Without any vertices both corners keep their default value.
      lo = first ? m : Vector3::min(lo, m);
      hi = first ? m : Vector3::max(hi, m);
      first = false;
    }
  }
  return eng::Bounds::fromMinMax(lo, hi);
}

std::size_t AircraftGeometry::triangleCount() const {
  std::size_t n = 0;
  // Counts the intact model; debris triangles are left out.
  for (const AircraftPart& p : parts_) n += p.mesh.triangleCount();
  return n;
}

}  // namespace content

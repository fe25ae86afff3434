/*
 * Software rasteriser that draws an aircraft's triangles orthographically into pixel buffers,
 * giving either a coverage mask or a shaded picture. Data runs from frameOf, which measures the
 * projected bounds, through canvasFor, which allocates a cleared canvas around them, to drawPart,
 * which fills mask, depth and colour one part at a time. Measuring and drawing share project and
 * both leave out propeller discs, so the bounds fit what gets drawn. aircraftSilhouette keeps just
 * the mask, while aircraftPicture draws three canvases at one scale and copies them side by side.
 */
#include "tests/content/aircraft/AircraftSilhouette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace balsa::test {

namespace {

using content::AircraftGeometry;
using content::AircraftMaterialSlot;
using content::AircraftPart;
using eng::Vector2;
using eng::Vector3;

// Screen coordinates (right, up) and depth (toward the viewer) of a model point.
Vector3 project(AircraftView view, const Vector3& p) {
  // The third component must grow toward the viewer, because drawPart keeps the largest one. Front
  // negates x to put the right wing on the left: a wingtip at x = 5 lands at -5.
  switch (view) {
    case AircraftView::Top: return {p.x, p.z, p.y};
    case AircraftView::Side: return {p.z, p.y, p.x};
    case AircraftView::Front: return {-p.x, p.y, p.z};
  }
  return p;
}

struct Canvas {
  int width, height;
  float unitsPerPixel;
  Vector2 origin;  // screen coordinates of the picture's bottom-left corner
  // Largest projected z drawn so far at a pixel. The three buffers share one index, with rows
  // running from the top.
  std::vector<float> depth;
  std::vector<eng::Color> colour;
  std::vector<std::uint8_t> mask;
};

eng::Color slotColour(AircraftMaterialSlot slot) {
  switch (slot) {
    case AircraftMaterialSlot::Paint: return {0.85f, 0.85f, 0.85f, 1};
    case AircraftMaterialSlot::Glass: return {0.45f, 0.7f, 0.95f, 1};
    case AircraftMaterialSlot::Metal: return {0.4f, 0.4f, 0.42f, 1};
    case AircraftMaterialSlot::Tyre: return {0.1f, 0.1f, 0.1f, 1};
    case AircraftMaterialSlot::Propeller: return {0.35f, 0.25f, 0.15f, 1};
    case AircraftMaterialSlot::PropellerDisc: return {0.6f, 0.6f, 0.6f, 1};
  }
  // Reached only by a value that matches no case above; magenta is no slot's colour, so it stands
  // out in a picture.
  return {1, 0, 1, 1};
}

void drawPart(Canvas& c, const AircraftGeometry& g, const AircraftPart& part, AircraftView view,
              const eng::Texture2D* paint) {
  if (part.material == AircraftMaterialSlot::PropellerDisc || part.mesh.subMeshes.empty()) return;
  const auto q = g.modelRotation(part);
  const auto o = g.modelPosition(part);
  const auto& m = part.mesh;
  std::vector<Vector3> screen(m.positions.size());
  std::vector<Vector3> normals(m.positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3 s = project(view, q * m.positions[i] + o);
    screen[i] = Vector3((s.x - c.origin.x) / c.unitsPerPixel, (s.y - c.origin.y) / c.unitsPerPixel, s.z);
    // Normals are rotated into model space but not projected, so the light below stays fixed to
    // the aircraft and a surface is equally bright in all three views.
    normals[i] = i < m.normals.size() ? q * m.normals[i] : Vector3::up();
  }
  const Vector3 light = Vector3(0.3f, 0.8f, 0.5f).normalized();
  const eng::Color base = slotColour(part.material);
  for (const auto& sub : m.subMeshes)
    for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
      const std::uint32_t ia = sub[t], ib = sub[t + 1], ic = sub[t + 2];
      const Vector3 a = screen[ia], b = screen[ib], cc = screen[ic];
      const float area = (b.x - a.x) * (cc.y - a.y) - (b.y - a.y) * (cc.x - a.x);
      // A triangle seen edge-on has no area to divide the weights by. The sign of the area is
      // kept, so both windings give positive weights inside and back faces are drawn too.
      if (std::fabs(area) < 1e-12f) continue;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, cc.x}))));
      const int x1 = std::min(c.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, cc.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, cc.y}))));
      const int y1 = std::min(c.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, cc.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
          const float w0 = ((b.x - px) * (cc.y - py) - (b.y - py) * (cc.x - px)) / area;
          const float w1 = ((cc.x - px) * (a.y - py) - (cc.y - py) * (a.x - px)) / area;
          const float w2 = 1.0f - w0 - w1;
          // A centre exactly on an edge has a zero weight and is kept, so neighbouring triangles
          // leave no gap along a shared edge.
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          // Screen y counts up from the bottom but rows are stored from the top: in a canvas 10
          // high, y = 0 goes to row 9.
          const std::size_t at = static_cast<std::size_t>(c.height - 1 - y) * static_cast<std::size_t>(c.width) +
                                 static_cast<std::size_t>(x);
          // Set before the depth test, so coverage doesn't depend on the order in which parts are
          // drawn.
          c.mask[at] = 1;
          const float z = w0 * a.z + w1 * b.z + w2 * cc.z;
          if (z < c.depth[at]) continue;
          c.depth[at] = z;
          eng::Color col = base;
          // The texture coordinates are read with the vertex indices, so they are used only when
          // there is one per position.
          if (paint && part.material == AircraftMaterialSlot::Paint && m.uv.size() == m.positions.size()) {
            const Vector2 uv = m.uv[ia] * w0 + m.uv[ib] * w1 + m.uv[ic] * w2;
            col = paint->getPixelBilinear(uv.x, uv.y);
          }
          const Vector3 n = (normals[ia] * w0 + normals[ib] * w1 + normals[ic] * w2).normalized();
          // Surfaces facing away from the light keep 0.45 of their colour; a dot product of 0.5
          // gives 0.45 + 0.275 = 0.725, and facing it fully gives 1.
          const float lit = 0.45f + 0.55f * std::max(0.0f, Vector3::dot(n, light));
          c.colour[at] = eng::Color(col.r * lit, col.g * lit, col.b * lit, 1.0f);
        }
    }
}

struct Frame {
  Vector2 lo, hi;
};

Frame frameOf(const AircraftGeometry& g, AircraftView view, bool debris) {
  // Starts inverted so that the first vertex sets both corners; callers need at least one vertex
  // that counts.
  Frame f{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
          {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  const auto& parts = debris ? g.debris() : g.parts();
  for (const AircraftPart& p : parts) {
    if (p.material == AircraftMaterialSlot::PropellerDisc) continue;
    for (const Vector3& v : p.mesh.positions) {
      const Vector3 s = project(view, g.toModel(p, v));
      f.lo = Vector2::min(f.lo, s.toVector2());
      f.hi = Vector2::max(f.hi, s.toVector2());
    }
  }
  return f;
}

Canvas canvasFor(const Frame& f, float unitsPerPixel, int margin) {
  Canvas c;
  c.unitsPerPixel = unitsPerPixel;
  // The margin is in pixels and added on both sides: a span of 8 units at 0.5 units per pixel with
  // margin 1 gives 16 + 2 = 18 pixels, and the origin moves 0.5 units below lo.
  c.width = static_cast<int>(std::ceil((f.hi.x - f.lo.x) / unitsPerPixel)) + 2 * margin;
  c.height = static_cast<int>(std::ceil((f.hi.y - f.lo.y) / unitsPerPixel)) + 2 * margin;
  c.origin = f.lo - Vector2(static_cast<float>(margin), static_cast<float>(margin)) * unitsPerPixel;
  const std::size_t n = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
  c.depth.assign(n, std::numeric_limits<float>::lowest());
  c.colour.assign(n, eng::Color(0.16f, 0.2f, 0.26f, 1.0f));
  c.mask.assign(n, 0);
  return c;
}

}  // namespace

float AircraftSilhouette::coveredArea() const {
  std::size_t n = 0;
  // The mask holds 0 or 1, so the sum is the number of covered pixels; 200 of them at 0.5 units
  // per pixel cover 50 square units.
  for (std::uint8_t m : mask) n += m;
  return static_cast<float>(n) * unitsPerPixel * unitsPerPixel;
}

AircraftSilhouette aircraftSilhouette(const AircraftGeometry& g, AircraftView view, int pixels) {
  const Frame f = frameOf(g, view, false);
  const float extent = std::max(f.hi.x - f.lo.x, f.hi.y - f.lo.y);
  Canvas c = canvasFor(f, extent / static_cast<float>(std::max(8, pixels)), 1);
  for (const AircraftPart& p : g.parts()) drawPart(c, g, p, view, nullptr);
  return {c.width, c.height, c.unitsPerPixel, std::move(c.mask)};
}

eng::png::Image aircraftPicture(const AircraftGeometry& g, const eng::Texture2D* paint, int pixelsPerView,
                                bool debris) {
  const AircraftView views[] = {AircraftView::Top, AircraftView::Side, AircraftView::Front};
  float extent = 0.0f;
  Frame frames[3];
  for (int i = 0; i < 3; ++i) {
    frames[i] = frameOf(g, views[i], debris);
    extent = std::max({extent, frames[i].hi.x - frames[i].lo.x, frames[i].hi.y - frames[i].lo.y});
  }
  // The largest extent of the three views sets the scale for all, so a length measures the same
  // number of pixels in each view.
  const float upp = extent / static_cast<float>(std::max(16, pixelsPerView));
  std::vector<Canvas> canvases;
  int width = 0, height = 0;
  for (int i = 0; i < 3; ++i) {
    Canvas c = canvasFor(frames[i], upp, 8);
    for (const AircraftPart& p : debris ? g.debris() : g.parts()) drawPart(c, g, p, views[i], paint);
    width += c.width;
    height = std::max(height, c.height);
    canvases.push_back(std::move(c));
  }
  eng::png::Image image{width, height, {}};
  // The same colour as the canvas background once converted to bytes (0.16 * 255 rounds to 41), so
  // the space below the shorter views blends in.
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {41, 51, 66, 255});
  int x0 = 0;
  for (const Canvas& c : canvases) {
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const eng::Color32 px = c.colour[static_cast<std::size_t>(y * c.width + x)].toColor32();
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0 + x)) * 4;
        image.rgba[at] = px.r;
        image.rgba[at + 1] = px.g;
        image.rgba[at + 2] = px.b;
        image.rgba[at + 3] = 255;
      }
    x0 += c.width;
  }
  return image;
}

}  // namespace balsa::test

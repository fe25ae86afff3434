#include "content/session/ManeuverPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/TextFormat.h"
#include "engine/render/Texture2D.h"

namespace content {
namespace {

using eng::Vector2;
using Path = std::vector<Vector2>;

// Paths are laid out in a 3:2 box (x 0..kAspect, y 0..1), so circles stay round, and squeezed into
// the unit square at the end.
constexpr float kAspect = static_cast<float>(kManeuverPictureWidth) / kManeuverPictureHeight;
constexpr int kArcPoints = 48;  // per full turn
constexpr float kLineWidth = 3;  // pixels
constexpr float kStartDot = 4.5f;
constexpr float kHeadLength = 11;
constexpr float kHeadHalfWidth = 6;

Vector2 onCircle(Vector2 centre, float radius, float degrees) {
  const float a = degrees * eng::math::kDeg2Rad;
  return centre + Vector2(std::cos(a), std::sin(a)) * radius;
}

void lineTo(Path& path, Vector2 to, int steps = 8) {
  const Vector2 from = path.empty() ? to : path.back();
  for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / steps));
}

// From `from` to `to` degrees (the sign of the difference gives the sense: positive anticlockwise).
void arc(Path& path, Vector2 centre, float radius, float from, float to) {
  const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 360 * kArcPoints));
  for (int i = 0; i <= steps; ++i) path.push_back(onCircle(centre, radius, from + (to - from) * i / steps));
}

// A flight line with a turn about it shown as a coil of `turns` around it, between x0 and x1.
void coil(Path& path, float x0, float x1, float y, float amplitude, float turns, float sense) {
  constexpr int kSteps = 40;
  for (int i = 0; i <= kSteps; ++i) {
    const float u = static_cast<float>(i) / kSteps;
    const float x = x0 + (x1 - x0) * u;
    path.push_back({x, y + sense * amplitude * std::sin(2 * eng::math::kPi * turns * u)});
  }
}

Path loop(bool inverted) {
  // Inside loop: level along the bottom, up the far side. Outside loop: along the top, down first.
  const float y = inverted ? 0.85f : 0.15f;
  const float r = 0.35f;
  const Vector2 centre{0.75f, inverted ? y - r : y + r};
  Path p{{0.12f, y}};
  lineTo(p, {0.75f, y});
  if (inverted)
    arc(p, centre, r, 90, -270);
  else
    arc(p, centre, r, -90, 270);
  lineTo(p, {1.38f, y});
  return p;
}

Path roll(bool left) {
  Path p{{0.1f, 0.5f}};
  lineTo(p, {0.4f, 0.5f});
  coil(p, 0.4f, 1.05f, 0.5f, 0.16f, 1, left ? 1.0f : -1.0f);
  lineTo(p, {1.4f, 0.5f});
  return p;
}

// The curved arrow of a roll, round the flight line's end: anticlockwise for a left roll.
Path rollArrow(bool left) {
  const Vector2 centre{1.2f, 0.5f};
  Path p;
  if (left)
    arc(p, centre, 0.14f, -60, 200);
  else
    arc(p, centre, 0.14f, 240, -20);
  return p;
}

Path immelmann() {
  // Half a loop up, then half a roll at the top on the way back.
  const float r = 0.34f;
  const Vector2 centre{0.95f, 0.13f + r};
  Path p{{0.25f, 0.13f}};
  lineTo(p, {0.95f, 0.13f});
  arc(p, centre, r, -90, 90);
  const float top = centre.y + r;
  lineTo(p, {0.78f, top});
  coil(p, 0.78f, 0.42f, top, 0.06f, 0.5f, 1);
  lineTo(p, {0.18f, top});
  return p;
}

Path halfCubanEight() {
  // Five eighths of a loop, then down the 45-degree line with half a roll.
  const float r = 0.3f;
  const Vector2 centre{0.95f, 0.15f + r};
  Path p{{0.15f, 0.15f}};
  lineTo(p, {0.95f, 0.15f});
  arc(p, centre, r, -90, 135);
  const Vector2 leave = p.back();
  const float drop = leave.y - 0.15f;
  const Vector2 down{-0.7071068f, -0.7071068f};
  lineTo(p, leave + down * (drop * 0.35f * 1.4142136f));
  const Vector2 rollStart = p.back();
  const Vector2 rollEnd = leave + down * (drop * 0.65f * 1.4142136f);
  const Vector2 side{-down.y, down.x};
  for (int i = 1; i <= 20; ++i) {
    const float u = static_cast<float>(i) / 20;
    p.push_back(rollStart + (rollEnd - rollStart) * u + side * (0.05f * std::sin(eng::math::kPi * u)));
  }
  lineTo(p, leave + down * (drop * 1.4142136f));
  return p;
}

Path cubanEight() {
  // Two loops side by side joined by the 45-degree lines that cross between them: circles of radius r
  // whose centres stand r·√2 either side of the crossing are tangent to both diagonals.
  const float r = 0.3f;
  const Vector2 cross{0.75f, 0.5f};
  const Vector2 right = cross + Vector2(r * 1.4142136f, 0);
  const Vector2 left = cross - Vector2(r * 1.4142136f, 0);
  const float bottom = cross.y - r;
  Path p{{left.x, bottom}};
  lineTo(p, {right.x, bottom}, 16);
  arc(p, right, r, -90, 135);
  lineTo(p, onCircle(left, r, -45));
  arc(p, left, r, -45, -315);
  lineTo(p, onCircle(right, r, 225));
  arc(p, right, r, 225, 270);
  lineTo(p, {right.x + 0.22f, bottom});
  return p;
}

Path squeezed(Path p) {
  for (Vector2& v : p) v.x /= kAspect;
  return p;
}

// ---- drawing ----

float distanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  const float t = length2 > 0 ? eng::math::clamp01(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2) : 0;
  const Vector2 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

class Canvas {
 public:
  Canvas() : coverage_(static_cast<std::size_t>(kManeuverPictureWidth * kManeuverPictureHeight), 0.0f) {}

  // A polyline in unit coordinates, kLineWidth wide; each segment only touches the pixels near it.
  void stroke(const Path& unit) {
    for (std::size_t i = 1; i < unit.size(); ++i) {
      const Vector2 a = pixels(unit[i - 1]), b = pixels(unit[i]);
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - kLineWidth)));
      const int x1 = std::min(kManeuverPictureWidth - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + kLineWidth)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - kLineWidth)));
      const int y1 = std::min(kManeuverPictureHeight - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + kLineWidth)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float d = distanceToSegment({x + 0.5f, y + 0.5f}, a, b);
          cover(x, y, eng::math::clamp01(kLineWidth * 0.5f + 0.5f - d));
        }
    }
  }

  void dot(Vector2 unit, float radius) {
    const Vector2 c = pixels(unit);
    for (int y = 0; y < kManeuverPictureHeight; ++y)
      for (int x = 0; x < kManeuverPictureWidth; ++x) {
        const Vector2 d = Vector2(x + 0.5f, y + 0.5f) - c;
        cover(x, y, eng::math::clamp01(radius + 0.5f - std::sqrt(d.x * d.x + d.y * d.y)));
      }
  }

  // A filled arrow head at the end of `unit`, pointing along its last step.
  void head(const Path& unit) {
    if (unit.size() < 2) return;
    const Vector2 end = pixels(unit.back());
    Vector2 dir = end - pixels(unit[unit.size() - 2]);
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length <= 0) return;
    dir = dir * (1 / length);
    const Vector2 side{-dir.y, dir.x};
    const Vector2 tip = end + dir * (kHeadLength * 0.5f);
    const Vector2 baseA = end - dir * (kHeadLength * 0.5f) + side * kHeadHalfWidth;
    const Vector2 baseB = end - dir * (kHeadLength * 0.5f) - side * kHeadHalfWidth;
    constexpr int kSamples = 4;
    for (int y = 0; y < kManeuverPictureHeight; ++y)
      for (int x = 0; x < kManeuverPictureWidth; ++x) {
        int inside = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            inside += inTriangle({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}, tip, baseA, baseB);
        if (inside) cover(x, y, static_cast<float>(inside) / (kSamples * kSamples));
      }
  }

  std::shared_ptr<const eng::Sprite> picture(const std::string& name) const {
    auto texture = std::make_shared<eng::Texture2D>(kManeuverPictureWidth, kManeuverPictureHeight);
    texture->setName(name);
    texture->wrapMode = eng::TextureWrapMode::Clamp;
    for (int y = 0; y < kManeuverPictureHeight; ++y)
      for (int x = 0; x < kManeuverPictureWidth; ++x) {
        const float c = coverage_[index(x, y)];
        texture->setPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(c * 255))});
      }
    texture->apply();
    return eng::Sprite::create(texture, name);
  }

 private:
  static Vector2 pixels(Vector2 unit) { return {unit.x * kManeuverPictureWidth, unit.y * kManeuverPictureHeight}; }
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kManeuverPictureWidth + x); }
  void cover(int x, int y, float c) {
    float& v = coverage_[index(x, y)];
    v = std::max(v, c);
  }
  static bool inTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 p0, Vector2 p1, Vector2 q) { return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
  }

  std::vector<float> coverage_;
};

}  // namespace

std::vector<Vector2> maneuverPath(ManeuverType type) {
  switch (type) {
    case ManeuverType::Loop: return squeezed(loop(false));
    case ManeuverType::LoopInverted: return squeezed(loop(true));
    case ManeuverType::RollLeft: return squeezed(roll(true));
    case ManeuverType::RollRight: return squeezed(roll(false));
    case ManeuverType::Immelmann: return squeezed(immelmann());
    case ManeuverType::HalfCubanEight: return squeezed(halfCubanEight());
    case ManeuverType::CubanEight: return squeezed(cubanEight());
    case ManeuverType::None: break;
  }
  return {};
}

std::shared_ptr<const eng::Sprite> maneuverPicture(ManeuverType type) {
  const Path path = maneuverPath(type);
  if (path.empty()) return nullptr;
  Canvas canvas;
  canvas.stroke(path);
  canvas.dot(path.front(), kStartDot);
  canvas.head(path);
  if (type == ManeuverType::RollLeft || type == ManeuverType::RollRight) {
    const Path turn = squeezed(rollArrow(type == ManeuverType::RollLeft));
    canvas.stroke(turn);
    canvas.head(turn);
  }
  return canvas.picture("ManeuverHelp-" + eng::text::enumName(type));
}

}  // namespace content

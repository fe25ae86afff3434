// The sky's dome: every direction lands on one of its triangles, and the gradient interpolated from
// its vertices stays close to the gradient worked out for the direction itself.

#include "engine/render/backends/gl/GlSkyDome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace {

using eng::Vector3;

// How far the mix towards the top (above the horizon) or the ground (below) has gone, as the sky's
// shader works it out for a direction's height.
float gradient(float h) { return h >= 0 ? std::pow(h, 0.6f) : -std::pow(-h, 0.35f); }

// Where a ray from the centre along `d` crosses triangle (a, b, c): barycentric weights, if it does.
std::optional<Vector3> hit(const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c) {
  const Vector3 e1 = b - a, e2 = c - a, p = Vector3::cross(d, e2);
  const float det = Vector3::dot(e1, p);
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const Vector3 t = Vector3() - a;
  const float u = Vector3::dot(t, p) / det;
  const Vector3 q = Vector3::cross(t, e1);
  const float v = Vector3::dot(d, q) / det, along = Vector3::dot(e2, q) / det;
  const float eps = 1e-5f;
  if (u < -eps || v < -eps || u + v > 1 + eps || along <= 0) return std::nullopt;
  return Vector3(1 - u - v, u, v);
}

TEST(SkyDomeTest, EveryDirectionMeetsTheDomeWithTheGradientItsOwnWouldGive) {
  std::vector<Vector3> dirs;
  std::vector<GLuint> indices;
  eng::GlSkyDome::shape(dirs, indices);
  ASSERT_EQ(indices.size() % 3, 0u);
  for (const Vector3& d : dirs) EXPECT_NEAR(d.magnitude(), 1.0f, 1e-5f);
  for (GLuint i : indices) ASSERT_LT(i, dirs.size());

  std::mt19937 random(7);
  std::normal_distribution<float> n;
  float worst = 0;
  for (int k = 0; k < 3000; ++k) {
    Vector3 d(n(random), n(random), n(random));
    // Half the samples close to the horizon, where the gradient bends hardest.
    if (k % 2) d.y *= 0.05f;
    d = d.normalized();
    bool met = false;
    for (std::size_t i = 0; i + 2 < indices.size() && !met; i += 3) {
      const Vector3 &a = dirs[indices[i]], &b = dirs[indices[i + 1]], &c = dirs[indices[i + 2]];
      if (std::optional<Vector3> w = hit(d, a, b, c)) {
        met = true;
        const float interpolated = w->x * gradient(a.y) + w->y * gradient(b.y) + w->z * gradient(c.y);
        worst = std::max(worst, std::abs(interpolated - gradient(d.y)));
      }
    }
    ASSERT_TRUE(met) << "no sky along " << d.x << " " << d.y << " " << d.z;
  }
  EXPECT_LT(worst, 0.06f) << "the gradient between the dome's rings";
}

}  // namespace

/*
 * Keeps enabled cameras in the render system's list and converts points between world, viewport
 * and screen space. The screen conversions and the aspect ratio both rest on pixelRect, so they
 * follow the target texture when there is one and the screen otherwise. Matrices and rects are
 * computed afresh from the public fields and the transform on each call, so a changed field takes
 * effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace eng {

Camera::Camera() = default;

// The list holds raw pointers, so a dying camera must leave it; removing one that onDisable
// already took out does nothing.
Camera::~Camera() {
  if (RenderSystem* rs = RenderSystem::find()) rs->cameras().remove(this);
}

void Camera::onEnable() { RenderSystem::current().cameras().add(this); }

void Camera::onDisable() {
  if (RenderSystem* rs = RenderSystem::find()) rs->cameras().remove(this);
}

Camera* Camera::main() {
  RenderSystem* rs = RenderSystem::find();
  if (!rs) return nullptr;
  for (Camera* c : rs->cameras().items())
    if (c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  RenderSystem* rs = RenderSystem::find();
  return rs ? rs->cameras().items() : std::vector<Camera*>{};
}

Rect Camera::pixelRect() const {
  const float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
  const float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
  // Clamping the edges, not the size, keeps just the part of rect that overlaps the target: x from
  // -0.25 to 0.5 on a width of 800 gives 0 to 400.
  const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect::minMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::relativeHeight(const Vector3& centre, float size) const {
  // The orthographic view is 2 * orthographicSize units high at any distance: with 5, an object 2
  // units across gives 0.2.
  if (orthographic) return orthographicSize > 0 ? size / (2.0f * orthographicSize) : 1.0f;
  const float distance = Vector3::distance(centre, transform().position());
  const float halfAngle = std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
  if (distance <= 1e-6f || halfAngle <= 0.0f) return 1.0f;
  // The view at this distance is 2 * distance * tan(half angle) high: at 60 degrees and 10 units
  // about 11.55, so a size of 2 gives about 0.17.
  return size / (2.0f * distance * halfAngle);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // Scale stays at one so that a scaled object or parent does not stretch the view.
  return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  // Near is kept above zero and far beyond near, because the projection's depth terms divide by
  // their difference.
  const float n = std::max(nearClipPlane, 1e-5f);
  const float f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic)
    return Matrix4x4::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, n, f);
  return Matrix4x4::perspective(std::clamp(fieldOfView, 1e-3f, 179.0f), a, n, f);
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().multiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  // In perspective, w is 0 for a point in the camera's own plane; the tiny divisor avoids dividing
  // by zero. The returned z is view depth, not clip depth, which viewportToWorldPoint needs to
  // reverse this.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::viewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::viewportToWorldPoint(const Vector3& viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float z = viewport.z;
  Vector3 view;
  if (orthographic) {
    view = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
  } else {
    const float t = std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
    // Undoes the perspective divide: at 60 degrees and z 10, the top edge (ny = 1) lies about 5.77
    // units up.
    view = {nx * z * t * aspect(), ny * z * t, z};
  }
  return cameraToWorldMatrix().multiplyPoint3x4(view);
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

// The z of `viewport` is ignored. Perspective rays spread from the camera position, so the offset
// to the near point gives their direction; orthographic rays all run parallel.
Ray Camera::viewportPointToRay(const Vector3& viewport) const {
  const Vector3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::screenPointToRay(const Vector3& screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

}  // namespace eng

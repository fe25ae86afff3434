#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. A transform owns its
// children's game objects. World values are derived from the parent chain and cached.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class GameObject;
class Scene;

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // World pose.
  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  void setPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::euler(degrees)); }
  // Scale relative to the world, ignoring skew from rotated non-uniform parents.
  Vector3 lossyScale() const;

  // Local pose (relative to the parent).
  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(Quaternion::euler(degrees)); }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the object so that its forward axis points along `direction` (world).
  void setForward(const Vector3& direction);

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 transformPoint(const Vector3& local) const;
  Vector3 inverseTransformPoint(const Vector3& world) const;
  Vector3 transformDirection(const Vector3& local) const;         // rotation only
  Vector3 inverseTransformDirection(const Vector3& world) const;  // rotation only
  Vector3 transformVector(const Vector3& local) const;            // rotation and scale
  Vector3 inverseTransformVector(const Vector3& world) const;

  void translate(const Vector3& delta, Space space = Space::Self);
  void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
  // Points forward at `target`, with up as close to `worldUp` as possible. A zero direction does
  // nothing.
  void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
  void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (null: to the roots of its scene). With worldPositionStays the
  // world pose is kept, otherwise the local one. Refused (and logged) when it would make a cycle, or
  // when this is the root of a detached tree, which is owned outside any transform or scene.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  std::size_t childCount() const { return children_.size(); }
  Transform& child(std::size_t index) const;
  // A direct child by name, or a path of names "a/b/c".
  Transform* find(std::string_view nameOrPath) const;
  bool isChildOf(const Transform& ancestor) const;  // true for itself too
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  void detachChildren();

  // Moves a detached tree in as the last child (it becomes live when this transform is).
  GameObject& adoptChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false);

  // Bumped whenever the world pose of this transform changes (its own or an ancestor's change).
  std::uint64_t worldVersion() const { return worldVersion_; }
  // Set on every change; the physics and render layers clear it when they have seen it.
  bool hasChanged = true;

  std::string typeName() const override { return "Transform"; }

 protected:
  // For subclasses (the UI's RectTransform) that lay out on hierarchy changes.
  virtual void onParentChanged() {}
  virtual void onChildrenChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;

  static void replace(GameObject& owner, std::unique_ptr<Transform> replacement);
  void markWorldDirty();
  void ensureWorld() const;
  std::unique_ptr<GameObject> takeChild(GameObject& child);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;

  mutable bool worldDirty_ = true;
  mutable Matrix4x4 localToWorld_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldPosition_;
  std::uint64_t worldVersion_ = 1;
};

}  // namespace eng

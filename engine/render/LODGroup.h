#pragma once
// Levels of detail: per camera, the group's size on screen picks one level, and the renderers of
// every other level are not drawn by that camera. Below the last level's height nothing is drawn.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/LOD.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;

class LODGroup : public Component {
 public:
  LODGroup();
  ~LODGroup() override;

  // Levels from the most detailed (highest transition height) down.
  void setLODs(std::vector<LOD> lods);
  const std::vector<LOD>& getLODs() const { return lods_; }
  int lodCount() const { return static_cast<int>(lods_.size()); }

  // The group's centre in its object's frame and its size in world units (before the object's scale).
  Vector3 localReferencePoint;
  float size = 1.0f;
  // -1: chosen by screen size; otherwise that level always.
  void forceLOD(int index) { forced_ = index; }

  // The group's height on the camera's screen as a fraction of the screen height.
  float relativeHeight(const Camera& camera) const;
  // The level the camera shows (its relative height times the camera's lodBias picks it): an index,
  // or -1 when the group is too small to draw.
  int selectLOD(const Camera& camera) const;
  // Fits localReferencePoint and size around the renderers of every level.
  void recalculateBounds();

  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<LOD> lods_;
  int forced_ = -1;
};

}  // namespace eng

#pragma once
// A mesh resource: geometry (MeshData, shared with mesh colliders), its blend shapes and its bounds,
// built in code. Meshes are shared through std::shared_ptr<Mesh>; renderers and filters hold them.
//
// The geometry is copy-on-write: sharedData() hands out the present MeshData, and any later edit of
// this mesh works on a fresh copy, so a collider built from the old data never sees it change.
// Triangles are clockwise seen from their front (the left-handed convention of MeshData).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/MeshData.h"
#include "engine/core/Ref.h"
#include "engine/render/BlendShape.h"
#include "engine/render/ContentVersion.h"

namespace eng {

class Mesh : public RefTarget {
 public:
  Mesh();
  explicit Mesh(MeshData data, std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The whole geometry; the pointer stays valid (and unchanged) for as long as it is held.
  std::shared_ptr<const MeshData> sharedData() const { return data_; }
  const MeshData& data() const { return *data_; }
  // Replaces the geometry; the bounds are recomputed. Blend shapes whose vertex count no longer
  // matches are dropped (logged).
  void setData(MeshData data);

  const std::vector<Vector3>& vertices() const { return data_->positions; }
  const std::vector<Vector3>& normals() const { return data_->normals; }
  const std::vector<Vector2>& uv() const { return data_->uv; }
  const std::vector<Color>& colors() const { return data_->colors; }
  std::size_t vertexCount() const { return data_->positions.size(); }
  int subMeshCount() const { return static_cast<int>(data_->subMeshes.size()); }
  // Empty for an index outside 0..subMeshCount()-1.
  const std::vector<std::uint32_t>& triangles(int subMesh = 0) const;

  // Stream setters. A stream of the wrong length is refused (false, logged) unless the positions are
  // being set, which clears every other stream of a different length.
  void setVertices(std::vector<Vector3> positions);
  bool setNormals(std::vector<Vector3> normals);
  bool setUV(std::vector<Vector2> uv);
  bool setColors(std::vector<Color> colors);
  // Sets the triangle list of one sub-mesh (growing the sub-mesh count as needed). Refused (false,
  // logged) when the count is not a multiple of three or an index is out of range.
  bool setTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
  void setSubMeshCount(int count);
  void recalculateNormals();
  void recalculateBounds();
  void clear();

  // Local bounds of the positions, widened to hold every blend shape at full weight.
  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& bounds) { bounds_ = bounds; }

  // Blend shapes. addBlendShape returns the new index, or -1 (logged) for an empty or duplicate
  // name or delta lists whose length is not the vertex count.
  int addBlendShape(std::string name, std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals = {});
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // -1 when there is no shape of that name.
  int getBlendShapeIndex(std::string_view name) const;
  // Empty for an index out of range.
  const std::string& getBlendShapeName(int index) const;
  const BlendShape* blendShape(int index) const;
  void clearBlendShapes();

  // Rises with every change of geometry or blend shapes (backends re-upload on change).
  std::uint64_t version() const { return version_; }

 private:
  MeshData& edit();
  void changed();

  std::string name_;
  std::shared_ptr<MeshData> data_;
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
  std::uint64_t version_ = freshContentVersion();
};

}  // namespace eng

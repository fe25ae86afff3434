/*
 * Edits mesh geometry behind a shared pointer, keeping bounds, blend shapes and a content version
 * in step with it. Setters check their input first, then write through edit(), which separates
 * this mesh from other holders of the data. Changes to positions or blend shapes end in changed(),
 * which renews both version and bounds; changes to other streams or triangles renew the version
 * alone. Positions come first when building a mesh, since the other setters are checked against
 * the vertex count.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
// Returned by reference for an index out of range, so these must outlive the call.
const std::vector<std::uint32_t> kNoTriangles;
const std::string kNoName;

template <class T>
bool checkStream(const std::string& meshName, const char* what, const std::vector<T>& stream, std::size_t n) {
  // An empty stream means the mesh has none, so passing an empty list to a setter removes that
  // stream.
  if (stream.empty() || stream.size() == n) return true;
  log::error("Mesh '" + meshName + "': " + what + " has " + std::to_string(stream.size()) + " entries for " +
             std::to_string(n) + " vertices");
  return false;
}

// Geometry built by appending keeps up to twice its size in spare capacity; a mesh holds its data
// for as long as it lives, so it keeps only what it uses.
void fitToSize(MeshData& d) {
  d.positions.shrink_to_fit();
  d.normals.shrink_to_fit();
  d.tangents.shrink_to_fit();
  d.uv.shrink_to_fit();
  d.uv2.shrink_to_fit();
  d.colors.shrink_to_fit();
  for (std::vector<std::uint32_t>& triangles : d.subMeshes) triangles.shrink_to_fit();
  d.subMeshes.shrink_to_fit();
}

}  // namespace

Mesh::Mesh() : data_(std::make_shared<MeshData>()) { recalculateBounds(); }

Mesh::Mesh(MeshData data, std::string name)
    : name_(std::move(name)), data_(std::make_shared<MeshData>(std::move(data))) {
  fitToSize(*data_);
  recalculateBounds();
}

MeshData& Mesh::edit() {
  // A count above one means someone else holds the data, through sharedData() for instance. They
  // keep the old object and this mesh goes on with a copy; a sole owner edits in place.
  if (data_.use_count() > 1) data_ = std::make_shared<MeshData>(*data_);
  return *data_;
}

void Mesh::changed() {
  version_ = freshContentVersion();
  // This overwrites a box given to setBounds(), so a custom box has to be set again after such a
  // change.
  recalculateBounds();
}

void Mesh::setData(MeshData data) {
  data_ = std::make_shared<MeshData>(std::move(data));
  fitToSize(*data_);
  const std::size_t n = data_->positions.size();
  // Dropping a shape moves later ones down: if shape 0 of three goes, the former 1 and 2 become 0
  // and 1, so indices kept by callers must be looked up again.
  std::erase_if(blendShapes_, [&](const BlendShape& s) {
    if (s.deltaVertices.size() == n) return false;
    log::warning("Mesh '" + name_ + "': blend shape '" + s.name + "' dropped, its vertex count no longer matches");
    return true;
  });
  changed();
}

const std::vector<std::uint32_t>& Mesh::triangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
  return data_->subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::setVertices(std::vector<Vector3> positions) {
  MeshData& d = edit();
  // The count has to be read before the move empties the parameter.
  const std::size_t n = positions.size();
  d.positions = std::move(positions);
  auto fit = [n](auto& stream) {
    // With 4 normals and 6 new positions the normals are cleared; with 4 new positions they stay,
    // values unchanged.
    if (stream.size() != n) stream.clear();
  };
  fit(d.normals);
  fit(d.tangents);
  fit(d.uv);
  fit(d.uv2);
  fit(d.colors);
  std::erase_if(blendShapes_, [n](const BlendShape& s) { return s.deltaVertices.size() != n; });
  changed();
}

bool Mesh::setNormals(std::vector<Vector3> normals) {
  // Checking before edit() means a refused call neither copies shared data nor changes the
  // version.
  if (!checkStream(name_, "normals", normals, vertexCount())) return false;
  edit().normals = std::move(normals);
  version_ = freshContentVersion();
  return true;
}

bool Mesh::setUV(std::vector<Vector2> uv) {
  if (!checkStream(name_, "uv", uv, vertexCount())) return false;
  edit().uv = std::move(uv);
  version_ = freshContentVersion();
  return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
  if (!checkStream(name_, "colors", colors, vertexCount())) return false;
  edit().colors = std::move(colors);
  version_ = freshContentVersion();
  return true;
}

bool Mesh::setTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) {
    log::error("Mesh '" + name_ + "': negative sub-mesh index");
    return false;
  }
  if (indices.size() % 3 != 0) {
    log::error("Mesh '" + name_ + "': triangle list length " + std::to_string(indices.size()) +
               " is not a multiple of 3");
    return false;
  }
  // The whole list is checked before anything is written, so one bad index leaves the sub-mesh as
  // it was. An empty list passes and empties the sub-mesh.
  for (std::uint32_t i : indices) {
    if (i >= vertexCount()) {
      log::error("Mesh '" + name_ + "': triangle index " + std::to_string(i) + " is out of range");
      return false;
    }
  }
  MeshData& d = edit();
  if (static_cast<std::size_t>(subMesh) >= d.subMeshes.size())
    d.subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
  d.subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
  version_ = freshContentVersion();
  return true;
}

void Mesh::setSubMeshCount(int count) {
  // A negative count acts as zero. Shrinking discards the triangle lists at the end, growing adds
  // empty ones.
  edit().subMeshes.resize(static_cast<std::size_t>(std::max(0, count)));
  version_ = freshContentVersion();
}

void Mesh::recalculateNormals() {
  edit().recalculateNormals();
  version_ = freshContentVersion();
}

void Mesh::recalculateBounds() {
  bounds_ = data_->computeBounds();
  // Each shape is applied alone at full weight: a vertex at x = 1 with a delta of 2 widens the box
  // to x = 3. Sums of several shapes are not covered.
  for (const BlendShape& s : blendShapes_)
    for (std::size_t i = 0; i < s.deltaVertices.size() && i < data_->positions.size(); ++i)
      bounds_.encapsulate(data_->positions[i] + s.deltaVertices[i]);
}

void Mesh::clear() {
  // A new object, not an emptied one, so holders of the old data keep it intact.
  data_ = std::make_shared<MeshData>();
  blendShapes_.clear();
  changed();
}

int Mesh::addBlendShape(std::string name, std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals) {
  if (name.empty() || getBlendShapeIndex(name) >= 0) {
    log::error("Mesh '" + name_ + "': blend shape name '" + name + "' is empty or already used");
    return -1;
  }
  // Normal deltas may be left out; vertex deltas may not.
  if (deltaVertices.size() != vertexCount() || (!deltaNormals.empty() && deltaNormals.size() != vertexCount())) {
    log::error("Mesh '" + name_ + "': blend shape '" + name + "' does not have one delta per vertex");
    return -1;
  }
  blendShapes_.push_back({std::move(name), std::move(deltaVertices), std::move(deltaNormals)});
  changed();
  return blendShapeCount() - 1;
}

int Mesh::getBlendShapeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Mesh::getBlendShapeName(int index) const {
  const BlendShape* s = blendShape(index);
  return s ? s->name : kNoName;
}

const BlendShape* Mesh::blendShape(int index) const {
  if (index < 0 || index >= blendShapeCount()) return nullptr;
  // The pointer leads into the vector, so adding, dropping or clearing shapes can invalidate it;
  // the same goes for the reference from getBlendShapeName().
  return &blendShapes_[static_cast<std::size_t>(index)];
}

void Mesh::clearBlendShapes() {
  blendShapes_.clear();
  changed();
}

}  // namespace eng

/*
 * Flattens a render pass into one byte string that the render system compares with the string kept
 * from an earlier draw. A writer appends raw bytes in a fixed order: camera state, scene settings,
 * lights, renderers, instances. Objects go in as their address plus a version or their current
 * values, so both swapping an object and changing it alter the string. Addresses make the result
 * meaningful only within the running process.
 */
#include "engine/render/PassPicture.h"

#include <cstring>
#include <type_traits>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

class Writer {
 public:
  // Restricted to trivially copyable types because the value's memory is appended as it is; a
  // std::string or vector here would write its pointers, not its contents.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  Writer& operator<<(const T& value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    out_.append(bytes, sizeof(T));
    return *this;
  }

  // The address is written even when null, so gaining or losing a texture changes the bytes.
  void texture(const Texture* t) {
    *this << t;
    if (t) *this << t->version() << t->filterMode << t->wrapMode << t->anisoLevel;
  }

  void material(const Material* m) {
    *this << m;
    if (!m) return;
    *this << m->version() << m->doubleSided;
    texture(m->mainTexture().get());
  }

  void light(const Light* l) {
    *this << l;
    if (!l) return;
    *this << l->transform().localToWorldMatrix() << l->type << l->color << l->intensity << l->range
          << l->renderingLayerMask;
  }

  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

void writeRenderer(Writer& w, const Renderer& r) {
  w << &r << r.transform().localToWorldMatrix() << r.renderingLayerMask << r.sortingOrder;
  // The mesh version catches edits made in place, where the address stays equal. Skinned meshes
  // add their deform version, since a pose can change while mesh and transform do not.
  if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
    const Mesh* mesh = m->mesh();
    w << mesh << (mesh ? mesh->version() : 0);
  } else if (auto* s = dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
    const Mesh* mesh = s->sharedMesh().get();
    w << mesh << (mesh ? mesh->version() : 0) << s->deformVersion();
  }
  // The count goes first so that the end of one renderer's materials cannot be mistaken for the
  // start of the next.
  w << r.sharedMaterials().size();
  for (const auto& m : r.sharedMaterials()) w.material(m.get());
}

}  // namespace

std::string passPicture(const RenderPass& pass, long frame) {
  Writer w;
  w << pass.view << pass.projection << pass.viewport << pass.clearFlags << pass.background << pass.samples;
  if (pass.target) w << pass.target->width() << pass.target->height();
  const RenderSettings& rs = RenderSettings::current();
  w << rs.ambientLight << rs.ambientIntensity << rs.fog << rs.fogMode << rs.fogColor << rs.fogDensity
    << rs.fogStartDistance << rs.fogEndDistance << rs.skyTopColor << rs.skyHorizonColor << rs.skyGroundColor;
  w.light(pass.sun);
  w << pass.pointLights.size();
  for (const Light* l : pass.pointLights) w.light(l);
  w << pass.renderers.size();
  for (const Renderer* r : pass.renderers) writeRenderer(w, *r);
  w << pass.instanced.size();
  for (const RenderPass::Instanced& i : pass.instanced) {
    w << i.draw->mesh.get() << i.draw->mesh->version() << i.draw->subMesh;
    w.material(i.draw->material.get());
    for (const Matrix4x4& m : i.matrices) w << m;
  }
  // The frame number differs from one frame to the next, which forces a mismatch while particles
  // are in the pass.
  if (!pass.particles.empty()) w << frame;
  return w.take();
}

}  // namespace eng

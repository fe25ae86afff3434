/*
 * Turns render passes and overlay batches into OpenGL calls, with programs, meshes and textures
 * built when first asked for and kept for later draws. A frame runs from beginFrame through
 * drawPass, drawUi and drawImGui to endFrame. Inside a pass, collect lists the draws, two sorts
 * put them in order, and drawItem sets state and issues each one. The prepare methods follow the
 * same paths ahead of time so that the driver's work is done before a visible frame. GL state
 * carries over between methods, so each restores or sets again what the next one depends on.
 */
#include "engine/render/backends/gl/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/backends/gl/GlShaderSources.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// Matches the attribute layout set up in the constructor: 12 bytes of position, 8 of texture
// coordinates and 4 of color make 24 with no padding. A changed field needs its
// glVertexAttribPointer call changed too.
struct ParticleVertex {
  float position[3];
  float uv[2];
  std::uint8_t color[4];
};
static_assert(sizeof(ParticleVertex) == 24);

// Clamps before scaling, so an overbright color saturates at 255 instead of wrapping round. Halves
// round up: 0.5 becomes 127.5 and then 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

struct PixelBox {
  GLint x, y;
  GLsizei w, h;
};

PixelBox pixels(const Rect& r) {
  const auto x0 = static_cast<GLint>(std::lround(r.xMin())), y0 = static_cast<GLint>(std::lround(r.yMin()));
  const auto x1 = static_cast<GLint>(std::lround(r.xMax())), y1 = static_cast<GLint>(std::lround(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The upper-left 3x3 of the inverse transpose, column-major: turns object normals into world ones
// under non-uniform scale.
void normalMatrix(const Matrix4x4& model, float out[9]) {
  // A surface scaled by 2 along x needs its normal's x scaled by 0.5 to stay perpendicular, which
  // the inverse transpose gives. Element (row 2, column 1) lands in out[5].
  const Matrix4x4 it = model.inverse().transpose();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = it(r, c);
}

// Additive draws leave destination alpha as it was (factors zero and one). The others add
// coverage: alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void setBlend(Shader::Kind kind) {
  glEnable(GL_BLEND);
  // Destination alpha accumulates coverage, so a render texture cleared to transparent keeps a usable
  // alpha for whatever shows it later.
  if (kind == Shader::Kind::ParticlesAdditive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Opaque materials may cut out fragments below an alpha; only those take the shader that discards,
// since a shader that may discard cannot reject hidden fragments before shading them.
float cutoff(const Material& m) { return m.isTransparent() ? 0.0f : m.getFloat("_Cutoff"); }

// The second factor applies just when the material holds both entries; with one of them, color()
// is used as it comes.
Color tintOf(const Material& m) {
  Color tint = m.color();
  const auto& colors = m.colors();
  if (colors.contains("_Color") && colors.contains("_BaseColor")) tint = tint * colors.find("_BaseColor")->second;
  return tint;
}

}  // namespace

GlRenderBackend::GlRenderBackend() {
  // Each linked program holds about a megabyte in a software driver and a scene uses few of them (a
  // handful of the mesh variants), so each is built the first time a draw, or the readying of a pass
  // while its scene loads, asks for it (a few milliseconds each). The plain lit textured variant and
  // the overlay's are built now, so that a driver that cannot build them is known at once.
  for (int key = 0; key < kMeshVariants; ++key) {
    // The loop index is also the key that meshProgram looks up, so slot 17 gets the LIT and
    // TEXTURED defines and no others. The defines here must cover the same flags as
    // MeshVariant::key().
    const MeshVariant v = MeshVariant::fromKey(key);
    std::string defines;
    if (v.lit) defines += "#define LIT\n";
    if (v.instanced) defines += "#define INSTANCED\n";
    if (v.cutout) defines += "#define CUTOUT\n";
    if (v.twoSided) defines += "#define TWO_SIDED\n";
    if (v.textured) defines += "#define TEXTURED\n";
    programs_[key].setSources("mesh", GlShaderSources::meshVertex(), GlShaderSources::meshFragment(), defines);
  }
  sky_.setSources("sky", GlShaderSources::skyVertex(), GlShaderSources::skyFragment());
  particle_.setSources("particles", GlShaderSources::particleVertex(), GlShaderSources::particleFragment());
  ui_.setSources("ui", GlShaderSources::uiVertex(), GlShaderSources::uiFragment());
  // The && stops at the first failure, so the overlay program is not tried when the mesh one
  // fails. The remaining programs are checked by the draws that use them.
  const bool ok = meshProgram({.lit = true, .textured = true}).ready() && ui_.ready();

  glGenBuffers(1, &instanceBuffer_);

  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glGenBuffers(1, &particleIbo_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const auto pstride = static_cast<GLsizei>(sizeof(ParticleVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, pstride, reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, pstride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalizes the bytes, so the shader reads 255 as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, pstride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
  // The index buffer binding is recorded in the bound vertex array, so this must happen while
  // particleVao_ is bound. drawParticles then needs to bind just the vertex array to get its
  // indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  const auto ustride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, ustride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ustride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, ustride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  // From here on this flag gates the prepare methods, the passes and the overlay, so a failed
  // build leaves them as no-ops.
  ready_ = ok;
  if (!ready_) log::error("OpenGL renderer: the built-in shaders did not build; nothing will be drawn");
}

GlRenderBackend::~GlRenderBackend() { shutdown(); }

void GlRenderBackend::shutdown() {
  // The destructor calls this again after an explicit shutdown; the flag turns the second call
  // into a no-op. The GL context must still be current for the first one.
  if (shutDown_) return;
  shutDown_ = true;
  imgui_.release();
  skyDome_.release();
  if (!queries_.empty()) glDeleteQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
  queries_.clear();
  for (GlProgram& p : programs_) p.release();
  sky_.release();
  particle_.release();
  ui_.release();
  meshes_.clear();
  skinned_.clear();
  textures_.release();
  GLuint buffers[] = {instanceBuffer_, particleVbo_, particleIbo_, uiVbo_};
  glDeleteBuffers(4, buffers);
  GLuint arrays[] = {particleVao_, uiVao_};
  glDeleteVertexArrays(2, arrays);
  // Zero is the name GL ignores on deletion, so no stale name is left to delete or bind.
  instanceBuffer_ = particleVbo_ = particleIbo_ = uiVbo_ = particleVao_ = uiVao_ = 0;
  ready_ = false;
}

// One bit per flag, so every combination has its own slot in programs_. Lit and textured gives 16
// + 1 = 17; adding instanced gives 25. fromKey must read the same bits.
int GlRenderBackend::MeshVariant::key() const {
  return (lit ? 16 : 0) + (instanced ? 8 : 0) + (cutout ? 4 : 0) + (twoSided ? 2 : 0) + (textured ? 1 : 0);
}

GlRenderBackend::MeshVariant GlRenderBackend::MeshVariant::fromKey(int key) {
  // The braces fill the members in declaration order: lit, instanced, cutout, twoSided, textured.
  // Reordering them in the struct would silently swap flags here and in of().
  return {(key & 16) != 0, (key & 8) != 0, (key & 4) != 0, (key & 2) != 0, (key & 1) != 0};
}

GlRenderBackend::MeshVariant GlRenderBackend::MeshVariant::of(const Material& m, bool instanced) {
  const bool lit = Shader::isLit(m.shaderKind());
  // Only light differs between the faces; an unlit two-sided material is drawn like a one-sided one.
  return {lit, instanced, cutoff(m) > 0.0f, lit && m.doubleSided, m.mainTexture() != nullptr};
}

GlProgram& GlRenderBackend::meshProgram(const MeshVariant& variant) { return programs_[variant.key()]; }

void GlRenderBackend::prepare(const Texture& texture) {
  // Render textures are left out here; bindTarget obtains their storage when a pass draws into
  // them.
  if (ready_ && !shutDown_ && !dynamic_cast<const RenderTexture*>(&texture)) textures_.get(&texture);
}

void GlRenderBackend::prepare(const Mesh& mesh) {
  if (ready_ && !shutDown_) meshFor(mesh);
}

void GlRenderBackend::prepare(const Material& material) {
  // Readies the variant for single draws; an instanced one is built by the first pass that holds
  // such a draw. The result can be dropped because drawItem asks ready() again and skips the draw
  // on failure.
  if (ready_ && !shutDown_) (void)meshProgram(MeshVariant::of(material, false)).ready();
}

// Binds the framebuffer the pass draws into: its target's (made or resized first; null for the
// screen). Nothing when the target cannot be made.
std::optional<GlRenderTarget*> GlRenderBackend::bindTarget(const RenderPass& pass) {
  // Callers make two separate checks: an empty optional means skip the pass, while a null pointer
  // inside it means the screen, which has nothing to resolve.
  if (!pass.target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return nullptr;
  }
  GlRenderTarget& target = textures_.target(*pass.target);
  if (!target.ensure(*pass.target, pass.samples)) return std::nullopt;
  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer());
  return &target;
}

// Every draw of the pass with the state it will have, into its target, behind an empty scissor box:
// the driver builds its variants for them and no pixel changes. For a multisampled target the
// resolves of its sample count are readied too.
void GlRenderBackend::prepare(const RenderPass& pass) {
  if (!ready_ || shutDown_) return;
  const std::optional<GlRenderTarget*> bound = bindTarget(pass);
  if (!bound) return;
  GlRenderTarget* target = *bound;
  glViewport(0, 0, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glFrontFace(GL_CW);
  std::vector<DrawItem> items;
  // collect also uploads the meshes it meets, so this fills the mesh cache as well. The order of
  // the items does not matter here, since no pixel is written.
  collect(pass, items);
  for (const DrawItem& item : items)
    if (!item.particles) drawItem(item, pass);
  if (pass.clearFlags == CameraClearFlags::Skybox) drawSky(pass);
  glDisable(GL_SCISSOR_TEST);
  // A transparent draw or the sky may have left depth writes off, and glClear would then not clear
  // the depth buffer.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  if (target && pass.samples > 1) prepareResolves(pass.samples);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
}

// The driver builds a resolve at the first one of each sample count, one for textures whose sides are
// powers of two and one for the others: both are done once here, each on a small stand-in.
void GlRenderBackend::prepareResolves(int samples) {
  // insert reports false in second when the sample count is already in the set, so later passes
  // with that count return at once.
  if (!resolvesReadied_.insert(samples).second) return;
  for (const int side : {2, 3}) {
    const RenderTexture like(side, side, 0, samples);
    GlRenderTarget standIn;
    if (standIn.ensure(like, samples)) standIn.resolve();
  }
}

// One overlay triangle per texture, behind an empty scissor box, in the overlay's state.
void GlRenderBackend::prepareUi(const std::vector<const Texture*>& textures) {
  if (!ready_ || shutDown_ || textures.empty()) return;
  // Three zeroed vertices per batch are enough to make the driver issue a real draw with that
  // texture.
  std::vector<UiDrawBatch> batches(textures.size());
  for (std::size_t i = 0; i < textures.size(); ++i) {
    batches[i].texture = textures[i];
    batches[i].vertices.resize(3);
    batches[i].hasClip = true;
  }
  // This may run before the first beginFrame, when the screen size can still be zero and drawUi
  // would return early. At least 1 by 1 is put in for the call, and the real size comes back
  // afterwards.
  const int width = screenWidth_, height = screenHeight_;
  screenWidth_ = std::max(width, 1);
  screenHeight_ = std::max(height, 1);
  // Makes drawUi issue batches whose clip is empty, which it otherwise skips, and keeps them out
  // of the fragment counts.
  preparing_ = true;
  drawUi(batches);
  preparing_ = false;
  screenWidth_ = width;
  screenHeight_ = height;
}

GlMesh* GlRenderBackend::meshFor(const Mesh& mesh) {
  // The key is an address, which a new mesh may reuse after the old one is gone. The expired life
  // token tells the two apart, and the entry then gets fresh buffers instead of the dead mesh's
  // geometry.
  MeshEntry& e = meshes_[&mesh];
  if (!e.mesh || e.life.expired()) {
    e.life = mesh.lifeToken();
    e.mesh = std::make_unique<GlMesh>();
  }
  // Repeated draws of an unchanged mesh cost just the lookup; a new version uploads again into the
  // same GlMesh.
  if (e.mesh->uploadedVersion != mesh.version()) {
    e.mesh->upload(mesh.data());
    e.mesh->uploadedVersion = mesh.version();
  }
  return e.mesh.get();
}

// The renderer must have a shared mesh; collect checks this first. Without active blend shapes it
// uses the buffers shared by all users of the mesh, otherwise it gets its own, keyed by renderer,
// because the baked vertices differ per renderer.
GlMesh* GlRenderBackend::meshFor(const SkinnedMeshRenderer& r) {
  const Mesh& mesh = *r.sharedMesh();
  if (!r.hasActiveBlendShapes()) return meshFor(mesh);
  MeshEntry& e = skinned_[&r];
  if (!e.mesh || e.life.expired()) {
    e.life = r.lifeToken();
    e.mesh = std::make_unique<GlMesh>();
  }
  // Joins both versions in one number so that a change in either causes an upload. Mesh version 3
  // and deform version 5 give 0x300000005. The two halves stay apart while the deform version fits
  // in 32 bits.
  const std::uint64_t version = (mesh.version() << 32) ^ r.deformVersion();
  if (e.mesh->uploadedVersion != version) {
    e.mesh->upload(r.bakedData());
    e.mesh->uploadedVersion = version;
  }
  return e.mesh.get();
}

void GlRenderBackend::beginFrame(int screenWidth, int screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  drawCalls_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth_, screenHeight_);
  // glClear obeys the scissor box, the color mask and the depth mask, so these three are reset
  // before it. Otherwise leftovers of the last frame could survive.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // drawPass does not set the winding itself; its culling relies on this call having come first.
  glFrontFace(GL_CW);
}

// On the far plane behind everything: drawn after the opaque draws, it shades only the pixels they
// left uncovered.
void GlRenderBackend::drawSky(const RenderPass& pass) {
  if (!sky_.ready()) return;
  const RenderSettings& rs = RenderSettings::current();
  glEnable(GL_DEPTH_TEST);
  // The cleared depth is 1.0 and the sky lies at that same depth, so a strict less-than test would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  // Depth writes stay off after this; drawItem and drawPass set the mask again for themselves.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (!skyDome_.vao) skyDome_ = GlSkyDome::build();
  sky_.use();
  sky_.set("uViewProjection", pass.projection * pass.view);
  sky_.set("uCameraPos", pass.position);
  sky_.setRgb("uTop", rs.skyTopColor);
  sky_.setRgb("uHorizon", rs.skyHorizonColor);
  sky_.setRgb("uGround", rs.skyGroundColor);
  glBindVertexArray(skyDome_.vao);
  glDrawElements(GL_TRIANGLES, skyDome_.indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void GlRenderBackend::collect(const RenderPass& pass, std::vector<DrawItem>& items) {
  for (const Renderer* r : pass.renderers) {
    GlMesh* gm = nullptr;
    int subMeshes = 0;
    if (auto* mr = dynamic_cast<const MeshRenderer*>(r)) {
      if (!mr->mesh()) continue;
      gm = meshFor(*mr->mesh());
      subMeshes = mr->mesh()->subMeshCount();
    } else if (auto* sr = dynamic_cast<const SkinnedMeshRenderer*>(r)) {
      if (!sr->sharedMesh()) continue;
      gm = meshFor(*sr);
      subMeshes = sr->sharedMesh()->subMeshCount();
    } else {
      continue;
    }
    // Model matrix and distance are taken once per renderer, so its submeshes tie on distance and
    // the stable sorts keep those of equal queue in index order.
    const Matrix4x4& model = r->transform().localToWorldMatrix();
    const float distance = Vector3::distance(pass.position, r->bounds().center);
    for (int i = 0; i < subMeshes; ++i) {
      const Material* m = r->materialForSubMesh(i);
      if (!m) continue;
      DrawItem item;
      item.mesh = gm;
      item.subMesh = i;
      item.material = m;
      item.renderer = r;
      item.model = model;
      item.distance = distance;
      item.queue = m->renderQueue();
      items.push_back(item);
    }
  }
  for (const RenderPass::Instanced& inst : pass.instanced) {
    DrawItem item;
    item.mesh = meshFor(*inst.draw->mesh);
    item.subMesh = inst.draw->subMesh;
    item.material = inst.draw->material.get();
    item.instanced = &inst;
    // An instanced draw cannot be split by depth, so the whole batch sorts by the mean of its
    // positions: instances at x = 2 and x = 6 sort as if at x = 4. The batch must hold at least
    // one matrix.
    Vector3 mean;
    for (const Matrix4x4& m : inst.matrices) mean += m.position();
    item.distance = Vector3::distance(pass.position, mean / static_cast<float>(inst.matrices.size()));
    item.queue = item.material->renderQueue();
    items.push_back(item);
  }
  for (const ParticleSystemRenderer* p : pass.particles) {
    const std::shared_ptr<Material> m = p->sharedMaterial();
    if (!m) continue;
    DrawItem item;
    // The item holds a bare pointer, so the material must stay owned elsewhere until the pass is
    // drawn.
    item.material = m.get();
    // Set in addition to particles so that the transparent sort can read the sorting order.
    item.renderer = p;
    item.particles = p;
    item.distance = Vector3::distance(pass.position, p->bounds().center);
    item.queue = m->renderQueue();
    items.push_back(item);
  }
}

// The program must already be in use, because uniform calls act on the current one; drawItem calls
// use() just before. The camera, tint, texture and fog go to every variant, the light values to
// lit ones alone.
void GlRenderBackend::bindMaterial(GlProgram& program, const Material& m, const RenderPass& pass,
                                   const Renderer* renderer) {
  const RenderSettings& rs = RenderSettings::current();
  program.set("uView", pass.view);
  program.set("uProjection", pass.projection);
  program.set("uCameraPos", pass.position);
  program.set("uColor", tintOf(m));
  const std::shared_ptr<Texture> tex = m.mainTexture();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(tex.get()));
  program.set("uMainTex", 0);
  const Vector2 scale = m.mainTextureScale(), offset = m.mainTextureOffset();
  program.set("uMainTexST", Vector4(scale.x, scale.y, offset.x, offset.y));
  program.set("uCutoff", cutoff(m));
  // Zero is kept for no fog, so the enum value is shifted up by one: mode 0 is sent as 1.
  program.set("uFogMode", rs.fog ? static_cast<int>(rs.fogMode) + 1 : 0);
  program.set("uFogParams", Vector3(rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance));
  program.setRgb("uFogColor", rs.fogColor);
  if (!Shader::isLit(m.shaderKind())) return;
  // Lights reach a draw when their layers share a bit with this mask. Draws with no renderer, such
  // as instanced ones, count as layer bit 0.
  const std::uint32_t mask = renderer ? renderer->renderingLayerMask : 1u;
  program.setRgb("uAmbient", rs.ambientLight * rs.ambientIntensity);
  // With no matching sun the uniforms are still written, as a downward direction and black,
  // because the program may hold another draw's sun.
  const Light* sun = pass.sun && (pass.sun->renderingLayerMask & mask) ? pass.sun : nullptr;
  program.set("uSunDirection", sun ? sun->transform().forward() : Vector3::down());
  program.setRgb("uSunColor", sun ? sun->color * sun->intensity : Color::black());
  program.setRgb("uEmission", m.getColor("_EmissionColor"));
  // Each light takes four floats here (position, then range) and three in colors, so light 2
  // starts at positions[8] and colors[6].
  float positions[16] = {};
  float colors[12] = {};
  int count = 0;
  for (const Light* l : pass.pointLights) {
    // count moves on just for lights that are kept, so skipped ones leave no gap and the shader
    // can read the first uPointCount entries.
    if ((l->renderingLayerMask & mask) == 0) continue;
    const Vector3 p = l->transform().position();
    const Color c = l->color * l->intensity;
    positions[count * 4] = p.x, positions[count * 4 + 1] = p.y, positions[count * 4 + 2] = p.z;
    positions[count * 4 + 3] = l->range;
    colors[count * 3] = c.r, colors[count * 3 + 1] = c.g, colors[count * 3 + 2] = c.b;
    ++count;
  }
  program.set("uPointCount", count);
  // The arrays go straight to GL and not through set(), so they are sent on every lit draw that
  // has a light. With a count of zero the old contents stay in place.
  if (count > 0) {
    glUniform4fv(program.location("uPointPositionRange"), count, positions);
    glUniform3fv(program.location("uPointColor"), count, colors);
  }
}

void GlRenderBackend::drawItem(const DrawItem& item, const RenderPass& pass) {
  if (item.particles) {
    drawParticles(item, pass);
    return;
  }
  const Material& m = *item.material;
  GlProgram& program = meshProgram(MeshVariant::of(m, item.instanced != nullptr));
  // A program that failed to build skips its draws; the failure was logged once at the build.
  if (!program.ready()) return;
  program.use();
  bindMaterial(program, m, pass, item.renderer);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Transparent surfaces are still tested against opaque depth but do not write their own, so one
  // does not block another that is blended after it. The opaque branch must turn writes back on,
  // since a previous draw may have turned them off.
  if (m.isTransparent()) {
    setBlend(m.shaderKind());
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  if (m.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  if (item.instanced) {
    const auto& matrices = item.instanced->matrices;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the whole storage instead of writing into it, so the driver need not wait for
    // earlier draws that still read the previous matrices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(Matrix4x4)), matrices.data(),
                 GL_STREAM_DRAW);
    item.mesh->drawInstanced(item.subMesh, instanceBuffer_, static_cast<int>(matrices.size()));
  } else {
    // Set for single draws alone; instanced ones take their matrices from the buffer.
    program.set("uModel", item.model);
    float nm[9];
    normalMatrix(item.model, nm);
    program.setMatrix3("uNormalMatrix", nm);
    item.mesh->draw(item.subMesh);
  }
  ++drawCalls_;
}

void GlRenderBackend::drawParticles(const DrawItem& item, const RenderPass& pass) {
  const ParticleSystemRenderer& renderer = *item.particles;
  const ParticleSystem* ps = renderer.particleSystem();
  if (!ps || ps->particleCount() == 0 || !particle_.ready()) return;
  const Matrix4x4 toWorld = ps->simulationToWorld();
  const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
  // Billboards have one scale, so local simulation takes the longest axis of the matrix: axis
  // lengths 1, 2 and 1 give 2. In other spaces sizes are used as they are.
  const float scale =
      local ? std::max({toWorld.getColumn(0).toVector3().magnitude(), toWorld.getColumn(1).toVector3().magnitude(),
                        toWorld.getColumn(2).toVector3().magnitude()})
            : 1.0f;
  const Transform& cam = pass.camera->transform();
  const Vector3 camRight = cam.right(), camUp = cam.up();

  const auto& particles = ps->particles();
  // Sorts indices and leaves the particle system's own array untouched.
  std::vector<std::size_t> order(particles.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Quads drawn later cover earlier ones, so whatever should be in front goes last: the nearest
  // for Distance (hence the descending compare), the greatest age for OldestInFront, the smallest
  // for YoungestInFront.
  switch (renderer.sortMode) {
    case ParticleSystemSortMode::Distance: {
      std::vector<float> d(particles.size());
      for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = (toWorld.multiplyPoint3x4(particles[i].position) - pass.position).sqrMagnitude();
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return d[a] > d[b]; });
      break;
    }
    case ParticleSystemSortMode::OldestInFront:
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return particles[a].age() < particles[b].age(); });
      break;
    case ParticleSystemSortMode::YoungestInFront:
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return particles[a].age() > particles[b].age(); });
      break;
    case ParticleSystemSortMode::None:
      break;
  }

  const auto& sheet = ps->textureSheetAnimation;
  // Kept at 1 or more because both counts are divisors below.
  const int tilesX = sheet.enabled ? std::max(1, sheet.numTilesX) : 1;
  const int tilesY = sheet.enabled ? std::max(1, sheet.numTilesY) : 1;
  std::vector<ParticleVertex> vertices;
  vertices.reserve(particles.size() * 4);
  for (std::size_t index : order) {
    const ParticleSystem::Particle& p = particles[index];
    const Vector3 c = toWorld.multiplyPoint3x4(p.position);
    const Vector3 size = ps->currentSize(p) * scale;
    const Color color = ps->currentColor(p);
    Vector3 right = camRight, up = camUp;
    float halfW = size.x * 0.5f, halfH = size.y * 0.5f;
    switch (renderer.renderMode) {
      case ParticleSystemRenderMode::Billboard:
        break;
      case ParticleSystemRenderMode::HorizontalBillboard:
        right = Vector3::right();
        up = Vector3::forward();
        break;
      case ParticleSystemRenderMode::VerticalBillboard: {
        const Vector3 flat(camRight.x, 0.0f, camRight.z);
        // The flattened right vector vanishes when the camera is rolled until its right axis
        // points straight up or down; world right stands in, since normalizing a near-zero vector
        // gives no usable direction.
        right = flat.sqrMagnitude() > 1e-8f ? flat.normalized() : Vector3::right();
        up = Vector3::up();
        break;
      }
      case ParticleSystemRenderMode::Stretch: {
        const Vector3 v = toWorld.multiplyVector(p.velocity);
        const float speed = v.magnitude();
        up = speed > 1e-5f ? v / speed : camUp;
        // The quad runs along the velocity and turns about it to face the camera. A particle
        // moving straight along the line of sight gives a cross product near zero, so the camera's
        // right is used.
        const Vector3 side = Vector3::cross(up, (c - pass.position).normalized());
        right = side.sqrMagnitude() > 1e-10f ? side.normalized() : camRight;
        // Size 1, length scale 2, speed 3 and velocity scale 0.5 give 0.5 * (2 + 1.5) = 1.75 as
        // half the length.
        halfH = 0.5f * (size.y * renderer.lengthScale + speed * renderer.velocityScale);
        break;
      }
    }
    // Turns the quad within its own plane: at 90 degrees up becomes the old right, and right
    // becomes the old down. Stretched quads skip this, since their direction comes from the
    // velocity.
    if (p.rotation != 0.0f && renderer.renderMode != ParticleSystemRenderMode::Stretch) {
      const float a = p.rotation * math::kDeg2Rad, ca = std::cos(a), sa = std::sin(a);
      const Vector3 r2 = right * ca - up * sa, u2 = right * sa + up * ca;
      right = r2;
      up = u2;
    }
    const int frame = ps->currentFrame(p);
    // Frames run left to right from the top row, while v grows upward. On a sheet of 4 by 2, frame
    // 5 is column 1 of row 1: u0 = 0.25 and v0 = 1 - 2/2 = 0; frame 0 has v0 = 0.5.
    const float u0 = static_cast<float>(frame % tilesX) / static_cast<float>(tilesX);
    const float v0 = 1.0f - static_cast<float>(frame / tilesX + 1) / static_cast<float>(tilesY);
    const float du = 1.0f / static_cast<float>(tilesX), dv = 1.0f / static_cast<float>(tilesY);
    const std::uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // Corners go lower left, upper left, upper right, lower right. The uvs table and the index
    // pattern 0 1 2, 0 2 3 rely on this order.
    const Vector3 corners[4] = {c - right * halfW - up * halfH, c - right * halfW + up * halfH,
                                c + right * halfW + up * halfH, c + right * halfW - up * halfH};
    const float uvs[4][2] = {{u0, v0}, {u0, v0 + dv}, {u0 + du, v0 + dv}, {u0 + du, v0}};
    for (int k = 0; k < 4; ++k) {
      ParticleVertex v;
      v.position[0] = corners[k].x, v.position[1] = corners[k].y, v.position[2] = corners[k].z;
      v.uv[0] = uvs[k][0], v.uv[1] = uvs[k][1];
      std::memcpy(v.color, rgba, 4);
      vertices.push_back(v);
    }
  }
  const std::size_t quads = vertices.size() / 4;
  // Bound before the index buffer is touched, so that the binding below is recorded in this vertex
  // array and not in another.
  glBindVertexArray(particleVao_);
  // The indices depend on the quad number alone (quad 2 uses 8 9 10, 8 10 11), so they are
  // uploaded again just when more quads are needed. Growth at least doubles: from 100, a need of
  // 101 gives 200 and a need of 500 gives 500.
  if (quads > particleQuadCapacity_) {
    particleQuadCapacity_ = std::max<std::size_t>(quads, particleQuadCapacity_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(particleQuadCapacity_ * 6);
    for (std::uint32_t q = 0; q < particleQuadCapacity_; ++q)
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)), vertices.data(),
               GL_STREAM_DRAW);

  const Material& m = *item.material;
  particle_.use();
  particle_.set("uViewProjection", pass.projection * pass.view);
  particle_.set("uTint", m.color());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(m.mainTexture().get()));
  particle_.set("uMainTex", 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  if (m.isTransparent()) {
    setBlend(m.shaderKind());
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  // Draws this frame's quads; the index buffer may hold more from a larger draw.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void GlRenderBackend::drawPass(const RenderPass& pass) {
  if (!ready_) return;
  const std::optional<GlRenderTarget*> bound = bindTarget(pass);
  if (!bound) return;
  GlRenderTarget* target = *bound;
  const PixelBox box = pixels(pass.viewport);
  if (box.w <= 0 || box.h <= 0) return;
  // Opened after the early returns, so that each beginCount is matched by the endCount below.
  beginCount(pass.camera->gameObject().name());
  glViewport(box.x, box.y, box.w, box.h);
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport, so without the scissor a camera covering part of the target
  // would wipe the rest of it.
  glScissor(box.x, box.y, box.w, box.h);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Needed before the clears, which skip the depth buffer while depth writes are off.
  glDepthMask(GL_TRUE);
  switch (pass.clearFlags) {
    case CameraClearFlags::SolidColor:
      glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT);  // the sky fills every pixel left after the opaque draws
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  std::vector<DrawItem> items;
  collect(pass, items);
  // The two sorts below stay within their halves, so this iterator remains the border between them
  // for the draw loops.
  const auto transparentFrom = std::stable_partition(
      items.begin(), items.end(), [](const DrawItem& i) { return i.queue < Material::kTransparentQueue; });
  // Opaque front to back, so that nearer surfaces hide what lies behind them before it is shaded.
  std::stable_sort(items.begin(), transparentFrom, [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance < b.distance;
  });
  std::stable_sort(transparentFrom, items.end(), [](const DrawItem& a, const DrawItem& b) {
    // Queue decides first, then sorting order, then distance from far to near, because blending
    // needs what lies behind to be there already. At equal queue and order, distance 9 is drawn
    // before distance 5. A draw with no renderer has sorting order 0.
    if (a.queue != b.queue) return a.queue < b.queue;
    const int sa = a.renderer ? a.renderer->sortingOrder : 0, sb = b.renderer ? b.renderer->sortingOrder : 0;
    if (sa != sb) return sa < sb;
    return a.distance > b.distance;
  });
  for (auto it = items.begin(); it != transparentFrom; ++it) drawItem(*it, pass);
  // Between the two loops: after the opaque draws, so covered pixels are not shaded, and before
  // the transparent ones, which blend over the sky.
  if (pass.clearFlags == CameraClearFlags::Skybox) drawSky(pass);
  for (auto it = transparentFrom; it != items.end(); ++it) drawItem(*it, pass);
  endCount();

  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  if (target) {
    // Resolving comes before the readback, so the pixels read are the finished ones of this pass.
    target->resolve();
    if (pass.target->readback) target->readPixels(pass.target->pixels);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
}

void GlRenderBackend::drawUi(const std::vector<UiDrawBatch>& batches) {
  if (!ready_ || screenWidth_ <= 0 || screenHeight_ <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth_, screenHeight_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // prepareUi comes through here too, and its draws must not show up as an overlay entry.
  if (!preparing_) beginCount("overlay");
  ui_.use();
  ui_.set("uScreenSize", static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  ui_.set("uMainTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  for (const UiDrawBatch& batch : batches) {
    if (batch.vertices.empty()) continue;
    if (batch.hasClip) {
      const PixelBox box = pixels(batch.clip);
      // An empty clip hides the batch, so it is normally skipped; while preparing, the draw itself
      // is the purpose and goes ahead behind the empty box.
      if ((box.w <= 0 || box.h <= 0) && !preparing_) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(box.x, box.y, box.w, box.h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.get(batch.texture));
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    // No index buffer: each three vertices in a row make a triangle.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    ++drawCalls_;
  }
  if (!preparing_) endCount();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlRenderBackend::drawImGui(ImDrawData* data) {
  if (!ready_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth_, screenHeight_);
  imgui_.draw(data);
  // Counts as one, however many commands the data holds.
  ++drawCalls_;
}

void GlRenderBackend::sweepCaches() {
  // Entries whose mesh or renderer is gone would otherwise keep their GPU buffers, as meshFor
  // replaces them just when the same address turns up again.
  std::erase_if(meshes_, [](const auto& kv) { return kv.second.life.expired(); });
  std::erase_if(skinned_, [](const auto& kv) { return kv.second.life.expired(); });
  textures_.sweep();
}

// The result tells whether the request was met: turning it off succeeds, turning it on fails
// without the extension or a ready renderer. Switch between passes and not inside one, since
// beginCount and endCount each look at counting_.
bool GlRenderBackend::countFragments(bool on) {
  counting_ = on && ready_ && epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query");
  return counting_ || !on;
}

void GlRenderBackend::beginCount(std::string what) {
  if (!counting_) return;
  // counts_.size() is the index of the next query. Names are kept across frames, so a frame with
  // three counted sections makes a third query if two exist and reuses them from then on.
  if (queries_.size() <= counts_.size()) {
    GLuint q = 0;
    glGenQueries(1, &q);
    queries_.push_back(q);
  }
  // GL allows one active query per target, so counted sections must not nest.
  glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries_[counts_.size()]);
  counts_.push_back(FragmentCount{std::move(what), 0});
}

void GlRenderBackend::endCount() {
  if (counting_) glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
}

void GlRenderBackend::readCounts() {
  for (std::size_t i = 0; i < counts_.size(); ++i) {
    GLuint64 n = 0;
    // Waits until the GPU has finished the counted draws, so counting slows a frame. With counting
    // off the list is empty and nothing waits.
    glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &n);
    counts_[i].fragments = n;
  }
  lastCounts_ = std::move(counts_);
  // A moved-from vector has no guaranteed contents; clearing it makes the next beginCount start
  // again at query 0.
  counts_.clear();
}

void GlRenderBackend::endFrame() {
  readCounts();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  lastDrawCalls_ = drawCalls_;
  // Dead cache entries are dropped on every 120th frame, so the walk over the caches does not cost
  // each frame.
  if (++frame_ % 120 == 0) sweepCaches();
}

// Call it before the buffers are swapped, since the back buffer's contents are undefined
// afterwards. Rows come bottom first, as GL stores them. An early false leaves the outputs alone,
// while a false from the last line comes after they were set.
bool GlRenderBackend::readScreen(std::vector<Color32>& out, int& width, int& height) {
  if (!ready_ || screenWidth_ <= 0 || screenHeight_ <= 0) return false;
  width = screenWidth_;
  height = screenHeight_;
  out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return glGetError() == GL_NO_ERROR;
}

}  // namespace eng

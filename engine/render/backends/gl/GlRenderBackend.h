#pragma once
// The OpenGL 3.3 core backend (through libepoxy). Needs a current GL context for its whole life (the
// window provides it). Per camera pass: clear, opaque meshes and instanced batches by queue and
// front to back, the sky gradient behind them (only where they left the screen uncovered), then
// transparent meshes, batches and particles back to front. A pass
// into a render texture draws into its framebuffer (multisampled and resolved when asked), so later
// passes and the UI sample the result as an ordinary texture. The overlay draws UI batches in screen
// pixels and Dear ImGui data last.
//
// Triangles are front-facing when clockwise on screen (the left-handed convention of our meshes).

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/backends/gl/GlImGuiRenderer.h"
#include "engine/render/backends/gl/GlMesh.h"
#include "engine/render/backends/gl/GlProgram.h"
#include "engine/render/backends/gl/GlSkyDome.h"
#include "engine/render/backends/gl/GlTextureCache.h"

namespace eng {

class Material;
class Mesh;
class ParticleSystemRenderer;
class SkinnedMeshRenderer;

class GlRenderBackend : public RenderBackend {
 public:
  GlRenderBackend();
  ~GlRenderBackend() override;

  // False when the shaders did not build (logged); the backend then draws nothing.
  bool ready() const { return ready_; }

  const char* name() const override { return "opengl"; }
  void beginFrame(int screenWidth, int screenHeight) override;
  void drawPass(const RenderPass& pass) override;
  void drawUi(const std::vector<UiDrawBatch>& batches) override;
  void drawImGui(ImDrawData* data) override;
  void endFrame() override;
  bool readScreen(std::vector<Color32>& pixels, int& width, int& height) override;
  void prepare(const Texture& texture) override;
  void prepare(const Mesh& mesh) override;
  void prepare(const Material& material) override;
  void prepare(const RenderPass& pass) override;
  void prepareUi(const std::vector<const Texture*>& textures) override;
  void releaseImGui() override { imgui_.release(); }
  void shutdown() override;

  // Draw calls issued in the last frame.
  int drawCalls() const { return lastDrawCalls_; }

  // A measuring aid: while on, the driver counts the fragment shader invocations of every camera
  // pass and of the overlay (ARB_pipeline_statistics_query); reading the counts back waits for the
  // frame, so it is for benchmarks and diagnosis only. False when the driver cannot count.
  struct FragmentCount {
    std::string what;  // the camera's object name, or "overlay"
    std::uint64_t fragments = 0;
  };
  bool countFragments(bool on);
  // The counts of the last frame, in drawing order.
  const std::vector<FragmentCount>& lastFragmentCounts() const { return lastCounts_; }

 private:
  void prepareResolves(int samples);

  struct DrawItem {
    GlMesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const Renderer* renderer = nullptr;                 // null for instanced draws
    const RenderPass::Instanced* instanced = nullptr;   // set for instanced draws
    const ParticleSystemRenderer* particles = nullptr;  // set for particle systems
    Matrix4x4 model;
    float distance = 0.0f;
    int queue = 2000;
  };
  struct MeshEntry {
    std::weak_ptr<void> life;
    std::unique_ptr<GlMesh> mesh;
  };

  GlMesh* meshFor(const Mesh& mesh);
  GlMesh* meshFor(const SkinnedMeshRenderer& renderer);
  void collect(const RenderPass& pass, std::vector<DrawItem>& items);
  std::optional<GlRenderTarget*> bindTarget(const RenderPass& pass);
  void drawSky(const RenderPass& pass);
  void bindMaterial(GlProgram& program, const Material& material, const RenderPass& pass, const Renderer* renderer);
  void drawItem(const DrawItem& item, const RenderPass& pass);
  void drawParticles(const DrawItem& item, const RenderPass& pass);
  // What a mesh program is built for: each combination is a program of its own.
  struct MeshVariant {
    bool lit = false, instanced = false, cutout = false, twoSided = false, textured = false;
    int key() const;
    static MeshVariant fromKey(int key);
    static MeshVariant of(const Material& material, bool instanced);
  };
  static constexpr int kMeshVariants = 32;
  GlProgram& meshProgram(const MeshVariant& variant);
  void sweepCaches();
  void beginCount(std::string what);
  void endCount();
  void readCounts();

  bool ready_ = false;
  bool shutDown_ = false;
  int screenWidth_ = 0, screenHeight_ = 0;
  GlProgram programs_[kMeshVariants];  // by MeshVariant::key()
  GlProgram sky_, particle_, ui_;
  GlSkyDome skyDome_;  // made at the first sky
  GLuint instanceBuffer_ = 0;
  GLuint particleVao_ = 0, particleVbo_ = 0, particleIbo_ = 0;
  std::size_t particleQuadCapacity_ = 0;
  GLuint uiVao_ = 0, uiVbo_ = 0;
  GlTextureCache textures_;
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const SkinnedMeshRenderer*, MeshEntry> skinned_;
  GlImGuiRenderer imgui_;
  bool preparing_ = false;  // drawing nothing visible, to ready the driver's states
  std::unordered_set<int> resolvesReadied_;  // sample counts
  bool counting_ = false;
  std::vector<GLuint> queries_;  // one per count of the present frame, reused
  std::vector<FragmentCount> counts_;
  std::vector<FragmentCount> lastCounts_;
  int drawCalls_ = 0;
  int lastDrawCalls_ = 0;
  long frame_ = 0;
};

}  // namespace eng

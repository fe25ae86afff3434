#pragma once
// The GPU copies of textures, keyed by the texture object and dropped once that object is gone
// (its life token expired). Texture2D pixels are uploaded again whenever the texture's version rose;
// a RenderTexture is sampled through the colour texture of its render target.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/backends/gl/GlRenderTarget.h"

namespace eng {

class RenderTexture;
class Texture2D;

class GlTextureCache {
 public:
  GlTextureCache() = default;
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // The texture to sample for `texture`; a 1×1 opaque white one for null or an empty texture.
  GLuint get(const Texture* texture);
  // The render target of `rt`, created on first use.
  GlRenderTarget& target(const RenderTexture& rt);
  GLuint white();
  // Frees the GPU copies of textures that no longer exist.
  void sweep();
  void release();

 private:
  struct Entry {
    std::weak_ptr<void> life;
    GLuint id = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    bool mipmaps = false;
  };
  struct TargetEntry {
    std::weak_ptr<void> life;
    std::unique_ptr<GlRenderTarget> target;
  };
  GLuint upload(const Texture2D& texture, Entry& entry);

  std::unordered_map<const Texture*, Entry> textures_;
  std::unordered_map<const RenderTexture*, TargetEntry> targets_;
  GLuint white_ = 0;
};

}  // namespace eng

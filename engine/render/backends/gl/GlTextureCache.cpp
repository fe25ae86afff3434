/*
 * Turns engine textures into GL texture names, uploading or creating them on demand. get() is the
 * main way in: it sends render textures through target(), uploads new or changed pixels, and falls
 * back to white() when there is nothing to sample. Entries are keyed by address, so a life token
 * tells a living texture from a later one at the same address. Deleting entries makes GL calls, so
 * sweep() and release() need a current context.
 */
#include "engine/render/backends/gl/GlTextureCache.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

// Works on the texture bound to the active unit. The mipmaps flag must say whether the levels
// really exist: a mipmap filter on a texture without them makes it incomplete, and it would not
// sample properly.
void applySampling(const Texture& t, bool mipmaps) {
  GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST;
  if (t.filterMode != FilterMode::Point) {
    magFilter = GL_LINEAR;
    minFilter = !mipmaps                                ? GL_LINEAR
                : t.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                        : GL_LINEAR_MIPMAP_NEAREST;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  const GLint wrap = t.wrapMode == TextureWrapMode::Repeat   ? GL_REPEAT
                     : t.wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                             : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlTextureCache::~GlTextureCache() { release(); }

void GlTextureCache::release() {
  for (auto& [key, e] : textures_)
    if (e.id) glDeleteTextures(1, &e.id);
  textures_.clear();
  // Destroying the targets also deletes their framebuffers and buffers.
  targets_.clear();
  if (white_) glDeleteTextures(1, &white_);
  white_ = 0;
}

// Binds only while creating, so callers must bind the returned name themselves.
GLuint GlTextureCache::white() {
  if (!white_) {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

GlRenderTarget& GlTextureCache::target(const RenderTexture& rt) {
  TargetEntry& e = targets_[&rt];
  // A default weak_ptr counts as expired, so a new entry and a reused address take the same path.
  // The fresh target holds no GL objects until ensure() runs.
  if (!e.target || e.life.expired()) {
    e.life = rt.lifeToken();
    e.target = std::make_unique<GlRenderTarget>();
  }
  return *e.target;
}

GLuint GlTextureCache::upload(const Texture2D& t, Entry& e) {
  const bool mipmaps = t.filterMode != FilterMode::Point;
  if (!e.id) glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  // Unpack state belongs to the context and may have been changed by other code; a leftover row
  // length would make GL read rows at the wrong stride.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Our rows run bottom to top, which is the order GL takes them in.
  if (e.width == t.width() && e.height == t.height())
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, t.data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
  // Has to follow the level 0 upload, from which the smaller levels are computed.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  applySampling(t, mipmaps);
  e.width = t.width();
  e.height = t.height();
  e.version = t.version();
  e.mipmaps = mipmaps;
  return e.id;
}

GLuint GlTextureCache::get(const Texture* texture) {
  if (!texture) return white();
  if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
    GlRenderTarget& target = this->target(*rt);
    // A target nobody has drawn into yet is created here with one sample and reads as transparent
    // black. An existing one is used as it stands.
    if (!target.texture() && !target.ensure(*rt, 1)) return white();
    target.applySampling(*rt);
    return target.texture();
  }
  auto* t2d = dynamic_cast<const Texture2D*>(texture);
  // Tested before the map lookup, so empty textures leave no entry behind.
  if (!t2d || t2d->getPixels32().empty()) return white();
  Entry& e = textures_[texture];
  if (e.life.expired() && e.id) {
    // A new texture at the address of one that is gone.
    glDeleteTextures(1, &e.id);
    // Resetting the size matters too: a matching old size would make upload() update storage that
    // the new name does not have.
    e = Entry{};
  }
  if (!e.id) e.life = texture->lifeToken();
  // The id test forces the first upload even when the texture's version equals the entry's initial
  // 0.
  if (!e.id || e.version != t2d->version()) return upload(*t2d, e);
  glBindTexture(GL_TEXTURE_2D, e.id);
  // Filter and wrap changes need no new upload. The stored flag is passed, so a texture uploaded
  // as Point and later switched to a smooth filter gets GL_LINEAR, not missing levels.
  applySampling(*t2d, e.mipmaps);
  return e.id;
}

void GlTextureCache::sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.life.expired()) {
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  // Targets free their GL objects in their destructor, unlike the plain names above.
  std::erase_if(targets_, [](const auto& kv) { return kv.second.life.expired(); });
}

}  // namespace eng

#pragma once
// The default fonts of the running engine: DejaVu Sans and DejaVu Sans Bold, sharing one glyph atlas,
// loaded on first use. A missing font file is logged once; text then has no font and measures zero.

#include <filesystem>
#include <memory>

#include "engine/scene/EngineSystem.h"
#include "engine/ui/Font.h"

namespace eng {

class FontLibrary : public EngineSystem {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static FontLibrary& current();
  static std::shared_ptr<Font> defaultFont(bool bold = false) { return current().font(bold); }

  std::shared_ptr<Font> font(bool bold);
  const std::shared_ptr<GlyphAtlas>& atlas() const { return atlas_; }

 private:
  std::shared_ptr<GlyphAtlas> atlas_ = std::make_shared<GlyphAtlas>(1024, 256);
  std::shared_ptr<Font> fonts_[2];
  bool tried_[2] = {false, false};
};

}  // namespace eng

/*
 * Finds or registers the library as an engine system, then tries each weight's file once,
 * remembering a failure as a null font.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/scene/Engine.h"

namespace eng {

FontLibrary& FontLibrary::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<FontLibrary>()) return *s;
  return e.addSystem(std::make_unique<FontLibrary>());
}

std::shared_ptr<Font> FontLibrary::font(bool bold) {
  const int i = bold ? 1 : 0;
  if (!tried_[i]) {
    tried_[i] = true;
    fonts_[i] = Font::load(bold ? kBoldPath : kRegularPath, atlas_);
  }
  return fonts_[i];
}

}  // namespace eng

/*
 * Keeps a private paint texture and shows it on the renderer's material. The accessor, undo, redo
 * and PNG export go through prepare() first, which makes the texture once and puts it back after a
 * material change. Undo and redo pass full pixel copies between two stacks.
 */
#include "sdk/painting/PaintableTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace sdk::painting {

void PaintableTexture::awake() { prepare(); }

std::shared_ptr<eng::Texture> PaintableTexture::shownTexture(const eng::Material& material) const {
  return slot.empty() ? material.mainTexture() : material.getTexture(slot);
}

void PaintableTexture::show(eng::Material& material) const {
  if (slot.empty())
    material.setMainTexture(texture_);
  else
    material.setTexture(slot, texture_);
}

bool PaintableTexture::prepare() {
  eng::Renderer* renderer = getComponent<eng::Renderer>();
  // Without a renderer material, paint made earlier stays usable for undo and export; false means
  // there is no texture at all.
  if (!renderer || !renderer->sharedMaterial()) return texture_ != nullptr;
  // Its own material: renderers that share one material each show their own paint.
  const std::shared_ptr<eng::Material> material = renderer->material();
  if (!texture_) {
    const auto source = std::dynamic_pointer_cast<eng::Texture2D>(shownTexture(*material));
    if (source && source->width() > 0 && source->height() > 0) {
      texture_ = std::make_shared<eng::Texture2D>(*source);
    } else {
      const std::string where = slot.empty() ? std::string("its main texture") : slot;
      eng::log::warning("[Painting] " + gameObject().name() + " has no texture in " + where + "; painting on white");
      texture_ = std::make_shared<eng::Texture2D>(fallbackSize, fallbackSize);
    }
    texture_->setName((source ? source->name() : std::string("Paint")) + " (Paint)");
  }
  // Compares what is shown with the paint, so repeated calls leave a material that already shows
  // it alone.
  if (shownTexture(*material) != texture_) show(*material);
  return true;
}

std::shared_ptr<eng::Texture2D> PaintableTexture::texture() {
  prepare();
  return texture_;
}

void PaintableTexture::storeState() {
  // prepare() is tested last, so nothing is set up when no state would be kept.
  if (undoMode == UndoMode::None || undoStateLimit <= 0 || !prepare()) return;
  undoStates_.push_back(texture_->getPixels32());
  while (static_cast<int>(undoStates_.size()) > undoStateLimit) undoStates_.erase(undoStates_.begin());
  // New paint starts from the present pixels, so states undone before it no longer follow on.
  redoStates_.clear();
}

bool PaintableTexture::undo() {
  if (undoStates_.empty() || !prepare()) return false;
  // The present pixels are saved before being overwritten. With A and B stored and C shown, undo
  // shows B, leaves A to undo and puts C on the redo stack.
  redoStates_.push_back(texture_->getPixels32());
  texture_->setPixels32(undoStates_.back());
  texture_->apply();
  undoStates_.pop_back();
  return true;
}

bool PaintableTexture::redo() {
  if (redoStates_.empty() || !prepare()) return false;
  // No trimming is needed: each redo state came from an undo that took one state off this stack.
  undoStates_.push_back(texture_->getPixels32());
  texture_->setPixels32(redoStates_.back());
  texture_->apply();
  redoStates_.pop_back();
  return true;
}

std::optional<std::string> PaintableTexture::getPngData() {
  if (!prepare()) return std::nullopt;
  return texture_->encodeToPNG();
}

}  // namespace sdk::painting

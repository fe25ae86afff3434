#include "sdk/painting/PaintableTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace sdk::painting {

void PaintableTexture::awake() { prepare(); }

bool PaintableTexture::prepare() {
  if (texture_) return true;
  eng::Renderer* renderer = getComponent<eng::Renderer>();
  // Its own material: renderers that share one material each show their own paint.
  std::shared_ptr<eng::Material> material = renderer ? renderer->material() : nullptr;
  if (!material) return false;
  const auto source = std::dynamic_pointer_cast<eng::Texture2D>(material->getTexture(slot));
  if (source && source->width() > 0 && source->height() > 0) {
    texture_ = std::make_shared<eng::Texture2D>(*source);
  } else {
    eng::log::warning("[Painting] " + gameObject().name() + " has no texture in " + slot + "; painting on white");
    texture_ = std::make_shared<eng::Texture2D>(fallbackSize, fallbackSize);
  }
  texture_->setName((source ? source->name() : std::string("Paint")) + " (Paint)");
  material->setTexture(slot, texture_);
  return true;
}

std::shared_ptr<eng::Texture2D> PaintableTexture::texture() {
  prepare();
  return texture_;
}

void PaintableTexture::storeState() {
  if (undoMode == UndoMode::None || undoStateLimit <= 0 || !prepare()) return;
  undoStates_.push_back(texture_->getPixels32());
  while (static_cast<int>(undoStates_.size()) > undoStateLimit) undoStates_.erase(undoStates_.begin());
  redoStates_.clear();
}

bool PaintableTexture::undo() {
  if (undoStates_.empty() || !prepare()) return false;
  redoStates_.push_back(texture_->getPixels32());
  texture_->setPixels32(undoStates_.back());
  texture_->apply();
  undoStates_.pop_back();
  return true;
}

bool PaintableTexture::redo() {
  if (redoStates_.empty() || !prepare()) return false;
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

#pragma once
// Any texture (a Texture2D or a RenderTexture a camera draws into) over the element's rectangle,
// showing the part `uvRect` of it (0..1, v up).

#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const Rect& uvRect() const { return uvRect_; }
  void setUvRect(const Rect& r) { uvRect_ = r; }

  std::shared_ptr<Texture> mainTexture() const override { return texture_; }
  void populateMesh(UIMesh& mesh) const override;
  std::string typeName() const override { return "RawImage"; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng

#pragma once
// A component on a graphic's object that replaces the material the graphic is drawn with (a control
// drawn by its own shader). Asked each time a draw list is built.

#include <memory>

namespace eng {

class Material;

class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual std::shared_ptr<Material> getModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

}  // namespace eng

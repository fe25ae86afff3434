#pragma once
// The texture a brush paints into: on first use it gives its object's renderer its own copy of the
// material and puts there, in place of the material's main texture (or the texture property `slot`
// names), a copy of that texture, so neither the shared material nor the source texture is ever
// changed. Whenever it is used again and the renderer was given another material meanwhile, the
// paint is put on (an own copy of) that material too, so what is painted is what is shown. Undo states are full copies of the pixels, the
// oldest dropped once `undoStateLimit` are held.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "sdk/painting/UndoMode.h"

namespace sdk::painting {

class PaintableTexture : public eng::Behaviour {
 public:
  std::string slot;  // empty: the material's main texture
  UndoMode undoMode = UndoMode::FullTextureCopy;
  int undoStateLimit = 10;
  // Size of the white texture painted on when the material has no readable texture in `slot`.
  int fallbackSize = 256;

  // The texture being painted (made on first use); null while the object has no renderer material.
  std::shared_ptr<eng::Texture2D> texture();

  // Keeps the present pixels as the state the next undo returns to; clears the redo states.
  void storeState();
  bool canUndo() const { return !undoStates_.empty(); }
  bool canRedo() const { return !redoStates_.empty(); }
  int undoStateCount() const { return static_cast<int>(undoStates_.size()); }
  // False when there is no state to return to.
  bool undo();
  bool redo();

  // The present content as PNG bytes, the size of the source texture; nullopt without a texture.
  std::optional<std::string> getPngData();

  void awake() override;

 private:
  bool prepare();
  std::shared_ptr<eng::Texture> shownTexture(const eng::Material& material) const;
  void show(eng::Material& material) const;

  std::shared_ptr<eng::Texture2D> texture_;
  std::vector<std::vector<eng::Color32>> undoStates_;  // oldest first
  std::vector<std::vector<eng::Color32>> redoStates_;  // next redo last
};

}  // namespace sdk::painting

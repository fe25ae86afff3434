#pragma once
// Drives the customization scene: loads the chosen aircraft, makes its fuselage paintable, keeps an
// unpainted reference copy of the texture, and on save merges every painted part into one image
// written as the aircraft's paint file "custom_<key>.png".
//
// The save runs over frames (saveStep): 0 → 1 → 2, the merge in the frame that enters step 2, so the
// screen's saving panel has been drawn once before the work; step 2 then waits just over 2 s of frame
// time, re-applies the stored paint to the displayed aircraft, hides the panel and, when asked, goes
// to the menu.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MeshData.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "sdk/painting/PaintableTexture.h"

class VXCustomizationManager : public eng::Behaviour {
 public:
  static inline const std::string kNotSquareMessage = "A lista n\xC3\xA3o \xC3\xA9 quadrada.";

  std::string airplaneName = "ailerontrainner";
  std::shared_ptr<eng::Material> materialToPaint;  // scene data
  std::vector<eng::Ref<sdk::painting::PaintableTexture>> lstPaintableTextures;  // renderer order
  eng::Ref<eng::GameObject> instantiated;
  eng::Ref<sdk::painting::PaintableTexture> originalPaintableMeshTexture;
  float savingTimer = 0.0f;  // seconds of frame time in step 2
  int saveStep = -1;
  bool menuAfterSave = false;
  // The screen's "saving" panel, hidden when the sequence ends.
  eng::Ref<eng::GameObject> painelSaving;

  void start() override;
  void update() override;

  void initCustomization();
  void addCustomization(eng::GameObject& root);
  // Merges the painted parts over the reference and writes the paint file. Throws
  // std::invalid_argument (kNotSquareMessage) for a texture that is not square, before writing.
  void onSavePressed();
  // Transposes a square list of n × n entries (entry i + k·n goes to i·n + k). Throws
  // std::invalid_argument (kNotSquareMessage) when the count is not a square.
  static std::vector<eng::Color32> FixSwappedWidthHeight(const std::vector<eng::Color32>& colors);
  // Null for empty bytes or bytes that do not decode.
  static std::shared_ptr<eng::Texture2D> FromPng(std::string_view bytes, std::string name, bool markNonReadable,
                                                 bool mipmaps);
  void saveWithThread(bool menuAfterSave);
  void loadDefault();

 private:
  void finishSave();
  sdk::painting::PaintableTexture& makePaintable(eng::GameObject& object, std::shared_ptr<const eng::MeshData> mesh);

  eng::Ref<eng::GameObject> originalCube_;
};

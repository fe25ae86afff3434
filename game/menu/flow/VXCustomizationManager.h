#pragma once
// Drives the customization scene: loads the chosen aircraft, makes its fuselage paintable, keeps an
// unpainted reference copy of the texture, and on save merges every painted part into one image
// written as the aircraft's paint file "custom_<key>.png".
//
// The save runs over frames (saveStep): 0 → 1 → 2, the merge in the frame that enters step 2, so the
// screen's saving panel has been drawn once before the work; step 2 then waits just over 2 s of frame
// time, re-applies the stored paint to the displayed aircraft, hides the panel and, when asked, goes
// to the menu. A save that writes nothing (a folder that cannot be written, a full disk, a folder where
// the file should be, a picture that cannot be merged) ends at once instead: the player stays with the
// paint as painted, the screen shows why, and the menu is not loaded.
//
// The reset (loadDefault) runs over frames too (resetStep): the stored paint is deleted in one frame,
// and the aircraft is built again unpainted in the next. A paint file that cannot be deleted stops the
// reset with the reason on screen, the aircraft as it was. Every step of both sequences catches what it
// throws: the failure is logged and shown, and the sequence ends, so the scene stays usable.
//
// Only a catalogue key names the aircraft: any other stored key is logged and "ailerontrainner" shown.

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
  int resetStep = -1;  // -1 idle, 0 delete the stored paint, 1 build the aircraft again
  // Why the last save or reset failed, as shown to the player; empty after one that did not.
  std::string lastError;
  // The screen's "saving" panel, hidden when the sequence ends.
  eng::Ref<eng::GameObject> painelSaving;

  void start() override;
  void update() override;

  void initCustomization();
  void addCustomization(eng::GameObject& root);
  // Merges the painted parts over the reference and writes the paint file; whether it was written.
  // Throws std::invalid_argument (kNotSquareMessage) for a texture that is not square, before writing.
  bool onSavePressed();
  // Transposes a square list of n × n entries (entry i + k·n goes to i·n + k). Throws
  // std::invalid_argument (kNotSquareMessage) when the count is not a square.
  static std::vector<eng::Color32> FixSwappedWidthHeight(const std::vector<eng::Color32>& colors);
  // Null for empty bytes or bytes that do not decode.
  static std::shared_ptr<eng::Texture2D> FromPng(std::string_view bytes, std::string name, bool markNonReadable,
                                                 bool mipmaps);
  void saveWithThread(bool menuAfterSave);
  // Starts the reset to the unpainted aircraft; it ends within two frames.
  void loadDefault();

 private:
  void advanceSave();
  void advanceReset();
  void finishSave();
  void deleteStoredPaint();
  // Ends both sequences, hides the saving panel, logs and shows the reason.
  void fail(const std::string& where, const std::string& reason);
  sdk::painting::PaintableTexture& makePaintable(eng::GameObject& object, std::shared_ptr<const eng::MeshData> mesh);

  eng::Ref<eng::GameObject> originalCube_;
};

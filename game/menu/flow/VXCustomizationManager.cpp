/*
 * Turns the chosen aircraft into a paintable object and carries its paint to and from disk.
 * initCustomization picks the key, instantiates the model and hands it to addCustomization, which
 * records the paintable parts and an untouched reference built from the same base texture;
 * onSavePressed later compares the two pixel by pixel. Saving and resetting are small state
 * machines: saveWithThread and loadDefault only set saveStep or resetStep, and update moves each
 * on by at most one step per frame. Failures of either go to fail, which returns both to idle.
 */
#include "game/menu/flow/VXCustomizationManager.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/menu/VXInApps.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/VXUICustomizationCanvasManager.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXMobileTextureIO.h"
#include "game/shell/VX_STATICS.h"
#include "sdk/painting/PaintableMesh.h"

namespace {

constexpr float kSavingWait = 2.0f;  // seconds of frame time before the sequence ends
constexpr int kChangedThreshold = 7;  // summed r, g, b byte differences that count as painted

// Pixels column by column: pixel (x, y) at index x·H + y.
std::vector<eng::Color32> byColumns(const eng::Texture2D& texture) {
  std::vector<eng::Color32> out;
  out.reserve(static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()));
  for (int x = 0; x < texture.width(); ++x)
    for (int y = 0; y < texture.height(); ++y) out.push_back(texture.getPixel32(x, y));
  return out;
}

// The sum is taken over r, g and b only; a change of alpha alone does not count. Differences of
// (2, 2, 2) add up to 6 and pass as unpainted, (3, 2, 2) add up to 7 and count as paint.
bool painted(eng::Color32 p, eng::Color32 r) {
  return std::abs(p.r - r.r) + std::abs(p.g - r.g) + std::abs(p.b - r.b) >= kChangedThreshold;
}

// Shared by SavePng, DeletePng and paintPath, so all three mean the same file. It carries no
// extension, which is why the fallback in paintPath adds ".png" itself.
std::string paintName(const std::string& key) { return VXCustomizationOnAirplane::CUSTOM_TEXTURE_NAME_PREFIX + key; }

// Serves the messages and the check after a delete. When the path cannot be resolved, the bare
// file name stands in for it instead of an exception.
std::string paintPath(const std::string& key) {
  try {
    return VXMobileTextureIO::PersistentPath(paintName(key));
  } catch (const std::exception&) {
    return paintName(key) + ".png";
  }
}

// What stood in the way of a paint file that was not written, in the player's words.
std::string whyNotWritten(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error_code a failed query gives false instead of throwing, so the player still gets a
  // reason. The checks go from the particular cause to the general one; the last text is reached
  // only when the folder exists and is writable.
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "A folder stands where the file should be:\n" + path;
  const fs::path folder = fs::path(path).parent_path();
  if (!fs::is_directory(folder, ec)) return "The folder for it is missing:\n" + folder.string();
  if (::access(folder.c_str(), W_OK) != 0) return "The folder cannot be written:\n" + folder.string();
  return "The disk may be full, or the file cannot be replaced:\n" + path;
}

// The catalogue key the stored choice names; any other stored text is never used in a name.
std::string chosenAircraft(const std::string& fallback) {
  eng::Settings& store = eng::settings();
  // Two lookups: the family used last, then the aircraft remembered for that family. The fallback
  // comes in only when the second entry is absent, and it must pass the catalogue check as well.
  const std::string family =
      store.getString(StoredKeys::kLastFamily, MenuScrollsController::kDefaultFamily);
  const std::string key = store.getString(StoredKeys::lastAircraft(family), fallback);
  if (VXInApps::GetInApp(key)) return key;
  eng::log::warning("[VXCustomizationManager|initCustomization] the stored aircraft \"" + key +
                    "\" is no aircraft of the catalogue; showing \"" + MenuScrollsController::kDefaultAircraft + "\"");
  return MenuScrollsController::kDefaultAircraft;
}

}  // namespace

void VXCustomizationManager::start() { initCustomization(); }

void VXCustomizationManager::update() {
  advanceSave();
  advanceReset();
}

void VXCustomizationManager::advanceSave() {
  try {
    switch (saveStep) {
      case 0:
        saveStep = 1;
        break;
      case 1:
        // Moved on before the work: after a success the wait begins in the next frame, and after a
        // failure fail sets the step back to -1. Either way the merge runs once per request.
        saveStep = 2;
        if (!onSavePressed()) fail("onSavePressed", lastError);
        break;
      case 2:
        savingTimer += eng::Time::deltaTime();
        if (savingTimer <= kSavingWait) break;
        // A try of its own, because the file is already written here: without it, an exception
        // from finishSave would reach the outer catch and be shown as a paint that could not be
        // saved.
        try {
          finishSave();
        } catch (const std::exception& e) {
          fail("save", std::string("Your paint was saved, but it could not be shown: ") + e.what());
        }
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    fail("save", std::string("Your paint could not be saved: ") + e.what());
  }
}

void VXCustomizationManager::finishSave() {
  savingTimer = 0.0f;
  saveStep = -1;
  if (eng::GameObject* panel = painelSaving.get()) panel->setActive(false);
  if (auto* paint = eng::findObjectOfType<VXCustomizationOnAirplane>()) paint->setCustomization();
  if (menuAfterSave) VX_STATICS::changeScene(VX_STATICS::SCENES::MENU_SCENE);
}

void VXCustomizationManager::fail(const std::string& where, const std::string& reason) {
  saveStep = -1;
  savingTimer = 0.0f;
  resetStep = -1;
  // After a failed merge, reason is a reference to lastError itself; assigning a string to itself
  // leaves it unchanged.
  lastError = reason;
  eng::log::error("[VXCustomizationManager|" + where + "] " + reason);
  if (eng::GameObject* panel = painelSaving.get()) panel->setActive(false);
  if (auto* screen = eng::findObjectOfType<VXUICustomizationCanvasManager>()) screen->showError(reason);
}

void VXCustomizationManager::loadDefault() {
  // Ignored while a save or another reset is running: a reset destroys the model whose part
  // textures the save still has to read.
  if (saveStep != -1 || resetStep != -1) return;
  lastError.clear();
  resetStep = 0;
}

// One case per update, so the rebuild comes a frame after the delete. By then the destroyed
// aircraft is gone, and a search by type cannot find its paint component in place of the new one.
void VXCustomizationManager::advanceReset() {
  try {
    switch (resetStep) {
      case 0:
        deleteStoredPaint();
        break;
      case 1:
        resetStep = -1;
        initCustomization();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    fail("loadDefault", std::string("The aircraft could not be reset: ") + e.what());
  }
}

void VXCustomizationManager::deleteStoredPaint() {
  eng::GameObject* shown = instantiated.get();
  // The displayed model's name decides which file is deleted; airplaneName serves when no model is
  // shown, for example after one failed to load.
  const std::string key = shown ? VX_STATICS::getObjectGoodName(*shown) : airplaneName;
  VXMobileTextureIO::DeletePng(paintName(key));
  // A missing file and a deleted one are alike; one that is still there was not deleted.
  std::error_code ec;
  const std::string path = paintPath(key);
  // exists gives false both for a missing file and for a query that failed, but only the second
  // sets ec. An unknown outcome therefore counts as not deleted, and the reset stops before the
  // model is touched.
  if (std::filesystem::exists(path, ec) || ec) {
    fail("loadDefault", "The stored paint could not be deleted:\n" + path);
    return;
  }
  if (auto* paint = eng::findObjectOfType<VXCustomizationOnAirplane>()) paint->customTexture = nullptr;
  if (shown) {
    // Out of the picture at once; the object itself goes at the end of the frame.
    shown->setActive(false);
    eng::destroy(shown);
  }
  instantiated = nullptr;
  resetStep = 1;
}

void VXCustomizationManager::initCustomization() {
  // The settings are read again on every build, so a reset also follows the stored choice; the
  // present name is only the fallback.
  airplaneName = chosenAircraft(airplaneName);

  const auto model = eng::resources().loadPrefab("Aircrafts/" + airplaneName);
  eng::GameObject* instance = model ? eng::instantiate(*model, eng::Vector3(), eng::Quaternion::identity()) : nullptr;
  // Emptied before the model is checked: after a failed load the list stays empty, and
  // onSavePressed then refuses to save.
  lstPaintableTextures.clear();
  instantiated = instance;
  if (!instance) {
    eng::log::error("[VXCustomizationManager|initCustomization] no aircraft model for '" + airplaneName + "'");
    return;
  }
  instance->setName(VX_STATICS::getObjectGoodName(*instance));
  // Runs before addCustomization, which reads customTexture and originalTexture from this same
  // component to choose the base of the painting.
  if (auto* paint = instance->getComponentInChildren<VXCustomizationOnAirplane>(true)) paint->setCustomization();
  if (auto* aircraft = instance->getComponentInChildren<VXAeromodeloInterface>(true)) {
    aircraft->cleanFromScripts();
    aircraft->setEnabled(false);
  }
  addCustomization(*instance);
  instance->setActive(true);
}

// Used for the aircraft's parts and for the reference cube alike, so both are read back through
// the same kind of component. The mesh is null for a part without a mesh filter or mesh. The
// returned component belongs to the object, so callers keep it in an eng::Ref.
sdk::painting::PaintableTexture& VXCustomizationManager::makePaintable(eng::GameObject& object,
                                                                        std::shared_ptr<const eng::MeshData> mesh) {
  // Convex while the components are added, as the painting library expects of a fresh collider; the
  // brushes need the triangles, so it ends non-convex.
  auto& collider = object.addComponent<eng::MeshCollider>();
  collider.setSharedMesh(std::move(mesh));
  collider.setConvex(true);
  object.addComponent<sdk::painting::PaintableMesh>();
  auto& texture = object.addComponent<sdk::painting::PaintableTexture>();
  texture.undoMode = sdk::painting::UndoMode::FullTextureCopy;
  texture.undoStateLimit = 10;
  collider.setConvex(false);
  return texture;
}

void VXCustomizationManager::addCustomization(eng::GameObject& root) {
  auto* paint = root.getComponentInChildren<VXCustomizationOnAirplane>(true);
  if (!paint) {
    eng::log::error("[VXCustomizationManager|addCustomization] " + root.name() + " carries no paint component");
    return;
  }
  // A custom paint, when there is one, is the starting point of both the parts and the reference.
  // On save only strokes made since then differ from the reference, and the earlier paint is kept
  // because the merge starts from the reference's pixels.
  const std::shared_ptr<eng::Texture2D> base = paint->customTexture ? paint->customTexture : paint->originalTexture;
  // Each call makes a new material, so the scene's materialToPaint is not altered, and the cube's
  // material stays apart from the one the parts share.
  auto newPaintMaterial = [&] {
    auto material = materialToPaint ? std::make_shared<eng::Material>(*materialToPaint)
                                    : std::make_shared<eng::Material>();
    material->setTexture("_MainTex", base);
    return material;
  };
  const std::shared_ptr<eng::Material> paintMaterial = newPaintMaterial();
  paintMaterial->setName(paintMaterial->name() + "_");

  std::vector<eng::Renderer*> renderers;
  // With a baked mesh its renderer alone takes the paint, and the fuselage renderers are switched
  // off along with the parent of the first. Otherwise the fuselage renderers are painted directly.
  if (eng::Transform* baked = paint->skinnedMeshBaked.get()) {
    if (auto* renderer = baked->gameObject().getComponent<eng::Renderer>()) renderers.push_back(renderer);
    if (eng::Transform* parent = baked->parent()) parent->gameObject().setActive(true);
    for (const auto& fuselage : paint->materialFuselagem.lstRenders)
      if (fuselage) fuselage->gameObject().setActive(false);
    const auto& list = paint->materialFuselagem.lstRenders;
    if (!list.empty() && list.front() && list.front()->transform().parent())
      list.front()->transform().parent()->gameObject().setActive(false);
  } else {
    for (const auto& fuselage : paint->materialFuselagem.lstRenders)
      if (fuselage) renderers.push_back(fuselage.get());
  }

  // The textures are made while the objects are active; an inactive part gets its texture on first
  // use, from the same material.
  for (eng::Renderer* renderer : renderers) {
    renderer->setSharedMaterial(paintMaterial);
    const auto* filter = renderer->gameObject().getComponent<eng::MeshFilter>();
    const auto mesh = (filter && filter->sharedMesh()) ? filter->sharedMesh()->sharedData() : nullptr;
    lstPaintableTextures.emplace_back(&makePaintable(renderer->gameObject(), mesh));
  }

  // Only one reference copy lives in the scene: a reset builds a new one.
  if (eng::GameObject* old = originalCube_.get()) eng::destroy(old);
  eng::GameObject& cube = eng::GameObject::create("OriginalCube");
  const std::shared_ptr<eng::Mesh> cubeMesh = eng::Primitives::cube();
  cube.addComponent<eng::MeshFilter>().setSharedMesh(cubeMesh);
  cube.addComponent<eng::MeshRenderer>().setSharedMaterial(newPaintMaterial());
  originalPaintableMeshTexture = &makePaintable(cube, cubeMesh->sharedData());
  // Far beyond the reach of any brush.
  cube.transform().setLocalPosition({10000, 10000, 10000});
  originalCube_ = &cube;
}

// Brings the column order of byColumns into row order: for a 2 × 2 picture the pixels (0,0),
// (0,1), (1,0), (1,1) become (0,0), (1,0), (0,1), (1,1). One side length serves both directions,
// hence the square.
std::vector<eng::Color32> VXCustomizationManager::FixSwappedWidthHeight(const std::vector<eng::Color32>& colors) {
  const std::size_t count = colors.size();
  // Rounding and then multiplying back makes the test exact: 8 entries give 2.83, rounded to 3,
  // and 9 is not 8. An empty list gives n = 0, passes, and returns an empty list.
  const auto n = static_cast<std::size_t>(std::nearbyint(std::sqrt(static_cast<double>(count))));
  if (n * n != count) throw std::invalid_argument(kNotSquareMessage);
  std::vector<eng::Color32> out;
  out.reserve(count);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < n; ++k) out.push_back(colors[i + k * n]);
  return out;
}

std::shared_ptr<eng::Texture2D> VXCustomizationManager::FromPng(std::string_view bytes, std::string name,
                                                                bool /*markNonReadable*/, bool /*mipmaps*/) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  texture->setName(std::move(name));
  if (!texture->loadImage(bytes)) return nullptr;
  return texture;
}

bool VXCustomizationManager::onSavePressed() {
  // Set in advance, so every early return below leaves a reason for advanceSave to show; a failed
  // write replaces it and a success clears it.
  lastError = "Your paint could not be saved: the painted aircraft gives no picture.";
  if (lstPaintableTextures.empty() || !originalPaintableMeshTexture) return false;
  // The reference takes the same way through PNG and back as the parts, so the comparison is
  // between pixels that were treated alike.
  const auto referencePng = originalPaintableMeshTexture->getPngData();
  const auto reference = referencePng ? FromPng(*referencePng, "tmp", false, false) : nullptr;
  if (!reference) {
    eng::log::error("[VXCustomizationManager|onSavePressed] the reference texture gives no image");
    return false;
  }
  const int width = reference->width();
  const int height = reference->height();
  const std::vector<eng::Color32> original = byColumns(*reference);
  std::vector<eng::Color32> result = original;
  for (const auto& entry : lstPaintableTextures) {
    sdk::painting::PaintableTexture* part = entry.get();
    // A part that no longer exists counts as one without a picture. The whole save stops, rather
    // than writing an image that lacks that part's strokes.
    const auto png = part ? part->getPngData() : std::nullopt;
    const auto image = png ? FromPng(*png, "tmp", false, false) : nullptr;
    if (!image) {
      eng::log::error("[VXCustomizationManager|onSavePressed] a painted part gives no image; nothing saved");
      return false;
    }
    // The merge compares by index, and index i means the same pixel in both lists only when the
    // sizes agree.
    if (image->width() != width || image->height() != height) {
      eng::log::error("[VXCustomizationManager|onSavePressed] a painted part differs in size from the reference; nothing saved");
      return false;
    }
    const std::vector<eng::Color32> paint = byColumns(*image);
    // Compared with original, not result, so a part's unpainted pixels leave the strokes of
    // earlier parts alone. Where two parts painted the same pixel, the later one in renderer order
    // wins.
    for (std::size_t i = 0; i < paint.size(); ++i)
      if (painted(paint[i], original[i])) result[i] = paint[i];
  }
  eng::Texture2D merged(width, height);
  merged.setPixels32(FixSwappedWidthHeight(result));
  const auto bytes = merged.encodeToPNG();
  if (!bytes) return false;
  auto* paint = eng::findObjectOfType<VXCustomizationOnAirplane>();
  const std::string key = paint ? VX_STATICS::getObjectGoodName(paint->gameObject()) : airplaneName;
  if (!VXMobileTextureIO::SavePng(*bytes, paintName(key))) {
    lastError = "Your paint could not be saved. " + whyNotWritten(paintPath(key));
    return false;
  }
  lastError.clear();
  eng::log::info("[VXCustomizationManager|onSavePressed] saved " + paintPath(key));
  return true;
}

// Starts no thread: it only sets the state, and the next update takes the first step.
void VXCustomizationManager::saveWithThread(bool menuAfterSaveValue) {
  menuAfterSave = menuAfterSaveValue;
  lastError.clear();
  saveStep = 0;
}

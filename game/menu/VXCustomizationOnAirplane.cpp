/*
 * Finds the stored paint by the aircraft's key and puts it, or else the original texture, on the
 * fuselage through one material that its renderers share.
 */
#include "game/menu/VXCustomizationOnAirplane.h"

#include "engine/scene/GameObject.h"
#include "game/shell/VXMobileTextureIO.h"
#include "game/shell/VX_STATICS.h"

void VXCustomizationOnAirplane::setCustomization() {
  const std::string name = CUSTOM_TEXTURE_NAME_PREFIX + VX_STATICS::getObjectGoodName(gameObject());
  // The stored paint must fit the texture it replaces.
  std::shared_ptr<eng::Texture2D> stored =
      originalTexture ? VXMobileTextureIO::LoadPngFromPersistent(name, originalTexture->width(), originalTexture->height())
                      : VXMobileTextureIO::LoadPngFromPersistent(name);
  // When nothing is found, customTexture keeps its earlier value, though the original texture is
  // what gets shown.
  if (stored) customTexture = stored;
  setTextureConfig(stored ? stored : originalTexture);
}

void VXCustomizationOnAirplane::setTextureConfig(const std::shared_ptr<eng::Texture2D>& texture) {
  std::shared_ptr<eng::Material> shared;
  for (const auto& renderer : materialFuselagem.lstRenders) {
    if (!renderer) continue;
    // The first renderer that is present supplies the copy; painting a copy leaves other users of
    // the source material unchanged.
    if (!shared) {
      const std::shared_ptr<eng::Material> current = renderer->sharedMaterial();
      shared = current ? std::make_shared<eng::Material>(*current) : std::make_shared<eng::Material>();
    }
    renderer->setSharedMaterial(shared);
    VXMobileTextureIO::ApplyToMaterial(shared.get(), texture);
  }
}

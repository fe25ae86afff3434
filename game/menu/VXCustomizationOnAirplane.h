#pragma once
// The paint every aircraft model carries: it loads the player's stored paint "custom_<key>.png" and
// puts it (or the unpainted texture) on the fuselage renderers. It is the one script a display model
// keeps enabled; the aircraft base class recognises it by this class name.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "game/menu/VXCustomizationOnAirplaneConfig.h"
#include "game/shell/VXCustomizationOnAirplaneInterface.h"

class VXCustomizationOnAirplane : public VXCustomizationOnAirplaneInterface {
 public:
  static inline const std::string CUSTOM_TEXTURE_NAME_PREFIX = "custom_";

  std::shared_ptr<eng::Texture2D> originalTexture;  // the unpainted texture (model data)
  std::shared_ptr<eng::Texture2D> customTexture;    // the stored paint once one was found
  VXCustomizationOnAirplaneConfig materialFuselagem;
  VXCustomizationOnAirplaneConfig materialGlass;  // model data; no operation uses it
  eng::Ref<eng::Transform> skinnedMeshBaked;      // a static copy of a skinned fuselage, if any

  // The stored paint of this object's aircraft key, else the original texture, on the fuselage.
  void setCustomization() override;
  // One new material, copied from the first fuselage renderer's, with `texture` as its base map,
  // shared by every fuselage renderer. An empty list changes nothing.
  void setTextureConfig(const std::shared_ptr<eng::Texture2D>& texture);
};

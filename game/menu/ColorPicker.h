#pragma once
// An HSV colour control: a hue ring around a saturation/value square, drawn by the "UI/ColorPicker"
// shader on the square centred in the control's rectangle. Pressing or dragging on the ring sets the
// hue, on the square saturation (left to right) and value (bottom to top). The colour lives only as
// (h, s, v); every change is told as RGB with alpha 1.
//
// Relative positions run from −0.5 to 0.5 across the square, origin at its centre, x right, y up.
// The shader draws the ring between "_HueCircleInner" and 0.5 with hue 0 to the right growing
// counter-clockwise, and the square of half side "_SVSquareSize"; the hit tests read those two values
// back from the generated material, so picture and hits always agree.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/MaterialModifier.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

class ColorPicker : public eng::UIBehaviour,
                    public eng::MaterialModifier,
                    public eng::PointerDownHandler,
                    public eng::DragHandler,
                    public eng::PointerUpHandler {
 public:
  enum class PointerDownLocation { HueCircle = 0, SVSquare = 1, Outside = 2 };

  static constexpr float Recip2Pi = 0.15915494f;
  static inline const std::string ColorPickerShaderName = "UI/ColorPicker";
  static inline const std::string kHSV = "_HSV";
  static inline const std::string kAspectRatio = "_AspectRatio";
  static inline const std::string kHueCircleInner = "_HueCircleInner";
  static inline const std::string kHueSelectorInner = "_HueSelectorInner";
  static inline const std::string kSVSquareSize = "_SVSquareSize";

  // In units of the square's side; the ring's outer radius is 0.5.
  float _hueCircleInnerRadius = 0.4f;
  float _hueSelectorInnerRadius = 0.8f;  // for the shader only
  float _saturationValueSquareSize = 0.25f;  // half the square's side
  std::string _colorPickerShader = ColorPickerShaderName;
  // The UI draws graphics by texture: the picture of ring, square and markers is made here, this many
  // texels a side, and shown by the image on the same object (none: no picture is made).
  int pictureSize = 128;

  eng::Event<eng::Color> onColorChanged;

  // RGB of (h, s, v), alpha 1.
  eng::Color color() const;
  // Alpha is ignored.
  void setColor(const eng::Color& rgb);
  float h() const { return _h; }
  float s() const { return _s; }
  float v() const { return _v; }
  PointerDownLocation pointerDownLocation() const { return _pointerDownLocation; }
  const std::shared_ptr<eng::Material>& generatedMaterial() const { return _generatedMaterial; }

  void ApplySizesOfElements();
  // The largest square centred in the rectangle, in its local coordinates.
  eng::Rect GetSquaredRect() const;
  eng::Vector2 GetRelativePosition(const eng::PointerEventData& eventData) const;
  static float InverseLerpUnclamped(float min, float max, float value) { return (value - min) / (max - min); }

  // The press and drag rules at a relative position.
  void pressAt(eng::Vector2 relative);
  void dragAt(eng::Vector2 relative);

  void onPointerDown(eng::PointerEventData& eventData) override { pressAt(GetRelativePosition(eventData)); }
  void onDrag(eng::PointerEventData& eventData) override { dragAt(GetRelativePosition(eventData)); }
  void onPointerUp(eng::PointerEventData&) override { _pointerDownLocation = PointerDownLocation::Outside; }
  // The base material is not used: the control is drawn with its own, made on the first draw and
  // set up again (colour told) only when the graphic's material was rebuilt.
  std::shared_ptr<eng::Material> getModifiedMaterial(std::shared_ptr<eng::Material> baseMaterial) override;
  void onRectTransformDimensionsChange() override;
  void onDestroy() override { _generatedMaterial.reset(); }

 private:
  void ApplyColor();
  // Before the first draw there is no material to read: the control's own sizes stand in.
  float hueCircleInner() const;
  float svSquareSize() const;
  float aspectRatio() const;
  void setHue(eng::Vector2 p);
  void setSaturationValue(eng::Vector2 p);
  void drawPicture();

  // What the picture was last drawn for.
  struct Drawn {
    float h, s, v, inner, square;
    int size;
    bool operator==(const Drawn&) const = default;
  };

  std::shared_ptr<eng::Material> _generatedMaterial;
  std::shared_ptr<eng::Texture2D> picture_;
  Drawn drawn_{};
  // The graphic's own material when the control's was made: a new one is a rebuild.
  std::shared_ptr<eng::Material> baseMaterial_;
  PointerDownLocation _pointerDownLocation = PointerDownLocation::Outside;
  float _h = 0.0f;
  float _s = 0.0f;
  float _v = 0.0f;
};

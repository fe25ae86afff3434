/*
 * Turns presses and drags into hue, saturation and value, and paints the control's picture texel
 * by texel. A pointer position becomes a relative one, a press decides whether ring or square is
 * held, and drags go on changing that part until release. Colour changes end in ApplyColor, which
 * updates the generated material, redraws the picture and then tells the listeners, so a listener
 * finds the new state in place. Until getModifiedMaterial has made the material, the sizes come
 * from the control's own fields.
 */
#include "game/menu/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransformUtility.h"

eng::Color ColorPicker::color() const {
  eng::Color c = eng::Color::HSVToRGB(_h, _s, _v, false);
  c.a = 1.0f;
  return c;
}

void ColorPicker::setColor(const eng::Color& rgb) {
  eng::Color::RGBToHSV(rgb, _h, _s, _v);
  ApplyColor();
}

void ColorPicker::ApplyColor() {
  if (_generatedMaterial) _generatedMaterial->setVector(kHSV, eng::Vector4(_h, _s, _v, 0.0f));
  drawPicture();
  if (onColorChanged.listenerCount() > 0) onColorChanged.invoke(color());
}

// Once the material exists, edits to the size fields take effect only through this call, because
// hit tests and picture read the sizes from the material.
void ColorPicker::ApplySizesOfElements() {
  if (!_generatedMaterial) return;
  _generatedMaterial->setFloat(kHueCircleInner, _hueCircleInnerRadius);
  _generatedMaterial->setFloat(kHueSelectorInner, _hueSelectorInnerRadius);
  _generatedMaterial->setFloat(kSVSquareSize, _saturationValueSquareSize);
  drawPicture();  // the picture follows the sizes the hit tests now read
}

float ColorPicker::hueCircleInner() const {
  return _generatedMaterial ? _generatedMaterial->getFloat(kHueCircleInner) : _hueCircleInnerRadius;
}

float ColorPicker::svSquareSize() const {
  return _generatedMaterial ? _generatedMaterial->getFloat(kSVSquareSize) : _saturationValueSquareSize;
}

float ColorPicker::aspectRatio() const {
  const eng::Rect r = rectTransform().rect();
  return r.height != 0.0f ? r.width / r.height : 1.0f;
}

// In a 200 by 100 rectangle the side is 100 and the square starts 50 in from the left edge.
eng::Rect ColorPicker::GetSquaredRect() const {
  const eng::Rect r = rectTransform().rect();
  const float side = std::min(r.width, r.height);
  return {r.xMin() + r.width / 2 - side / 2, r.yMin() + r.height / 2 - side / 2, side, side};
}

eng::Vector2 ColorPicker::GetRelativePosition(const eng::PointerEventData& eventData) const {
  eng::Vector2 local;
  eng::RectTransformUtility::screenPointToLocalPointInRectangle(rectTransform(), eventData.position, local);
  const eng::Rect square = GetSquaredRect();
  if (square.width <= 0.0f) return {0.0f, 0.0f};
  return {(local.x - square.xMin()) / square.width - 0.5f, (local.y - square.yMin()) / square.height - 0.5f};
}

// atan2 gives −π..π, a turn of −0.5..0.5; adding 1 and taking the remainder brings it into 0..1.
// Straight down is −0.25, so hue 0.75.
void ColorPicker::setHue(eng::Vector2 p) { _h = std::fmod(std::atan2(p.y, p.x) * Recip2Pi + 1.0f, 1.0f); }

void ColorPicker::setSaturationValue(eng::Vector2 p) {
  const float a = svSquareSize();
  if (a == 0.0f) {
    _s = _v = 0.0f;
    return;
  }
  // A drag may leave the square, hence the clamp. With a = 0.25, x = 0.125 gives 0.375 / 0.5 =
  // 0.75, while x = 0.4 gives 1.3 and is held at 1.
  _s = std::clamp(InverseLerpUnclamped(-a, a, p.x), 0.0f, 1.0f);
  _v = std::clamp(InverseLerpUnclamped(-a, a, p.y), 0.0f, 1.0f);
}

void ColorPicker::pressAt(eng::Vector2 p) {
  const float r = std::sqrt(p.x * p.x + p.y * p.y);
  const float a = svSquareSize();
  if (r < 0.5f && r > hueCircleInner()) {
    _pointerDownLocation = PointerDownLocation::HueCircle;
    setHue(p);
  } else if (p.x >= -a && p.x <= a && p.y >= -a && p.y <= a) {
    _pointerDownLocation = PointerDownLocation::SVSquare;
    setSaturationValue(p);
  } else {
    return;
  }
  ApplyColor();
}

// The part taken by the press decides, not where the pointer is now: a drag from the ring across
// the square still changes the hue.
void ColorPicker::dragAt(eng::Vector2 p) {
  switch (_pointerDownLocation) {
    case PointerDownLocation::HueCircle:
      setHue(p);
      break;
    case PointerDownLocation::SVSquare:
      setSaturationValue(p);
      break;
    case PointerDownLocation::Outside:
      return;
  }
  ApplyColor();
}

std::shared_ptr<eng::Material> ColorPicker::getModifiedMaterial(std::shared_ptr<eng::Material> baseMaterial) {
  // The UI asks for the material every time it draws: only the first draw and a rebuilt material
  // tell the colour again.
  if (_generatedMaterial && baseMaterial == baseMaterial_) return _generatedMaterial;
  // Holding the pointer keeps the old base material alive, so a rebuilt one cannot turn up at the
  // same address and pass for it.
  baseMaterial_ = std::move(baseMaterial);
  if (!_generatedMaterial) {
    _generatedMaterial = std::make_shared<eng::Material>(_colorPickerShader);
    _generatedMaterial->setName(_colorPickerShader + " (generated)");
  }
  _generatedMaterial->setFloat(kAspectRatio, aspectRatio());
  ApplyColor();
  ApplySizesOfElements();
  return _generatedMaterial;
}

void ColorPicker::onRectTransformDimensionsChange() {
  if (_generatedMaterial) _generatedMaterial->setFloat(kAspectRatio, aspectRatio());
}

void ColorPicker::drawPicture() {
  eng::Image* image = getComponent<eng::Image>();
  if (!image || pictureSize <= 0) return;
  const int n = pictureSize;
  const float inner = hueCircleInner();
  const float a = svSquareSize();
  // Every value the pixels depend on belongs in this key: an equal key skips the redraw, so an
  // input left out would leave a stale picture.
  const Drawn now{_h, _s, _v, inner, a, n};
  if (picture_ && drawn_ == now) return;  // the picture already shows this
  drawn_ = now;
  if (!picture_ || picture_->width() != n) {
    picture_ = std::make_shared<eng::Texture2D>(n, n);
    picture_->setName(_colorPickerShader);
    image->setSprite(eng::Sprite::create(picture_, "ColorPicker"));
    image->setPreserveAspect(true);
  }
  const float texel = 1.0f / static_cast<float>(n);
  const float markerX = -a + 2 * a * _s;
  const float markerY = -a + 2 * a * _v;
  const float hueAngle = _h / Recip2Pi;
  const eng::Vector2 hueDirection{std::cos(hueAngle), std::sin(hueAngle)};
  std::vector<eng::Color32> pixels(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float px = (static_cast<float>(x) + 0.5f) * texel - 0.5f;
      const float py = (static_cast<float>(y) + 0.5f) * texel - 0.5f;
      const float r = std::sqrt(px * px + py * py);
      eng::Color c = eng::Color::clear();
      if (r < 0.5f && r > inner) {
        // The selector: a dark line across the ring at the current hue.
        const float across = std::abs(px * hueDirection.y - py * hueDirection.x);
        // across is the distance from the line through the centre at the hue angle; the dot
        // product keeps only the half on the hue's side, or the opposite hue would be marked too.
        const bool onSelector = across < 1.5f * texel && px * hueDirection.x + py * hueDirection.y > 0;
        c = onSelector ? eng::Color::black() : eng::Color::HSVToRGB(std::fmod(std::atan2(py, px) * Recip2Pi + 1.0f, 1.0f), 1, 1, false);
      } else if (a > 0 && std::abs(px) <= a && std::abs(py) <= a) {
        const float d = std::sqrt((px - markerX) * (px - markerX) + (py - markerY) * (py - markerY));
        // A circle of radius 4 texels, about 2 texels thick, around the current saturation and
        // value.
        const bool onMarker = std::abs(d - 4 * texel) < texel;
        c = onMarker ? (_v > 0.5f ? eng::Color::black() : eng::Color::white())
                     : eng::Color::HSVToRGB(_h, (px + a) / (2 * a), (py + a) / (2 * a), false);
      }
      c.a = std::min(c.a, 1.0f);
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x)] = c.toColor32();
    }
  }
  picture_->setPixels32(pixels);
  picture_->apply();
}

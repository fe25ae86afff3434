/*
 * Presses, drags and redraws a colour picker on a UI image, then checks the hue, saturation and
 * value it holds, the colour events it raises and the picture it paints. Positions are relative to
 * the centre of the picker's square, with -0.5 and 0.5 at its edges, and reach the picker directly
 * through pressAt and dragAt or as screen pointers through screenOf. The fixture collects the
 * events in `told`, which tests clear after their set-up where only later events should count. A
 * press fixes which element a drag works on until the release.
 */
#include "game/menu/ColorPicker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "game/menu/ColorPreview.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Location = ColorPicker::PointerDownLocation;

// A picker on a 300 × 200 image at screen (100, 100): its square spans x 150..350, y 100..300.
class ColorPickerTest : public balsa::test::UiFixture {
 protected:
  ColorPickerTest() {
    eng::Canvas& canvas = makeCanvas();
    image = &imageBox(canvas.rectTransform(), "Picker", {100, 100, 300, 200});
    picker = &image->gameObject().addComponent<ColorPicker>();
    picker->onColorChanged.add([this](eng::Color c) { told.push_back(c); });
  }
  // What the UI does before drawing the control.
  void draw() { picker->getModifiedMaterial(nullptr); }
  // 250, 200 is the centre of the image and 200 the side of its square, so both must change with
  // the rectangle in the constructor. {0.45, 0} becomes {250 + 90, 200} = {340, 200}.
  static eng::Vector2 screenOf(eng::Vector2 relative) { return {250 + relative.x * 200, 200 + relative.y * 200}; }

  eng::Image* image = nullptr;
  ColorPicker* picker = nullptr;
  std::vector<eng::Color> told;
};

struct PressCase {
  const char* name;
  eng::Vector2 at;  // relative
  Location location;
  float h, s, v;  // after the press, starting from h 0.1, s 0.2, v 0.3
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

const PressCase kPressCases[] = {
    {"RingRight", {0.45f, 0}, Location::HueCircle, 0.0f, 0.2f, 0.3f},
    {"RingTop", {0, 0.45f}, Location::HueCircle, 0.25f, 0.2f, 0.3f},
    {"RingLeft", {-0.45f, 0}, Location::HueCircle, 0.5f, 0.2f, 0.3f},
    {"RingBottom", {0, -0.45f}, Location::HueCircle, 0.75f, 0.2f, 0.3f},
    {"RingInnerEdgeExcluded", {0.4f, 0}, Location::Outside, 0.1f, 0.2f, 0.3f},
    {"RingOuterEdgeExcluded", {0.5f, 0}, Location::Outside, 0.1f, 0.2f, 0.3f},
    {"BetweenSquareAndRing", {0.3f, 0.1f}, Location::Outside, 0.1f, 0.2f, 0.3f},
    {"OutsideBoth", {0.48f, 0.48f}, Location::Outside, 0.1f, 0.2f, 0.3f},
    {"SquareLowerRight", {0.25f, -0.25f}, Location::SVSquare, 0.1f, 1.0f, 0.0f},
    {"SquareCentre", {0, 0}, Location::SVSquare, 0.1f, 0.5f, 0.5f},
    {"SquareUpperLeftQuarter", {-0.125f, 0.125f}, Location::SVSquare, 0.1f, 0.25f, 0.75f},
};

class PickerPressTest : public ColorPickerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PickerPressTest, SetsHueOnTheRingAndSaturationValueInTheSquare) {
  const PressCase& c = GetParam();
  draw();
  picker->setColor(eng::Color::HSVToRGB(0.1f, 0.2f, 0.3f, false));
  // Drops the events of draw() and setColor, leaving the press's own to count: one for a hit, none
  // for a miss.
  told.clear();
  picker->pressAt(c.at);
  EXPECT_EQ(picker->pointerDownLocation(), c.location);
  EXPECT_NEAR(picker->h(), c.h, 1e-4f);
  EXPECT_NEAR(picker->s(), c.s, 1e-4f);
  EXPECT_NEAR(picker->v(), c.v, 1e-4f);
  EXPECT_EQ(told.size(), c.location == Location::Outside ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Presses, PickerPressTest, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorPickerTest, PointerPressDragAndReleaseThroughTheScreen) {
  draw();
  down(0, screenOf({0.45f, 0}));
  EXPECT_EQ(picker->pointerDownLocation(), Location::HueCircle);
  EXPECT_NEAR(picker->h(), 0.0f, 1e-3f);
  // A drag begun on the ring keeps setting the hue far from it.
  move(0, screenOf({0, 0.05f}));
  // Only the direction from the centre counts: {0, 0.05} points straight up, so hue 0.25, although
  // a fresh press there would land in the square.
  EXPECT_NEAR(picker->h(), 0.25f, 1e-3f);
  up(0, screenOf({0, 0.05f}));
  EXPECT_EQ(picker->pointerDownLocation(), Location::Outside);
  ASSERT_FALSE(told.empty());
  const eng::Color last = told.back();  // hue 0.25 at s = v = 0: black
  EXPECT_NEAR(last.r, 0.0f, 1e-4f);
  EXPECT_EQ(last.a, 1.0f);
}

TEST_F(ColorPickerTest, ADragBegunInTheSquareClampsOutsideIt) {
  draw();
  picker->pressAt({0.1f, 0.1f});
  // Unclamped, s would be 0.45 / 0.5 + 0.5 = 1.4 and v -0.4; clamping yields exactly 1 and 0, so
  // the checks need no tolerance.
  picker->dragAt({0.45f, -0.45f});
  EXPECT_EQ(picker->s(), 1.0f);
  EXPECT_EQ(picker->v(), 0.0f);
  // The release ends the drag, so the later dragAt onto the ring must not set hue 0.25.
  picker->onPointerUp(*std::make_unique<eng::PointerEventData>());
  const float h = picker->h();
  picker->dragAt({0, 0.45f});  // no press: nothing
  EXPECT_EQ(picker->h(), h);
}

TEST_F(ColorPickerTest, ChangeEventCarriesRGBWithAlphaOne) {
  draw();
  told.clear();
  picker->setColor(eng::Color(1, 1, 1, 0.5f));
  EXPECT_NEAR(picker->s(), 0.0f, 1e-5f);
  EXPECT_NEAR(picker->v(), 1.0f, 1e-5f);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], eng::Color::white());
  picker->pressAt({0, 0.45f});  // hue 0.25 at s 0: still white
  picker->pressAt({0.25f, 0.25f});  // full saturation and value at hue 0.25
  const eng::Color c = told.back();
  // Hue 0.25 is 90 degrees, halfway from yellow at 60 to green at 120: green stays full and red
  // has fallen to 0.5.
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.g, 1.0f, 1e-3f);
  EXPECT_NEAR(c.b, 0.0f, 1e-3f);
  EXPECT_EQ(c.a, 1.0f);
  EXPECT_EQ(picker->color(), c);
}

TEST_F(ColorPickerTest, TheGeneratedMaterialCarriesTheShaderValues) {
  picker->setColor(eng::Color::red());
  told.clear();
  const auto first = picker->getModifiedMaterial(std::make_shared<eng::Material>());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->shaderName(), "UI/ColorPicker");
  EXPECT_FLOAT_EQ(first->getFloat("_AspectRatio"), 1.5f);
  EXPECT_FLOAT_EQ(first->getFloat("_HueCircleInner"), 0.4f);
  EXPECT_FLOAT_EQ(first->getFloat("_HueSelectorInner"), 0.8f);
  EXPECT_FLOAT_EQ(first->getFloat("_SVSquareSize"), 0.25f);
  EXPECT_EQ(first->getVector("_HSV"), eng::Vector4(0, 1, 1, 0));
  EXPECT_EQ(told.size(), 1u);
  // Every rebuild tells the colour again and keeps the material.
  EXPECT_EQ(picker->getModifiedMaterial(nullptr), first);
  EXPECT_EQ(told.size(), 2u);
  // The square's side is the image's shorter side, 200, centred across the width of 300: (300 -
  // 200) / 2 = 50 in the image's own coordinates.
  const eng::Rect square = picker->GetSquaredRect();
  balsa::test::expectRect(square, {50, 0, 200, 200});
  picker->rectTransform().setSizeDelta({200, 400});
  EXPECT_FLOAT_EQ(first->getFloat("_AspectRatio"), 0.5f);
  // The hit tests follow the material's sizes.
  first->setFloat("_HueCircleInner", 0.2f);
  // 0.3 lies past the square's 0.25 and misses the ring at an inner radius of 0.4; with 0.2 it
  // falls on the ring.
  picker->pressAt({0.3f, 0});
  EXPECT_EQ(picker->pointerDownLocation(), Location::HueCircle);
}

TEST_F(ColorPickerTest, FramesWithoutAChangeNeitherRedrawNorTellTheColour) {
  // What the UI does for the control on every frame it draws.
  auto drawFrames = [&](int n) {
    for (int i = 0; i < n; ++i) (void)image->buildDrawItem();
  };
  drawFrames(1);
  ASSERT_TRUE(image->sprite());
  const std::shared_ptr<eng::Texture> picture = image->sprite()->texture;
  const std::uint64_t drawn = picture->version();
  EXPECT_EQ(told.size(), 1u);  // the first draw tells the colour once
  // ... and draws the square where the hit tests find it: its centre at s = v = 0.5 of hue 0.
  const auto texels = std::dynamic_pointer_cast<eng::Texture2D>(picture);
  ASSERT_TRUE(texels);
  const eng::Color centre = texels->getPixel(texels->width() / 2, texels->height() / 2);
  EXPECT_NEAR(centre.r, 0.5f, 0.02f);
  EXPECT_NEAR(centre.g, 0.25f, 0.02f);
  // A direct getModifiedMaterial call tells the colour, so an unchanged count here means that
  // repeated draws do not rebuild the material.
  drawFrames(30);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(picture->version(), drawn);

  picker->setColor(eng::Color::red());
  EXPECT_EQ(told.size(), 2u);
  EXPECT_GT(picture->version(), drawn);
  const std::uint64_t red = picture->version();
  drawFrames(30);
  picker->pressAt({0.48f, 0.48f});  // on neither element
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(picture->version(), red);
  // Setting the colour it has tells it (a tool's reset relies on that) but draws nothing new.
  picker->setColor(eng::Color::red());
  EXPECT_EQ(told.size(), 3u);
  EXPECT_EQ(picture->version(), red);
}

TEST_F(ColorPickerTest, ThePictureShowsTheRingAndTheSquareAtTheCurrentHue) {
  draw();
  picker->setColor(eng::Color::red());
  ASSERT_TRUE(image->sprite());
  const auto picture = std::dynamic_pointer_cast<eng::Texture2D>(image->sprite()->texture);
  ASSERT_TRUE(picture);
  const int n = picture->width();
  // Row 0 is the bottom, so this is four pixels below the top edge. That is on the ring only while
  // n > 40, as (n / 2 - 4) / n must exceed 0.4.
  const eng::Color top = picture->getPixel(n / 2, n - 4);  // the ring at hue 0.25
  EXPECT_NEAR(top.r, 0.5f, 0.05f);
  EXPECT_NEAR(top.g, 1.0f, 0.01f);
  EXPECT_NEAR(top.b, 0.0f, 0.01f);
  const eng::Color centre = picture->getPixel(n / 2, n / 2);  // s = v = 0.5 at hue 0
  EXPECT_NEAR(centre.r, 0.5f, 0.02f);
  EXPECT_NEAR(centre.g, 0.25f, 0.02f);
  EXPECT_EQ(picture->getPixel32(1, 1).a, 0);  // outside both elements
  picker->setColor(eng::Color::blue());
  // Blue is v = 0.5 here, against 0.25 at hue 0, so the square was repainted for the new hue.
  EXPECT_NEAR(picture->getPixel(n / 2, n / 2).b, 0.5f, 0.02f);
}

TEST_F(ColorPickerTest, PreviewFollowsThePickerUntilDestroyed) {
  draw();
  picker->setColor(eng::Color::blue());
  auto& preview = eng::GameObject::create("Preview").addComponent<ColorPreview>();
  preview._colorPicker = picker;
  preview._previewGraphic = image;
  frame();
  EXPECT_EQ(image->color(), eng::Color::blue());
  picker->setColor(eng::Color::green());
  EXPECT_EQ(image->color(), eng::Color::green());
  // Compared as a difference because the fixture's own listener is on the event as well.
  const std::size_t listeners = picker->onColorChanged.listenerCount();
  eng::destroy(&preview.gameObject());
  frame();
  EXPECT_EQ(picker->onColorChanged.listenerCount(), listeners - 1);
}

}  // namespace

/*
 * Builds the transmitter calibration wizard in code and registers it as a prefab. The canvas holds
 * a window with a controller page, four stick axis pages and a test page, all created inactive.
 * The page builders lay out the widgets, connect button clicks to the game components and hand
 * those components references to the parts they drive; the wizard component must therefore exist
 * before the pages are built. Three small white sprites are drawn once at registration and shared
 * by every canvas built afterwards.
 */
#include "content/aircraft/RadioCalibrationCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/ui/UiBlocks.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/aircraft/VXUIRadioArrow.h"
#include "game/aircraft/VXUIRadioCalibration.h"
#include "game/aircraft/VXUIRadioCalibrationSide.h"
#include "game/aircraft/VXUIRadioInput.h"
#include "game/aircraft/VXUIRadioSelectButton.h"
#include "game/aircraft/VXUIRadioTestPainel.h"
#include "game/shell/VXButtonCloseInvoke.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using Axis = VXUIRadioInput::JOYSTICK_CALIBRATION;
using namespace ui;

// ---- look: the palette of content/ui/UiBlocks.h ----

constexpr float kButtonFont = 34;

// Layout in reference pixels (1920 × 1080).
constexpr Vector2 kWindowSize{1300, 820};
// Footer buttons stand kFooterSpread apart, centre to centre. With a width of 300 and a step of
// 380 there are 80 pixels between them, and the outer ones end 530 from the middle, inside the
// window's half width of 650.
constexpr Vector2 kFooterButton{300, 80};
constexpr float kFooterY = 70;  // from the window's bottom edge
constexpr float kFooterSpread = 380;
constexpr float kBarLength = 140;  // each direction, from the gauge's centre
constexpr float kBarWidth = 60;
// Ties in with the bar length: the arrow is 60 across, so with its centre 110 out its far edge
// stands at 140, level with the end of the bar. Change the two together.
constexpr float kArrowTravel = 110;
// Half a bar's width is 30 and half an arrow is 30, so a distance of 80 leaves a gap of 20 between
// them.
constexpr float kArrowBeside = 80;  // from the bars' line
constexpr float kPageBodyY = -40;   // the middle of a page's content, from the window's centre

// The shapes are plain white so that the Image showing them supplies the colour. Shared ownership
// lets many images use one sprite.
struct Sprites {
  std::shared_ptr<const eng::Sprite> circle;
  std::shared_ptr<const eng::Sprite> arrowUp;
  std::shared_ptr<const eng::Sprite> arrowRight;
};

// A white shape on transparent, antialiased by 4 × 4 samples per pixel; `inside` takes (u, v) in 0..1.
template <class F>
std::shared_ptr<const eng::Sprite> shapeSprite(const std::string& name, F inside) {
  // Each pixel is tested at 16 points, so an edge pixel takes one of 17 levels of opacity.
  constexpr int kSize = 64;
  constexpr int kSamples = 4;
  auto texture = std::make_shared<eng::Texture2D>(kSize, kSize);
  texture->setName(name);
  // The circle reaches the border of the texture. Clamping keeps filtering at one edge from
  // picking up pixels of the opposite edge.
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      // The sample points sit in the middle of their quarter cells: for pixel 0 they are 0.125,
      // 0.375, 0.625 and 0.875 of a pixel, then divided by the size to give 0..1.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize,
                         (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize);
      const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
      // Only alpha carries the shape; the colour stays white even where nothing was hit, so
      // blending between neighbouring pixels does not darken the outline. With 8 hits of 16 the
      // alpha is 127.5, rounded to 128.
      texture->setPixel32(x, y, eng::Color32{255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))});
    }
  }
  // Called once, after the last pixel has been set and before the sprite is made from the texture.
  texture->apply();
  return eng::Sprite::create(texture, name);
}

// A triangle with its point at the far end of `along` (v for up, u for right).
bool arrowAt(float along, float across) {
  // The half width shrinks in a straight line from 0.38 at the base to 0 at the tip. Halfway, at
  // along = 0.55, it is 0.38 * 0.35 / 0.7 = 0.19, so the arrow covers 0.31 to 0.69. Without the
  // cut at the base the triangle would go on widening towards 0.
  constexpr float kBase = 0.2f;
  constexpr float kTip = 0.9f;
  if (along < kBase || along > kTip) return false;
  return std::abs(across - 0.5f) <= 0.38f * (kTip - along) / (kTip - kBase);
}

// The two arrows are the same triangle with u and v swapped, which keeps them identical in size.
// The circle compares squared distances, so 0.25 stands for a radius of 0.5.
Sprites makeSprites() {
  Sprites s;
  s.circle = shapeSprite("RadioCalibration-Circle",
                         [](float u, float v) { return (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) <= 0.25f; });
  s.arrowUp = shapeSprite("RadioCalibration-ArrowUp", [](float u, float v) { return arrowAt(v, u); });
  s.arrowRight = shapeSprite("RadioCalibration-ArrowRight", [](float u, float v) { return arrowAt(u, v); });
  return s;
}

// ---- building blocks ----

// A line of text across the window, `fromTop` reference pixels below its top edge.
eng::Text& heading(eng::RectTransform& page, const std::string& name, const std::string& text, float size,
                   float fromTop, float height, const Color& color = kText) {
  // Anchored to the middle of the top edge, hence the minus sign on the distance. The width of
  // 1150 leaves 75 pixels free on each side of the window.
  return label(span(page, name, {0.5f, 1}, {0.5f, 1}, {1150, height}, {0, -fromTop}), text, size, color,
               eng::TextAnchor::MiddleCenter);
}

// Footer buttons: left, middle and right along the window's bottom edge.
eng::Button& footerButton(eng::RectTransform& page, const std::string& name, const std::string& text, int slot,
                          const Color& color = kButton) {
  // The slot is -1, 0 or 1 and is multiplied into the offset from the bottom centre: -380, 0 or
  // 380.
  return textButton(place(page, name, kFooterButton, {static_cast<float>(slot) * kFooterSpread, kFooterY}, {0.5f, 0}),
                    text, kButtonFont, color);
}

// ---- the name button ----

std::shared_ptr<const eng::Prefab> nameButtonModel() {
  // The model for one row of the controller list, handed to the wizard as prefabRadioName. The
  // label is left empty here and reached through the select component's textName.
  return std::make_shared<eng::Prefab>("RadioNameButton", [] {
    auto root = std::make_unique<eng::GameObject>("RadioNameButton");
    eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
    // The height comes from the wizard's own constant, here and in the layout element, so the rows
    // and any sums the wizard does with that constant agree. The width of 0 is left to the column
    // that holds the row.
    rt.setSizeDelta({0, VXUIRadioCalibration::kNameButtonHeight});
    eng::LayoutElement& layout = root->addComponent<eng::LayoutElement>();
    layout.setMinHeight(VXUIRadioCalibration::kNameButtonHeight);
    layout.setPreferredHeight(VXUIRadioCalibration::kNameButtonHeight);
    VXUIRadioSelectButton& select = root->addComponent<VXUIRadioSelectButton>();
    // The visible face is smaller than the row: 10 pixels at each side and 5 at top and bottom.
    // Two rows in the list thus show a gap of 10 without any spacing in the layout group.
    eng::RectTransform& face = span(rt, "Background", {0, 0}, {1, 1}, {-20, -10});
    image(face, kButton, true);
    eng::Button& b = face.gameObject().addComponent<eng::Button>();
    eng::Text& name = label(stretch(face, "Label", 10), "", 34);
    // The text will be a device's name, not markup, so angle brackets in it have to appear as they
    // are. Horizontal overflow keeps a long name on one line.
    name.setSupportRichText(false);
    name.setHorizontalOverflow(eng::Text::HorizontalWrapMode::Overflow);
    select.textName = name;
    onClick(b, select, &VXUIRadioSelectButton::onSelectClick);
    return root;
  });
}

// ---- pages ----

eng::RectTransform& page(eng::RectTransform& window, const std::string& name) {
  // Pages fill the window and lie on top of one another, so each starts inactive and has to be
  // switched on when its turn comes.
  eng::RectTransform& rt = stretch(window, name);
  rt.gameObject().setActive(false);
  return rt;
}

// Builds the controller list and gives the wizard what it needs to fill it: the column for the
// rows, the row model and the page object to show or hide.
void buildSelectPage(eng::RectTransform& window, VXUIRadioCalibration& wizard) {
  eng::RectTransform& rt = page(window, "PainelSelectJoystick");
  heading(rt, "Hint", "Choose your transmitter, connected by USB:", 34, 150, 60);

  eng::RectTransform& list = span(rt, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 400}, {0, -5});
  image(list, kWell, true);
  // Cuts off rows that stick out of the 400 pixel high well; without it a long list would be drawn
  // over the hint and the footer.
  list.gameObject().addComponent<eng::RectMask2D>();
  eng::ScrollRect& scroll = list.gameObject().addComponent<eng::ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = eng::ScrollRect::MovementType::Clamped;
  // Pinned to the top edge with its pivot there, so added height extends the column downwards and
  // the first row stays in place. It starts with no height, since it has no rows yet.
  eng::RectTransform& content = span(list, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  eng::VerticalLayoutGroup& column = content.gameObject().addComponent<eng::VerticalLayoutGroup>();
  column.setChildControlWidth(true);
  column.setChildControlHeight(true);
  column.setChildForceExpandWidth(true);
  // Rows take the width of the column but keep their own height; forcing the height as well would
  // stretch a few rows over spare room.
  column.setChildForceExpandHeight(false);
  scroll.content = content;

  heading(rt, "Notice", "Not listed? Connect the transmitter, switch it on and press Refresh.", 28, 690, 50, kDim);
  // Refresh has no handler of its own: it runs the wizard's onStartOver.
  onClick(footerButton(rt, "Refresh", "Refresh", 0), wizard, &VXUIRadioCalibration::onStartOver);

  wizard.contentRadioNames = content;
  wizard.painelSelectJoystick = rt.gameObject();
  wizard.prefabRadioName = nameButtonModel();
}

// One row of the table below, holding all that differs between the axis pages. The flag vertical
// turns the gauge, its fill direction and its arrow.
struct AxisPage {
  const char* object;
  Axis axis;
  const char* title;
  const char* instruction;
  bool vertical;
};

// The order is part of the contract with buildCanvas, which assigns the finished pages to the
// wizard's fields by index. Reordering the rows would still compile but would hand over the wrong
// pages.
constexpr std::array<AxisPage, 4> kAxisPages{{
    {"PainelCalibrationLeft_Y", Axis::LEFT_Y, "Left stick: up and down",
     "Move the left stick all the way up and all the way down, then press Done.", true},
    {"PainelCalibrationLeft_X", Axis::LEFT_X, "Left stick: left and right",
     "Move the left stick all the way right and all the way left, then press Done.", false},
    {"PainelCalibrationRight_Y", Axis::RIGHT_Y, "Right stick: up and down",
     "Move the right stick all the way up and all the way down, then press Done.", true},
    {"PainelCalibrationRight_X", Axis::RIGHT_X, "Right stick: left and right",
     "Move the right stick all the way right and all the way left, then press Done.", false},
}};

// Two bars meeting at the gauge's centre: "up" fills away from it towards the stick's positive end
// (up or right), "down" towards the other.
void buildGauge(eng::RectTransform& rt, const AxisPage& axisPage, VXUIRadioCalibrationSide& side,
                const Sprites& sprites) {
  eng::RectTransform& gauge = span(rt, "Gauge", {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 320}, {-200, kPageBodyY});
  image(gauge, kWell);
  // A unit step towards the positive end. Multiplying by it lets the sums below serve both
  // orientations.
  const Vector2 along = axisPage.vertical ? Vector2{0, 1} : Vector2{1, 0};
  const Vector2 barSize = axisPage.vertical ? Vector2{kBarWidth, kBarLength} : Vector2{kBarLength, kBarWidth};
  // The track lies behind both bars: adding one bar length along the axis gives 60 by 280 for a
  // vertical gauge and 280 by 60 for a horizontal one. In the 320 pixel well that leaves 20 at
  // each end.
  image(span(gauge, "Track", {0.5f, 0.5f}, {0.5f, 0.5f}, barSize + along * kBarLength), kButton);

  // Both bars sit at the gauge's centre and differ only in the pivot: the positive one has it at
  // its bottom or left end and so extends up or right, the other the opposite way.
  auto bar = [&](const std::string& name, bool positive) -> eng::Image& {
    const Vector2 pivot =
        axisPage.vertical ? Vector2{0.5f, positive ? 0.0f : 1.0f} : Vector2{positive ? 0.0f : 1.0f, 0.5f};
    eng::Image& fill = image(span(gauge, name, {0.5f, 0.5f}, {0.5f, 0.5f}, barSize, {0, 0}, pivot), kAccent);
    // The bar keeps its full size and shows only a share of it. The fill origin must be the end
    // that holds the pivot, or the bar would grow from its outer end back to the centre. An amount
    // of 0 starts it empty.
    fill.setType(eng::Image::Type::Filled);
    if (axisPage.vertical) {
      fill.setFillMethod(eng::Image::FillMethod::Vertical);
      fill.setFillOrigin(positive ? eng::Image::OriginVertical::Bottom : eng::Image::OriginVertical::Top);
    } else {
      fill.setFillMethod(eng::Image::FillMethod::Horizontal);
      fill.setFillOrigin(positive ? eng::Image::OriginHorizontal::Left : eng::Image::OriginHorizontal::Right);
    }
    fill.setFillAmount(0);
    return fill;
  };
  // The names UP and DOWN serve the horizontal pages too, where UP is the bar to the right.
  side.imageUP = bar("BarUp", true);
  side.imageDOWN = bar("BarDown", false);

  // Beside the bars, sliding towards the stick's positive end.
  const Vector2 beside = axisPage.vertical ? Vector2{kArrowBeside, 0} : Vector2{0, kArrowBeside};
  eng::RectTransform& arrowRt = span(gauge, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, beside);
  // Starts fully transparent, so the arrow is unseen until something raises the alpha through
  // myImage.
  eng::Image& arrowImage = image(arrowRt, Color(1, 1, 1, 0));
  arrowImage.setSprite(axisPage.vertical ? sprites.arrowUp : sprites.arrowRight);
  VXUIRadioArrow& arrow = arrowRt.gameObject().addComponent<VXUIRadioArrow>();
  arrow.myImage = arrowImage;
  arrow.myRect = arrowRt;
  // The full offset as a vector: (0, 110, 0) on a vertical page and (110, 0, 0) on a horizontal
  // one.
  arrow.movement = {along.x * kArrowTravel, along.y * kArrowTravel, 0};
}

void buildReversedSwitch(eng::RectTransform& rt, VXUIRadioCalibrationSide& side) {
  eng::RectTransform& box = span(rt, "Reversed", {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {150, kPageBodyY});
  eng::Image& background = image(box, kButton, true);
  eng::Toggle& toggle = box.gameObject().addComponent<eng::Toggle>();
  eng::Image& mark = image(span(box, "Checkmark", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}), kAccent);
  // The background is the graphic that reacts to the pointer, the mark the one that shows the on
  // state.
  toggle.targetGraphic = background;
  toggle.graphic = mark;
  // The listener keeps a Ref instead of a plain reference and does nothing if the side component
  // is gone. The new value is dropped because onTogglePressed takes no argument; the side has the
  // toggle itself through the field set below.
  toggle.onValueChanged.add([target = eng::Ref<VXUIRadioCalibrationSide>(side)](bool) {
    if (VXUIRadioCalibrationSide* s = target.get()) s->onTogglePressed();
  });
  label(span(rt, "ReversedLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 64}, {380, kPageBodyY}), "Reversed", 34, kText,
        eng::TextAnchor::MiddleLeft);
  side.toggle = toggle;
}

// Assembles one axis page from its table row. The side component is created first because the
// gauge, the switch and the buttons all store references in it or call it.
VXUIRadioCalibrationSide& buildAxisPage(eng::RectTransform& window, const AxisPage& axisPage,
                                        VXUIRadioCalibration& wizard, const Sprites& sprites) {
  eng::RectTransform& rt = page(window, axisPage.object);
  VXUIRadioCalibrationSide& side = rt.gameObject().addComponent<VXUIRadioCalibrationSide>();
  side.radioCalibration = wizard;
  side.joystickCalibration = axisPage.axis;
  heading(rt, "Title", axisPage.title, 40, 150, 60, kAccent);
  // The sentence on Reversed is added here so that the four table rows need not repeat it. The two
  // sentences are too long for one line at this width, hence the wrapping and the height of 90.
  eng::Text& hint = heading(rt, "Instruction",
                            std::string(axisPage.instruction) + " If a bar fills the wrong way, switch on Reversed.",
                            28, 225, 90, kDim);
  hint.setHorizontalOverflow(eng::Text::HorizontalWrapMode::Wrap);
  buildGauge(rt, axisPage, side, sprites);
  buildReversedSwitch(rt, side);

  // The footer buttons call the side component and not the wizard; the side can reach the wizard
  // through radioCalibration.
  onClick(footerButton(rt, "Back", "Back", -1), side, &VXUIRadioCalibrationSide::onBackClick);
  onClick(footerButton(rt, "Reset", "Reset", 0), side, &VXUIRadioCalibrationSide::onResetClick);
  eng::Button& done = footerButton(rt, "Done", "Done", 1, Color(0.3f, 0.5f, 0.3f, 1));
  onClick(done, side, &VXUIRadioCalibrationSide::onDoneClick);
  // Gives the side component a handle on the Done button, besides the click that already leads to
  // it.
  side.nextButton = done;
  return side;
}

// Draws one stick's well with its cross, dot and caption. The frame is the return value; the dot
// goes back through the circle parameter, which the test page binds to a field of its component.
eng::RectTransform& stickFrame(eng::RectTransform& rt, const std::string& side, float x, const Sprites& sprites,
                               eng::Ref<eng::RectTransform>& circle) {
  eng::RectTransform& frame = span(rt, "Stick" + side, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 240}, {x, 10});
  image(frame, kWell);
  // Each line is stretched between two opposite edges by its anchors and is 2 pixels thick, so the
  // cross follows the size of the frame.
  image(span(frame, "CrossH", {0, 0.5f}, {1, 0.5f}, {0, 2}), kButton);
  image(span(frame, "CrossV", {0.5f, 0}, {0.5f, 1}, {2, 0}), kButton);
  // Anchored at the centre, so a position of (0, 0) is where the lines cross. At 50 pixels in a
  // frame of 240, the dot can move 95 either way before its edge meets the frame's.
  eng::RectTransform& dot = span(frame, "Circle" + side, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});
  image(dot, kAccent).setSprite(sprites.circle);
  circle = dot;
  label(span(rt, "Label" + side, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 50}, {x, -150}), side + " stick", 30, kDim,
        eng::TextAnchor::MiddleCenter);
  return frame;
}

void buildTestPage(eng::RectTransform& window, VXUIRadioCalibration& wizard, const Sprites& sprites) {
  eng::RectTransform& rt = page(window, "PainelTests");
  VXUIRadioTestPainel& test = rt.gameObject().addComponent<VXUIRadioTestPainel>();
  test.radioCalibration = wizard;
  heading(rt, "Title", "Move both sticks: the circles follow them", 40, 150, 60, kAccent);
  // Empty until the test component writes the device's name; rich text is off for the same reason
  // as on the name buttons.
  eng::Text& name = heading(rt, "JoystickName", "", 30, 210, 50, kDim);
  name.setSupportRichText(false);
  test.textJoystickName = name;
  stickFrame(rt, "Left", -250, sprites, test.circleLeft);
  stickFrame(rt, "Right", 250, sprites, test.circleRight);

  onClick(footerButton(rt, "Back", "Back", -1), test, &VXUIRadioTestPainel::onBackClick);
  // These clicks go to the test component, which has handlers of its own for going back, starting
  // over and finishing.
  onClick(footerButton(rt, "StartOver", "Start over", 0), test, &VXUIRadioTestPainel::onStartOverClick);
  onClick(footerButton(rt, "Done", "Finish", 1, Color(0.3f, 0.5f, 0.3f, 1)), test, &VXUIRadioTestPainel::onDoneClick);
  wizard.painelTests = rt.gameObject();
}

// Builds the complete object tree and passes ownership to the caller. The sprites are only
// borrowed during the call.
std::unique_ptr<eng::GameObject> buildCanvas(const Sprites& sprites) {
  auto root = std::make_unique<eng::GameObject>(kRadioCalibrationCanvas);
  eng::RectTransform& canvasRt = root->useTransform<eng::RectTransform>();
  eng::Canvas& canvas = root->addComponent<eng::Canvas>();
  canvas.setSortingOrder(kRadioCalibrationSortingOrder);
  eng::CanvasScaler& scaler = root->addComponent<eng::CanvasScaler>();
  scaler.setReferenceResolution({1920, 1080});
  // Halfway between matching the width and matching the height, so a screen of another shape than
  // 16:9 scales by a blend of both.
  scaler.setMatchWidthOrHeight(0.5f);

  // The shade takes every pointer, so nothing under the wizard reacts while it is open.
  image(stretch(canvasRt, "Shade"), kShade, true);
  eng::RectTransform& window = span(canvasRt, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, kWindowSize);
  image(window, kWindow, true);
  heading(window, "Title", "Transmitter calibration", 46, 70, 80);

  // Added after the pages' objects exist but before anything is live: the wizard's enable step shows
  // the controller page.
  VXUIRadioCalibration& wizard = root->addComponent<VXUIRadioCalibration>();
  buildSelectPage(window, wizard);
  std::array<VXUIRadioCalibrationSide*, 4> sides{};
  for (std::size_t i = 0; i < kAxisPages.size(); ++i) sides[i] = &buildAxisPage(window, kAxisPages[i], wizard, sprites);
  // The indices follow the rows of kAxisPages: left Y, left X, right Y, right X. The pointers
  // refer to components on objects under this root, so they hold as long as the tree does.
  wizard.painelCalibrationLeft_Y = sides[0];
  wizard.painelCalibrationLeft_X = sides[1];
  wizard.painelCalibrationRight_Y = sides[2];
  wizard.painelCalibrationRight_X = sides[3];
  buildTestPage(window, wizard, sprites);

  // Sits inside the window's top right corner: the anchor is (1, 1) and the offset of -60 moves it
  // in from both edges.
  eng::Button& close = textButton(place(window, "Close", {80, 80}, {-60, -60}, {1, 1}), "X", kButtonFont);
  close.gameObject().addComponent<VXButtonCloseInvoke>();
  onClick(close, wizard, &VXUIRadioCalibration::onCloseClick);
  return root;
}

}  // namespace

// The sprites are made here, once, and the builder captures the shared pointer by value. They
// therefore outlive this call, and opening the wizard again does not draw them anew.
void registerRadioCalibrationCanvas(eng::Resources& resources) {
  auto sprites = std::make_shared<Sprites>(makeSprites());
  resources.addPrefab(kRadioCalibrationCanvas, [sprites] { return buildCanvas(*sprites); });
}

}  // namespace content

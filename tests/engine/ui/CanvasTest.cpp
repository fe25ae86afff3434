/*
 * Checks the draw list that canvases produce: its order, its vertices and colours, its clip data,
 * and how world space canvases differ from screen space ones. Each test builds a small hierarchy
 * through the fixture and collects the items either from one canvas or, across canvases, from the
 * current EventSystem. The items are then compared with values worked out from the layout.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Rect;

namespace {

class CanvasTest : public balsa::test::UiFixture {
 protected:
  // Reduces draw items to the names of their objects, so an order can be compared as one list.
  static std::vector<std::string> names(const std::vector<eng::UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.graphic->gameObject().name());
    return out;
  }
};

TEST_F(CanvasTest, TheDrawListFollowsSortOrderThenHierarchy) {
  eng::Canvas& hud = makeCanvas("Hud", 10);
  eng::Canvas& back = makeCanvas("Back", -1);
  eng::Image& panel = imageBox(hud.rectTransform(), "Panel", Rect(0, 0, 100, 100));
  imageBox(panel.rectTransform(), "Icon", Rect(0, 0, 10, 10));
  imageBox(hud.rectTransform(), "Later", Rect(0, 0, 10, 10));
  imageBox(back.rectTransform(), "Sky", Rect(0, 0, 10, 10));
  eng::RectTransform& popupRoot = box(hud.rectTransform(), "PopupRoot", Rect(0, 0, 10, 10));
  eng::Canvas& popup = popupRoot.gameObject().addComponent<eng::Canvas>();
  // With the override on, the nested canvas is sorted by its own order 0 instead of Hud's 10, so
  // its image comes before Hud's graphics.
  popup.setOverrideSorting(true);
  popup.setSortingOrder(0);
  imageBox(popupRoot, "PopupImage", Rect(0, 0, 10, 10));

  auto items = eng::EventSystem::current().collectDrawList();
  // The orders -1, 0 and 10 separate the canvases. Within Hud the walk is depth first: Panel, its
  // child Icon, then the sibling Later.
  EXPECT_EQ(names(items), (std::vector<std::string>{"Sky", "PopupImage", "Panel", "Icon", "Later"}));
  EXPECT_EQ(items[0].sortingOrder, -1);
  EXPECT_EQ(items[1].sortingOrder, 0);
  EXPECT_EQ(items[2].sortingOrder, 10);
  EXPECT_EQ(names(hud.collectDrawList()), (std::vector<std::string>{"PopupImage", "Panel", "Icon", "Later"}));

  // Disabling Hud also removes the popup nested in it, even though that has a sorting order of its
  // own.
  hud.setEnabled(false);
  EXPECT_EQ(names(eng::EventSystem::current().collectDrawList()), std::vector<std::string>{"Sky"});
}

TEST_F(CanvasTest, VerticesAreInScreenPixelsWithTintAndGroupAlpha) {
  eng::Screen::setResolution(1280, 720);
  eng::Canvas& canvas = makeCanvas();
  canvas.gameObject().addComponent<eng::CanvasScaler>();  // scale 2/3
  eng::RectTransform& group = box(canvas.rectTransform(), "Group", Rect(0, 0, 1920, 1080));
  group.gameObject().addComponent<eng::CanvasGroup>().setAlpha(0.5f);
  eng::Image& image = imageBox(group, "Bar", Rect(300, 150, 600, 30));
  image.setColor(eng::Color(1, 0, 0, 0.8f));
  image.setTint(eng::Color(1, 1, 1, 0.5f));
  auto items = canvas.collectDrawList();
  ASSERT_EQ(items.size(), 1u);
  const auto& v = items[0].mesh.vertices;
  ASSERT_EQ(v.size(), 4u);
  // Scale 2/3 maps the corner (300, 150) to (200, 100), and the opposite corner (900, 180) to
  // (600, 120), which is vertex 2.
  EXPECT_NEAR(v[0].position.x, 200, 1e-3f);
  EXPECT_NEAR(v[0].position.y, 100, 1e-3f);
  EXPECT_NEAR(v[2].position.x, 600, 1e-3f);
  EXPECT_NEAR(v[2].position.y, 120, 1e-3f);
  // Image colour, tint and group alpha multiply: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_NEAR(v[0].color.a, 0.8f * 0.5f * 0.5f, 1e-5f);
  EXPECT_FALSE(items[0].clipped);
  EXPECT_EQ(items[0].texture, nullptr);
}

TEST_F(CanvasTest, AMaskedGraphicCarriesItsClipRectangle) {
  eng::Canvas& canvas = makeCanvas();
  eng::RectTransform& viewport = box(canvas.rectTransform(), "Viewport", Rect(10, 20, 100, 50));
  viewport.gameObject().addComponent<eng::RectMask2D>();
  eng::Image& inside = imageBox(viewport, "Item", Rect(0, 0, 300, 300));
  auto items = canvas.collectDrawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].clipped);
  // The clip rectangle is the viewport's, although the item itself is 300 × 300.
  balsa::test::expectRect(items[0].clipRect, Rect(10, 20, 100, 50));
  // Opting out lifts the clipping although the mask is still on the parent.
  inside.setMaskable(false);
  EXPECT_FALSE(canvas.collectDrawList()[0].clipped);
}

TEST_F(CanvasTest, WorldSpaceCanvasesKeepTheirOwnRectangle) {
  eng::Canvas& canvas = makeCanvas();
  canvas.setRenderMode(eng::Canvas::RenderMode::WorldSpace);
  canvas.rectTransform().setSizeDelta({4, 2});
  canvas.rectTransform().setPosition({0, 10, 5});
  canvas.rectTransform().setLocalScale({1, 1, 1});
  // A resolution change followed by a frame would resize a screen space canvas; here the 4 × 2
  // size must survive it.
  eng::Screen::setResolution(800, 600);
  frame();
  EXPECT_EQ(canvas.rectTransform().rect().size(), eng::Vector2(4, 2));
  EXPECT_FALSE(canvas.isScreenSpace());
  imageBox(canvas.rectTransform(), "Sign", Rect(0, 0, 4, 2));
  auto items = canvas.collectDrawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].worldSpace);
  // Vertices are in world units here, so they carry the canvas's z of 5.
  EXPECT_NEAR(items[0].mesh.vertices[0].position.z, 5, 1e-4f);
  EXPECT_EQ(eng::EventSystem::current().raycast({400, 300}), nullptr);  // not hit through the screen
}

}  // namespace

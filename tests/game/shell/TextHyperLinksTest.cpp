/*
 * Clicks on a label with one embedded link and checks what reaches the application's URL opener.
 * The fixture builds the label, adds the link component and installs an opener that records each
 * URL, while click() posts a press and a release on separate frames. The tests then compare the
 * recorded list and the captured log for a point on the link and a point on plain text.
 */
#include "game/shell/TextHyperLinks.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

class TextHyperLinksTest : public ::testing::Test {
 protected:
  TextHyperLinksTest() {
    eng::Screen::setResolution(1920, 1080);
    eng::GameObject& canvas = eng::GameObject::create("Canvas");
    canvas.addComponent<eng::Canvas>();
    eng::RectTransform& rt = canvas.useTransform<eng::RectTransform>().addChild("Label");
    // Anchors, pivot and position are all zero, so the label spans x 0 to 1000 and y 0 to 100 from
    // the canvas corner, which is the area linkPoint() scans.
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta({1000, 100});
    rt.setAnchoredPosition({0, 0});
    label = &rt.gameObject().addComponent<eng::Text>();
    label->setFontSize(40);
    label->setText("Read <link=\"https://balsa.example.org/privacy\">the policy</link> here");
    rt.gameObject().addComponent<TextHyperLinks>();
    // The recorder stands in for a browser and reports success by returning true. It captures the
    // fixture, so it is valid only while the fixture lives.
    eng::Application::state().urlOpener = [this](const std::string& url) {
      launched.push_back(url);
      return true;
    };
  }
  void click(eng::Vector2 p) {
    eng::Input::system().post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, p); });
    engine.frame(1.0 / 60);
    eng::Input::system().post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, p); });
    engine.frame(1.0 / 60);
  }
  // A point over the link's first visible glyph.
  eng::Vector2 linkPoint() const {
    // Scanning column by column in steps of 4 finds the link without assuming any glyph widths.
    for (float x = 0; x < 1000; x += 4)
      for (float y = 0; y < 100; y += 4)
        if (label->linkIdAt({x, y})) return {x, y};
    ADD_FAILURE() << "no point of the label is on its link";
    return {};
  }

  eng::Engine engine;
  eng::Text* label = nullptr;
  std::vector<std::string> launched;
};

TEST_F(TextHyperLinksTest, ClickOnALinkOpensItsId) {
  eng::log::Capture log;
  click(linkPoint());
  EXPECT_EQ(launched, (std::vector<std::string>{"https://balsa.example.org/privacy"}));
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "Open link https://balsa.example.org/privacy"));
}

TEST_F(TextHyperLinksTest, ClickOnPlainTextDoesNothing) {
  eng::log::Capture log;
  click({4, 60});  // "Read"
  EXPECT_TRUE(launched.empty());
  EXPECT_FALSE(log.contains("Open link"));
}

}  // namespace

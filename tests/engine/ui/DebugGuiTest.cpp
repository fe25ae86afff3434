/*
 * Runs whole engines without a display and checks when windows registered with the debug GUI are
 * drawn. Each test starts an engine first, because DebugGui::current() leads to the GUI of the
 * engine started last. A frame calls every window's callback, passes the result to onDrawData and
 * leaves it in drawData(), which is null before the first frame and after one without windows.
 */
#include "engine/ui/DebugGui.h"

#include <imgui.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace {

TEST(DebugGuiTest, RegisteredWindowsRunEveryFrameHeadless) {
  eng::Engine engine;
  eng::Screen::setResolution(1024, 600);
  int runs = 0;
  eng::DebugGui::addWindow("Flight", [&] {
    ++runs;
    ImGui::Text("speed %d", 12);
  });
  int hooked = 0;
  ImVec2 size;
  eng::DebugGui::current().onDrawData = [&](ImDrawData& data) {
    ++hooked;
    size = data.DisplaySize;
  };
  EXPECT_EQ(eng::DebugGui::current().drawData(), nullptr);
  engine.runFrames(3, 1.0 / 60);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(hooked, 3);
  EXPECT_FLOAT_EQ(size.x, 1024);
  EXPECT_FLOAT_EQ(size.y, 600);
  ASSERT_NE(eng::DebugGui::current().drawData(), nullptr);
  EXPECT_GT(eng::DebugGui::current().drawData()->TotalVtxCount, 0);

  // Hiding the GUI stops the callbacks but keeps the window registered, so the first removal still
  // succeeds.
  eng::DebugGui::current().visible = false;
  engine.frame(1.0 / 60);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(eng::DebugGui::removeWindow("Flight"));
  EXPECT_FALSE(eng::DebugGui::removeWindow("Flight"));
}

// Nothing to draw: no ImGui frame is built, so nothing stale is handed to a renderer either.
TEST(DebugGuiTest, WithoutWindowsNoFrameIsBuilt) {
  eng::Engine engine;
  eng::DebugGui::addWindow("Flight", [] { ImGui::Text("speed"); });
  engine.frame(1.0 / 60);
  ASSERT_NE(eng::DebugGui::current().drawData(), nullptr);
  EXPECT_TRUE(eng::DebugGui::removeWindow("Flight"));
  engine.frame(1.0 / 60);
  EXPECT_EQ(eng::DebugGui::current().drawData(), nullptr);
  // Counts engine frames: the second one built nothing for ImGui and is counted all the same.
  EXPECT_EQ(eng::DebugGui::current().frameCount(), 2);
}

TEST(DebugGuiTest, AThrowingWindowIsLogged) {
  eng::Engine engine;
  eng::log::Capture capture;
  eng::DebugGui::addWindow("Broken", [] { throw std::runtime_error("panel failed"); });
  engine.frame(1.0 / 60);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "panel failed"));
}

TEST(DebugGuiTest, TwoEnginesKeepTheirOwnContexts) {
  eng::Engine first;
  eng::DebugGui& a = eng::DebugGui::current();
  {
    eng::Engine second;
    eng::DebugGui& b = eng::DebugGui::current();
    EXPECT_NE(&a, &b);
    second.frame(1.0 / 60);
  }
  // The second engine is gone by now; its end must leave the first one's context usable.
  first.frame(1.0 / 60);
  EXPECT_EQ(a.frameCount(), 1);
}

}  // namespace

#pragma once
// A window with an OpenGL 3.3 core context on a private Xvfb, and a fresh engine whose screen matches
// it. Tests skip when Xvfb is missing or no such context can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Window.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/backends/gl/GlRenderBackend.h"
#include "engine/scene/Engine.h"
#include "tests/engine/app/XvfbDisplay.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

class GlWindowFixture : public ::testing::Test {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

 protected:
  void SetUp() override {
    if (!xvfb.running()) GTEST_SKIP() << "no Xvfb: " << xvfb.error();
    eng::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    std::string why;
    window = eng::Window::open(settings, &why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window: " << why;
    eng::EngineConfig config;
    config.dataDir = data.path();
    engine = std::make_unique<eng::Engine>(config);
    eng::Screen::setResolution(kWidth, kHeight);  // as the game does before opening its window
    eng::RenderSettings& rs = eng::RenderSettings::current();
    rs.ambientLight = eng::Color(0.1f, 0.1f, 0.1f);
    rs.fog = false;
  }

  // Draws through OpenGL from now on (the engine starts with the null backend).
  void useGl() {
    auto gl = std::make_unique<eng::GlRenderBackend>();
    ASSERT_TRUE(gl->ready());
    eng::RenderSystem::current().setBackend(std::move(gl));
    window->syncWithEngine();
  }

  XvfbDisplay xvfb{kWidth, kHeight};
  TempDir data;
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace balsa::test

// The window and the OpenGL renderer under a private Xvfb (Mesa llvmpipe). Each test skips when
// Xvfb is missing or no OpenGL 3.3 core context can be made.

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/app/WindowedLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/gl/GlRenderBackend.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "tests/engine/app/GlWindowFixture.h"
#include "tests/support/TempDir.h"

using eng::Color;
using eng::Color32;
using eng::GameObject;
using eng::Vector3;

namespace {

// Short names for the fixture's window size, so the pixel positions below follow from it.
constexpr int kWidth = balsa::test::GlWindowFixture::kWidth;
constexpr int kHeight = balsa::test::GlWindowFixture::kHeight;

// A screen read back as rows of `width` pixels, bottom row first. at() checks no bounds, so
// callers keep x and y within the size that was read.
struct Picture {
  std::vector<Color32> pixels;
  int width = 0;
  int height = 0;
  // (0, 0) is the bottom-left pixel.
  Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

::testing::AssertionResult near(Color32 actual, Color32 expected, int tolerance = 3) {
  // The largest difference of the three colour channels decides; alpha is not compared. With the
  // default tolerance, a red of 150 against 153 still passes, while 149 fails.
  const int d =
      std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}

// Helpers for building small scenes in the fixture's engine. GoogleTest makes a new fixture object
// for each test, so no window, engine or temporary directory is carried from one test to the next.
class WindowTest : public balsa::test::GlWindowFixture {
 protected:
  // Runs one engine frame of 1/60 s, then reads the screen from the current backend. Call useGl()
  // first, since the fixture's engine starts on the null backend.
  Picture frame() {
    engine->frame(1.0 / 60.0);
    Picture p;
    EXPECT_TRUE(eng::RenderSystem::current().backend().readScreen(p.pixels, p.width, p.height));
    return p;
  }

  // The camera keeps its default rotation and looks along +z, which is why the tests place it at a
  // negative z to see objects around the origin. The returned reference lets a test change its
  // mask, target or projection before the first frame.
  eng::Camera& camera(const char* name, Vector3 position, Color background) {
    GameObject& go = GameObject::create(name);
    go.transform().setPosition(position);
    auto& cam = go.addComponent<eng::Camera>();
    cam.clearFlags = eng::CameraClearFlags::SolidColor;
    cam.backgroundColor = background;
    return cam;
  }

  // The cube's edges are one unit long, so its near face lies half a unit in front of `position`.
  // The layer is a bit number for the cameras' culling masks: layer 8 is drawn by a camera whose
  // mask has 1u << 8.
  GameObject& cube(const char* name, Vector3 position, std::shared_ptr<eng::Material> material, int layer = 0) {
    GameObject& go = GameObject::create(name);
    go.setLayer(layer);
    go.transform().setPosition(position);
    go.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube(1.0f));
    go.addComponent<eng::MeshRenderer>().setSharedMaterial(std::move(material));
    return go;
  }

  static std::shared_ptr<eng::Material> material(const char* shader, Color color) {
    auto m = std::make_shared<eng::Material>(shader);
    m->setColor(color);
    return m;
  }

};

// useGl() is not called here, so the expected colours can appear only if the loop itself replaces
// the null backend.
TEST_F(WindowTest, LitCubeScreenshotShowsTheLitFaceOnTheBackground) {
  camera("Main", {0, 0, -3}, Color(0.1f, 0.2f, 0.3f));
  auto& sun = GameObject::create("Sun").addComponent<eng::Light>();
  sun.intensity = 0.5f;  // shining along +z, straight onto the face towards the camera
  cube("Cube", {0, 0, 0}, material("Standard", Color::red()));

  eng::WindowedLoopOptions options;
  options.loop.frames = 2;
  options.loop.fixedFrameRate = 60;
  options.screenshotTime = 0;
  options.screenshotFile = data / "shot.png";
  eng::WindowedLoop loop(*engine, *window, options);
  EXPECT_EQ(loop.run(), 2);
  ASSERT_TRUE(loop.screenshotWritten());
  EXPECT_FALSE(loop.failed());

  // The file is decoded again and checked pixel by pixel, which covers the PNG's size and contents
  // as well as the rendering.
  eng::Texture2D shot;
  ASSERT_TRUE(shot.loadImage(balsa::test::readFile(data / "shot.png")));
  ASSERT_EQ(shot.width(), kWidth);
  ASSERT_EQ(shot.height(), kHeight);
  // Ambient 0.1 plus the sun's 0.5 at normal incidence.
  EXPECT_TRUE(near(shot.getPixel32(kWidth / 2, kHeight / 2), Color32{153, 0, 0}));
  // Two opposite corners, both clear of the cube, must show the camera's background: 0.1, 0.2 and
  // 0.3 times 255 round to 26, 51 and 77.
  EXPECT_TRUE(near(shot.getPixel32(4, 4), Color32{26, 51, 77}));
  EXPECT_TRUE(near(shot.getPixel32(kWidth - 4, kHeight - 4), Color32{26, 51, 77}));
}

// A full-screen ad or the pause panel stops game time; the picture is still taken on the run's clock.
TEST_F(WindowTest, AScreenshotIsTakenWhileTheGameStandsPaused) {
  camera("Main", {0, 0, -3}, Color(0.1f, 0.2f, 0.3f));
  eng::Time::setTimeScale(0);
  eng::WindowedLoopOptions options;
  options.loop.frames = 10;
  options.loop.fixedFrameRate = 60;
  // At 60 frames a second, 0.1 s is six frames, well within the ten that run. On game time, which
  // stands still at a scale of 0, this moment would not come.
  options.screenshotTime = 0.1;
  options.screenshotFile = data / "paused.png";
  eng::WindowedLoop loop(*engine, *window, options);
  EXPECT_EQ(loop.run(), 10);
  EXPECT_TRUE(loop.screenshotWritten());
  EXPECT_FALSE(balsa::test::readFile(data / "paused.png").empty());
}

// One scene is drawn four times with only the light changed in between, so a difference between
// the pictures comes from the light. The cube is white, which makes the three channels equal to
// the light level.
TEST_F(WindowTest, LightingFollowsAngleEnabledFlagAndLightLayers) {
  useGl();
  camera("Main", {0, 0, -3}, Color::black());
  auto& sun = GameObject::create("Sun").addComponent<eng::Light>();
  sun.intensity = 0.5f;
  GameObject& c = cube("Cube", {0, 0, 0}, material("Standard", Color::white()));
  auto& renderer = *c.getComponent<eng::MeshRenderer>();
  struct Step {
    const char* what;
    float yaw;
    bool enabled;
    std::uint32_t lightLayers;
    std::uint8_t expected;
  };
  // The levels are fractions of 255: 0.6 gives 153, 0.1 + 0.5 * 0.5 = 0.35 gives 89, and the
  // ambient 0.1 gives 26.
  const Step steps[] = {
      {"head on", 0, true, ~0u, 153},          // 0.1 + 0.5
      {"sixty degrees", 60, true, ~0u, 89},    // 0.1 + 0.5 cos 60
      {"switched off", 0, false, ~0u, 26},     // ambient alone
      {"other light layer", 0, true, 2u, 26},  // the renderer is on layer 1 only
  };
  // Each step sets all three light properties, so nothing is left over from the step before.
  for (const Step& s : steps) {
    sun.transform().setRotation(eng::Quaternion::euler(0, s.yaw, 0));
    sun.setEnabled(s.enabled);
    sun.renderingLayerMask = s.lightLayers;
    const Picture p = frame();
    EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2), Color32{s.expected, s.expected, s.expected})) << s.what;
  }
  // The last step rests on this default: the light's mask 2 and the renderer's mask 1 share no
  // bit.
  EXPECT_EQ(renderer.renderingLayerMask, 1u);
}

// A single frame is drawn, so the camera with the target texture has to render before the quad and
// the overlay that show its result.
TEST_F(WindowTest, RenderTextureIsShownByAQuadAndByTheUiOverlay) {
  useGl();
  auto rt = std::make_shared<eng::RenderTexture>(64, 64, 24, 4);
  // Needed for the checks on rt->pixels at the end, which read the texture's contents on the CPU.
  rt->readback = true;
  eng::Camera& stick = camera("StickCamera", {100, 0, -3}, Color::green());
  stick.targetTexture = rt;
  // The small scene stands at x = 100 on layer 8 and the main camera draws layer 0 only, so the
  // blue cube can reach the screen only by way of the texture.
  stick.cullingMask = 1u << 8;
  cube("Stick", {100, 0, 0}, material("Unlit/Color", Color::blue()), 8);

  eng::Camera& main = camera("Main", {0, 0, -1}, Color::black());
  main.cullingMask = 1u << 0;
  // An orthographic size of 1 is half the view's height, so 240 pixels show 2 units, or 120 pixels
  // a unit. The quad of 2 units fills the full height and the columns from 40 to 280, which leaves
  // x = 10 beside it.
  main.orthographic = true;
  main.orthographicSize = 1.0f;
  GameObject& screen = GameObject::create("Screen");
  screen.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::quad(2.0f));
  auto quadMaterial = std::make_shared<eng::Material>("Unlit/Texture");
  quadMaterial->setMainTexture(rt);
  screen.addComponent<eng::MeshRenderer>().setSharedMaterial(quadMaterial);

  // The provider captures rt by reference and hands out a plain pointer to it, so frames may be
  // drawn only while rt is alive.
  eng::Overlay::addProvider(0, [&](std::vector<eng::UiDrawBatch>& out) {
    eng::UiDrawBatch image;
    image.texture = rt.get();
    auto v = [](float x, float y) { return eng::UiVertex{{x, y}, {x / 40.0f, y / 40.0f}, {255, 255, 255, 255}}; };
    // Two triangles form a square of 40 by 40 pixels in the bottom-left corner, with texture
    // coordinates from 0 to 1. Pixel (20, 20) therefore samples the texture's middle and pixel (2,
    // 2) a place near its corner.
    image.vertices = {v(0, 0), v(0, 40), v(40, 40), v(0, 0), v(40, 40), v(40, 0)};
    out.push_back(std::move(image));
  });

  const Picture p = frame();
  EXPECT_TRUE(near(p.at(kWidth / 2, kHeight / 2), Color32{0, 0, 255})) << "quad centre shows the stick";
  EXPECT_TRUE(near(p.at(kWidth / 2, kHeight - 6), Color32{0, 255, 0})) << "quad edge shows the stick's background";
  EXPECT_TRUE(near(p.at(10, kHeight / 2), Color32{0, 0, 0})) << "beside the quad";
  EXPECT_TRUE(near(p.at(20, 20), Color32{0, 0, 255})) << "UI image centre";
  EXPECT_TRUE(near(p.at(2, 2), Color32{0, 255, 0})) << "UI image corner";
  // The size is asserted before the indexing below. Index 32 * 64 + 32 is the texture's centre,
  // covered by the cube, and index 0 is a corner that shows the green background.
  ASSERT_EQ(rt->pixels.size(), 64u * 64u);
  EXPECT_TRUE(near(rt->pixels[32 * 64 + 32], Color32{0, 0, 255}));
  EXPECT_TRUE(near(rt->pixels[0], Color32{0, 255, 0}));
}

TEST_F(WindowTest, SkyInstancedMeshesParticlesAndImGuiDraw) {
  useGl();
  eng::Camera& main = camera("Main", {0, 0, -10}, Color::black());
  main.clearFlags = eng::CameraClearFlags::Skybox;
  eng::RenderSettings& rs = eng::RenderSettings::current();
  // Horizon and top get the same yellow, so the expected sky colour does not depend on the height
  // of the pixel that is read.
  rs.skyHorizonColor = Color(1, 1, 0);
  rs.skyTopColor = Color(1, 1, 0);

  // A column of white unlit cubes left of centre, drawn as one instanced batch.
  std::vector<eng::Matrix4x4> column;
  // Seven cubes of one unit at y from -3 to 3 touch each other and make an unbroken column.
  for (int i = -3; i <= 3; ++i) column.push_back(eng::Matrix4x4::translate({-3, static_cast<float>(i), 0}));
  auto white = material("Unlit/Color", Color::white());

  GameObject& puff = GameObject::create("Puff");
  puff.transform().setPosition({3, 0, 0});
  auto& ps = puff.addComponent<eng::ParticleSystem>();
  // The system does not start by itself, and with no speed and no shape the one particle emitted
  // below stays at the object's position.
  ps.main.playOnAwake = false;
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 3.0f;
  ps.main.startColor = Color::red();
  ps.shape.enabled = false;
  auto opaqueRed = std::make_shared<eng::Material>("Particles/Alpha");
  // No renderer was added by hand: adding the particle system must have brought one along, or this
  // dereference would fail.
  ps.getComponent<eng::ParticleSystemRenderer>()->setSharedMaterial(opaqueRed);
  ps.emit(1);

  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(kWidth, kHeight);
  // Keeps ImGui from reading or writing its settings file, so that a saved window layout cannot
  // affect the picture.
  io.IniFilename = nullptr;
  unsigned char* atlas = nullptr;
  int aw = 0, ah = 0;
  // Asking for the pixels builds the font atlas, which has to exist before the first NewFrame().
  // The returned pointer and sizes are not used further here.
  io.Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);
  // The provider runs a whole ImGui frame each time it is called. The draw data it returns belongs
  // to ImGui and is valid until the next NewFrame().
  eng::Overlay::addImGuiProvider(1000, [] {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(250, 10));
    ImGui::SetNextWindowSize(ImVec2(60, 60));
    ImGui::Begin("Debug");
    ImGui::Text("fps");
    ImGui::End();
    ImGui::Render();
    return ImGui::GetDrawData();
  });

  Picture p;
  for (int i = 0; i < 2; ++i) {
    // The instanced batch is asked for again before each frame; only the second picture is
    // checked.
    ASSERT_TRUE(eng::Graphics::drawMeshInstanced(eng::Primitives::cube(1.0f), 0, white, column));
    p = frame();
  }
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_TRUE(near(p.at(cx, cy), Color32{255, 255, 0})) << "sky between the two";
  // The column and the particle stand 3 units to either side at a distance of 10. With a vertical
  // view angle of 60 degrees that is 120 / (10 * tan 30) = 20.8 pixels a unit, so their centres
  // lie about 62 pixels from the middle.
  EXPECT_TRUE(near(p.at(cx - 62, cy), Color32{255, 255, 255})) << "instanced cubes";
  EXPECT_TRUE(near(p.at(cx + 62, cy), Color32{255, 0, 0}, 40)) << "particle";
  // ImGui's window (top right, screen y grows down in ImGui) darkens the yellow sky.
  const Color32 gui = p.at(280, kHeight - 40);
  // The window spans x from 250 to 310 and y from 10 to 70 counted from the top, so this pixel,
  // about 40 below the top edge, lies inside it. The bare sky would give a red of 255.
  EXPECT_LT(gui.r, 128) << "ImGui window background";
  // The overlay must let go of ImGui while the context still exists, because the provider's calls
  // work on that context.
  eng::Overlay::releaseImGui();
  ImGui::DestroyContext(context);
}

// Each variant of the mesh shader (lit or unlit, one object or an instanced batch, with or without an
// alpha cut-out) draws its own picture, whichever is asked for first.
TEST_F(WindowTest, EveryMeshShaderVariantDrawsItsPicture) {
  useGl();
  const Color32 background{26, 51, 77};
  camera("Main", {0, 0, -3}, Color(0.1f, 0.2f, 0.3f));
  auto& sun = GameObject::create("Sun").addComponent<eng::Light>();
  sun.intensity = 0.5f;
  // A see-through green texel and an opaque red one, each over half of the face towards the camera.
  auto texture = std::make_shared<eng::Texture2D>(2, 1);
  // Without blending between the two texels each half of the face has one flat colour, and the
  // exact position of the sample within its half does not matter.
  texture->filterMode = eng::FilterMode::Point;
  // Green has alpha 0, yet it is hidden only with the cut-out; without it the test expects this
  // half to be drawn as solid green.
  texture->setPixel32(0, 0, Color32{0, 255, 0, 0});
  texture->setPixel32(1, 0, Color32{255, 0, 0, 255});
  texture->apply();
  // `back`: a two-sided square turned away from the camera and the sun, so that the camera sees its
  // back face, which only the back faces' light reaches.
  struct Case {
    bool lit, instanced, cutout, textured, back;
  };
  // Neighbouring cases differ in their flags, so a variant is drawn right after a different one
  // and a shader or state kept from the last case would show as a wrong colour.
  const Case cases[] = {
      {false, true, true, true, false},   {true, false, true, true, false},   {false, false, false, true, false},
      {true, true, false, true, false},   {false, true, false, true, false},  {true, false, false, true, false},
      {false, false, true, true, false},  {true, true, true, true, false},    {true, false, false, false, false},
      {false, true, false, false, false}, {true, true, true, false, false},   {true, false, false, true, true},
      {false, false, true, true, true},   {true, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lit " << c.lit << ", instanced " << c.instanced << ", cut-out "
                                      << c.cutout << ", textured " << c.textured << ", back " << c.back);
    auto m = std::make_shared<eng::Material>(c.lit ? "Standard" : "Unlit/Texture");
    if (c.textured) {
      m->setTexture("_MainTex", texture);
    } else {
      m->setColor(Color(0, 0, 1));
    }
    // At 0.5 the texel with alpha 0 is dropped and the one with alpha 1 is kept; at 0 neither is
    // dropped.
    m->setFloat("_Cutoff", c.cutout ? 0.5f : 0.0f);
    m->doubleSided = c.back;
    GameObject* single = nullptr;
    if (c.back) {
      single = &GameObject::create("Square");
      // Half a turn about y shows the camera the square's back and mirrors the texture from left
      // to right. The material is two-sided in these cases, without which the back would not be
      // drawn.
      single->transform().setRotation(eng::Quaternion::euler(0, 180, 0));
      single->addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::quad(1.0f));
      single->addComponent<eng::MeshRenderer>().setSharedMaterial(m);
    } else if (!c.instanced) {
      single = &cube("Cube", {0, 0, 0}, m);
    } else {
      // An instanced draw has no game object, so `single` stays null and there is nothing to
      // destroy after the frame.
      ASSERT_TRUE(eng::Graphics::drawMeshInstanced(eng::Primitives::cube(1.0f), 0, m, {eng::Matrix4x4::identity()}));
    }
    const Picture p = frame();
    // Ambient 0.1 plus the sun's 0.5 at normal incidence when lit.
    const std::uint8_t level = c.lit ? 153 : 255;
    // Seen from the back, the texture's halves swap sides.
    const int opaqueX = c.back ? kWidth / 2 - 20 : kWidth / 2 + 20, clearX = c.back ? kWidth / 2 + 20 : kWidth / 2 - 20;
    if (!c.textured) {
      EXPECT_TRUE(near(p.at(opaqueX, kHeight / 2), Color32{0, 0, level})) << "the material's colour";
      EXPECT_TRUE(near(p.at(clearX, kHeight / 2), Color32{0, 0, level})) << "the material's colour";
    } else {
      EXPECT_TRUE(near(p.at(opaqueX, kHeight / 2), Color32{level, 0, 0})) << "opaque half";
      EXPECT_TRUE(near(p.at(clearX, kHeight / 2), c.cutout ? background : Color32{0, level, 0}))
          << "see-through half";
    }
    // Destroyed at once, so that this object is not in the next case's picture at the same place.
    if (single) eng::destroyImmediate(single);
  }
}

TEST_F(WindowTest, EventsReachListenersAndClosingEndsTheLoopWithSettingsSaved) {
  int userEvents = 0;
  window->addEventListener([&](const SDL_Event& e) {
    if (e.type == SDL_USEREVENT) ++userEvents;
  });
  // The exception must stay inside pumpEvents(), which still has to return true, meaning that the
  // program goes on.
  const int throwing = window->addEventListener([](const SDL_Event&) { throw std::runtime_error("bad listener"); });
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  EXPECT_TRUE(window->pumpEvents());
  EXPECT_EQ(userEvents, 1);
  // Removed by the id from addEventListener(), so that it does not throw again during the loop
  // below.
  EXPECT_TRUE(window->removeEventListener(throwing));

  // Set before the loop and looked for in the file afterwards: the test itself never saves, so
  // ending the loop has to do it.
  engine->settings().setInt("MARK", 7);
  int frames = 0;
  // Asks to quit from within the third update, as closing the window would. The counter lives in
  // the test, so it can be set up from outside the component.
  struct Closer : eng::Behaviour {
    int* frames;
    void update() override {
      if (++*frames == 3) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    }
  };
  GameObject::create("Closer").addComponent<Closer>().frames = &frames;
  eng::WindowedLoopOptions options;
  options.loop.fixedFrameRate = 60;
  // Only an upper bound that keeps the test finite; a result of 3 shows that the quit event ended
  // the loop.
  options.loop.frames = 1000;
  eng::WindowedLoop loop(*engine, *window, options);
  // The frame that pushed the event is finished and counted, and no fourth one starts.
  EXPECT_EQ(loop.run(), 3);
  EXPECT_TRUE(window->closeRequested());
  EXPECT_NE(balsa::test::readFile(data / "settings.json").find("MARK"), std::string::npos);
}

TEST_F(WindowTest, TheWindowsFocusIsTheAppsForeground) {
  // The window system's own focus events for the new window come first.
  for (int i = 0; i < 20; ++i) {
    window->pumpEvents();
    SDL_Delay(10);
  }
  // Starts listening only after the waiting events are pumped, so the list should hold just the
  // two changes sent below.
  std::vector<bool> heard;
  eng::Application::state().focusChanged.add([&](bool focused) { heard.push_back(focused); });
  for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    // Addresses the event to this window; window events carry the id of the window they belong to.
    e.window.windowID = SDL_GetWindowID(window->sdlWindow());
    SDL_PushEvent(&e);
    window->pumpEvents();
    EXPECT_EQ(eng::Application::isFocused(), event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  // Each change is reported exactly once and in order: a repeated or missing call would alter the
  // list.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(WindowTest, ScreenFollowsTheWindowAndFullscreenToggles) {
  useGl();
  EXPECT_EQ(eng::Screen::width(), kWidth);
  EXPECT_EQ(eng::Screen::height(), kHeight);
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&f11);
  // The key changes the window at once, while the engine's Screen takes over the new state in
  // syncWithEngine().
  window->pumpEvents();
  EXPECT_TRUE(window->fullScreen());
  window->syncWithEngine();
  EXPECT_TRUE(eng::Screen::fullScreen());
  eng::Screen::setFullScreen(false);  // the game asks for a window again
  // Here the request goes the other way, from Screen to the window, through the same call.
  window->syncWithEngine();
  EXPECT_FALSE(window->fullScreen());

  eng::Screen::setResolution(200, 150);  // and for another size
  window->syncWithEngine();
  EXPECT_EQ(window->width(), 200);
  EXPECT_EQ(window->height(), 150);
  EXPECT_EQ(eng::Screen::width(), 200);
  // The picture read back must have the new size too, which shows that the renderer follows the
  // window and not the size it started with.
  const Picture p = frame();
  EXPECT_EQ(p.width, 200);
  EXPECT_EQ(p.height, 150);
}

}  // namespace

// A software driver gets about one rasterizer thread per dozen of its tiles, within what the machine
// has; no display is needed.
TEST(WindowRasterThreadsTest, OnePerFiftyThousandPixelsWithinTheMachine) {
  struct Case {
    int width, height, hardwareThreads, threads;
  };
  // 640x480 is 307200 pixels, about 6 times 50000, hence 6 threads. 1280x720 asks for 18, which a
  // machine with 15 cuts to 15. Small or empty windows get at least 2, even when the machine
  // reports 0 threads, and the largest window is held to the 64 available.
  for (const Case& c : {Case{640, 480, 15, 6}, Case{1280, 720, 15, 15}, Case{1280, 720, 32, 18},
                        Case{320, 240, 15, 2}, Case{640, 480, 4, 4}, Case{640, 480, 0, 2}, Case{0, 0, 15, 2},
                        Case{3840, 2160, 64, 64}})
    EXPECT_EQ(eng::Window::softwareRasterThreads(c.width, c.height, c.hardwareThreads), c.threads)
        << c.width << "x" << c.height << " on " << c.hardwareThreads;
}

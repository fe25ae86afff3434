// balsa: the game. Plays in a window by default; --headless runs the same game without one.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/balsa/CommandLine.h"
#include "apps/balsa/SessionTelemetry.h"
#include "apps/telemetry/TelemetryWriter.h"
#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "engine/app/Application.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "engine/app/WindowedLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/ShutdownSignal.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/UiOverlay.h"
#include "engine/input/backends/SdlInputBackend.h"
#include "game/session/Autopilot.h"
#include "game/shell/VXAssetBundle.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/games/GamesService.h"

namespace {

// Seconds a player watches a rewarded stand-in ad before its reward is earned.
constexpr float kRewardSeconds = 5;

// The stand-in SDKs answer as the operator asked. In a window a player closes every full-screen ad
// (and waits out a rewarded ad's countdown); headless, ads close themselves after a second, so an
// unattended run goes on.
void steerStandIns(const balsa::Options& opt, bool windowed) {
  sdk::ads::AdsSdkControls& ads = sdk::ads::AdsSdk::controls();
  if (!opt.adsMode.empty()) ads = *sdk::ads::AdsSdkControls::forMode(opt.adsMode);
  if (windowed) ads.closedByThePlayer(kRewardSeconds);
  if (!opt.consentMode.empty())
    sdk::consent::ConsentInformation::controls() = *sdk::consent::ConsentControls::forMode(opt.consentMode);
  if (!opt.signInMode.empty())
    sdk::games::GamesService::instance().controls = *sdk::games::GamesServiceControls::forMode(opt.signInMode);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  balsa::ParseResult parsed = balsa::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "balsa: %s\n%s", parsed.error.c_str(), balsa::usageText().c_str());
    return 2;
  }
  const balsa::Options& opt = parsed.options;
  if (opt.help) {
    std::fputs(balsa::usageText().c_str(), stdout);
    return 0;
  }
  if (opt.headless && opt.screenshotTime >= 0) {
    std::fprintf(stderr, "balsa: --screenshot needs a window; it cannot be used with --headless\n");
    return 2;
  }
  eng::ScriptedInput::ParseResult script;
  if (!opt.inputFile.empty()) script = eng::ScriptedInput::parseFile(opt.inputFile);
  if (!script.ok()) {
    std::fprintf(stderr, "balsa: %s\n", script.error.c_str());
    return 2;
  }

  eng::Paths paths = eng::Paths::defaults();
  if (!opt.dataDir.empty()) paths.dataDir = opt.dataDir;
  if (!paths.prepare()) {
    std::fprintf(stderr, "balsa: cannot use the data folder %s\n", paths.dataDir.c_str());
    return 1;
  }
  eng::log::setLogFile((paths.dataDir / "balsa.log").string());
  eng::installShutdownSignalHandlers();
  if (opt.seed) eng::Random::global().setSeed(*opt.seed);

  eng::EngineConfig config;
  config.dataDir = paths.dataDir;
  config.streamingAssetsDir = paths.streamingAssetsDir;
  // The window outlives the engine: the renderer lets go of the GL context when the engine shuts down.
  std::unique_ptr<eng::Window> window;
  eng::Engine engine(config);
  eng::Application::state().version = BALSA_VERSION;
  if (opt.screenWidth > 0) eng::Screen::setResolution(opt.screenWidth, opt.screenHeight);
  if (!opt.headless) {
    eng::WindowSettings ws;
    ws.width = eng::Screen::width();
    ws.height = eng::Screen::height();
    ws.vSyncCount = eng::Application::vSyncCount();
    std::string why;
    window = eng::Window::open(ws, &why);
    if (!window) {
      std::fprintf(stderr, "balsa: cannot open a window: %s\nbalsa: run with --headless to play without a window\n",
                   why.c_str());
      return 1;
    }
  }
  // Headless runs stay silent; a window plays through OpenAL (or silently when there is no device).
  eng::AudioSystem::Options audio;
  audio.backend = window ? eng::AudioSystem::Backend::OpenAl : eng::AudioSystem::Backend::Null;
  eng::AudioSystem::install(engine, audio);
  // A failed start exits 1: without these there is nothing to fly, or a map to fly in.
  if (const std::vector<std::string> problems = content::registerAll(engine); !problems.empty()) {
    for (const std::string& problem : problems) std::fprintf(stderr, "balsa: %s\n", problem.c_str());
    std::fprintf(stderr, "balsa: cannot start without this data\n");
    return 1;
  }
  if (opt.capture) content::placeCaptureToolInMenu(engine);
  VX_STATICS::setDevice(opt.desktop ? VX_STATICS::DEVICE::DESKTOP : VX_STATICS::DEVICE::MOBILE);
  VXAssetBundle::InitializeOnLoad();
  // Only a windowed game hands addresses to the desktop; headless runs log and record them.
  if (window) eng::Application::state().urlOpener = &eng::Application::systemUrlOpener;
  steerStandIns(opt, window != nullptr);
  eng::DebugGui::current();  // the debug GUI pass of every frame (nothing draws it headless)
  eng::UiOverlay::install();  // canvases and the debug GUI are drawn after the cameras
  if (window) {
    auto sdlInput = std::make_unique<eng::SdlInputBackend>(eng::Input::system());
    sdlInput->initJoysticks();
    eng::SdlInputBackend* sdl = sdlInput.get();
    eng::Input::system().addBackend(std::move(sdlInput));
    window->addEventListener([sdl](const SDL_Event& e) { sdl->handleEvent(e); });
  }
  if (!opt.inputFile.empty())
    eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(script.commands), opt.inputFile));

  // The scripted pilot and the telemetry recorder ride along across every scene change.
  balsa::telemetry::TelemetryWriter telemetry;
  if (!opt.telemetryFile.empty()) {
    std::string why;
    if (!telemetry.open(opt.telemetryFile, &why, balsa::telemetry::TelemetryWriter::Columns::Session)) {
      std::fprintf(stderr, "balsa: %s\n", why.c_str());
      return 1;
    }
  }
  if (opt.autopilot || telemetry.isOpen()) {
    eng::GameObject& tools = eng::GameObject::create("SessionTools");
    eng::dontDestroyOnLoad(tools);
    if (opt.autopilot) tools.addComponent<Autopilot>();
    if (telemetry.isOpen()) tools.addComponent<balsa::SessionTelemetry>().writer = &telemetry;
  }

  // The build's first scene starts the game through the loading scene; a scene asked for by name
  // takes the same path.
  if (opt.scene.empty()) {
    const std::string first = engine.sceneRegistry().nameAt(0);
    if (first.empty()) {
      std::fprintf(stderr, "balsa: the build lists no scenes\n");
      return 1;
    }
    engine.scenes().loadScene(first);
  } else {
    if (engine.sceneRegistry().buildIndexOf(opt.scene) < 0) {
      std::fprintf(stderr, "balsa: there is no scene named '%s' in the build\n", opt.scene.c_str());
      return 1;
    }
    VXTools::LoadScene(opt.scene);
  }

  eng::MainLoopOptions loop;
  loop.frames = opt.frames;
  loop.seconds = opt.seconds;
  loop.fixedFrameRate = opt.fixedFrameRate;
  if (loop.fixedFrameRate <= 0 && eng::Application::targetFrameRate() <= 0)
    eng::Application::setTargetFrameRate(60);
  long frames = 0;
  bool failed = false;
  if (window) {
    eng::WindowedLoopOptions windowed;
    windowed.loop = loop;
    windowed.screenshotTime = opt.screenshotTime;
    windowed.screenshotFile = opt.screenshotFile;
    eng::WindowedLoop windowedLoop(engine, *window, windowed);
    frames = windowedLoop.run();
    failed = windowedLoop.failed();
  } else {
    eng::MainLoop mainLoop(engine, loop);
    frames = mainLoop.run();
  }
  eng::log::info("balsa: ran " + std::to_string(frames) + " frames");
  const int inputFailures = opt.inputFile.empty() ? 0 : eng::Input::system().failureCount();
  if (inputFailures > 0) std::fprintf(stderr, "balsa: %d scripted input steps failed\n", inputFailures);
  const bool telemetryLost = telemetry.isOpen() && !telemetry.close();
  if (telemetryLost) std::fprintf(stderr, "balsa: the telemetry could not be written completely\n");
  eng::log::setLogFile("");
  return (failed || inputFailures > 0 || telemetryLost) ? 1 : 0;
}

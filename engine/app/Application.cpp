#include "engine/app/Application.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace eng {

ApplicationState& Application::state() {
  Engine& e = Engine::current();
  if (auto* s = e.system<ApplicationState>()) return *s;
  return e.addSystem(std::make_unique<ApplicationState>());
}

int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int Application::vSyncCount() { return state().vSyncCount; }
void Application::setVSyncCount(int count) { state().vSyncCount = std::clamp(count, 0, 4); }
int Application::qualityLevel() { return state().qualityLevel; }
void Application::setQualityLevel(int level, bool) {
  state().qualityLevel = std::clamp(level, 0, state().qualityLevelCount - 1);
}
int Application::qualityLevelCount() { return state().qualityLevelCount; }
std::string Application::version() { return state().version; }
std::string Application::productName() { return state().productName; }
std::filesystem::path Application::persistentDataPath() { return Engine::current().config().dataDir; }
std::filesystem::path Application::streamingAssetsPath() { return Engine::current().config().streamingAssetsDir; }
void Application::quit() { Engine::current().requestQuit(); }

}  // namespace eng

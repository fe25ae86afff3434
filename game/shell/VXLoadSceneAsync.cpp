/*
 * Compares the wanted name with the scenes present and, when none matches, starts an additive load
 * and polls it once per frame until it is done. A scene that is listed but not yet loaded does not
 * count as a match.
 */
#include "game/shell/VXLoadSceneAsync.h"

#include "engine/scene/Engine.h"

void VXLoadSceneAsync::start() {
  const std::string name = eng::text::enumName(sceneToLoad);
  eng::SceneManager& scenes = eng::scenes();
  for (int i = 0; i < scenes.sceneCount(); ++i) {
    const eng::Scene& scene = scenes.sceneAt(i);
    if (scene.name() == name && scene.isLoaded()) return;
  }
  startCoroutine(loadAdditive(name));
}

eng::Routine VXLoadSceneAsync::loadAdditive(std::string sceneName) {
  std::shared_ptr<eng::AsyncOperation> load = eng::scenes().loadSceneAsync(sceneName, eng::LoadSceneMode::Additive);
  if (!load) co_return;
  load->allowSceneActivation = true;
  while (!load->isDone()) co_await eng::nextFrame();
}

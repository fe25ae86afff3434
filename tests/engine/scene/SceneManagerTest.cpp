/*
 * Checks how scenes are loaded, replaced and kept. Tests register small scene definitions by name,
 * request a load and run frames, because a requested load is carried out during a frame and not
 * inside the call. A journal filled by recorders in the loaded scenes shows when the new roots
 * wake relative to the teardown of old ones, to the sceneLoaded event and to waiting routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "tests/support/Recorder.h"

using balsa::test::Journal;
using balsa::test::Recorder;
using eng::Engine;
using eng::GameObject;
using eng::LoadSceneMode;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Registers scene "name" holding one recording root object named after the scene, built in `steps`
// steps (the root is made in the last one).
void addRecordingScene(Engine& e, Journal& j, const std::string& name, int steps = 1) {
  eng::SceneDefinition def;
  def.name = name;
  for (int i = 0; i < steps; ++i) {
    bool last = i == steps - 1;
    // The step runs after this function has returned, so name and last are copied. The journal is
    // held by reference and belongs to the test.
    def.steps.push_back([&j, name, last](eng::Scene& s) {
      if (last) s.createRoot(name + "Root").addComponent<Recorder>(&j);
    });
  }
  e.sceneRegistry().add(std::move(def));
}

TEST(SceneManagerTest, SingleLoadTakesEffectAtEndOfFrame) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "A");
  // Gives A the build index 0 that is checked after the load.
  engine.sceneRegistry().setBuildList({"A"});
  GameObject::create("Old").addComponent<Recorder>(&j);
  engine.frame(kFrame);
  eng::log::Capture capture;
  // The loader lives in the scene being replaced, so it reports through a variable of the test.
  struct Loader : eng::Behaviour {
    explicit Loader(std::string* seen) : seenActive(seen) {}
    void update() override {
      // The active scene is read straight after the request and must still be the old one, since
      // the swap waits for the end of the frame.
      eng::scenes().loadScene("A");
      *seenActive = eng::scenes().activeScene().name();
    }
    std::string* seenActive;
  };
  std::string seenActive;
  GameObject::create("Loader").addComponent<Loader>(&seenActive);
  engine.frame(kFrame);  // the loader starts and requests the load
  EXPECT_EQ(seenActive, "Untitled");
  EXPECT_EQ(eng::scenes().activeScene().name(), "A");
  EXPECT_EQ(eng::scenes().activeScene().buildIndex(), 0);
  EXPECT_TRUE(capture.contains(eng::log::Level::Info, "Scene loaded: A (single)"));
  // The old scene is torn down completely before the new root wakes. ARoot has no start yet
  // because its scene arrived after this frame's starts.
  EXPECT_EQ(j, (Journal{"Old.awake", "Old.onEnable", "Old.start", "Old.onDisable", "Old.onDestroy", "ARoot.awake",
                        "ARoot.onEnable"}));
  engine.frame(kFrame);
  EXPECT_EQ(j.back(), "ARoot.start");
}

TEST(SceneManagerTest, SceneLoadedEventAfterAwakeAndEnableBeforeStart) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "A");
  engine.scenes().sceneLoaded.add([&](eng::Scene& s, LoadSceneMode mode) {
    j.push_back("loaded " + s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
  });
  engine.scenes().loadScene("A");
  // The first frame loads the scene and fires the event; the second is needed for start.
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_EQ(j, (Journal{"ARoot.awake", "ARoot.onEnable", "loaded A single", "ARoot.start"}));
}

TEST(SceneManagerTest, AsyncProgressRisesToOne) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "Big", 4);
  auto op = engine.scenes().loadSceneAsync("Big");
  ASSERT_TRUE(op);
  std::vector<float> progress{op->progress()};
  // The limit of 10 frames keeps a load that never finishes from hanging the test.
  for (int i = 0; i < 10 && !op->isDone(); ++i) {
    engine.frame(kFrame);
    progress.push_back(op->progress());
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  // One sample taken before the first frame plus one per frame: four build steps give at least 1 +
  // 4 = 5.
  EXPECT_GE(progress.size(), 5u);  // at least one frame per build step
  EXPECT_EQ(engine.scenes().activeScene().name(), "Big");
}

TEST(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "A");
  auto op = engine.scenes().loadSceneAsync("A");
  // Must be cleared before the first frame, or the one-step scene could activate at once.
  op->allowSceneActivation = false;
  engine.runFrames(3, kFrame);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  // While activation is held back the new scene's objects stay asleep, so nothing has been
  // recorded.
  EXPECT_TRUE(j.empty());
  op->allowSceneActivation = true;
  engine.frame(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(j, (Journal{"ARoot.awake", "ARoot.onEnable"}));
}

TEST(SceneManagerTest, RoutineAwaitsAsyncLoad) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "A", 3);
  struct Waits : eng::Behaviour {
    Journal* j = nullptr;
    eng::Routine run() {
      // Additive mode keeps the scene that holds W; a single load would destroy W, and its routine
      // with it.
      co_await eng::scenes().loadSceneAsync("A", LoadSceneMode::Additive);
      j->push_back("resumed");
    }
  };
  auto& w = GameObject::create("W").addComponent<Waits>();
  w.j = &j;
  w.startCoroutine(w.run());
  engine.runFrames(6, kFrame);
  // The routine continues only after the new scene's start has run, which is a frame later than
  // its awake.
  EXPECT_EQ(j, (Journal{"ARoot.awake", "ARoot.onEnable", "ARoot.start", "resumed"}));
  // The initial "Untitled" scene and A.
  EXPECT_EQ(engine.scenes().sceneCount(), 2);
}

TEST(SceneManagerTest, DontDestroyOnLoadSurvivesSingleLoad) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "A");
  addRecordingScene(engine, j, "B");
  // Puts the keeper in a scene that the later load of B really replaces.
  engine.scenes().loadScene("A");
  engine.frame(kFrame);
  GameObject& keeper = GameObject::create("Keeper");
  keeper.addComponent<Recorder>(&j);
  GameObject& child = keeper.addChild("KeeperChild");
  eng::dontDestroyOnLoad(child);  // moves the root
  eng::Ref<GameObject> ref(keeper);
  engine.scenes().loadScene("B");
  engine.frame(kFrame);
  ASSERT_TRUE(ref);
  // The call was made on the child, yet the root has changed scene, so the whole tree was moved.
  EXPECT_EQ(ref->scene(), &engine.scenes().persistentScene());
  EXPECT_TRUE(ref->activeInHierarchy());
  EXPECT_EQ(engine.scenes().activeScene().name(), "B");
  EXPECT_EQ(GameObject::find("KeeperChild"), &child);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Keeper.onDestroy"), 0);
}

TEST(SceneManagerTest, UnknownSceneIsAnErrorAndNothingChanges) {
  Engine engine;
  eng::log::Capture capture;
  EXPECT_EQ(engine.scenes().loadSceneAsync("Nope"), nullptr);
  // The integer form takes a build index, and no build list was set here. Together with the
  // unknown name this makes the two expected errors.
  engine.scenes().loadScene(7);
  engine.frame(kFrame);
  EXPECT_EQ(capture.count(eng::log::Level::Error), 2);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled");
}

TEST(SceneManagerTest, AdditiveLoadKeepsActiveScene) {
  Journal j;
  Engine engine;
  addRecordingScene(engine, j, "Map");
  addRecordingScene(engine, j, "Details");
  engine.scenes().loadScene("Map");
  engine.frame(kFrame);
  engine.scenes().loadScene("Details", LoadSceneMode::Additive);
  engine.frame(kFrame);
  EXPECT_EQ(engine.scenes().sceneCount(), 2);
  // An additive scene joins the loaded ones without becoming active, so Map stays the active
  // scene.
  EXPECT_EQ(engine.scenes().activeScene().name(), "Map");
  ASSERT_NE(engine.scenes().sceneByName("Details"), nullptr);
  EXPECT_TRUE(engine.scenes().sceneByName("Details")->isLoaded());
}

}  // namespace

/*
 * Pins down the order in which behaviours receive their lifecycle callbacks. Most scenarios are
 * rows of a table: a row drives a fresh engine, Recorder components append lines such as "A.awake"
 * to a shared journal, and the whole journal is compared with the expected list, so an extra or
 * missing callback fails as surely as a misplaced one. Separate tests cover references to
 * destroyed objects, exceptions thrown in callbacks, and lookups by type, hierarchy and path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "tests/support/Recorder.h"

using balsa::test::Journal;
using balsa::test::Recorder;
using eng::Engine;
using eng::GameObject;

namespace {

// Shorter than the 0.02 s fixed step, so one frame of this length does not reach a fixedUpdate.
constexpr double kFrame = 1.0 / 60.0;

struct LifecycleCase {
  const char* name;
  // Builds and drives the scenario; returns after the last action. Journal lines are compared whole.
  std::function<void(Engine&, Journal&)> run;
  std::vector<std::string> expected;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, EventSequence) {
  // Declared before the engine so that it is destroyed after it: recorders keep the journal's
  // address.
  Journal journal;
  Engine engine;
  GetParam().run(engine, journal);
  EXPECT_EQ(journal, GetParam().expected);
}

// A prefab "P" with a child "C", both recording.
eng::Prefab recordingPrefab(Journal& j) {
  // The factory builds a new tree when it is run and holds the journal by reference, so the
  // journal must outlive the prefab.
  return eng::Prefab("P", [&j] {
    auto root = std::make_unique<GameObject>("P");
    root->addComponent<Recorder>(&j);
    root->addChild("C").addComponent<Recorder>(&j);
    return root;
  });
}

const LifecycleCase kCases[] = {
    {"CreateOnLiveObject",
     [](Engine& e, Journal& j) {
       // The object is already live, so awake and onEnable run as the component is added, while
       // start waits for the frame. The second frame shows that start is not repeated.
       GameObject::create("A").addComponent<Recorder>(&j);
       e.frame(kFrame);
       e.frame(kFrame);
     },
     {"A.awake", "A.onEnable", "A.start"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       a.setActive(false);
       a.addComponent<Recorder>(&j);
       e.frame(kFrame);
       // The marker splits the journal: a callback that ran before activation would appear ahead
       // of it.
       j.push_back("--");
       a.setActive(true);
       e.frame(kFrame);
     },
     {"--", "A.awake", "A.onEnable", "A.start"}},
    {"DeactivateAndReactivate",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       a.addComponent<Recorder>(&j);
       e.frame(kFrame);
       // Both calls act at once, without a frame between them. Reactivation brings onEnable again
       // but neither awake nor start, which run once per component.
       a.setActive(false);
       a.setActive(true);
       e.frame(kFrame);
     },
     {"A.awake", "A.onEnable", "A.start", "A.onDisable", "A.onEnable"}},
    {"ParentDeactivationReachesChildren",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       a.addComponent<Recorder>(&j);
       a.addChild("B").addComponent<Recorder>(&j);
       e.frame(kFrame);
       // Deactivating A also disables B, parent first, although B's own active flag is untouched.
       a.setActive(false);
     },
     {"A.awake", "A.onEnable", "B.awake", "B.onEnable", "A.start", "B.start", "A.onDisable", "B.onDisable"}},
    {"InactiveChildStaysAsleepUnderActiveParent",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       GameObject& b = a.addChild("B");
       // B's own flag is off, so switching the parent off and on must not wake it, and the journal
       // stays empty.
       b.setActive(false);
       b.addComponent<Recorder>(&j);
       a.setActive(false);
       a.setActive(true);
       e.frame(kFrame);
     },
     {}},
    {"StartDeferredWhileDisabled",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       auto& r = a.addComponent<Recorder>(&j);
       // The component was enabled when added, so awake and onEnable have already run and this
       // gives onDisable at once. The pending start is kept until the component is enabled again.
       r.setEnabled(false);
       e.frame(kFrame);
       j.push_back("--");
       r.setEnabled(true);
       e.frame(kFrame);
     },
     {"A.awake", "A.onEnable", "A.onDisable", "--", "A.onEnable", "A.start"}},
    {"AwakeRunsForADisabledBehaviourButNotOnEnable",
     [](Engine& e, Journal& j) {
       // A tree built outside a scene stays asleep until addRoot, which leaves time to disable the
       // component before its awake.
       auto root = std::make_unique<GameObject>("A");
       root->addComponent<Recorder>(&j).setEnabled(false);
       e.scenes().activeScene().addRoot(std::move(root));
       e.frame(kFrame);
     },
     {"A.awake"}},
    {"InstantiateRunsAwakeAndOnEnableOfTheWholeTreeBeforeReturning",
     [](Engine& e, Journal& j) {
       eng::Prefab p = recordingPrefab(j);
       GameObject* copy = e.instantiate(p);
       // Written right after the call, so the expected list shows awake and onEnable of both P and
       // C finished before instantiate returned, with the starts left to the frame.
       j.push_back("returned " + copy->name());
       e.frame(kFrame);
     },
     {"P(Clone).awake", "P(Clone).onEnable", "C.awake", "C.onEnable", "returned P(Clone)", "P(Clone).start",
      "C.start"}},
    {"DestroyTakesEffectAtEndOfFrame",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       a.addComponent<Recorder>(&j);
       a.addChild("B").addComponent<Recorder>(&j);
       e.frame(kFrame);
       eng::destroy(&a);
       // The object is hidden from find as soon as destroy is called, yet its callbacks wait for
       // the end of the frame. There, onDisable goes through the whole tree before the first
       // onDestroy.
       j.push_back(GameObject::find("A") ? "found" : "skipped by lookups");
       e.frame(kFrame);
     },
     {"A.awake", "A.onEnable", "B.awake", "B.onEnable", "A.start", "B.start", "skipped by lookups", "A.onDisable",
      "B.onDisable", "A.onDestroy", "B.onDestroy"}},
    {"DestroyNeverAwokenGetsNoOnDestroy",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       a.setActive(false);
       a.addComponent<Recorder>(&j);
       // The recorder never woke, so it gets neither onDisable nor onDestroy.
       eng::destroy(&a);
       e.frame(kFrame);
     },
     {}},
    {"DestroyComponentOnly",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       auto& r = a.addComponent<Recorder>(&j);
       e.frame(kFrame);
       eng::destroy(&r);
       j.push_back(a.getComponent<Recorder>() ? "found" : "gone from lookups");
       e.frame(kFrame);
       // One component remains on A although the Recorder was the only one added here, so the
       // object itself outlives its destroyed component.
       j.push_back(std::to_string(a.components().size()) + " component(s)");
     },
     {"A.awake", "A.onEnable", "A.start", "gone from lookups", "A.onDisable", "A.onDestroy", "1 component(s)"}},
    {"DestroySelfFromStart",
     [](Engine& e, Journal& j) {
       auto& r = GameObject::create("A").addComponent<Recorder>(&j);
       // With recordFrames on, an update in the frame of the destroy would be journalled. The
       // expected list has none, so a destroyed object gets no further frame callbacks, only its
       // teardown.
       r.hooks["start"] = [](Recorder& self) { eng::destroy(&self.gameObject()); };
       r.recordFrames = true;
       e.frame(kFrame);
       e.frame(kFrame);
     },
     {"A.awake", "A.onEnable", "A.start", "A.onDisable", "A.onDestroy"}},
    {"InstantiateFromAwake",
     [](Engine& e, Journal& j) {
       auto prefab = std::make_shared<eng::Prefab>(recordingPrefab(j));
       auto root = std::make_unique<GameObject>("A");
       auto& r = root->addComponent<Recorder>(&j);
       // The hook shares ownership of the prefab, which keeps it alive for as long as the hook
       // exists. The clone's awake and onEnable run nested inside A's awake, hence before A's own
       // onEnable; the starts then follow with A first.
       r.hooks["awake"] = [prefab](Recorder&) { eng::instantiate(*prefab); };
       e.scenes().activeScene().addRoot(std::move(root));
       e.frame(kFrame);
     },
     {"A.awake", "P(Clone).awake", "P(Clone).onEnable", "C.awake", "C.onEnable", "A.onEnable", "A.start",
      "P(Clone).start", "C.start"}},
    {"DeactivateFromOnEnableOfFirstComponent",
     [](Engine& e, Journal& j) {
       auto root = std::make_unique<GameObject>("A");
       auto& first = root->addComponent<Recorder>(&j);
       root->addComponent<Recorder>(&j);
       // Both recorders sit on A and would write the same "A." prefix. A single "A.awake"
       // therefore proves that the second one was not woken once the first had deactivated the
       // object.
       first.hooks["onEnable"] = [](Recorder& self) { self.gameObject().setActive(false); };
       e.scenes().activeScene().addRoot(std::move(root));
       e.frame(kFrame);
     },
     {"A.awake", "A.onEnable", "A.onDisable"}},
    {"DestroyFromOnDestroyChains",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       GameObject& b = GameObject::create("B");
       // B is destroyed while the end-of-frame pass is already removing A. The same pass must pick
       // B up, since only one frame follows and no roots may be left.
       a.addComponent<Recorder>(&j).hooks["onDestroy"] = [&b](Recorder&) { eng::destroy(&b); };
       b.addComponent<Recorder>(&j);
       e.frame(kFrame);
       eng::destroy(&a);
       e.frame(kFrame);
       j.push_back(std::to_string(e.scenes().activeScene().rootCount()) + " roots");
     },
     {"A.awake", "A.onEnable", "B.awake", "B.onEnable", "A.start", "B.start", "A.onDisable", "A.onDestroy",
      "B.onDisable", "B.onDestroy", "0 roots"}},
    {"DelayedDestroy",
     [](Engine& e, Journal& j) {
       GameObject& a = GameObject::create("A");
       a.addComponent<Recorder>(&j);
       // Frames end at about 0.017, 0.033 and 0.05 s, so the delay of 0.04 s runs out in the third
       // one.
       eng::destroy(&a, 0.04f);
       e.frame(kFrame);
       j.push_back("frame 1");
       e.frame(kFrame);
       j.push_back("frame 2");
       e.frame(kFrame);
       j.push_back("frame 3");
     },
     {"A.awake", "A.onEnable", "A.start", "frame 1", "frame 2", "A.onDisable", "A.onDestroy", "frame 3"}},
    {"FrameCallbacksOrder",
     [](Engine& e, Journal& j) {
       auto& r = GameObject::create("A").addComponent<Recorder>(&j);
       r.recordFrames = true;
       // Exactly one fixed step long, so fixedUpdate runs once in this single frame, between start
       // and update.
       e.frame(0.02);
     },
     {"A.awake", "A.onEnable", "A.start", "A.fixedUpdate", "A.update", "A.lateUpdate"}},
};

// The generator turns the row's name into the test's name, so names must be unique and contain
// only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleRefs, RefEmptiesWhenTheObjectIsGone) {
  Engine engine;
  GameObject& a = GameObject::create("A");
  eng::Ref<GameObject> ref(a);
  Journal j;
  eng::Ref<Recorder> rec(a.addComponent<Recorder>(&j));
  // Destroying the object must empty the reference to its component as well as the one to the
  // object.
  eng::destroy(&a);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  engine.frame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
}

TEST(LifecycleErrors, ExceptionInCallbackIsLoggedAndOthersRun) {
  // The local type's name is part of the expected log text, so renaming it breaks the check.
  struct Thrower : eng::Behaviour {
    void start() override { throw std::runtime_error("boom"); }
  };
  Journal j;
  Engine engine;
  eng::log::Capture capture;
  GameObject& a = GameObject::create("Plane");
  a.addComponent<Thrower>();
  a.addComponent<Recorder>(&j);
  engine.frame(kFrame);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "Thrower.start on 'Plane': boom"));
  // The recorder was added after the thrower on the same object, so its start shows that the
  // exception did not stop the remaining callbacks.
  EXPECT_EQ(j, (Journal{"Plane.awake", "Plane.onEnable", "Plane.start"}));
}

TEST(LifecycleLookups, PolymorphicAndCreationOrdered) {
  struct Contract : eng::Behaviour {};
  struct ImplA : Contract {};
  struct ImplB : Contract {};
  Engine engine;
  GameObject& x = GameObject::create("X");
  auto& b = x.addComponent<ImplB>();
  GameObject& y = GameObject::create("Y");
  y.addComponent<ImplA>();
  // The search accepts derived types through their base and yields the earliest created match: X
  // came before Y, so the ImplB wins.
  EXPECT_EQ(eng::findObjectOfType<Contract>(), &b);
  EXPECT_EQ(eng::findObjectsOfType<Contract>().size(), 2u);
  EXPECT_EQ(b.typeName(), "ImplB");
  x.setActive(false);
  EXPECT_EQ(eng::findObjectOfType<ImplB>(), nullptr);
  // Passing true includes inactive objects, which the plain lookup skips.
  EXPECT_EQ(eng::findObjectOfType<ImplB>(true), &b);
}

TEST(LifecycleLookups, ChildrenDepthFirstSelfFirst) {
  struct Tag : eng::Behaviour {
    explicit Tag(int v) : value(v) {}
    int value;
  };
  Engine engine;
  GameObject& root = GameObject::create("R");
  root.addComponent<Tag>(0);
  GameObject& a = root.addChild("A");
  a.addComponent<Tag>(1);
  a.addChild("A1").addComponent<Tag>(2);
  GameObject& b = root.addChild("B");
  b.addComponent<Tag>(3);
  b.setActive(false);
  std::vector<int> seen;
  // The values follow the expected visiting order: R 0, A 1, A1 2, B 3. B is inactive and so is
  // left out unless true is passed.
  for (Tag* t : root.getComponentsInChildren<Tag>()) seen.push_back(t->value);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  seen.clear();
  for (Tag* t : root.getComponentsInChildren<Tag>(true)) seen.push_back(t->value);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
  // A transform's path is relative and omits the starting object's name, while the global find
  // below begins with the root's name.
  EXPECT_EQ(root.transform().find("A/A1")->gameObject().name(), "A1");
  EXPECT_EQ(GameObject::find("R/A/A1"), &root.transform().find("A/A1")->gameObject());
}

}  // namespace

/*
 * Feeds pointer changes into the input system a frame at a time and checks which objects receive
 * the resulting events. Probe components append a short string per event to a log owned by the
 * test fixture, so a test can compare both the set of events and their order. A press, a drag or a
 * release is posted first and takes effect in the next frame, so assertions come after the frame
 * has run. Hit order is checked separately through direct raycasts. The later tests cover buttons,
 * scroll views, masks, the mouse, scripted input and canceled presses on the same path.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using eng::GameObject;
using eng::PointerEventData;
using eng::Rect;
using eng::Vector2;

namespace {

// Records every pointer event it gets as "<object>.<event>#<pointer>", with the positions of drags.
class Probe : public eng::Behaviour,
              public eng::PointerDownHandler,
              public eng::PointerUpHandler,
              public eng::PointerClickHandler,
              public eng::PointerEnterHandler,
              public eng::PointerExitHandler,
              public eng::BeginDragHandler,
              public eng::DragHandler,
              public eng::EndDragHandler {
 public:
  // The log is borrowed. Several probes write to the same one, which keeps the order of events
  // between different objects.
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void onPointerDown(PointerEventData& e) override { note("down", e); }
  void onPointerUp(PointerEventData& e) override { note("up", e); }
  void onPointerClick(PointerEventData& e) override { note("click", e); }
  void onPointerEnter(PointerEventData& e) override { note("enter", e); }
  void onPointerExit(PointerEventData& e) override { note("exit", e); }
  void onBeginDrag(PointerEventData& e) override { note("beginDrag", e); }
  void onDrag(PointerEventData& e) override {
    note("drag", e);
    lastDrag = e.position;
  }
  void onEndDrag(PointerEventData& e) override { note("endDrag", e); }

  // Position of the latest drag event. It is kept apart from the log because the log entries carry
  // only the pointer id.
  Vector2 lastDrag;

 private:
  // Pointer 3 pressing an object named "B" gives "B.down#3". The tests match these strings
  // exactly, so a change of format here must be made in their expectations too.
  void note(const char* what, const PointerEventData& e) {
    log_->push_back(gameObject().name() + "." + what + "#" + std::to_string(e.pointerId));
  }
  std::vector<std::string>* log_;
};

// Only presses: a stick-like element (down, drag, up and no click handler of its own).
class PressProbe : public eng::Behaviour, public eng::PointerDownHandler, public eng::PointerUpHandler {
 public:
  // Writes the same entry format as Probe, so both kinds can share a log.
  explicit PressProbe(std::vector<std::string>* log) : log_(log) {}
  void onPointerDown(PointerEventData& e) override { log_->push_back(gameObject().name() + ".down#" + std::to_string(e.pointerId)); }
  void onPointerUp(PointerEventData& e) override { log_->push_back(gameObject().name() + ".up#" + std::to_string(e.pointerId)); }

 private:
  std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

class EventSystemTest : public balsa::test::UiFixture {
 protected:
  // The Image gives the raycast something to hit, and the probe on the same object then receives
  // the events directly, without bubbling.
  Probe& probe(eng::RectTransform& parent, const std::string& name, const Rect& r) {
    eng::Image& image = imageBox(parent, name, r);
    return image.gameObject().addComponent<Probe>(&log);
  }
  bool logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
  // Cast to int so that comparisons with plain integer literals do not mix signed and unsigned
  // values.
  int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

  // Grows through the whole test. A test with several phases clears it in between, or old entries
  // would satisfy later checks.
  Log log;
};

TEST_F(EventSystemTest, TwoThumbsOnTwoSticksAreRoutedIndependently) {
  eng::Canvas& canvas = makeCanvas();
  Probe& left = probe(canvas.rectTransform(), "Left", Rect(0, 0, 480, 480));
  Probe& right = probe(canvas.rectTransform(), "Right", Rect(1440, 0, 480, 480));
  // Takes the minimum drag distance out of the test, so that only the routing by pointer id
  // decides the result.
  eng::EventSystem::current().pixelDragThreshold = 0;

  // Both pointers are down before either one moves, so a single shared pressed object would fail
  // the checks below.
  down(1, {240, 240});
  down(2, {1680, 240});
  move(1, {300, 400});
  move(2, {1500, 100});
  EXPECT_EQ(left.lastDrag, Vector2(300, 400));
  EXPECT_EQ(right.lastDrag, Vector2(1500, 100));
  EXPECT_EQ(eng::EventSystem::current().pressedObject(1), &left.gameObject());
  EXPECT_EQ(eng::EventSystem::current().pressedObject(2), &right.gameObject());

  // Lifting pointer 2 must end only its own press and drag. Pointer 1 is still down and has to
  // keep its state.
  up(2, {1500, 100});
  EXPECT_TRUE(logged("Right.up#2"));
  EXPECT_TRUE(logged("Right.endDrag#2"));
  EXPECT_FALSE(logged("Left.up#1"));
  move(1, {310, 410});  // the other thumb keeps dragging its stick
  EXPECT_EQ(left.lastDrag, Vector2(310, 410));
  // Neither stick may ever have seen the other pointer's drag, including after the release.
  EXPECT_EQ(count("Right.drag#1"), 0);
  EXPECT_EQ(count("Left.drag#2"), 0);
}

TEST_F(EventSystemTest, ADragLeavingTheElementKeepsGoingToIt) {
  eng::Canvas& canvas = makeCanvas();
  Probe& stick = probe(canvas.rectTransform(), "Stick", Rect(0, 0, 200, 200));
  probe(canvas.rectTransform(), "Other", Rect(1000, 0, 400, 400));

  down(1, {100, 100});
  move(1, {105, 100});  // under the threshold of 10 pixels: no drag yet
  EXPECT_FALSE(logged("Stick.beginDrag#1"));
  // Now 1100 pixels to the right of the press, well past the threshold. Hover follows the pointer
  // to the new element, while the drag stays with the element that was pressed.
  move(1, {1200, 200});  // over another element
  EXPECT_TRUE(logged("Stick.beginDrag#1"));
  EXPECT_EQ(stick.lastDrag, Vector2(1200, 200));
  EXPECT_TRUE(logged("Stick.exit#1"));
  EXPECT_TRUE(logged("Other.enter#1"));
  EXPECT_FALSE(logged("Other.drag#1"));
  up(1, {1200, 200});
  EXPECT_TRUE(logged("Stick.up#1"));
  EXPECT_FALSE(logged("Other.up#1"));
  EXPECT_FALSE(logged("Stick.click#1"));  // released elsewhere
  EXPECT_FALSE(logged("Other.click#1"));
  EXPECT_TRUE(logged("Stick.endDrag#1"));
  EXPECT_TRUE(logged("Other.exit#1"));  // a lifted finger leaves
}

TEST_F(EventSystemTest, APressAndReleaseOnOneElementClicks) {
  eng::Canvas& canvas = makeCanvas();
  probe(canvas.rectTransform(), "B", Rect(100, 100, 100, 50));
  click(3, {150, 120});
  // The whole log is compared, which fixes the order: enter comes before down, click after up, and
  // exit last because the touch is gone. It also shows that a press without movement starts no
  // drag.
  EXPECT_EQ(log, (Log{"B.enter#3", "B.down#3", "B.up#3", "B.click#3", "B.exit#3"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
  eng::Canvas& canvas = makeCanvas();
  eng::Image& panel = imageBox(canvas.rectTransform(), "Panel", Rect(0, 0, 500, 500));
  panel.gameObject().addComponent<PressProbe>(&log);
  imageBox(panel.rectTransform(), "Icon", Rect(10, 10, 50, 50));  // no handlers of its own
  // The point lies inside both boxes and Icon, the child, is hit first. With no handler there, the
  // press and the release climb to Panel. PressProbe has no click handler, so two entries are the
  // complete log.
  click(1, {20, 20});
  EXPECT_EQ(log, (Log{"Panel.down#1", "Panel.up#1"}));
}

TEST_F(EventSystemTest, HitsFollowCanvasSortOrderThenSiblingOrder) {
  eng::Canvas& back = makeCanvas("Back", 5);
  eng::Canvas& front = makeCanvas("Front", 10);
  probe(front.rectTransform(), "FrontBox", Rect(0, 0, 300, 300));
  probe(back.rectTransform(), "BackBox", Rect(0, 0, 600, 600));
  probe(back.rectTransform(), "BackLater", Rect(400, 400, 200, 200));  // later sibling: on top of BackBox

  auto& es = eng::EventSystem::current();
  // Order 10 beats order 5 where FrontBox and BackBox overlap. The next points lie outside
  // FrontBox: (500, 500) is in both back boxes, (350, 100) only in BackBox because BackLater
  // starts at 400, and (1500, 900) in none.
  EXPECT_EQ(es.raycast({100, 100})->name(), "FrontBox");
  EXPECT_EQ(es.raycast({500, 500})->name(), "BackLater");
  EXPECT_EQ(es.raycast({350, 100})->name(), "BackBox");
  EXPECT_EQ(es.raycast({1500, 900}), nullptr);
  const auto all = es.raycastAll({100, 100});
  // Hits are listed from the topmost down. The size is asserted first because the next line
  // indexes the second entry.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].gameObject->name(), "BackBox");

  // Order 0 is now below the back canvas's 5, so the same point gives the other box.
  front.setSortingOrder(0);
  EXPECT_EQ(es.raycast({100, 100})->name(), "BackBox");
}

TEST_F(EventSystemTest, ANestedCanvasOverridingSortingIsALayerOfItsOwn) {
  eng::Canvas& canvas = makeCanvas("Root", 0);
  eng::RectTransform& popup = box(canvas.rectTransform(), "Popup", Rect(0, 0, 400, 400));
  eng::Canvas& nested = popup.gameObject().addComponent<eng::Canvas>();
  probe(popup, "PopupBox", Rect(0, 0, 400, 400));
  probe(canvas.rectTransform(), "Cover", Rect(0, 0, 400, 400));  // a later sibling of the popup
  auto& es = eng::EventSystem::current();
  // Without the override the nested canvas stays in its parent's sibling order, so the later
  // sibling covers it.
  EXPECT_EQ(es.raycast({200, 200})->name(), "Cover");
  nested.setOverrideSorting(true);
  // Order 3 is compared with the root's 0, which lifts the popup above Cover although the siblings
  // have not moved.
  nested.setSortingOrder(3);
  EXPECT_EQ(es.raycast({200, 200})->name(), "PopupBox");
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockHidesItsSubtreeFromPointers) {
  eng::Canvas& canvas = makeCanvas();
  probe(canvas.rectTransform(), "Under", Rect(0, 0, 400, 400));
  eng::RectTransform& overlay = box(canvas.rectTransform(), "Overlay", Rect(0, 0, 400, 400));
  probe(overlay, "Banner", Rect(0, 0, 400, 400));
  eng::CanvasGroup& group = overlay.gameObject().addComponent<eng::CanvasGroup>();

  // With the group's default settings the banner is hit, which shows that the change below comes
  // from blocksRaycasts alone.
  click(1, {50, 50});
  EXPECT_TRUE(logged("Banner.click#1"));
  log.clear();
  group.blocksRaycasts = false;
  click(1, {50, 50});
  EXPECT_TRUE(logged("Under.click#1"));
  EXPECT_FALSE(logged("Banner.down#1"));

  // A nested group that ignores its parents is hit again.
  log.clear();
  eng::RectTransform& inner = box(overlay, "Inner", Rect(0, 0, 100, 100));
  probe(inner, "InnerBox", Rect(0, 0, 100, 100));
  // The outer group still has blocksRaycasts off. Only ignoring it makes this box reachable, and
  // it then wins over Under.
  inner.gameObject().addComponent<eng::CanvasGroup>().ignoreParentGroups = true;
  click(1, {50, 50});
  EXPECT_TRUE(logged("InnerBox.click#1"));
}

TEST_F(EventSystemTest, NonInteractableButtonsTakeThePressButDoNothing) {
  eng::Canvas& canvas = makeCanvas();
  eng::Image& under = imageBox(canvas.rectTransform(), "Under", Rect(0, 0, 400, 400));
  under.gameObject().addComponent<PressProbe>(&log);
  eng::Image& image = imageBox(canvas.rectTransform(), "Button", Rect(0, 0, 200, 100));
  eng::Button& button = image.gameObject().addComponent<eng::Button>();
  int clicks = 0;
  button.onClick.add([&] { ++clicks; });

  click(1, {50, 50});
  EXPECT_EQ(clicks, 1);
  button.setInteractable(false);
  // The button still absorbs the press while disabled. Had it been passed on, PressProbe on the
  // box below would have logged it.
  click(1, {50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());  // the press did not fall through
  button.setInteractable(true);
  // The button's own flag is on again here, so it is the group on an ancestor that disables it.
  canvas.gameObject().addComponent<eng::CanvasGroup>().interactable = false;
  click(1, {50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.currentSelectionState(), eng::Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, ADragTakenByAScrollViewCancelsTheButtonClick) {
  eng::Canvas& canvas = makeCanvas();
  eng::Image& view = imageBox(canvas.rectTransform(), "View", Rect(0, 0, 400, 400));
  eng::ScrollRect& scroll = view.gameObject().addComponent<eng::ScrollRect>();
  // Content spans -600 to 400 in the view, so its top edge meets the view's top. Item at 700
  // inside it covers 100 to 200 in the view, which puts the press at y 150 on the button.
  eng::RectTransform& content = box(view.rectTransform(), "Content", Rect(0, -600, 400, 1000));
  scroll.content = eng::Ref<eng::RectTransform>(content);
  scroll.horizontal = false;
  eng::Image& item = imageBox(content, "Item", Rect(0, 700, 400, 100));
  eng::Button& button = item.gameObject().addComponent<eng::Button>();
  int clicks = 0;
  button.onClick.add([&] { ++clicks; });

  down(1, {200, 150});
  EXPECT_EQ(eng::EventSystem::current().pressedObject(1), &item.gameObject());
  move(1, {200, 250});
  // The pointer is still down, but the scroll view has taken the drag and the button's press is
  // dropped. That is why the release below produces no click.
  EXPECT_EQ(eng::EventSystem::current().pressedObject(1), nullptr);
  EXPECT_FALSE(button.isPointerDown());
  // -600 plus the full 100 pixels of the move gives -500: the drag threshold is not subtracted.
  EXPECT_NEAR(content.anchoredPosition().y, -500, 1e-3f);  // dragged up by 100, from the press
  up(1, {200, 250});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content.anchoredPosition().y, -500);  // inertia carries it on after the release
}

TEST_F(EventSystemTest, AMaskClipsHits) {
  eng::Canvas& canvas = makeCanvas();
  eng::RectTransform& viewport = box(canvas.rectTransform(), "Viewport", Rect(0, 0, 100, 100));
  viewport.gameObject().addComponent<eng::RectMask2D>();
  probe(viewport, "Wide", Rect(0, 0, 500, 100));
  auto& es = eng::EventSystem::current();
  EXPECT_EQ(es.raycast({50, 50})->name(), "Wide");
  // x 300 is inside the 500 wide box but outside the 100 wide viewport, so the mask removes the
  // hit.
  EXPECT_EQ(es.raycast({300, 50}), nullptr);
}

TEST_F(EventSystemTest, TheMouseKeepsHoveringAfterARelease) {
  eng::Canvas& canvas = makeCanvas();
  probe(canvas.rectTransform(), "B", Rect(0, 0, 100, 100));
  // Position and button go in one post, so the press happens at the new position within a single
  // frame. The mouse shows up in the log as pointer 0.
  eng::Input::system().post([](eng::InputSystem& in) {
    in.setMousePosition({50, 50});
    in.setMouseButton(0, true);
  });
  frame();
  eng::Input::system().post([](eng::InputSystem& in) { in.setMouseButton(0, false); });
  frame();
  EXPECT_TRUE(logged("B.click#0"));
  // Unlike a lifted finger, a released mouse button leaves the pointer where it is, so exit comes
  // only once the mouse moves away.
  EXPECT_FALSE(logged("B.exit#0"));
  EXPECT_TRUE(eng::EventSystem::current().isPointerOverGameObject(0));
  eng::Input::system().post([](eng::InputSystem& in) { in.setMousePosition({500, 500}); });
  frame();
  EXPECT_TRUE(logged("B.exit#0"));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  // The type's name is part of the error message expected below, so renaming it breaks the test.
  struct Thrower : eng::Behaviour, eng::PointerDownHandler {
    void onPointerDown(PointerEventData&) override { throw std::runtime_error("handler broke"); }
  };
  eng::Canvas& canvas = makeCanvas();
  eng::Image& image = imageBox(canvas.rectTransform(), "T", Rect(0, 0, 100, 100));
  image.gameObject().addComponent<Thrower>();
  // Must exist before the click, so that the error is logged while the capture is listening.
  eng::log::Capture capture;
  click(1, {10, 10});
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "handler broke"));
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "Exception in Thrower.onPointerDown on 'T': handler broke"));
}

// The scripted backend resolves `click <name>` through the event system at replay time.
TEST_F(EventSystemTest, AScriptedClickPressesTheNamedButton) {
  eng::Canvas& canvas = makeCanvas();
  eng::Image& image = imageBox(canvas.rectTransform(), "Play", Rect(800, 400, 320, 120));
  eng::Button& play = image.gameObject().addComponent<eng::Button>();
  int clicks = 0;
  play.onClick.add([&] { ++clicks; });
  eng::RectTransform& hidden = box(canvas.rectTransform(), "Hidden", Rect(0, 0, 10, 10));
  hidden.gameObject().setActive(false);

  // Each line holds a time in seconds, a command and a target. The second argument is the source
  // name that error messages quote along with the line number.
  auto parsed = eng::ScriptedInput::parse("0.1 click Play\n0.2 click Hidden\n", "menu.input");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(parsed.commands), "menu.input"));
  eng::log::Capture capture;
  // Script time reaches 0.05, before the first command. The next frame reaches 0.1, and the click
  // takes effect within that frame.
  frame(0.05);
  EXPECT_EQ(clicks, 0);
  frame(0.05);
  EXPECT_EQ(clicks, 1);
  // Checked before the second command is due, so the one failure counted later belongs to Hidden.
  EXPECT_EQ(eng::Input::system().failureCount(), 0);
  // Two more frames of 0.05 bring the time from 0.1 to 0.2, when the second command runs.
  engine.runFrames(2, 0.05);
  EXPECT_EQ(eng::Input::system().failureCount(), 1);  // an inactive element cannot be clicked
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "menu.input:2: click: no active UI element is named 'Hidden'"));
}

}  // namespace

namespace {

TEST_F(EventSystemTest, ACanceledPressReleasesWithoutAClick) {
  eng::Canvas& canvas = makeCanvas();
  probe(canvas.rectTransform(), "B", Rect(0, 0, 100, 100));
  down(2, {50, 50});
  // Releases the pointer without a normal up at a position. It is still over B, so only the
  // cancellation can explain the absent click; the up event still arrives, letting the element
  // reset its pressed state.
  eng::Input::system().post([](eng::InputSystem& in) { in.releaseAll(); });
  frame();
  EXPECT_TRUE(logged("B.up#2"));
  EXPECT_FALSE(logged("B.click#2"));
  EXPECT_EQ(eng::EventSystem::current().pressedObject(2), nullptr);
}

}  // namespace

/*
 * Checks how callbacks registered per event type on an EventTrigger are run, both by simulated
 * pointer input and by a direct fire call. The tests add the component to an object built by the
 * fixture, register callbacks that append to a local list, and compare that list with the expected
 * sequence. The callbacks capture the list by reference, so it has to outlive any event sent to
 * the trigger.
 */
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using eng::EventTrigger;
using eng::EventTriggerType;
using eng::PointerEventData;
using eng::Rect;

namespace {

class EventTriggerTest : public balsa::test::UiFixture {};

TEST_F(EventTriggerTest, EntriesAddedAtRunTimeHearPointerEvents) {
  eng::Canvas& canvas = makeCanvas();
  eng::Image& image = imageBox(canvas.rectTransform(), "Stick", Rect(0, 0, 200, 200));
  EventTrigger& trigger = image.gameObject().addComponent<EventTrigger>();
  std::vector<std::string> heard;
  trigger.addEntry(EventTriggerType::PointerDown).add([&](PointerEventData& e) {
    heard.push_back("down " + std::to_string(static_cast<int>(e.position.x)));
  });
  trigger.addEntry(EventTriggerType::Drag).add([&](PointerEventData& e) {
    heard.push_back("drag " + std::to_string(static_cast<int>(e.position.x)));
  });
  trigger.addEntry(EventTriggerType::PointerUp).add([&](PointerEventData&) { heard.push_back("up"); });
  trigger.addEntry(EventTriggerType::PointerClick).add([&](PointerEventData&) { heard.push_back("click"); });

  // The move stays inside the 200 × 200 image, so press and release land on the same object and a
  // click still follows the drag, after the release.
  down(1, {100, 100});
  move(1, {150, 100});
  up(1, {150, 100});
  EXPECT_EQ(heard, (std::vector<std::string>{"down 100", "drag 150", "up", "click"}));

  heard.clear();
  trigger.setEnabled(false);  // pointers no longer reach it ...
  click(1, {100, 100});
  EXPECT_TRUE(heard.empty());
  trigger.fire(EventTriggerType::PointerClick);  // ... a programmatic fire still runs the entries
  EXPECT_EQ(heard, std::vector<std::string>{"click"});
}

TEST_F(EventTriggerTest, FireRunsOnlyEntriesOfThatTypeInOrder) {
  eng::Canvas& canvas = makeCanvas();
  EventTrigger& trigger = canvas.gameObject().addComponent<EventTrigger>();
  std::vector<int> order;
  trigger.addEntry(EventTriggerType::PointerClick).add([&](PointerEventData&) { order.push_back(1); });
  // This entry sits between the two click entries, so a fire that ignored the type would give 1,
  // 99, 2.
  trigger.addEntry(EventTriggerType::PointerEnter).add([&](PointerEventData&) { order.push_back(99); });
  trigger.addEntry(EventTriggerType::PointerClick).add([&](PointerEventData&) { order.push_back(2); });
  PointerEventData data;
  data.pointerId = 4;
  trigger.fire(EventTriggerType::PointerClick, data);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Both click entries go in one call, which leaves the PointerEnter entry as the one counted
  // below.
  trigger.removeEntries(EventTriggerType::PointerClick);
  EXPECT_EQ(trigger.entries().size(), 1u);
}

}  // namespace

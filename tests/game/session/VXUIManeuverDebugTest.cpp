/*
 * Tests the stunt panel that lists a maneuver's steps, ticks them off and counts completions. The
 * fixture puts together a checker, the panel with its row prefab and the help box, then runs one
 * frame to start them. The tests play the part of flight detection: they write the step,
 * completion flag or direction straight into the checker, run a frame, and read the rows, arrows
 * and labels that the panel updated from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/VXManeuverInterface.h"
#include "game/session/VXUIManeuverDebug.h"
#include "tests/game/session/MissionFixture.h"

namespace {

using Direction = VXManouverCheckInterface::Direction;

// Adds nothing to its base, whose maneuver list and current direction are all the tests need to
// write.
class Checker : public VXManouverCheckInterface {};

// A row as the panel's row template lays it out: label, tick and the eight arrows.
std::unique_ptr<eng::GameObject> row() {
  auto root = std::make_unique<eng::GameObject>("Row");
  auto& item = root->addComponent<VXUIManeuverListItem>();
  item.label = root->addChild("Label").addComponent<eng::Text>();
  item.imageDone = root->addChild("Done").addComponent<eng::Image>();
  item.arrowUp = root->addChild("Up");
  item.arrowDown = root->addChild("Down");
  item.arrowLeft = root->addChild("Left");
  item.arrowRight = root->addChild("Right");
  item.arrowForward = root->addChild("Forward");
  item.arrowUpsideDown = root->addChild("UpsideDown");
  item.arrowAnyturn = root->addChild("AnyTurn");
  item.arrowAnyInclination = root->addChild("AnyInclination");
  return root;
}

class StuntPanelTest : public missiontest::MissionFixture {
 protected:
  StuntPanelTest() {
    checker = &eng::GameObject::create("Checker").addComponent<Checker>();
    eng::GameObject& root = eng::GameObject::create("painelSTUNT");
    panel = &root.addComponent<VXUIManeuverDebug>();
    // The prefab keeps row() as its builder, so each list row is a newly built object and shares
    // nothing with the others.
    panel->prefabItemList = std::make_shared<eng::Prefab>("Row", row);
    panel->listContent = root.addChild("List").transform();
    panel->labelManeuverName = root.addChild("Name").addComponent<eng::Text>();
    panel->textStunts = root.addChild("Count").addComponent<eng::Text>();
    // The position in this list is the index used in arrows, both in the assignments below and in
    // the direction table of the arrow test, so the three must keep the same order.
    for (const char* name : {"Up", "Down", "Left", "Right", "Forward", "UpsideDown"}) {
      eng::GameObject& arrow = root.addChild(std::string("Arrow") + name);
      arrows.push_back(&arrow);
    }
    panel->arrowUp = *arrows[0];
    panel->arrowDown = *arrows[1];
    panel->arrowLeft = *arrows[2];
    panel->arrowRight = *arrows[3];
    panel->arrowForward = *arrows[4];
    panel->arrowUpsideDown = *arrows[5];
    help = &root.addChild("Help").addComponent<VXUIManouverStuntHelp>();
    help->labelName = help->gameObject().addChild("HelpName").addComponent<eng::Text>();
    help->icon = help->gameObject().addChild("HelpIcon").addComponent<eng::Image>();
    // Kept in a member so that a test can compare the help icon's sprite with this very object.
    loopPicture = eng::Sprite::create(nullptr, "loop-help");
    help->lstStunts = {{ManeuverType::Immelmann, eng::Sprite::create(nullptr, "immelmann-help")},
                       {ManeuverType::Loop, loopPicture}};
    panel->stuntHelp = *help;
    // Runs only once all references are assigned, since the panel and the help box start in this
    // frame.
    frames(1);
  }

  // Returns a reference into the checker's own list, so writes are seen by the panel. An unknown
  // type throws, because there is no record to refer to.
  VXManeuverInterface& record(ManeuverType type) {
    for (auto& m : checker->lstManeuvers)
      if (m.maneuverType == type) return m;
    throw std::logic_error("no such maneuver");
  }
  std::vector<std::string> rowLabels() const {
    std::vector<std::string> out;
    for (const auto& item : panel->lstItems) out.push_back(item->label->text());
    return out;
  }
  std::vector<bool> ticks() const {
    std::vector<bool> out;
    for (const auto& item : panel->lstItems) out.push_back(item->imageDone->gameObject().activeSelf());
    return out;
  }

  Checker* checker = nullptr;
  VXUIManeuverDebug* panel = nullptr;
  VXUIManouverStuntHelp* help = nullptr;
  std::shared_ptr<const eng::Sprite> loopPicture;
  std::vector<eng::GameObject*> arrows;
};

TEST_F(StuntPanelTest, ChangingTheManeuverListsItsStepsAndNamesIt) {
  // The flag is set on a maneuver other than the new target, which shows that the clearing goes
  // beyond the target's record.
  record(ManeuverType::RollLeft).isCompleteOneShot = true;
  panel->changeManeuver(ManeuverType::Immelmann);
  EXPECT_FALSE(record(ManeuverType::RollLeft).isCompleteOneShot) << "stale completions are cleared";
  EXPECT_EQ(rowLabels(), (std::vector<std::string>{"Forward", "Up", "UpsideDown", "Any Turn", "Forward"}));
  EXPECT_EQ(ticks(), std::vector<bool>(5, false));
  // Row 3 is the "Any Turn" step; its arrow must be the matching one and not that of the
  // neighbouring Forward step.
  EXPECT_TRUE(panel->lstItems[3]->arrowAnyturn->activeSelf());
  EXPECT_FALSE(panel->lstItems[3]->arrowForward->activeSelf());
  EXPECT_EQ(panel->labelManeuverName->text(), "Immelmann");

  panel->changeManeuver(ManeuverType::Loop);
  // Lists the rows after switching from five steps to four. If the old ones were still attached,
  // the child count would be 9.
  frames(1);
  EXPECT_EQ(rowLabels(), (std::vector<std::string>{"Up", "UpsideDown", "Down", "Forward"}));
  EXPECT_EQ(panel->listContent->childCount(), 4u) << "the old rows are detached at once";
  EXPECT_EQ(help->icon->sprite(), loopPicture);
  EXPECT_EQ(help->labelName->text(), "Loop");
  panel->changeManeuver(ManeuverType::HalfCubanEight);
  EXPECT_EQ(panel->labelManeuverName->text(), "Half Cuban Eight");
}

TEST_F(StuntPanelTest, TicksFollowTheStepsAndOnlyTheTargetsCompletionsCount) {
  panel->changeManeuver(ManeuverType::Loop);
  panel->sufix = "/5";
  frames(1);
  EXPECT_EQ(panel->textStunts->text(), "0/5");
  // currentStep counts the steps already done, so 2 ticks rows 0 and 1.
  record(ManeuverType::Loop).currentStep = 2;
  frames(1);
  EXPECT_EQ(ticks(), (std::vector<bool>{true, true, false, false}));

  // The step goes back to 0 together with the completion flag, so the ticks clear although the
  // maneuver has just been completed. RollRight is flagged too, but it is not the target and adds
  // nothing to the count.
  record(ManeuverType::Loop).currentStep = 0;
  record(ManeuverType::Loop).isCompleteOneShot = true;
  record(ManeuverType::RollRight).isCompleteOneShot = true;
  frames(1);
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 1);
  EXPECT_EQ(ticks(), std::vector<bool>(4, false));
  // Further frames must not count the same completion again, so the total stays at 1.
  frames(3);
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 1) << "one completion counts once";
  EXPECT_EQ(panel->textStunts->text(), "1/5");
}

TEST_F(StuntPanelTest, TheArrowsShowTheCheckersAttitude) {
  panel->changeManeuver(ManeuverType::Loop);
  // Each number is an index into arrows, in the order in which the fixture created them.
  const std::pair<Direction, int> shown[] = {{Direction::Up, 0},   {Direction::Down, 1},    {Direction::Left, 2},
                                             {Direction::Right, 3}, {Direction::Forward, 4}, {Direction::UpsideDown, 5}};
  for (const auto& [direction, index] : shown) {
    checker->currentDirection = direction;
    frames(1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(arrows[static_cast<std::size_t>(i)]->activeSelf(), i == index) << i;
  }
  // The loop ended with UpsideDown, index 5, so that arrow is the one expected to remain.
  checker->currentDirection = Direction::None;
  frames(1);
  EXPECT_TRUE(arrows[5]->activeSelf()) << "no attitude leaves the arrows as they were";
}

TEST_F(StuntPanelTest, ARowShowsExactlyTheArrowOfItsDirection) {
  // Builds a row directly, without a panel, to test SetDirection() by itself.
  std::unique_ptr<eng::GameObject> model = row();
  auto* item = model->getComponent<VXUIManeuverListItem>();
  item->SetDirection(Direction::Any_Inclination);
  EXPECT_TRUE(item->arrowAnyInclination->activeSelf());
  EXPECT_FALSE(item->arrowUp->activeSelf());
  // For a row, None switches all eight arrows off, whereas the panel's own arrows keep their last
  // state.
  item->SetDirection(Direction::None);
  for (const auto* arrow : {&item->arrowUp, &item->arrowDown, &item->arrowLeft, &item->arrowRight, &item->arrowForward,
                            &item->arrowUpsideDown, &item->arrowAnyturn, &item->arrowAnyInclination})
    EXPECT_FALSE((*arrow)->activeSelf());
}

}  // namespace

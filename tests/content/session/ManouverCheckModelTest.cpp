/*
 * Flies an aircraft just far enough to get its maneuver checker attached, then has the checker
 * write a maneuver name into the scene. The checks cover the label's name, place, text and canvas,
 * and that it stands free of the aircraft. The label's prefab must be registered first, which the
 * fixture does.
 */
#include "content/session/ManouverCheckModel.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/VXManouverCheck.h"
#include "game/session/VXUIManouver.h"

namespace {

class ManouverCheckModelTest : public ::testing::Test {
 protected:
  ManouverCheckModelTest() {
    VX_STATICS::resetToDefaults();
    content::registerManouverCheck(engine.resources());
  }
  ~ManouverCheckModelTest() override { VX_STATICS::resetToDefaults(); }

  eng::Engine engine;
};

TEST_F(ManouverCheckModelTest, TheAircraftsCheckerWritesTheNameOfAManeuverInTheSkyWhereItWasFlown) {
  eng::GameObject& object = eng::GameObject::create("votec351");
  // Without gravity the body does not start to fall during the frame below.
  object.addComponent<eng::Rigidbody>().setUseGravity(false);
  VXAeromodelo& plane = object.addComponent<VXAeromodelo>();
  plane.isInitialized = true;
  // The hook must be set before the first frame, in which the aircraft uses it to get its checker.
  plane.attachManouverCheck = VXManouverCheck::attachTo;
  engine.frame(0.02);
  auto* checker = plane.getComponentInChildren<VXManouverCheck>();
  ASSERT_NE(checker, nullptr);
  ASSERT_NE(checker->prefabManouverUI, nullptr);

  // Moved away from the origin, so a label left at a default position would fail the comparison.
  object.transform().setPosition({100, 50, -20});
  checker->compileManeuver(VXManouverCheck::Direction::Forward, 2);
  eng::GameObject* label = checker->ShowManouver(VX_STATICS::ManeuverType::HalfCubanEight);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->name(), std::string(content::kManouverLabelName) + " Half Cuban Eight");
  EXPECT_EQ(label->transform().position(), (eng::Vector3{100, 50, -20}));
  EXPECT_EQ(label->transform().parent(), nullptr) << "left in the sky, not carried by the aircraft";
  auto* sky = label->getComponent<VXUIManouver>();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->maneuverType, VX_STATICS::ManeuverType::HalfCubanEight);
  ASSERT_TRUE(sky->manouverName);
  // The sky shows the name in separate words, not the enum's spelling HalfCubanEight.
  EXPECT_EQ(sky->manouverName->text(), "Half Cuban Eight");
  EXPECT_TRUE(sky->manouverName->supportRichText());
  EXPECT_TRUE(sky->manouverName->gameObject().transform().isChildOf(label->transform()));
  auto* canvas = label->getComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // In world space the label keeps its spot in the scene instead of sticking to the screen.
  EXPECT_EQ(canvas->renderMode(), eng::Canvas::RenderMode::WorldSpace);
}

}  // namespace

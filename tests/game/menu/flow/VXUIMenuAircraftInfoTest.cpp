#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "game/menu/flow/VXUIMenuAircraftInfo.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

// Does nothing when run: the tests only need an entry in the aircraft's gear list, which is what
// makes the gear count as retractable.
struct Gear : VXGearAnimationInterface {
  void startGearAnimation(bool) override {}
};

class VXUIMenuAircraftInfoTest : public FlowFixture {
 protected:
  VXUIMenuAircraftInfoTest() {
    eng::GameObject& canvas = eng::GameObject::create("Canvas");
    eng::RectTransform& panel = canvas.useTransform<eng::RectTransform>().addChild("Info");
    panel.setAnchoredPosition3D({-300, 120, 0});
    info = &panel.gameObject().addComponent<VXUIMenuAircraftInfo>();
    // Addresses of the text references, so one loop can give every slot its own label.
    eng::Ref<eng::Text>* slots[] = {&info->textAircraftName,  &info->textAircraftWingspan, &info->textAircraftLength,
                                    &info->textAircraftSmoke, &info->textAircraftGear,     &info->textAircraftFlap};
    for (eng::Ref<eng::Text>* slot : slots) *slot = &panel.addChild("Label").gameObject().addComponent<eng::Text>();
    plane = &eng::GameObject::create("plane").addComponent<StandInAircraft>();
    gear = &plane->gameObject().addComponent<Gear>();
    eng::Screen::setResolution(1920, 1080);
  }
  // The resolution is set through a static call and not on a fixture object, so it is put back for
  // whichever test runs next.
  ~VXUIMenuAircraftInfoTest() override { eng::Screen::setResolution(1920, 1080); }

  // The dereference relies on the component sitting on the panel, whose transform is a
  // RectTransform.
  eng::RectTransform& panel() const { return *dynamic_cast<eng::RectTransform*>(&info->transform()); }

  VXUIMenuAircraftInfo* info = nullptr;
  StandInAircraft* plane = nullptr;
  Gear* gear = nullptr;
};

// One aircraft with the exact label texts it must give. Zero flaps reads as "None", and an empty
// gear list as "Fixed".
struct AircraftCase {
  const char* name;
  float wingspan, length;  // world units
  bool retractable;
  int flaps;
  const char* wingspanText;
  const char* lengthText;
  const char* gearText;
  const char* flapText;
};

// Both cases fit 3.33 world units to a metre: 4.995 / 3.33 = 1.50 m. Inches come from the
// unrounded metres: 10 / 3.33 = 3.003 m gives 118.23 in, where the rounded 3.00 m would give
// 118.11.
TEST_F(VXUIMenuAircraftInfoTest, ShowsMeasuresInMetresAndInchesGearFlapsAndSmoke) {
  const AircraftCase cases[] = {
      {"Mudry CAP 232", 4.995f, 3.33f, false, 2, "Wingspan: 1.50 m - 59.06 in", "Length: 1.00 m - 39.37 in",
       "Landing Gear: Fixed", "Flaps: 2"},
      {"Jet", 10.0f, 0.5f, true, 0, "Wingspan: 3.00 m - 118.23 in", "Length: 0.15 m - 5.91 in",
       "Landing Gear: Retractable", "Flaps: None"},
  };
  for (const AircraftCase& c : cases) {
    plane->aircraftName = c.name;
    plane->Wingspan = c.wingspan;
    plane->Lenght = c.length;
    plane->flaps = c.flaps;
    // The same aircraft serves all cases, so gear left by an earlier one must go first.
    plane->lstGearAnimation.clear();
    if (c.retractable) plane->lstGearAnimation.push_back(gear);
    info->updateAircraftInfo(*plane);
    EXPECT_EQ(info->textAircraftName->text(), c.name);
    EXPECT_EQ(info->textAircraftWingspan->text(), c.wingspanText);
    EXPECT_EQ(info->textAircraftLength->text(), c.lengthText);
    EXPECT_EQ(info->textAircraftSmoke->text(), "Smoke Available");
    EXPECT_EQ(info->textAircraftGear->text(), c.gearText);
    EXPECT_EQ(info->textAircraftFlap->text(), c.flapText);
  }
}

TEST_F(VXUIMenuAircraftInfoTest, MovesAsideOnlyOnScreensMoreThanTwiceAsWideAsHigh) {
  struct Case {
    int width, height;
    float x;
  };
  // The middle case is the boundary: 2160 / 1080 is exactly 2 and the panel stays, while 2400 /
  // 1080 is about 2.22 and moves it to x = 470.
  const Case cases[] = {{1920, 1080, -300}, {2160, 1080, -300}, {2400, 1080, 470}};
  for (const Case& c : cases) {
    // Each case starts from the same place, so a move in one cannot carry over to the next.
    panel().setAnchoredPosition3D({-300, 120, 0});
    eng::Screen::setResolution(c.width, c.height);
    info->updateAircraftInfo(*plane);
    EXPECT_EQ(panel().anchoredPosition3D(), eng::Vector3(c.x, 120, 0)) << c.width << "x" << c.height;
  }
}

TEST_F(VXUIMenuAircraftInfoTest, TheAircraftFillsThePanelWhenItBecomesADisplayModel) {
  plane->aircraftName = "Great Planes Avistar";
  // No direct call to updateAircraftInfo here: the name must reach the label through the
  // aircraft's own clean-up.
  plane->cleanFromScripts();
  EXPECT_EQ(info->textAircraftName->text(), "Great Planes Avistar");
  EXPECT_EQ(info->painelInfo.get(), &panel());
}

// 1.5 m is about 59.055 in, shown as 59.06; zero still shows both decimals.
TEST(MetrosParaPolegadas, TwoDecimalsThenInches) {
  EXPECT_EQ(VXUIMenuAircraftInfo::MetrosParaPolegadas(1.5f), "59.06 in");
  EXPECT_EQ(VXUIMenuAircraftInfo::MetrosParaPolegadas(0), "0.00 in");
}

}  // namespace
}  // namespace balsa::test

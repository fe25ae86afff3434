/*
 * Checks the overlay that introduces the airfield before a flight. It does nothing until a scenery
 * info object exists, then copies the names into its labels, waits two seconds and fades in the
 * skip group and a chain of parts. The fixture builds three parts, all at alpha 0 and with only
 * the first active, so that both the activation and the fade of the later ones can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIOverviewCanvas.h"
#include "game/shell/VXCenarioInfo.h"
#include "tests/game/session/MissionFixture.h"

namespace {

class OverviewTest : public missiontest::MissionFixture {
 protected:
  OverviewTest() {
    eng::GameObject& root = eng::GameObject::create("OverviewCanvas");
    overlay = &root.addComponent<VXUIOverviewCanvas>();
    overlay->labelAirfield = root.addChild("Airfield").addComponent<eng::Text>();
    overlay->labelCountry = root.addChild("Country").addComponent<eng::Text>();
    skip = &root.addChild("Skip").addComponent<eng::CanvasGroup>();
    skip->setAlpha(0);
    overlay->canvasGroupSkip = *skip;
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& part = root.addChild("Part" + std::to_string(i));
      auto& group = part.addComponent<eng::CanvasGroup>();
      group.setAlpha(0);
      if (i > 0) part.setActive(false);
      parts.push_back(&group);
      overlay->lstCanvasGroup.emplace_back(group);
    }
    // With a fade of 1 s, the alpha reached is roughly the number of seconds since the fade began.
    overlay->fadeDuration = 1;
  }

  VXUIOverviewCanvas* overlay = nullptr;
  eng::CanvasGroup* skip = nullptr;
  std::vector<eng::CanvasGroup*> parts;
};

TEST_F(OverviewTest, WaitsForTheMapsNamesThenFadesThePartsInOneAfterAnother) {
  frames(5);
  EXPECT_FALSE(overlay->started) << "no scenery info yet";
  auto& info = eng::GameObject::create("Cenario").addComponent<VXCenarioInfo>();
  info.airfieldName = "Willow Field";
  info.countryName = "Brazil";
  frames(1);
  EXPECT_TRUE(overlay->started);
  EXPECT_EQ(overlay->labelAirfield->text(), "Willow Field");
  EXPECT_EQ(overlay->labelCountry->text(), "- Brazil -");

  // This stops one frame short of the 2 s wait, so both groups must still be at 0.
  runFor(2.0 - missiontest::kFrame);
  EXPECT_EQ(skip->alpha(), 0) << "2 s before anything fades";
  EXPECT_EQ(parts[0]->alpha(), 0);
  runFor(0.5);
  EXPECT_NEAR(skip->alpha(), 0.45f, 0.06f);
  EXPECT_NEAR(parts[0]->alpha(), 0.45f, 0.06f);
  runFor(0.4);  // the first part passes 0.8: the second starts
  EXPECT_TRUE(parts[1]->gameObject().activeSelf());
  EXPECT_EQ(overlay->currentIndex, 1);
  // Ample time for the second part to reach 0.8 and for the third to fade fully.
  runFor(5);
  EXPECT_EQ(overlay->currentIndex, 2);
  EXPECT_EQ(parts[2]->alpha(), 1) << "the last part fades to full and stays";
  EXPECT_EQ(skip->alpha(), 1);
  EXPECT_NEAR(parts[0]->alpha(), 0.8f, 0.06f) << "an earlier part stays where the next one took over";
}

}  // namespace

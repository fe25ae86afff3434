#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/AirplaneCGCalculator.h"
#include "game/flight/AirplaneController.h"

namespace {

struct WheelAt {
  float x;
  float z;
};

class CGTest : public ::testing::Test {
 protected:
  // An aircraft of 10 kg whose airframe is a box 1 wide, 0.4 high and 4 long centred at (0, 0.2, 0):
  // bounds z from -2 to 2, so the wing limit is at -2 + 4 × (0.25 - 0.05) = -1.2.
  CGTest() {
    eng::GameObject& root = eng::GameObject::create("votec351");
    body = &root.addComponent<eng::Rigidbody>();
    controller = &root.addComponent<Ventrix::AirplaneController>();
    controller->weight = 10;
    controller->setEnabled(false);
    eng::GameObject& hull = root.addChild("Fuselage");
    hull.transform().setLocalPosition({0, 0.2f, 0});
    hull.transform().setLocalScale({1, 0.4f, 4});
    hull.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube(1));
    hull.addComponent<eng::MeshRenderer>();
    cg = &root.addComponent<AirplaneCGCalculator>();
    cg->showDebugInfo = false;
    engineObject = &root.addChild("Engine").transform();
    engineObject->setLocalPosition({0, 0, 1.8f});
    tankObject = &root.addChild("Tank").transform();
    tankObject->setLocalPosition({0, 0.1f, 0.5f});
  }

  std::vector<eng::Ref<eng::WheelCollider>> wheels(const std::vector<WheelAt>& at) {
    std::vector<eng::Ref<eng::WheelCollider>> out;
    for (const WheelAt& w : at) {
      eng::GameObject& leg = cg->gameObject().addChild("Wheel");
      leg.transform().setLocalPosition({w.x, -0.5f, w.z});
      out.emplace_back(&leg.addComponent<eng::WheelCollider>());
    }
    return out;
  }

  eng::Engine engine;
  eng::Rigidbody* body = nullptr;
  Ventrix::AirplaneController* controller = nullptr;
  AirplaneCGCalculator* cg = nullptr;
  eng::Transform* engineObject = nullptr;
  eng::Transform* tankObject = nullptr;
};

TEST_F(CGTest, BoundsCoverEveryActiveRendererInTheAircraftsFrame) {
  const eng::Bounds b = cg->GetAirplaneBounds();
  EXPECT_NEAR(b.center.z, 0, 1e-5f);
  EXPECT_NEAR(b.center.y, 0.2f, 1e-5f);
  EXPECT_NEAR(b.size().z, 4, 1e-5f);
  EXPECT_NEAR(b.size().x, 1, 1e-5f);
}

TEST_F(CGTest, WithoutGearTheMassBudgetAndTheWingLimitDecide) {
  cg->DefineCG({}, engineObject, tankObject);
  // Engine 3.5 kg at z 1.8, fuel 2 kg at z 0.5, airframe 4.5 kg at the bounds' centre (0, 0.2, 0):
  // z = (6.3 + 1) / 10 = 0.73, past the wing limit, so -1.2; y = (0.2 + 0.9) / 10 = 0.11.
  EXPECT_FLOAT_EQ(body->mass(), 10);
  EXPECT_NEAR(cg->calculatedCG.z, -1.2f, 1e-5f);
  EXPECT_NEAR(cg->calculatedCG.y, 0.11f, 1e-5f);
  EXPECT_EQ(cg->calculatedCG.x, 0);
  EXPECT_EQ(body->centerOfMass(), cg->calculatedCG);
}

TEST_F(CGTest, TheWingLimitOnlyMovesTheCentreBack) {
  engineObject->setLocalPosition({0, 0, -1.9f});
  cg->motorMassPercentage = 0.9f;
  cg->fuelMassPercentage = 0;
  cg->DefineCG({}, engineObject, {});
  // 9 kg at -1.9, 0 kg of fuel, 1 kg of airframe at 0: z = -1.71, ahead of nothing.
  EXPECT_NEAR(cg->calculatedCG.z, -1.71f, 1e-5f);
}

TEST_F(CGTest, TheManualOffsetMovesTheCentreButNeverOffTheMiddle) {
  cg->manualOffset = {0.5f, 0.1f, 0.3f};
  cg->DefineCG({}, engineObject, tankObject);
  EXPECT_NEAR(cg->calculatedCG.z, -0.9f, 1e-5f);
  EXPECT_NEAR(cg->calculatedCG.y, 0.21f, 1e-5f);
  EXPECT_EQ(cg->calculatedCG.x, 0);
}

TEST_F(CGTest, SharesOverTheWholeLeaveNoAirframeMass) {
  cg->motorMassPercentage = 0.7f;
  cg->fuelMassPercentage = 0.5f;
  eng::log::Capture log;
  cg->showDebugInfo = true;
  cg->DefineCG({}, engineObject, tankObject);
  // 7 kg at 1.8 and 5 kg at 0.5 give 1.258; the wing limit takes it to -1.2. y: 0.5 / 12.
  EXPECT_NEAR(cg->calculatedCG.y, 0.5f / 12, 1e-5f);
  EXPECT_FALSE(log.contains("Fuselagem"));
  EXPECT_TRUE(log.contains("Motor: Massa=7.0kg, Posição=(0.00, 0.00, 1.80)"));
  EXPECT_TRUE(log.contains("Centro de Gravidade calculado: (0.00, 0.04, -1.20)"));
}

struct GearCase {
  const char* name;
  std::vector<WheelAt> wheels;
  float z;  // of the result
};

void PrintTo(const GearCase& c, std::ostream* out) { *out << c.name; }

class GearTest : public CGTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(GearTest, TheGearDecidesTheCentresLength) {
  cg->manualOffset = {0, 0, 5};  // whatever the budget and the offset gave
  cg->DefineCG(wheels(GetParam().wheels), engineObject, tankObject);
  EXPECT_NEAR(cg->calculatedCG.z, GetParam().z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GearTest,
                         ::testing::Values(
                             // Main wheels at -0.3, nose at 1.5: a tenth of 1.8 ahead of the mains.
                             GearCase{"Tricycle", {{-0.5f, -0.3f}, {0.5f, -0.3f}, {0, 1.5f}}, -0.12f},
                             // Mains level at 0.5 (no nose wheel), tail at -2: all three are mains, mean -1/3.
                             GearCase{"TailWheel", {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -2}}, -1.0f / 3 + 1.0f / 30},
                             // One wheel: the budget (-1.2) plus the offset.
                             GearCase{"OneWheel", {{0, 1}}, 3.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGTest, ANoseWheelMustBeStrictlyAheadOfEveryOther) {
  const auto w = wheels({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}});
  cg->wheels = w;
  EXPECT_FALSE(cg->IsNoseWheel(*w[0]));
  EXPECT_TRUE(cg->IsNoseWheel(*w[2]));
  // The nose wheel counts 0.3: (0.5 + 0.5 + 0.3) / 2.3.
  EXPECT_NEAR(cg->CalculateGearCenterPosition().z, 1.3f / 2.3f, 1e-5f);
  cg->wheels = {};
  EXPECT_EQ(cg->CalculateGearCenterPosition(), eng::Vector3::zero());
}

TEST_F(CGTest, RecalculateKeepsOrClampsTheFuelShare) {
  cg->DefineCG({}, engineObject, tankObject);
  cg->RecalculateCG(-1);
  EXPECT_FLOAT_EQ(cg->fuelMassPercentage, 0.2f);
  cg->RecalculateCG(1.5f);
  EXPECT_FLOAT_EQ(cg->fuelMassPercentage, 1);
  cg->RecalculateCG(0.4f);
  EXPECT_FLOAT_EQ(cg->fuelMassPercentage, 0.4f);
}

TEST_F(CGTest, TheMassComesFromTheFlightModelInKilograms) {
  controller->isPounds = true;
  controller->weight = 20;
  cg->DefineCG({}, engineObject, tankObject);
  EXPECT_NEAR(body->mass(), 20 * Ventrix::AirplaneController::poundsToKg, 1e-4f);
}

TEST_F(CGTest, NoMassGivesAFiniteCentre) {
  controller->weight = 0;
  cg->DefineCG({}, engineObject, tankObject);
  EXPECT_TRUE(std::isfinite(cg->calculatedCG.y) && std::isfinite(cg->calculatedCG.z));
  EXPECT_TRUE(std::isfinite(body->centerOfMass().z));

  // No body at all: no mass, and the airframe's centre stands for the whole.
  eng::GameObject& bare = eng::GameObject::create("Bare");
  AirplaneCGCalculator& alone = bare.addComponent<AirplaneCGCalculator>();
  alone.showDebugInfo = false;
  const eng::Vector3 c = alone.CalculateCenterOfGravity();
  EXPECT_EQ(c, eng::Vector3::zero());
}

}  // namespace

/*
 * Poses the camera anew each frame: height first, then the look at the target, the orbit step and
 * the sideways turn. The turn comes after lookAt, which would otherwise undo it, and roll is
 * cleared last.
 */
#include "game/menu/flow/RotateAroundSineSpeed.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

void RotateAroundSineSpeed::start() { eng::Screen::setSleepTimeout(0); }

void RotateAroundSineSpeed::update() {
  eng::Transform& self = transform();
  const eng::Vector3 centre = target ? target->transform().position() : eng::Vector3::zero();
  speed = eng::Time::deltaTime() * std::sin(eng::Time::timeSinceLevelLoad() / 10.0f);
  pos = self.position();
  pos.y = speed + kHeight;
  self.setPosition(pos);
  self.lookAt(centre);
  self.rotateAround(centre, eng::Vector3::up(), speed);
  const int height = eng::Screen::height();
  const float aspect = height > 0 ? static_cast<float>(eng::Screen::width()) / static_cast<float>(height) : 16.0f / 9;
  // A 4:3 screen gives 1.333 / 1.778 = 0.75, so the default 10 degrees become 7.5.
  calcDesloc = desloc * (aspect / (16.0f / 9.0f));
  self.rotate(self.up() * -calcDesloc, eng::Space::Self);
  const eng::Vector3 e = self.eulerAngles();
  self.setEulerAngles({e.x, e.y, 0});
}

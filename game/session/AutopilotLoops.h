#pragma once
// The scripted pilot's hands: a wanted bank turned into aileron, a wanted turn rate of the nose into
// elevator. The models differ tenfold in how fast they roll and pitch for a given stick, so the hands
// learn it in flight: the full-stick rate per unit of airspeed (control surfaces bite harder the
// faster the air), measured whenever the stick is held over. With that the stick travel for a wanted
// rate is known ahead, and an integral of the rate error takes out what it misses (a model's trim, a
// wrong early guess).
//
// Commands are control-surface commands, -1..1 before the player's stick curve: aileron positive
// rolls right, elevator positive raises the nose. Angles in degrees, rates in radians per second,
// speeds in world units per second, times in seconds of game time.

class AutopilotLoops {
 public:
  // How fast the bank follows the wanted one: wanted roll rate per radian of bank error, 1/s.
  static constexpr float kBankGain = 2.5f;
  // The share of the learned full-stick rate the loops ask for, leaving room for the integral.
  static constexpr float kRateShare = 0.85f;

  // The aileron that brings the wings to `bank` (degrees, right wing down positive).
  float aileron(float bank, float measuredBank, float rollRate, float speed, float dt, bool airborne);
  // The elevator that turns the nose up at `pitchRate` (radians per second, about the wings' axis).
  float elevator(float pitchRate, float measuredPitchRate, float speed, float dt, bool airborne);

  // The rates full stick gives at `speed`, as learned so far.
  float fullRollRate(float speed) const { return roll_.fullRate(speed); }
  float fullPitchRate(float speed) const { return pitch_.fullRate(speed); }
  // The full-stick pitch rate per unit of speed: twice over the tightest loop's diameter.
  float pitchRatePerSpeed() const { return pitch_.perSpeed; }

  // Forgets the integrals and what was learned (a new aircraft).
  void reset();
  // Forgets the integrals only (the wheels are on the ground, or the pilot takes over another way).
  void release();

 private:
  struct Axis {
    float perSpeed;       // learned full-stick rate per unit of speed
    float initial;        // the first guess, on the quick side so that the first loops are gentle
    float integral = 0;   // command
    float lagged = 0;     // the command as the model has answered it so far (the rate builds up)

    explicit Axis(float guess) : perSpeed(guess), initial(guess) {}
    float fullRate(float speed) const;
    float command(float wanted, float measured, float speed, float dt, bool learn);
  };

  // Roll rates run from about 30 to 230 degrees per second at the fleet's top speeds, loops from 15 to
  // 150 m across at model scale; the guesses are near the quick end of both.
  Axis roll_{0.06f};
  Axis pitch_{0.04f};
};

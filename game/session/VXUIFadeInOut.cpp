/*
 * A small state machine drives the canvas group's alpha and pointer flags. begin() stores the
 * durations and sets Wait; lateUpdate() then advances the present phase and calls enter() when its
 * time is up, until Idle clears _running. begin() does not depend on awake() having run, because
 * group() finds or adds the canvas group on demand.
 */
#include "game/session/VXUIFadeInOut.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void VXUIFadeInOut::awake() {
  group();
  show(0, false);
}

eng::CanvasGroup* VXUIFadeInOut::group() {
  if (!_cg) {
    eng::CanvasGroup* existing = gameObject().getComponent<eng::CanvasGroup>();
    _cg = existing ? existing : &gameObject().addComponent<eng::CanvasGroup>();
  }
  return _cg.get();
}

void VXUIFadeInOut::show(float alpha, bool live) {
  eng::CanvasGroup* cg = group();
  if (!cg) return;
  cg->setAlpha(alpha);
  cg->blocksRaycasts = live;
  cg->interactable = live;
}

void VXUIFadeInOut::begin(float waitTime, float timeIn, float timeStayIn, float timeOut) {
  _wait = std::max(0.0f, waitTime);
  _in = std::max(0.0f, timeIn);
  _stay = std::max(0.0f, timeStayIn);
  _out = std::max(0.0f, timeOut);
  _phase = Phase::Wait;
  _running = true;
  _elapsed = 0;
  show(0, false);
}

void VXUIFadeInOut::enter(Phase phase) {
  _phase = phase;
  // Time past the end of the previous phase is dropped, so each phase counts from 0 and runs its
  // full length.
  _elapsed = 0;
  eng::CanvasGroup* cg = group();
  if (!cg) return;
  switch (phase) {
    case Phase::Stay:
      cg->blocksRaycasts = true;
      cg->interactable = true;
      break;
    case Phase::Out:
      cg->blocksRaycasts = false;
      cg->interactable = false;
      break;
    case Phase::Idle:
      cg->setAlpha(0);
      _running = false;
      break;
    default:
      break;
  }
}

void VXUIFadeInOut::lateUpdate() {
  if (!_running) return;
  const float dt = eng::Time::deltaTime();
  eng::CanvasGroup* cg = group();
  switch (_phase) {
    case Phase::Wait:
      if (_wait > 0) _elapsed += dt;
      if (_wait <= 0 || _elapsed >= _wait) enter(Phase::In);
      break;
    case Phase::In:
      _elapsed += dt;
      // With _in at 0.5, an elapsed 0.125 gives alpha 0.25; a zero duration goes straight to 1.
      if (cg) cg->setAlpha(_in > 0 ? std::clamp(_elapsed / _in, 0.0f, 1.0f) : 1.0f);
      if (_elapsed >= _in) enter(Phase::Stay);
      break;
    case Phase::Stay:
      _elapsed += dt;
      if (_stay <= 0 || _elapsed >= _stay) enter(Phase::Out);
      break;
    case Phase::Out:
      _elapsed += dt;
      // A zero fade-out skips the division, and enter(Phase::Idle) sets alpha to 0 in the same
      // frame.
      if (cg && _out > 0) cg->setAlpha(std::clamp(1 - _elapsed / _out, 0.0f, 1.0f));
      if (_out <= 0 || _elapsed >= _out) enter(Phase::Idle);
      break;
    case Phase::Idle:
      _running = false;
      break;
  }
}

#pragma once
// A behaviour that writes each lifecycle callback it receives as "<object>.<event>" into a shared
// journal, with optional hooks run inside a callback (to destroy or instantiate from there).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace balsa::test {

using Journal = std::vector<std::string>;

class Recorder : public eng::Behaviour {
 public:
  explicit Recorder(Journal* journal) : journal_(journal) {}

  // Runs once, inside the named callback ("awake", "start", "update", ...), after it is journaled.
  std::map<std::string, std::function<void(Recorder&)>> hooks;
  bool recordFrames = false;  // also journal update/fixedUpdate/lateUpdate

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { if (recordFrames) note("fixedUpdate"); else hook("fixedUpdate"); }
  void update() override { if (recordFrames) note("update"); else hook("update"); }
  void lateUpdate() override { if (recordFrames) note("lateUpdate"); else hook("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const std::string& event) {
    journal_->push_back(gameObject().name() + "." + event);
    hook(event);
  }
  void hook(const std::string& event) {
    auto it = hooks.find(event);
    if (it == hooks.end()) return;
    auto fn = std::move(it->second);
    hooks.erase(it);
    fn(*this);
  }
  Journal* journal_;
};

}  // namespace balsa::test

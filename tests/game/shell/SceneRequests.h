#pragma once
// The scene changes asked for on the message bus (VXMessageScene) while it lives, in order: what a
// test reads to see that a button or a driver asked for the right scene.

#include <vector>

#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::test {

class SceneRequests {
 public:
  SceneRequests() { VXMessageOutsideASMDEF::Subscribe<VXMessageScene>(this, &SceneRequests::onScene); }
  ~SceneRequests() { VXMessageOutsideASMDEF::Unsubscribe<VXMessageScene>(this, &SceneRequests::onScene); }
  SceneRequests(const SceneRequests&) = delete;
  SceneRequests& operator=(const SceneRequests&) = delete;

  std::vector<VX_STATICS::SCENES> seen;

 private:
  void onScene(const VXMessageScene& message) { seen.push_back(message.To); }
};

}  // namespace balsa::test

#pragma once
// A fresh engine whose settings store lives in a temporary data folder (so saves reach a file), the
// menu's static events emptied before and after each test, and frames of 1/60 s.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Settings.h"
#include "engine/scene/Engine.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() : engine(config()) { resetStatics(); }
  ~MenuFixture() override { resetStatics(); }

  static void resetStatics() {
    VXMenuButtonPlay::OnPlayPressed.removeAll();
    VXMenuButtonItem::onMenuItemSelected.removeAll();
  }

  void frames(int count = 1) { engine.runFrames(count, 1.0 / 60); }
  eng::Settings& store() { return engine.settings(); }

  // What the next run would read: the store's file, loaded afresh.
  eng::Settings savedStore() {
    eng::Settings saved(store().file());
    saved.load();
    return saved;
  }

  // A root object that is not active yet, so its components can be wired before their first enable.
  static eng::GameObject& inactiveRoot(const std::string& name) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.setActive(false);
    return go;
  }

  eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    return c;
  }

  TempDir dir;
  eng::Engine engine;
};

}  // namespace balsa::test

#pragma once
// An engine as the game starts it for the content's scenes: its data folder a temporary one, its
// streaming assets the source tree's data/, and the statics the scenes share reset before and after.
// The test registers what it loads (content::registerAll, and the menu scene first where it loads it
// directly). Base: ::testing::Test, or TestWithParam for a table of cases.

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

template <class Base = ::testing::Test>
class ContentFixture : public Base {
 protected:
  ContentFixture() : engine(config()) { reset(); }
  ~ContentFixture() override { reset(); }

  static void reset() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
    VXMenuButtonPlay::OnPlayPressed.removeAll();
    VXMenuButtonItem::onMenuItemSelected.removeAll();
  }
  eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }

  TempDir dir;
  eng::Engine engine;
};

}  // namespace balsa::test

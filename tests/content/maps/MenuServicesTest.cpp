// The menu's strip of outside links and games-service widgets as the menu scene builds it: every
// element is there under its stable name with its button, its labels fit, the strip covers none of
// the menu's other elements, and the player card shows the games service's player.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "content/maps/MenuServices.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/services/VXMenuButtonSocial.h"
#include "game/services/VXSocialButton.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Box = std::array<float, 4>;  // x0, y0, x1, y1, screen pixels

Box screenBox(const eng::GameObject& object) {
  const auto corners = static_cast<const eng::RectTransform&>(object.transform()).worldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
bool overlaps(const Box& a, const Box& b) {
  return a[0] < b[2] - 0.5f && b[0] < a[2] - 0.5f && a[1] < b[3] - 0.5f && b[1] < a[3] - 0.5f;
}

class MenuServicesTest : public balsa::test::ContentFixture<> {
 protected:
  MenuServicesTest() {
    content::registerMenuScene(engine);
    content::registerAll(engine);
    eng::scenes().loadScene(content::kMenuScene);
    engine.runFrames(40, 1.0 / 60);
  }
};

TEST_F(MenuServicesTest, EveryLinkAndWidgetIsAnActiveButtonUnderItsName) {
  for (const char* name : {content::kMenuPlayerCard, content::kMenuLeaderboards, content::kMenuRateApp,
                           content::kMenuSupportMail, content::kMenuPrivacyPolicy, content::kMenuMoreGames}) {
    SCOPED_TRACE(name);
    eng::GameObject* object = eng::GameObject::find(name);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_NE(object->getComponent<eng::Button>(), nullptr);
  }
  EXPECT_NE(eng::GameObject::find(content::kMenuPlayerCard)->getComponent<VXMenuButtonSocial>(), nullptr);
  EXPECT_NE(eng::GameObject::find(content::kMenuLeaderboards)->getComponent<VXSocialButton>(), nullptr);
}

TEST_F(MenuServicesTest, TheStripsLabelsFitAndItCoversNoOtherElementOfTheMenu) {
  eng::GameObject& strip = *eng::GameObject::find(content::kMenuServices);
  for (eng::Text* text : strip.getComponentsInChildren<eng::Text>()) {
    SCOPED_TRACE(text->gameObject().name() + ": " + text->text());
    const auto& rect = static_cast<const eng::RectTransform&>(text->gameObject().transform());
    EXPECT_LE(text->preferredWidth(), rect.rect().width);
    EXPECT_LE(text->preferredHeight(), rect.rect().height);
  }
  const Box stripBox = screenBox(strip);
  const eng::Transform& canvas = *strip.transform().parent();
  for (std::size_t i = 0; i < canvas.childCount(); ++i) {
    const eng::GameObject& other = canvas.child(i).gameObject();
    // The backdrop spans the canvas; closed lists and panels draw nothing.
    if (&other == &strip || other.name() == "Fade" || !other.activeSelf()) continue;
    SCOPED_TRACE(other.name());
    EXPECT_FALSE(overlaps(stripBox, screenBox(other)));
  }
}

TEST_F(MenuServicesTest, ThePlayerCardShowsTheSignedInPlayerWithAPicture) {
  engine.runFrames(120, 1.0 / 60);  // the automatic sign-in and the name poll
  eng::GameObject& card = *eng::GameObject::find(content::kMenuPlayerCard);
  const VXMenuButtonSocial& social = *card.getComponent<VXMenuButtonSocial>();
  EXPECT_EQ(social.userName->text(), "Pilot");
  ASSERT_NE(social.userAvatar->texture(), nullptr) << "the default avatar, not a blank square";
}

}  // namespace

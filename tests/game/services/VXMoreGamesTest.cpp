/*
 * Checks that the privacy and more-games links open the addresses of the build configuration,
 * called directly or through the button component. The fixture replaces the application's opener
 * with one that records each address and returns true, so no browser is started.
 */
#include "game/services/VXMoreGames.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/services/VXOpenLinks.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

class VXMoreGamesTest : public ServicesFixture {
 protected:
  VXMoreGamesTest() {
    eng::Application::state().urlOpener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }
  std::vector<std::string> opened;
};

TEST_F(VXMoreGamesTest, EachLinkOpensItsConfiguredAddress) {
  VXOpenLinks& buttons = eng::GameObject::create("Links").addComponent<VXOpenLinks>();
  // Two rows call the functions and two go through the component; both ways must give the same
  // address, opened exactly once.
  const struct {
    const char* name;
    std::function<void()> open;
    const char* url;
  } cases[] = {
      {"privacy", &VXMoreGames::OpenPrivacyPolicy, "https://example.com/privacy"},
      {"more games", &VXMoreGames::ShowMoreGames, "https://example.com/games"},
      {"privacy button", [&] { buttons.OpenPrivacyPolicy(); }, "https://example.com/privacy"},
      {"more games button", [&] { buttons.ShowMoreGames(); }, "https://example.com/games"},
  };
  for (const auto& c : cases) {
    opened.clear();
    c.open();
    EXPECT_EQ(opened, (std::vector<std::string>{c.url})) << c.name;
  }
}

TEST_F(VXMoreGamesTest, AnEmptyOrUnsafeAddressOpensNothing) {
  auto edited = std::make_shared<VXBuildConfig>(*buildConfig);
  edited->GameConfig.PRIVACY_POLICY_URL.clear();
  // A file address is refused by its scheme, while the privacy address above is refused for being
  // empty.
  edited->GameConfig.MORE_GAMES_URL = "file:///etc/passwd";
  VXTools::Instance()->buildConfig = edited;
  VXMoreGames::OpenPrivacyPolicy();
  VXMoreGames::ShowMoreGames();
  EXPECT_TRUE(opened.empty());
  // The application's own list is checked too, in case an address is noted there without reaching
  // the opener.
  EXPECT_TRUE(eng::Application::state().openedUrls.empty());
}

}  // namespace

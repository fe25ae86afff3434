/*
 * Runs the house ad against a real HTTP server on the local machine and checks what it stores,
 * downloads and shows. HouseAdServer answers from its own thread and counts requests, while the
 * fixture steps engine frames in real time until the ad's start routine ends. The server address
 * is passed through a setting, which must be written before the ad runs. Restarting the engine
 * over the same data folder stands for a later run of the app, where an unchanged text must not
 * cause new downloads.
 */
#include "game/services/VXAdBackFill.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Png.h"
#include "engine/core/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/services/VXAdBackFillConfig.h"
#include "game/shell/VXTools.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// The house-ad server on 127.0.0.1: the configuration text at its address, a good PNG icon and a
// "banner" that is not a picture. Counts what was asked for.
class HouseAdServer {
 public:
  HouseAdServer() {
    // The path holds the build platform and the bundle id of the general GameConfig, not the
    // separate one set for GooglePlay.
    server_.Get("/ANDROID_GOOGLEPLAY/com.example.general.txt", [this](const httplib::Request&, httplib::Response& res) {
      ++configs;
      res.set_content(text, "text/plain");
    });
    server_.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
      ++icons;
      eng::png::Image image;
      image.width = 2;
      image.height = 2;
      // 2 x 2 pixels of 4 bytes each make 16 bytes.
      image.rgba.assign(16, 200);
      res.set_content(*eng::png::encode(image), "image/png");
    });
    // The content type claims a PNG, so the picture can only be refused by looking at the bytes.
    server_.Get("/banner.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>not a picture</html>", "image/png");
    });
    // One request per connection, so stopping never waits for a client's idle connection.
    server_.set_keep_alive_max_count(1);
    // Takes any free port, and does so before the thread starts, so that base() can give the full
    // address once the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server stops and so needs its own thread. The constructor
    // then waits until the server is running, so a test may send requests at once.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HouseAdServer() {
    // Stopping comes first, because the thread ends only when listening does and join would
    // otherwise wait forever.
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // Atomic because the server's threads count while the test's thread reads.
  std::atomic<int> configs{0};
  std::atomic<int> icons{0};
  std::string text;  // set before the first request

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

class VXAdBackFillTest : public balsa::test::ServicesFixture {
 protected:
  VXAdBackFillTest() {
    // buildConfig points to const data, so a changed copy replaces it; the restart then gives an
    // engine whose toolkit is made from that copy.
    auto build = std::make_shared<VXBuildConfig>(*buildConfig);
    build->GooglePlay.AD_CONFIG.BACKFILL_GAME_NAME = "Paper Gliders";
    build->GooglePlay.AD_CONFIG.BACKFILL_GAME_URL = "https://example.com/gliders";
    buildConfig = build;
    restart();
  }

  // A fresh house ad with its four slots, run until its start routine ends (real time: downloads).
  VXAdBackFill& runHouseAd() {
    VXTools::Instance();
    eng::GameObject& go = eng::GameObject::create("HouseAd");
    go.useTransform<eng::RectTransform>();
    VXAdBackFill& ad = go.addComponent<VXAdBackFill>();
    auto& rt = static_cast<eng::RectTransform&>(go.transform());
    ad.backFillIcon = &rt.addChild("Icon").gameObject().addComponent<eng::Image>();
    ad.backFillGameName = &rt.addChild("Name").gameObject().addComponent<eng::Text>();
    ad.bannerImage = &rt.addChild("Banner").gameObject().addComponent<eng::Image>();
    ad.backFillImage = &rt.addChild("Picture").gameObject().addComponent<eng::Image>();
    // The time limit turns a routine that does not end into a failed expectation instead of a
    // hanging test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each pass advances the game by 0.02 s but sleeps only 2 ms; the sleep gives the download and
    // server threads real time to work.
    while (!ad.finished && std::chrono::steady_clock::now() < giveUp) {
      engine->frame(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(ad.finished);
    return ad;
  }
  std::filesystem::path cached(const std::string& name) const { return dir.path() / name; }
};

// No server address is set here, so the stored text must come from the build configuration's own
// values.
TEST_F(VXAdBackFillTest, WithoutAServerTheDefaultTextIsStoredAndNothingIsFetched) {
  VXAdBackFill& ad = runHouseAd();
  EXPECT_EQ(ad.backFillGameName->text(), "Paper Gliders");
  EXPECT_FALSE(ad.hasNewConfig);
  const std::string stored = eng::settings().getString("BACKFILL_CONFIG", "");
  EXPECT_NE(stored.find("BACKFILL_GAME_NAME|Paper Gliders"), std::string::npos);
  EXPECT_NE(stored.back(), '\n') << "stored trimmed";
  EXPECT_FALSE(eng::files::exists(cached("BACKFILL_ICON_IMAGE_URL.png")));
}

TEST_F(VXAdBackFillTest, ANewTextFetchesItsPicturesOnceAndRefusesOneThatIsNoPicture) {
  // Lives through both runs, so the address stays the same and the counters add up.
  HouseAdServer live;
  const std::string text = "BACKFILL_ICON_IMAGE_URL|" + live.base() + "icon.png\r\nBACKFILL_BANNER_IMAGE_URL|" +
                           live.base() + "banner.png\nBACKFILL_INTERSTITIAL_IMAGE_URL|\n";
  live.text = text;
  eng::settings().setString(VXAdBackFill::kServerSetting, live.base());
  eng::log::Capture log;

  VXAdBackFill& ad = runHouseAd();
  EXPECT_TRUE(ad.hasNewConfig);
  EXPECT_EQ(eng::settings().getString("BACKFILL_CONFIG", ""), VXAdBackFillConfig::trim(text));
  EXPECT_EQ(live.icons, 1);
  // Must hold before going on, since the next check dereferences the file's contents.
  ASSERT_TRUE(eng::files::exists(cached("BACKFILL_ICON_IMAGE_URL.png")));
  EXPECT_TRUE(eng::png::decode(*eng::files::readAll(cached("BACKFILL_ICON_IMAGE_URL.png"))));
  EXPECT_FALSE(eng::files::exists(cached("BACKFILL_BANNER_IMAGE_URL.png"))) << "downloaded bytes are checked";
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXAdBackFill] Download Texture Error: "));
  ASSERT_TRUE(ad.backFillIcon->sprite());
  EXPECT_FALSE(ad.bannerImage->sprite());
  EXPECT_FALSE(ad.backFillImage->sprite()) << "an empty address downloads nothing";

  // The next run: the same text, so nothing is downloaded and the slots keep their own pictures.
  eng::settings().save();
  // The first ad belongs to the engine that ends here, so the checks below use only the new one.
  restart();
  eng::settings().setString(VXAdBackFill::kServerSetting, live.base());
  VXAdBackFill& again = runHouseAd();
  EXPECT_FALSE(again.hasNewConfig);
  // The second request shows that the text was fetched again and found equal, not that the server
  // was skipped; the icon count stays at 1.
  EXPECT_EQ(live.configs, 2);
  EXPECT_EQ(live.icons, 1);
  EXPECT_FALSE(again.backFillIcon->sprite());
}

}  // namespace

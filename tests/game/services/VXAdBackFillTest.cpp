// The house ad's content: the configuration text fetched over https from the server setting, stored,
// and its pictures downloaded, checked, cached and shown in the run that fetched them; the server
// setting, the text and every address checked before use.

#include "game/services/VXAdBackFill.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Png.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/services/VXAdBackFillConfig.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXTools.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/tls/TestTls.h"

namespace {

using balsa::test::TestCertificates;
using balsa::test::TlsServer;

std::string pngBytes(int side) {
  eng::png::Image image;
  image.width = side;
  image.height = side;
  image.rgba.assign(static_cast<std::size_t>(side * side * 4), 200);
  return *eng::png::encode(image);
}

// The house-ad server over https on 127.0.0.1: the configuration text at its address, a good PNG icon,
// a "banner" that is not a picture and a picture that redirects to plain http. Counts what was asked.
class HouseAdServer {
 public:
  explicit HouseAdServer(const TestCertificates& certificates) : https_(certificates) {
    auto& r = https_.routes();
    r.Get("/ANDROID_GOOGLEPLAY/com.example.general.txt", [this](const httplib::Request&, httplib::Response& res) {
      ++configs;
      res.set_content(text, "text/plain");
    });
    r.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
      ++icons;
      res.set_content(pngBytes(2), "image/png");
    });
    r.Get("/banner.png", [this](const httplib::Request&, httplib::Response& res) {
      ++banners;
      res.set_content("<html>not a picture</html>", "image/png");
    });
    r.Get("/to-plain.png", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(plainBase + "icon.png");
    });
    https_.start();
  }
  std::string base() const { return https_.url("/"); }

  std::atomic<int> configs{0};
  std::atomic<int> icons{0};
  std::atomic<int> banners{0};
  std::string text;       // set before the first request
  std::string plainBase;  // where /to-plain.png sends the client

 private:
  TlsServer https_;
};

// A plain http server that counts every request it gets.
class PlainServer {
 public:
  PlainServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(pngBytes(2), "image/png");
    });
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PlainServer() {
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::atomic<int> requests{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

class VXAdBackFillTest : public balsa::test::ServicesFixture {
 protected:
  VXAdBackFillTest() {
    auto build = std::make_shared<VXBuildConfig>(*buildConfig);
    build->GooglePlay.AD_CONFIG.BACKFILL_GAME_NAME = "Paper Gliders";
    build->GooglePlay.AD_CONFIG.BACKFILL_GAME_URL = "https://example.com/gliders";
    buildConfig = build;
    nextRun();
  }

  // A new engine over the same data folder whose downloads trust this run's test authority only.
  void nextRun() {
    restart();
    engine->addSystem(std::make_unique<eng::HttpClient>()).setTrustedCaFile(certificates.caFile());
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
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ad.finished && std::chrono::steady_clock::now() < giveUp) {
      engine->frame(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(ad.finished);
    return ad;
  }
  std::filesystem::path cached(const std::string& name) const { return dir.path() / name; }
  std::string stored() const { return eng::settings().getString("BACKFILL_CONFIG", ""); }

  TestCertificates certificates;
};

TEST_F(VXAdBackFillTest, WithoutAServerTheDefaultTextIsStoredAndNothingIsFetched) {
  VXAdBackFill& ad = runHouseAd();
  EXPECT_EQ(ad.backFillGameName->text(), "Paper Gliders");
  EXPECT_FALSE(ad.hasNewConfig);
  EXPECT_NE(stored().find("BACKFILL_GAME_NAME|Paper Gliders"), std::string::npos);
  EXPECT_NE(stored().back(), '\n') << "stored trimmed";
  EXPECT_FALSE(eng::files::exists(cached("BACKFILL_ICON_IMAGE_URL.png")));
}

TEST_F(VXAdBackFillTest, ANewTextFetchesItsPicturesOnceAndRefusesOneThatIsNoPicture) {
  HouseAdServer live(certificates);
  const std::string text = "BACKFILL_ICON_IMAGE_URL|" + live.base() + "icon.png\r\nBACKFILL_BANNER_IMAGE_URL|" +
                           live.base() + "banner.png\nBACKFILL_INTERSTITIAL_IMAGE_URL|\n";
  live.text = text;
  eng::settings().setString(StoredKeys::kBackfillServerUrl, live.base());
  eng::log::Capture log;

  VXAdBackFill& ad = runHouseAd();
  EXPECT_TRUE(ad.hasNewConfig);
  EXPECT_EQ(stored(), VXAdBackFillConfig::trim(text));
  EXPECT_EQ(live.icons, 1);
  ASSERT_TRUE(eng::files::exists(cached("BACKFILL_ICON_IMAGE_URL.png")));
  EXPECT_TRUE(eng::png::decode(*eng::files::readAll(cached("BACKFILL_ICON_IMAGE_URL.png"))));
  EXPECT_FALSE(eng::files::exists(cached("BACKFILL_BANNER_IMAGE_URL.png"))) << "downloaded bytes are checked";
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXAdBackFill] Download Texture Error: "));
  ASSERT_TRUE(ad.backFillIcon->sprite());
  EXPECT_EQ(ad.backFillIcon->color().a, 1) << "a slot with its picture is drawn opaque";
  EXPECT_FALSE(ad.bannerImage->sprite());
  EXPECT_FALSE(ad.backFillImage->sprite()) << "an empty address downloads nothing";

  // The next run: the same text, so nothing is downloaded (the failed picture is not tried again) and
  // the slots keep their own pictures.
  eng::settings().save();
  nextRun();
  eng::settings().setString(StoredKeys::kBackfillServerUrl, live.base());
  VXAdBackFill& again = runHouseAd();
  EXPECT_FALSE(again.hasNewConfig);
  EXPECT_EQ(live.configs, 2);
  EXPECT_EQ(live.icons, 1);
  EXPECT_EQ(live.banners, 1);
  EXPECT_FALSE(again.backFillIcon->sprite());
}

TEST_F(VXAdBackFillTest, AServerSettingWithoutItsFinalSlashIsJoinedToTheTextsAddress) {
  HouseAdServer live(certificates);
  std::string base = live.base();
  base.pop_back();
  eng::settings().setString(StoredKeys::kBackfillServerUrl, base);
  runHouseAd();
  EXPECT_EQ(live.configs, 1);
}

TEST_F(VXAdBackFillTest, APlainHttpServerSettingIsRefusedWithItsReasonAndNeverAsked) {
  PlainServer plain;
  eng::settings().setString(StoredKeys::kBackfillServerUrl, plain.base());
  eng::log::Capture log;
  VXAdBackFill& ad = runHouseAd();
  EXPECT_EQ(plain.requests, 0);
  EXPECT_FALSE(ad.hasNewConfig);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "only https addresses are allowed"));
}

// Text the settings store would keep mangled: refused, so a later identical answer is not "new" again.
TEST_F(VXAdBackFillTest, ATextWithANulOrBrokenUtf8IsRefusedAndNothingIsFetched) {
  for (const std::string& bad : {std::string("BACKFILL_GAME_NAME|a\0b\n", 23), std::string("BACKFILL_GAME_NAME|\xC3\x28\n")}) {
    SCOPED_TRACE(bad);
    HouseAdServer live(certificates);
    live.text = bad + "BACKFILL_ICON_IMAGE_URL|" + live.base() + "icon.png";
    eng::settings().setString(StoredKeys::kBackfillServerUrl, live.base());
    const std::string before = [&] {
      runHouseAd();
      return stored();
    }();
    eng::log::Capture log;
    nextRun();
    eng::settings().setString(StoredKeys::kBackfillServerUrl, live.base());
    VXAdBackFill& ad = runHouseAd();
    EXPECT_EQ(live.configs, 2);
    EXPECT_EQ(live.icons, 0);
    EXPECT_FALSE(ad.hasNewConfig);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(log.contains(eng::log::Level::Warning, "refusing the house-ad text"));
  }
}

TEST_F(VXAdBackFillTest, PicturesComeOverHttpsAloneRedirectsIncluded) {
  HouseAdServer live(certificates);
  PlainServer plain;
  live.plainBase = plain.base();
  live.text = "BACKFILL_ICON_IMAGE_URL|" + plain.base() + "icon.png\nBACKFILL_BANNER_IMAGE_URL|" + live.base() +
              "to-plain.png";
  eng::settings().setString(StoredKeys::kBackfillServerUrl, live.base());
  eng::log::Capture log;
  VXAdBackFill& ad = runHouseAd();
  EXPECT_TRUE(ad.hasNewConfig);
  EXPECT_EQ(plain.requests, 0);
  EXPECT_FALSE(eng::files::exists(cached("BACKFILL_ICON_IMAGE_URL.png")));
  EXPECT_FALSE(eng::files::exists(cached("BACKFILL_BANNER_IMAGE_URL.png")));
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "refusing the picture address " + plain.base()));
}

TEST(VXAdBackFillServerSetting, OnlyAnHttpsBaseAddressIsTaken) {
  struct Case {
    const char* setting;
    const char* base;  // empty: refused (or blank)
    bool reason;
  };
  const Case cases[] = {
      {"", "", false},
      {"   ", "", false},
      {"https://ads.example.org/", "https://ads.example.org/", false},
      {" https://ads.example.org/house ", "https://ads.example.org/house/", false},
      {"HTTPS://ads.example.org:8443", "HTTPS://ads.example.org:8443/", false},
      {"http://ads.example.org/", "", true},
      {"file:///var/ads/", "", true},
      {"ads.example.org/", "", true},
      {"https://", "", true},
      {"https:///path", "", true},
      {"https://user:secret@ads.example.org/", "", true},
      {"https://ads.example.org/?x=1", "", true},
      {"https://ads.example.org/#top", "", true},
      {"https://ads.example.org/a b/", "", true},
      {"https://ads.example.org/\x01/", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    std::string why;
    EXPECT_EQ(VXAdBackFillConfig::serverBase(c.setting, &why), c.base);
    EXPECT_EQ(!why.empty(), c.reason) << why;
  }
}

TEST(VXAdBackFillText, AcceptsUtf8WithoutNulOnly) {
  struct Case {
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"BACKFILL_GAME_NAME|Planeur \xC3\xA9t\xC3\xA9 \xE2\x9C\x88 \xF0\x9F\x9B\xA9", true},
      {"", true},
      {std::string("a\0b", 3), false},
      {"\x80", false},              // a continuation byte alone
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong '/'
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xFF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_EQ(VXAdBackFillConfig::isAcceptableText(c.text, &why), c.accepted);
    EXPECT_EQ(why.empty(), c.accepted);
  }
}

// A run without a data folder caches nothing, and above all writes nothing into the working folder.
TEST(VXAdBackFillWithoutDataFolder, WritesNothingRelativeToTheWorkingFolder) {
  TestCertificates certificates;
  HouseAdServer live(certificates);
  live.text = "BACKFILL_ICON_IMAGE_URL|" + live.base() + "icon.png";
  balsa::test::TempDir working;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(working.path());
  {
    eng::Engine engine{eng::EngineConfig{}};
    engine.addSystem(std::make_unique<eng::HttpClient>()).setTrustedCaFile(certificates.caFile());
    auto build = std::make_shared<VXBuildConfig>();
    build->GameConfig.BUNDLE_ID = "com.example.general";
    engine.resources().addPrefab("VXTools", [build] {
      auto root = std::make_unique<eng::GameObject>("VXTools model");
      root->addComponent<VXTools>().buildConfig = build;
      return root;
    });
    VXTools::Instance();
    eng::settings().setString(StoredKeys::kBackfillServerUrl, live.base());
    eng::log::Capture log;
    eng::GameObject& go = eng::GameObject::create("HouseAd");
    VXAdBackFill& ad = go.addComponent<VXAdBackFill>();
    ad.backFillIcon = &go.addComponent<eng::Image>();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ad.finished && std::chrono::steady_clock::now() < giveUp) engine.frame(0.02);
    EXPECT_TRUE(ad.finished);
    EXPECT_EQ(live.icons, 1);
    EXPECT_TRUE(log.contains(eng::log::Level::Warning, "no data folder"));
  }
  VXTools::resetToDefaults();
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(working.path()));
}

}  // namespace

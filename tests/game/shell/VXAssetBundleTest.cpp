/*
 * Exercises the asset bundle cache from file name to decoded asset. ship() writes a bundle into
 * the streaming folder under its hashed name, and the tests then load it through its logical path,
 * plain or scrambled, at once or on a later frame. Loaded bundles stay in a static map keyed by
 * the logical path with its ending, so a changed file is seen only after an unload. Failures are
 * checked through null results together with the captured log. The last test reads the bundle that
 * the build itself delivers.
 */
#include "game/shell/VXAssetBundle.h"

#include <gtest/gtest.h>

#include "engine/core/Hash128.h"
#include "engine/core/Paths.h"
#include "engine/core/Png.h"
#include "game/shell/AssetBundleScrambler.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;
using Kind = AssetBundle::AssetKind;

class VXAssetBundleTest : public ShellFixture {
 protected:
  // The cache is static and outlives a single test, so it is cleared on both sides; otherwise a
  // bundle cached under the same path could answer for a file this test has just written.
  VXAssetBundleTest() { VXAssetBundle::assetBundles.reset(); }
  ~VXAssetBundleTest() override { VXAssetBundle::assetBundles.reset(); }

  std::string streaming() const { return engine.config().streamingAssetsDir.string(); }
  std::string logical(const std::string& relative) const { return streaming() + relative; }

  static std::string pngOf(std::uint8_t red) {
    eng::png::Image image;
    image.width = image.height = 4;
    // An image of 4 x 4 pixels at 4 bytes each takes 64 bytes. Filling with 255 makes it opaque
    // white, and the loop then overwrites bytes 0, 4, 8 and so on, the red channel.
    image.rgba.assign(64, 255);
    for (std::size_t i = 0; i < 64; i += 4) image.rgba[i] = red;
    return *eng::png::encode(image);
  }
  // Writes a bundle for `relative` into the streaming folder, as the bundle writer does.
  void ship(const std::string& relative, std::vector<AssetBundle::Asset> assets, bool scrambled = false) {
    std::string bytes;
    ASSERT_TRUE(AssetBundle::write(assets, bytes));
    if (scrambled) {
      ASSERT_TRUE(AssetBundleScrambler::scramble(bytes));
    }
    // The file name comes from the same hashing that the loader uses, so a test can ask for the
    // readable path and still reach this file.
    balsa::test::writeFile(engine.config().streamingAssetsDir / VXAssetBundle::HashedFileName(relative), bytes);
  }
};

TEST_F(VXAssetBundleTest, FileNameIsTheHashOfTheRelativeName) {
  // The hash covers the part after the streaming folder, with its leading slash and without the
  // ending. The cases below must therefore agree whether the ending is given, backslashes are used
  // or the folder is left out.
  const std::string expected = streaming() + "/" + eng::Hash128::compute("/test/cube_texture").toString() + ".resource";
  EXPECT_EQ(VXAssetBundle::GetHash(logical("/test/cube_texture")), expected);
  EXPECT_EQ(VXAssetBundle::GetHash(logical("/test/cube_texture.resource")), expected);
  EXPECT_EQ(VXAssetBundle::GetHash(logical("\\test\\cube_texture")), expected);
  EXPECT_EQ(VXAssetBundle::GetHash("/test/cube_texture"), expected);
  EXPECT_NE(VXAssetBundle::GetHash(logical("/test/cube")), expected);
}

TEST_F(VXAssetBundleTest, PathsWithAndWithoutTheEndingShareOneCacheEntry) {
  ship("/pack", {{Kind::Text, "A", "alpha"}});
  auto first = VXAssetBundle::GetAssetBundle(logical("/pack"));
  ASSERT_TRUE(first);
  // Comparing the pointers shows that the second call returned the cached bundle and did not open
  // the file again.
  EXPECT_EQ(VXAssetBundle::GetAssetBundle(logical("/pack.resource")), first);
  ASSERT_EQ(VXAssetBundle::assetBundles->size(), 1u);
  // The map key is the readable path with the ending added, not the hashed file name.
  EXPECT_EQ(VXAssetBundle::assetBundles->begin()->first, logical("/pack.resource"));
}

TEST_F(VXAssetBundleTest, LoadsTexturesAndTextsByName) {
  ship("/pack", {{Kind::Texture, "RED", pngOf(250)}, {Kind::Text, "A", "alpha"}});
  auto red = VXAssetBundle::LoadAssetFromAssetBundle<eng::Texture2D>(logical("/pack"), "RED");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->getPixel32(1, 1).r, 250);
  auto text = VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), "A");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "alpha");
}

TEST_F(VXAssetBundleTest, EmptyAssetNameGivesNothingButCachesTheBundle) {
  ship("/pack", {{Kind::Text, "A", "alpha"}});
  eng::log::Capture log;
  // The bundle is fetched before the empty asset name is rejected, which is why the cache gains an
  // entry although the result is null. An empty name is not an error and logs nothing.
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), ""), nullptr);
  EXPECT_TRUE(log.lines().empty());
  ASSERT_TRUE(VXAssetBundle::assetBundles);
  EXPECT_EQ(VXAssetBundle::assetBundles->count(logical("/pack.resource")), 1u);
}

TEST_F(VXAssetBundleTest, MissingBundleOrAssetIsLoggedAndGivesNothing) {
  ship("/pack", {{Kind::Text, "A", "alpha"}});
  eng::log::Capture log;
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/absent"), "A"), nullptr);
  // A missing bundle is logged twice, once by the bundle lookup and once by the asset load that
  // received no bundle.
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXAssetBundle|GetAssetBundle] "));
  EXPECT_TRUE(
      log.contains(eng::log::Level::Error, "asset is NULL: A | assetBundlePath: " + logical("/absent.resource")));
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), "B"), nullptr);
  EXPECT_TRUE(
      log.contains(eng::log::Level::Error, "[VXAssetBundle|LoadAssetFromAssetBundleAsync] assetName: B not exist"));
  // A failed load is not cached: shipping the file later makes it load.
  ship("/absent", {{Kind::Text, "A", "late"}});
  EXPECT_TRUE(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/absent"), "A"));
}

TEST_F(VXAssetBundleTest, ScrambledBundleGivesTheSameAssetsAsThePlainOne) {
  const std::vector<AssetBundle::Asset> assets{{Kind::Texture, "RED", pngOf(200)}, {Kind::Text, "A", "alpha"}};
  ship("/plain", assets);
  ship("/scrambled", assets, true);
  auto plain = VXAssetBundle::LoadAssetFromAssetBundle<eng::Texture2D>(logical("/plain"), "RED", false);
  auto scrambled = VXAssetBundle::LoadAssetFromAssetBundle<eng::Texture2D>(logical("/scrambled"), "RED", true);
  ASSERT_TRUE(plain);
  ASSERT_TRUE(scrambled);
  // Comparing all pixels shows that descrambling restores the texture data in full, not just
  // enough of it to decode.
  EXPECT_EQ(plain->getPixels32(), scrambled->getPixels32());
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/scrambled"), "A", true)->text, "alpha");
}

TEST_F(VXAssetBundleTest, ReadingWithTheWrongScramblingFails) {
  ship("/plain", {{Kind::Text, "A", std::string(400, 'a')}});
  ship("/scrambled", {{Kind::Text, "A", std::string(400, 'a')}}, true);
  eng::log::Capture log;
  // The flag must match how the file was written. Descrambling a plain file spoils it just as
  // reading a scrambled one directly does, and each attempt logs one error.
  EXPECT_EQ(VXAssetBundle::GetAssetBundle(logical("/plain"), true), nullptr);
  EXPECT_EQ(VXAssetBundle::GetAssetBundle(logical("/scrambled"), false), nullptr);
  EXPECT_EQ(log.count(eng::log::Level::Error), 2);
}

TEST_F(VXAssetBundleTest, ScrambledFileShorterThanTheSpanIsALoggedFailure) {
  // The file holds just the eight characters of "BALSABDL", too few for the scrambled span, so the
  // read has to stop with an error before descrambling.
  balsa::test::writeFile(engine.config().streamingAssetsDir / VXAssetBundle::HashedFileName("/tiny"), "BALSABDL");
  eng::log::Capture log;
  EXPECT_EQ(VXAssetBundle::GetAssetBundle(logical("/tiny"), true), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "fewer than the scrambled span"));
}

TEST_F(VXAssetBundleTest, UnloadingDropsTheCacheEntrySoTheNextLoadReadsTheFile) {
  ship("/pack", {{Kind::Text, "A", "first"}});
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), "A")->text, "first");
  ship("/pack", {{Kind::Text, "A", "second"}});
  // The file already holds "second", but the cached bundle still answers with "first".
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), "A")->text, "first");
  // Holding the shared pointer keeps the bundle object alive after its cache entry is dropped, so
  // its unloaded state can still be read.
  auto cached = VXAssetBundle::GetAssetBundle(logical("/pack"));
  VXAssetBundle::UnloadAssetBundle(logical("/pack"));
  EXPECT_TRUE(cached->isUnloaded());
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), "A")->text, "second");
  ship("/pack", {{Kind::Text, "A", "third"}});
  eng::log::Capture log;
  VXAssetBundle::UnloadAllAssetBundles();
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "unloading all asset bundles"));
  // Unloading everything drops the map itself, so code that reads it afterwards must expect null.
  // The next load creates it again.
  EXPECT_EQ(VXAssetBundle::assetBundles, nullptr);
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundle<eng::TextAsset>(logical("/pack"), "A")->text, "third");
}

TEST_F(VXAssetBundleTest, UnloadingAPathNeverLoadedWarnsOnce) {
  ship("/pack", {{Kind::Text, "A", "alpha"}});
  VXAssetBundle::GetAssetBundle(logical("/pack"));
  eng::log::Capture log;
  VXAssetBundle::UnloadAssetBundle(logical("/other"));
  // Loading /pack first means that the map exists, so this covers a path absent from a filled
  // cache. That counts as a warning and not as an error.
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  EXPECT_TRUE(log.contains("nao existe no dicionario: " + logical("/other.resource")));
}

TEST_F(VXAssetBundleTest, AsyncLoadCompletesOnTheNextFrame) {
  ship("/pack", {{Kind::Texture, "RED", pngOf(9)}});
  std::shared_ptr<eng::Texture2D> delivered;
  auto request = VXAssetBundle::LoadAssetFromAssetBundleAsync<eng::Texture2D>(
      logical("/pack"), "RED", [&](std::shared_ptr<eng::Texture2D> t) { delivered = std::move(t); });
  ASSERT_TRUE(request);
  // The request is returned before the asset is delivered; completion and the callback both wait
  // for the next engine frame.
  EXPECT_FALSE(request->isDone());
  engine.frame(1.0 / 60);
  EXPECT_TRUE(request->isDone());
  ASSERT_TRUE(delivered);
  EXPECT_EQ(delivered, request->assetAs<eng::Texture2D>());
  eng::log::Capture log;
  // For an asset that the bundle lacks, no request is created at all, so callers must check for
  // null before polling. The null callback is harmless here because nothing is delivered.
  EXPECT_EQ(VXAssetBundle::LoadAssetFromAssetBundleAsync<eng::Texture2D>(logical("/pack"), "BLUE", nullptr), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "not exist inside"));
}

TEST(VXAssetBundleShippedTest, TheBuildShipsTheCubeTextureBundle) {
  // This test builds its own engine because the shared fixture's streaming folder is filled by
  // ship(), while here the default folder with the delivered files is needed.
  eng::EngineConfig config;
  config.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
  eng::Engine engine(config);
  VXAssetBundle::assetBundles.reset();
  const std::string path = config.streamingAssetsDir.string() + "/test/cube_texture";
  for (const char* name : {"CUBE_TEXTURE_RED", "CUBE_TEXTURE_GREEN", "CUBE_TEXTURE_BLUE", "CUBE_TEXTURE_WHITE"}) {
    auto texture = VXAssetBundle::LoadAssetFromAssetBundle<eng::Texture2D>(path, name);
    // The hashed path is part of the message because the readable name does not appear on disk.
    ASSERT_TRUE(texture) << name << " in " << VXAssetBundle::GetHash(path);
    EXPECT_EQ(texture->width(), 64);
  }
  auto red = VXAssetBundle::LoadAssetFromAssetBundle<eng::Texture2D>(path, "CUBE_TEXTURE_RED");
  // Pixel (32, 32) lies in the middle of the 64 pixel wide texture, and the loose bounds ask for a
  // clearly red colour without fixing an exact value.
  const eng::Color32 middle = red->getPixel32(32, 32);
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.g, 100);
  // The static cache would otherwise keep bundles beyond the life of this local engine.
  VXAssetBundle::UnloadAllAssetBundles();
}

}  // namespace

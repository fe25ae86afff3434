/*
 * Runs the PNG save, load, delete and material functions of VXMobileTextureIO against real files
 * in the engine's data and streaming-assets folders. Test pictures come from png(), which gives
 * them a chosen red value; after a save and a load, the size and that red value tell which picture
 * came back. ShellFixture empties both folders before a test, so file counts and emptiness checks
 * start from nothing. Refusals show as false or null, and a log capture opened before the call
 * tells a logged refusal from a silent one.
 */
#include "game/shell/VXMobileTextureIO.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Png.h"
#include "engine/render/Material.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using balsa::test::ShellFixture;

class TextureIOTest : public ShellFixture {
 protected:
  // Encodes an opaque picture of one colour. Every byte starts at 255 and only red is then
  // overwritten, so red is the one channel that tells two pictures apart.
  static std::string png(int w, int h, std::uint8_t red) {
    eng::png::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    // Pixels are four bytes in RGBA order, so a step of 4 from index 0 touches red alone.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = red;
    return *eng::png::encode(image);
  }
  // Takes the whole file name with its extension, while the functions under test take the bare
  // name and add ".png" themselves.
  fs::path persistent(const std::string& file) const { return engine.config().dataDir / file; }
  fs::path streaming(const std::string& file) const { return engine.config().streamingAssetsDir / file; }
};

TEST_F(TextureIOTest, PathsJoinTheFolderWithTheNameAndPng) {
  EXPECT_EQ(VXMobileTextureIO::FileName("custom_votec351"), "custom_votec351.png");
  EXPECT_EQ(VXMobileTextureIO::PersistentPath("custom_votec351"), persistent("custom_votec351.png").string());
  EXPECT_EQ(VXMobileTextureIO::StreamingPath("x"), streaming("x.png").string());
}

TEST_F(TextureIOTest, SaveAndLoadRoundTripAt512) {
  ASSERT_TRUE(VXMobileTextureIO::SavePng(png(512, 512, 200), "custom_votec351"));
  auto texture = VXMobileTextureIO::LoadPngFromPersistent("custom_votec351");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 512);
  EXPECT_EQ(texture->height(), 512);
  // The texture gets this fixed name, not the name it was saved under.
  EXPECT_EQ(texture->name(), "texturaCustom");
  EXPECT_EQ(texture->getPixel32(10, 10).r, 200);
}

TEST_F(TextureIOTest, SavingAgainReplacesTheFileWhole) {
  ASSERT_TRUE(VXMobileTextureIO::SavePng(png(64, 64, 10), "paint"));
  // Size and red both differ from the first save, so bytes left over from the 64x64 picture would
  // show up below.
  ASSERT_TRUE(VXMobileTextureIO::SavePng(png(8, 4, 90), "paint"));
  auto texture = VXMobileTextureIO::LoadPngFromPersistent("paint");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 8);
  EXPECT_EQ(texture->getPixel32(0, 0).r, 90);
  // Nothing but the file itself is left in the folder (the temporary was renamed over it).
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(engine.config().dataDir)) ++files;
  EXPECT_EQ(files, 1);
}

// One refused save. The png field is only a flag: "" passes empty bytes, any other text passes a
// valid 2x2 picture, so that the name alone is the reason for refusal.
struct RefusedCase {
  const char* png;
  const char* name;
  const char* logged;  // "" for nothing logged
};

// GoogleTest finds this by argument-dependent lookup and prints the quoted name for a failing
// case; without it the struct would appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class SaveRefusedTest : public TextureIOTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SaveRefusedTest, NothingIsWritten) {
  eng::log::Capture log;
  const std::string bytes = GetParam().png[0] ? png(2, 2, 1) : std::string();
  EXPECT_FALSE(VXMobileTextureIO::SavePng(bytes, GetParam().name));
  if (GetParam().logged[0])
    EXPECT_TRUE(log.contains(eng::log::Level::Error, GetParam().logged));
  else
    EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(fs::is_empty(engine.config().dataDir));
  // The streaming folder sits beside the data folder, so "../streaming/paint" would land here if
  // the name were joined unchecked.
  EXPECT_TRUE(fs::is_empty(engine.config().streamingAssetsDir));
}

// Names are single file names: separators and ".." are refused before the file system sees them.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveRefusedTest,
    ::testing::Values(RefusedCase{"", "paint", ""}, RefusedCase{"y", "", ""}, RefusedCase{"y", "   ", ""},
                      RefusedCase{"y", "../streaming/paint", "Erro ao gerar caminho persistente: "},
                      RefusedCase{"y", "sub/paint", "Erro ao gerar caminho persistente: "},
                      RefusedCase{"y", "sub\\paint", "Erro ao gerar caminho persistente: "},
                      RefusedCase{"y", "..", "Erro ao gerar caminho persistente: "}));

TEST_F(TextureIOTest, NulInANameIsRefused) {
  eng::log::Capture log;
  // The explicit length 6 keeps the NUL inside the string; built from the literal alone, the name
  // would end at "pa" and be an ordinary one.
  EXPECT_FALSE(VXMobileTextureIO::SavePng(png(2, 2, 1), std::string("pa\0int", 6)));
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "Erro ao gerar caminho persistente: "));
  EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent(std::string("pa\0int", 6)), nullptr);
}

TEST_F(TextureIOTest, MissingFolderIsLogged) {
  // The folder goes only after the engine has started, so the save itself meets the missing folder
  // and must not create it.
  fs::remove_all(engine.config().dataDir);
  eng::log::Capture log;
  EXPECT_FALSE(VXMobileTextureIO::SavePng(png(2, 2, 1), "paint"));
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "Diretório não encontrado: "));
}

TEST_F(TextureIOTest, LoadOfNothingOrNoImageGivesNullWithoutAnError) {
  eng::log::Capture log;
  EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent("never_saved"), nullptr);
  // A missing file logs nothing at any level. After the unreadable files below only errors are
  // counted, so a milder message is allowed there.
  EXPECT_TRUE(log.lines().empty());
  balsa::test::writeFile(persistent("garbage.png"), "this is not a picture");
  balsa::test::writeFile(persistent("empty.png"), "");
  EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent("garbage"), nullptr);
  EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent("empty"), nullptr);
  EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent("  "), nullptr);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

// The paint shop's load takes the paint texture's size: that size only is decoded; any other is
// refused from the header with a logged reason, and the file stays where it is.
TEST_F(TextureIOTest, LoadForASizeRefusesOtherSizesAndKeepsTheFile) {
  ASSERT_TRUE(VXMobileTextureIO::SavePng(png(16, 8, 120), "custom_votec351"));
  const std::string bytes = balsa::test::readFile(persistent("custom_votec351.png"));
  const auto fits = VXMobileTextureIO::LoadPngFromPersistent("custom_votec351", 16, 8);
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->name(), "texturaCustom");
  EXPECT_EQ(fits->getPixel32(3, 3).r, 120);
  // The stored picture is 16x8. 8x16 has the same 128 pixels with the sides swapped, and 16x16
  // differs in height alone, so comparing areas or widths would not be enough.
  const std::pair<int, int> others[] = {{8, 16}, {512, 512}, {16, 16}};
  for (auto [w, h] : others) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    eng::log::Capture log;
    EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent("custom_votec351", w, h), nullptr);
    EXPECT_TRUE(log.contains(eng::log::Level::Error, "16x8, not the paint's " + std::to_string(w) + "x" + std::to_string(h)));
    EXPECT_EQ(balsa::test::readFile(persistent("custom_votec351.png")), bytes);
  }
  EXPECT_EQ(VXMobileTextureIO::LoadPngFromPersistent("never_saved", 16, 8), nullptr);
}

// A file the game cannot read as a picture is not overwritten unseen: the save moves it aside first.
TEST_F(TextureIOTest, SaveMovesAFileThatIsNoPictureAside) {
  const std::string whole = png(4, 4, 1);
  // Plain text, a PNG short of its last 6 bytes, and an empty file. The cut one still has an
  // intact header, so reading the header alone would take it for a picture.
  const std::string olds[] = {"this is not a picture", whole.substr(0, whole.size() - 6), std::string()};
  for (const std::string& old : olds) {
    SCOPED_TRACE(old.size());
    // Clears the copy moved aside in the previous round; otherwise the count of exactly one below
    // would fail from the second round on.
    fs::remove_all(engine.config().dataDir);
    fs::create_directories(engine.config().dataDir);
    balsa::test::writeFile(persistent("paint.png"), old);
    eng::log::Capture log;
    ASSERT_TRUE(VXMobileTextureIO::SavePng(png(2, 2, 50), "paint"));
    EXPECT_TRUE(log.contains(eng::log::Level::Error, "moved it to"));
    const auto aside = balsa::test::corruptCopiesIn(engine.config().dataDir, "paint.png");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(balsa::test::readFile(aside[0]), old);
    const auto saved = VXMobileTextureIO::LoadPngFromPersistent("paint");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getPixel32(0, 0).r, 50);
  }
}

TEST_F(TextureIOTest, DeleteTellsWhetherAFileWasThere) {
  ASSERT_TRUE(VXMobileTextureIO::SavePng(png(2, 2, 1), "paint"));
  EXPECT_TRUE(VXMobileTextureIO::DeletePng("paint"));
  EXPECT_FALSE(fs::exists(persistent("paint.png")));
  // The file is already gone, so the second delete returns false.
  EXPECT_FALSE(VXMobileTextureIO::DeletePng("paint"));
}

TEST_F(TextureIOTest, DeleteLogsFileSystemErrorsInsteadOfThrowing) {
  // A non-empty folder under the file's name cannot be removed as a file.
  fs::create_directories(persistent("stuck.png") / "inside");
  eng::log::Capture log;
  EXPECT_FALSE(VXMobileTextureIO::DeletePng("stuck"));
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "DeletePng"));
  EXPECT_FALSE(VXMobileTextureIO::DeletePng("../x"));
}

TEST_F(TextureIOTest, MobileLoadFallsBackToTheStreamingFolder) {
  balsa::test::writeFile(streaming("shipped.png"), png(4, 4, 33));
  std::vector<std::shared_ptr<eng::Texture2D>> results;
  auto collect = [&](std::shared_ptr<eng::Texture2D> t) { results.push_back(std::move(t)); };
  eng::GameObject& host = eng::GameObject::create("Host");
  eng::Behaviour& owner = host.addComponent<eng::Behaviour>();
  owner.startCoroutine(VXMobileTextureIO::LoadPngMobile("shipped", collect));
  // Saved after the first load was started but before any frame runs. The first result is still
  // red 33, so that load must have made its choice of folder as soon as it was started.
  ASSERT_TRUE(VXMobileTextureIO::SavePng(png(2, 2, 77), "shipped"));
  owner.startCoroutine(VXMobileTextureIO::LoadPngMobile("shipped", collect));
  owner.startCoroutine(VXMobileTextureIO::LoadPngMobile("nowhere", collect));
  // A null callback is accepted and adds no result, which is why four loads leave three entries.
  owner.startCoroutine(VXMobileTextureIO::LoadPngMobile("nowhere", nullptr));
  engine.frame(1.0 / 60);
  ASSERT_EQ(results.size(), 3u);
  ASSERT_TRUE(results[0]);
  EXPECT_EQ(results[0]->getPixel32(0, 0).r, 33);
  ASSERT_TRUE(results[1]);
  EXPECT_EQ(results[1]->getPixel32(0, 0).r, 77);  // the persistent copy wins
  EXPECT_EQ(results[2], nullptr);
}

TEST_F(TextureIOTest, ApplyPrefersTheBaseMap) {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  eng::Material both("Standard");  // declares both
  VXMobileTextureIO::ApplyToMaterial(&both, texture);
  EXPECT_EQ(both.getTexture("_BaseMap"), texture);
  // With both properties declared only "_BaseMap" is set; "_MainTex" stays empty.
  EXPECT_EQ(both.getTexture("_MainTex"), nullptr);
  eng::Material legacy("Unlit/Texture");  // declares "_MainTex" only
  VXMobileTextureIO::ApplyToMaterial(&legacy, texture);
  EXPECT_EQ(legacy.getTexture("_MainTex"), texture);
  EXPECT_FALSE(legacy.hasProperty("_BaseMap"));
  VXMobileTextureIO::ApplyToMaterial(nullptr, texture);
  // A null texture does not clear the material: the texture applied earlier remains.
  VXMobileTextureIO::ApplyToMaterial(&legacy, nullptr);
  EXPECT_EQ(legacy.getTexture("_MainTex"), texture);
}

}  // namespace

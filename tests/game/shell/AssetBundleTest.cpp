/*
 * Writes assets into an archive held in a string, reads them back, and checks which input is
 * refused. AssetBundle::write() reports failure by its bool and read() by a null pointer, and both
 * can put the reason in an optional string. The damage cases start from a valid archive and spoil
 * one byte, so a refusal can come only from that change.
 */
#include "game/shell/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/core/Png.h"

namespace {

using Kind = AssetBundle::AssetKind;

// Each pixel takes four bytes, so a 3 by 2 image holds 24, all 128. The encoder's result is
// dereferenced unchecked, so pass only sizes it can encode.
std::string pngOf(int w, int h) {
  eng::png::Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(static_cast<std::size_t>(w * h * 4), 128);
  return *eng::png::encode(image);
}

std::string archive(const std::vector<AssetBundle::Asset>& assets) {
  std::string bytes;
  // EXPECT is used because the ASSERT macros need a function returning void. After a failed write
  // the helper still returns whatever `bytes` holds.
  EXPECT_TRUE(AssetBundle::write(assets, bytes));
  return bytes;
}

TEST(AssetBundleTest, WrittenAssetsReadBackByNameAndKind) {
  const std::string bytes = archive({{Kind::Texture, "CUBE", pngOf(3, 2)}, {Kind::Text, "NOTE", "hello"}});
  std::string why;
  auto bundle = AssetBundle::read(bytes, &why);
  ASSERT_TRUE(bundle) << why;
  EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"CUBE", "NOTE"}));
  auto texture = bundle->loadTexture("CUBE");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->name(), "CUBE");
  ASSERT_TRUE(bundle->loadText("NOTE"));
  EXPECT_EQ(bundle->loadText("NOTE")->text, "hello");
  // Another kind or an unknown name gives nothing.
  EXPECT_EQ(bundle->loadText("CUBE"), nullptr);
  EXPECT_EQ(bundle->loadTexture("NOTE"), nullptr);
  // Names are matched with case, so "cube" does not find "CUBE".
  EXPECT_EQ(bundle->loadTexture("cube"), nullptr);
  bundle->unload();
  EXPECT_TRUE(bundle->isUnloaded());
  EXPECT_FALSE(bundle->contains("CUBE"));
  EXPECT_EQ(texture->width(), 3);  // loaded objects stay with their owners
}

TEST(AssetBundleTest, EmptyBundleIsValid) {
  // An archive written with no assets is valid, unlike the empty string, which read() refuses.
  auto bundle = AssetBundle::read(archive({}));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->assetNames().empty());
}

TEST(AssetBundleTest, WriterRefusesBadNames) {
  std::string bytes, why;
  EXPECT_FALSE(AssetBundle::write({{Kind::Text, "A", "1"}, {Kind::Text, "A", "2"}}, bytes, &why));
  EXPECT_NE(why.find("two assets are named \"A\""), std::string::npos);
  // This call and the next check only the result, as `why` already holds text from the duplicate
  // name.
  EXPECT_FALSE(AssetBundle::write({{Kind::Text, "", "1"}}, bytes, &why));
  EXPECT_FALSE(AssetBundle::write({{Kind::Text, std::string(1025, 'n'), "1"}}, bytes, &why));
}

struct DamageCase {
  const char* what;
  std::size_t at;  // byte to flip, from the start; npos: cut the last byte off
  const char* why;
};

// GoogleTest finds this through the argument's namespace and prints the case by its label instead
// of as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }

class AssetBundleDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(AssetBundleDamageTest, DamagedFilesAreRefused) {
  std::string bytes = archive({{Kind::Text, "NOTE", "some text of the bundle"}});
  // XOR with 0x40 flips one bit, so the byte changes whatever its value was. The index is used
  // unchecked and must lie inside the archive built above.
  if (GetParam().at == std::string::npos)
    bytes.pop_back();
  else
    bytes[GetParam().at] = static_cast<char>(bytes[GetParam().at] ^ 0x40);
  std::string why;
  EXPECT_EQ(AssetBundle::read(bytes, &why), nullptr);
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

// A missing last byte is reported as a hash mismatch, just like a changed payload byte, while a
// changed first byte is reported as a missing header.
INSTANTIATE_TEST_SUITE_P(Table, AssetBundleDamageTest,
                         ::testing::Values(DamageCase{"magic", 0, "no bundle header"},
                                           DamageCase{"payload", 30, "hash does not match"},
                                           DamageCase{"truncated", std::string::npos, "hash does not match"}));

TEST(AssetBundleTest, TooShortOrForeignBytesAreNoBundle) {
  EXPECT_EQ(AssetBundle::read(""), nullptr);
  EXPECT_EQ(AssetBundle::read("BALSABDL"), nullptr);
  EXPECT_EQ(AssetBundle::read(pngOf(2, 2)), nullptr);
}

}  // namespace

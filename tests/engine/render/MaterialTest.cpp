/*
 * Pins down who owns a material, what a copy takes along and what each shader name implies. A
 * renderer refers to the shared material until its own is asked for, and then swaps in a copy. A
 * table lists the kind, render queue and declared properties expected for a shader name. The
 * remaining tests set values by name and follow the main texture to the slot it is stored in.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"

using eng::Color;
using eng::Material;

namespace {

TEST(MaterialTest, RendererCopiesTheSharedMaterialOnFirstUse) {
  eng::Engine engine;
  auto shared = std::make_shared<Material>("Standard");
  shared->setName("Fuselage");
  auto& a = eng::GameObject::create("A").addComponent<eng::MeshRenderer>();
  auto& b = eng::GameObject::create("B").addComponent<eng::MeshRenderer>();
  a.setSharedMaterial(shared);
  b.setSharedMaterial(shared);

  // This call makes the copy and puts it into renderer a, so the red set below must reach neither
  // the shared material nor renderer b.
  std::shared_ptr<Material> own = a.material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name(), "Fuselage (Instance)");
  own->setColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b.sharedMaterial(), shared);
  // Once the copy exists, it is also what the renderer reports as its shared material.
  EXPECT_EQ(a.sharedMaterial(), own);
  EXPECT_EQ(a.material(), own) << "the copy is made once";

  // A new shared material replaces the copy; the next use copies that one.
  auto other = std::make_shared<Material>("Unlit/Color");
  a.setSharedMaterial(other);
  // The call inside this comparison already makes the new copy; the next line reads that same
  // copy.
  EXPECT_NE(a.material(), other);
  EXPECT_EQ(a.material()->shaderName(), "Unlit/Color");

  // A material given as the renderer's own is kept as it is.
  auto mine = std::make_shared<Material>("Standard");
  b.setMaterial(mine);
  EXPECT_EQ(b.material(), mine);
}

TEST(MaterialTest, CopiesAreIndependentButShareTextures) {
  Material original("Transparent/Diffuse");
  auto tex = std::make_shared<eng::Texture2D>(2, 2);
  original.setMainTexture(tex);
  original.setFloat("_Wobble", 3);
  // 3100 differs from the 3000 this shader has by default, so finding it in the copy proves that
  // an explicit queue is carried over.
  original.setRenderQueue(3100);
  Material copy(original);
  copy.setColor(Color::blue());
  copy.setFloat("_Wobble", 4);
  EXPECT_EQ(original.color(), Color::white());
  EXPECT_EQ(original.getFloat("_Wobble"), 3);
  EXPECT_EQ(copy.mainTexture(), tex);
  EXPECT_EQ(copy.renderQueue(), 3100);
  EXPECT_EQ(copy.shaderKind(), eng::Shader::Kind::TransparentDiffuse);
}

// Expected facts for one shader name. The flags tell which properties a new material has before
// anything is set on it.
struct ShaderCase {
  const char* shader;
  eng::Shader::Kind kind;
  int queue;
  bool hasMainTex;
  bool hasColor;
  bool hasBaseMap;
};

class ShaderTableTest : public ::testing::TestWithParam<ShaderCase> {};

TEST_P(ShaderTableTest, KindQueueAndDeclaredProperties) {
  const ShaderCase& c = GetParam();
  Material m(c.shader);
  EXPECT_EQ(m.shaderName(), c.shader);
  EXPECT_EQ(m.shaderKind(), c.kind);
  EXPECT_EQ(m.renderQueue(), c.queue);
  // Transparency follows the queue, with 2500 as the border: 2000 is opaque, 3000 transparent.
  EXPECT_EQ(m.isTransparent(), c.queue >= 2500);
  EXPECT_EQ(m.hasProperty("_MainTex"), c.hasMainTex);
  EXPECT_EQ(m.hasProperty("_Color"), c.hasColor);
  EXPECT_EQ(m.hasProperty("_BaseMap"), c.hasBaseMap);
  EXPECT_FALSE(m.hasProperty("_Missing"));
}

INSTANTIATE_TEST_SUITE_P(
    Shaders, ShaderTableTest,
    ::testing::Values(ShaderCase{"Standard", eng::Shader::Kind::Standard, 2000, true, true, true},
                      ShaderCase{"Unlit/Color", eng::Shader::Kind::UnlitColor, 2000, false, true, false},
                      ShaderCase{"Unlit/Texture", eng::Shader::Kind::UnlitTexture, 2000, true, false, false},
                      ShaderCase{"Transparent/Diffuse", eng::Shader::Kind::TransparentDiffuse, 3000, true, true, false},
                      ShaderCase{"Particles/Additive", eng::Shader::Kind::ParticlesAdditive, 3000, true, false, false},
                      ShaderCase{"Skybox", eng::Shader::Kind::Skybox, 1000, false, false, false},
                      ShaderCase{"UI/Default", eng::Shader::Kind::UiDefault, 3000, true, true, false},
                      // Unknown shaders draw as Standard and keep their name.
                      ShaderCase{"UI/ColorPicker", eng::Shader::Kind::Standard, 2000, true, true, true}),
    [](const auto& info) {
      // Test names may not contain a slash, so "Unlit/Color" becomes "UnlitColor".
      std::string n = info.param.shader;
      std::erase(n, '/');
      return n;
    });

TEST(MaterialTest, CustomShaderKeepsItsOwnProperties) {
  Material picker("UI/ColorPicker");
  // The name is not built in, so these properties come from no table: setting a value is enough to
  // make the material have it.
  EXPECT_FALSE(eng::Shader::isBuiltin(picker.shaderName()));
  picker.setVector("_HSV", {0.25f, 1, 1, 0});
  picker.setFloat("_AspectRatio", 1.5f);
  EXPECT_TRUE(picker.hasProperty("_HSV"));
  EXPECT_EQ(picker.getVector("_HSV"), (eng::Vector4{0.25f, 1, 1, 0}));
  EXPECT_FLOAT_EQ(picker.getFloat("_AspectRatio"), 1.5f);
  // A float that was never set reads as 0.
  EXPECT_EQ(picker.getFloat("_NotSet"), 0.0f);
}

TEST(MaterialTest, MainTextureUsesTheBaseMapWhenTheMaterialHasOne) {
  auto paint = std::make_shared<eng::Texture2D>(4, 4);
  Material lit("Standard");  // declares both _BaseMap and _MainTex
  // With both slots declared, the setter fills _BaseMap and leaves _MainTex null.
  lit.setMainTexture(paint);
  EXPECT_EQ(lit.getTexture("_BaseMap"), paint);
  EXPECT_EQ(lit.getTexture("_MainTex"), nullptr);
  EXPECT_EQ(lit.mainTexture(), paint);

  Material unlit("Unlit/Texture");
  // This shader declares no _BaseMap, so the same call goes to _MainTex.
  unlit.setMainTexture(paint);
  EXPECT_EQ(unlit.getTexture("_MainTex"), paint);

  // A texture set by name on _MainTex of a lit material is still its main texture.
  Material classic("Standard");
  // _BaseMap is declared but holds nothing here, so the getter has to go on to _MainTex.
  classic.setTexture("_MainTex", paint);
  EXPECT_EQ(classic.mainTexture(), paint);
  // The scale must reach _MainTex, the slot that holds the texture, although _BaseMap is declared
  // too.
  classic.setMainTextureScale({2, 3});
  EXPECT_EQ(classic.getTextureScale("_MainTex"), (eng::Vector2{2, 3}));
}

}  // namespace

// What a scene will draw is handed to the backend ahead of its first frame: each mesh and texture
// once, hidden objects and UI pictures included.

#include "engine/ui/DrawPreparation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Counts what it is asked to prepare, by object.
class PreparingBackend : public eng::NullRenderBackend {
 public:
  explicit PreparingBackend(std::map<const void*, int>& prepared) : prepared_(prepared) {}
  void prepare(const eng::Texture& texture) override { ++prepared_[&texture]; }
  void prepare(const eng::Mesh& mesh) override { ++prepared_[&mesh]; }

 private:
  std::map<const void*, int>& prepared_;
};

class DrawPreparationTest : public balsa::test::UiFixture {
 protected:
  DrawPreparationTest() { eng::RenderSystem::current().setBackend(std::make_unique<PreparingBackend>(prepared)); }

  static std::shared_ptr<eng::Texture2D> texture() {
    auto t = std::make_shared<eng::Texture2D>(2, 2);
    t->apply();
    return t;
  }

  std::map<const void*, int> prepared;
};

TEST_F(DrawPreparationTest, EachMeshAndTextureOfTheSceneIsHandedOnce) {
  const std::shared_ptr<eng::Mesh> cube = eng::Primitives::cube(1);
  const std::shared_ptr<eng::Texture2D> paint = texture(), picture = texture();
  auto material = std::make_shared<eng::Material>();
  material->setTexture("_MainTex", paint);
  for (const char* name : {"Shown", "Hidden"}) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.addComponent<eng::MeshFilter>().setMesh(cube);
    go.addComponent<eng::MeshRenderer>().setSharedMaterial(material);
    if (std::string(name) == "Hidden") go.setActive(false);
  }
  eng::RawImage& image = makeCanvas().gameObject().addChild("Picture").addComponent<eng::RawImage>();
  image.setTexture(picture);
  image.gameObject().setActive(false);

  EXPECT_EQ(eng::prepareForDrawing(eng::scenes().activeScene()), 3u);
  EXPECT_EQ(prepared, (std::map<const void*, int>{{cube.get(), 1}, {paint.get(), 1}, {picture.get(), 1}}));
}

}  // namespace

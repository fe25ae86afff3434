#pragma once
// A paintable board for brush tests: a unit quad in the XY plane facing -Z whose texture coordinates
// equal its local vertex positions, carrying a renderer with an 8×8 black texture in "_MainTex".

#include <memory>

#include "engine/core/MeshData.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "sdk/painting/PaintableMesh.h"
#include "sdk/painting/PaintableTexture.h"

namespace balsa::test {

inline std::shared_ptr<eng::MeshData> paintQuad() {
  auto mesh = std::make_shared<eng::MeshData>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->subMeshes = {{0, 3, 2, 0, 2, 1}};
  return mesh;
}

inline std::shared_ptr<eng::Texture2D> solidTexture(int size, eng::Color32 c) {
  auto texture = std::make_shared<eng::Texture2D>(size, size);
  texture->fill(c);
  return texture;
}

// The board at z = 5 with the given scale; returns its paintable texture and, when asked, the
// material it was given.
inline sdk::painting::PaintableTexture& paintBoard(float scale = 1.0f, int size = 8,
                                                  std::shared_ptr<eng::Material>* shared = nullptr) {
  eng::GameObject& board = eng::GameObject::create("Board");
  board.transform().setPosition({0, 0, 5});
  board.transform().setLocalScale({scale, scale, 1});
  auto material = std::make_shared<eng::Material>();
  material->setTexture("_MainTex", solidTexture(size, {0, 0, 0, 255}));
  board.addComponent<eng::MeshRenderer>().setSharedMaterial(material);
  if (shared) *shared = material;
  board.addComponent<eng::MeshCollider>().setSharedMesh(paintQuad());
  board.addComponent<sdk::painting::PaintableMesh>();
  return board.addComponent<sdk::painting::PaintableTexture>();
}

}  // namespace balsa::test

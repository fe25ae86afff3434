#pragma once
// An asynchronous load of one asset from a bundle. The asset is ready, and `completed` raised, on the
// frame after the request was made.

#include <memory>

#include "engine/core/AsyncOperation.h"

class AssetBundleRequest : public eng::AsyncOperation {
 public:
  // Null until done, and when the asset could not be made.
  std::shared_ptr<void> asset;

  template <class T>
  std::shared_ptr<T> assetAs() const {
    return std::static_pointer_cast<T>(asset);
  }
};

#pragma once
// Loads named assets (textures, texts) from the asset bundles in the streaming-assets folder.
//
// A bundle is named by a logical path: the streaming-assets folder followed by a relative name such as
// "/test/cube_texture" (".resource" is appended when missing). Its file is
// <streaming-assets>/<H>.resource, with H the 32 hex digits of the XXH3-128 hash of the relative name
// (the logical path without the streaming-assets folder, every "\" turned into "/", every ".resource"
// removed), so the shipped folder shows no readable names. A scrambled file (AssetBundleScrambler) is
// unscrambled in memory first. Loaded bundles are cached by logical path until they are unloaded.
// Every failure is logged and gives null; nothing throws to the caller. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Resources.h"
#include "game/shell/AssetBundle.h"
#include "game/shell/AssetBundleRequest.h"

class VXAssetBundle : public eng::Behaviour {
 public:
  using BundleCache = std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>>;

  // The cache by logical path (always ending in ".resource"); absent until the first load.
  static inline std::unique_ptr<BundleCache> assetBundles;

  // T is eng::Texture2D or eng::TextAsset.
  template <class T>
  static std::shared_ptr<T> LoadAssetFromAssetBundle(std::string assetBundlePath, std::string_view assetName,
                                                     bool encrypted = false) {
    return std::static_pointer_cast<T>(loadAsset(typeid(T), std::move(assetBundlePath), assetName, encrypted));
  }
  template <class T>
  static std::shared_ptr<AssetBundleRequest> LoadAssetFromAssetBundleAsync(
      std::string assetBundlePath, std::string_view assetName, std::function<void(std::shared_ptr<T>)> onCompleted,
      bool encrypted = false) {
    std::function<void(std::shared_ptr<void>)> untyped;
    if (onCompleted)
      untyped = [cb = std::move(onCompleted)](std::shared_ptr<void> a) { cb(std::static_pointer_cast<T>(a)); };
    return loadAssetAsync(typeid(T), std::move(assetBundlePath), assetName, std::move(untyped), encrypted);
  }

  static std::shared_ptr<AssetBundle> GetAssetBundle(std::string assetBundlePath, bool encrypted = false);
  // The file of a logical path.
  static std::string GetHash(std::string_view source);
  // "<H>.resource" for a relative name (the rule above); the bundle writer names its files with it.
  static std::string HashedFileName(std::string_view relativeName);
  static void XORByteSequence(std::string& bytes);
  static void SwapByteSequence(std::string& bytes);
  static void UnloadAssetBundle(std::string assetBundlePath);
  static void UnloadAllAssetBundles();
  // At start-up, before any scene loads.
  static void InitializeOnLoad();

 private:
  static std::shared_ptr<void> loadAsset(std::type_index type, std::string path, std::string_view assetName,
                                         bool encrypted);
  static std::shared_ptr<AssetBundleRequest> loadAssetAsync(std::type_index type, std::string path,
                                                            std::string_view assetName,
                                                            std::function<void(std::shared_ptr<void>)> onCompleted,
                                                            bool encrypted);
  static std::shared_ptr<void> makeAsset(const AssetBundle& bundle, std::type_index type, std::string_view assetName);
  static std::shared_ptr<AssetBundle> readBundle(const std::string& file, bool encrypted, std::string& why);
};

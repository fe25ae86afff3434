/*
 * Turns a logical bundle path into a hashed file name, reads and if asked unscrambles that file,
 * and hands out assets from the parsed bundle. Both loaders go through GetAssetBundle, which
 * answers from the shared static cache or fills it through readBundle; makeAsset then picks the
 * asset kind. File reading and asset creation happen inside the call even for the async loader,
 * which delays only the completion to the next frame. Unloading removes a bundle from the cache,
 * so a later load reads the file again.
 */
#include "game/shell/VXAssetBundle.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Hash128.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Engine.h"
#include "game/shell/AssetBundleScrambler.h"

namespace {

constexpr std::string_view kSuffix = ".resource";

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The suffix is part of the cache key, so loading and unloading both call this first; "/test/a"
// and "/test/a.resource" then meet in one entry.
void withSuffix(std::string& path) {
  if (!endsWith(path, kSuffix)) path += kSuffix;
}

void eraseAll(std::string& text, std::string_view what) {
  // An empty pattern matches at every position and erases nothing, so without this return the loop
  // would never end.
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

std::string streamingFolder() { return eng::Application::streamingAssetsPath().string(); }

// Waits one frame so that the caller has its request in hand before it finishes. Both pointers are
// taken by value because the coroutine outlives the call that starts it. The asset is set before
// finish(), since the completion handler reads it from the request.
eng::Routine completeNextFrame(std::shared_ptr<AssetBundleRequest> request, std::shared_ptr<void> asset) {
  co_await eng::nextFrame();
  request->asset = std::move(asset);
  request->finish();
}

}  // namespace

std::string VXAssetBundle::HashedFileName(std::string_view relativeName) {
  std::string name(relativeName);
  for (char& c : name)
    if (c == '\\') c = '/';
  eraseAll(name, kSuffix);
  return eng::Hash128::compute(name).toString() + std::string(kSuffix);
}

// With the folder "/data", the source "/data/test/cube.resource" becomes "/test/cube.resource", is
// hashed as "/test/cube", and gives "/data/<H>.resource".
std::string VXAssetBundle::GetHash(std::string_view source) {
  const std::string folder = streamingFolder();
  std::string relative(source);
  eraseAll(relative, folder);
  return folder + "/" + HashedFileName(relative);
}

void VXAssetBundle::XORByteSequence(std::string& bytes) { AssetBundleScrambler::xorStep(bytes); }

void VXAssetBundle::SwapByteSequence(std::string& bytes) { AssetBundleScrambler::swapStep(bytes); }

std::shared_ptr<AssetBundle> VXAssetBundle::readBundle(const std::string& file, bool encrypted, std::string& why) {
  std::optional<std::string> bytes = eng::files::readAll(file);
  if (!bytes) {
    why = "cannot read the file";
    return nullptr;
  }
  // Unscrambling works in place on the bytes just read, so it must come before the bundle is
  // parsed from them.
  if (encrypted && !AssetBundleScrambler::unscramble(*bytes)) {
    why = "the file holds " + std::to_string(bytes->size()) + " bytes, fewer than the scrambled span of " +
          std::to_string(2 * AssetBundleScrambler::kSpan);
    return nullptr;
  }
  return AssetBundle::read(*bytes, &why);
}

std::shared_ptr<AssetBundle> VXAssetBundle::GetAssetBundle(std::string path, bool encrypted) {
  try {
    withSuffix(path);
    if (!assetBundles) assetBundles = std::make_unique<BundleCache>();
    // A hit returns the bundle as it was first loaded; `encrypted` counts only when the file is
    // really read.
    if (auto it = assetBundles->find(path); it != assetBundles->end()) return it->second;
    const std::string file = GetHash(path);
    std::string why;
    std::shared_ptr<AssetBundle> bundle = readBundle(file, encrypted, why);
    // A failure is not stored in the cache, so the next call for this path tries the file again.
    if (!bundle) {
      eng::log::error("[VXAssetBundle|GetAssetBundle] failed to load the bundle file " + file + " (" + why +
                      ") | path: " + path);
      return nullptr;
    }
    (*assetBundles)[path] = bundle;
    return bundle;
  } catch (const std::exception& e) {
    eng::log::error(std::string("[VXAssetBundle|GetAssetBundle] error ao carregar asset bundle: ") + e.what() +
                    " | path: " + path);
    return nullptr;
  }
}

// The template callers cast the void pointer back with static_pointer_cast, which checks nothing,
// so a branch must return exactly the type it tested for.
std::shared_ptr<void> VXAssetBundle::makeAsset(const AssetBundle& bundle, std::type_index type,
                                               std::string_view assetName) {
  if (type == typeid(eng::Texture2D)) return bundle.loadTexture(assetName);
  if (type == typeid(eng::TextAsset)) return bundle.loadText(assetName);
  eng::log::error(std::string("[VXAssetBundle|LoadAssetFromAssetBundle] bundles hold no assets of type ") +
                  type.name());
  return nullptr;
}

std::shared_ptr<void> VXAssetBundle::loadAsset(std::type_index type, std::string path, std::string_view assetName,
                                               bool encrypted) {
  try {
    withSuffix(path);
    std::shared_ptr<AssetBundle> bundle = GetAssetBundle(path, encrypted);
    // The bundle is already loaded and cached at this point, so an empty name serves to preload
    // it; the null result is then not logged.
    if (assetName.empty()) return nullptr;
    if (!bundle) {
      eng::log::error("[VXAssetBundle|LoadAssetFromAssetBundle] asset is NULL: " + std::string(assetName) +
                      " | assetBundlePath: " + path);
      return nullptr;
    }
    if (bundle->contains(assetName)) return makeAsset(*bundle, type, assetName);
    eng::log::error("[VXAssetBundle|LoadAssetFromAssetBundleAsync] assetName: " + std::string(assetName) +
                    " not exist inside assetBundlePath: " + path);
    return nullptr;
  } catch (const std::exception& e) {
    eng::log::error("[VXAssetBundle|LoadAssetFromAssetBundle] Exception assetName:" + std::string(assetName) +
                    " | assetBundlePath: " + path + " | erro: " + e.what());
    return nullptr;
  }
}

// A null return means that no request was started and onCompleted will not be called. An
// unsupported type is different: makeAsset logs it, and the request still completes, with a null
// asset.
std::shared_ptr<AssetBundleRequest> VXAssetBundle::loadAssetAsync(
    std::type_index type, std::string path, std::string_view assetName,
    std::function<void(std::shared_ptr<void>)> onCompleted, bool encrypted) {
  try {
    withSuffix(path);
    std::shared_ptr<AssetBundle> bundle = GetAssetBundle(path, encrypted);
    if (assetName.empty()) return nullptr;
    if (!bundle) {
      eng::log::error("[VXAssetBundle|LoadAssetFromAssetBundle] asset is NULL: " + std::string(assetName) +
                      " | assetBundlePath: " + path);
      return nullptr;
    }
    if (!bundle->contains(assetName)) {
      eng::log::error("[VXAssetBundle|LoadAssetFromAssetBundleAsync] assetName: " + std::string(assetName) +
                      " not exist inside assetBundlePath: " + path);
      return nullptr;
    }
    auto request = std::make_shared<AssetBundleRequest>();
    // The handler takes the asset from the operation it is given; capturing `request` instead
    // would make the request own itself through its handler list.
    if (onCompleted)
      request->completed.add(
          [cb = std::move(onCompleted)](eng::AsyncOperation& op) { cb(static_cast<AssetBundleRequest&>(op).asset); });
    eng::Engine& engine = eng::engine();
    engine.routines().start(completeNextFrame(request, makeAsset(*bundle, type, assetName)), 0, "VXAssetBundle",
                            engine.clock());
    return request;
  } catch (const std::exception& e) {
    eng::log::error("[VXAssetBundle|LoadAssetFromAssetBundle] Exception assetName:" + std::string(assetName) +
                    " | assetBundlePath: " + path + " | erro: " + e.what());
    return nullptr;
  }
}

void VXAssetBundle::UnloadAssetBundle(std::string path) {
  if (!assetBundles) return;
  try {
    withSuffix(path);
    auto it = assetBundles->find(path);
    if (it == assetBundles->end()) {
      eng::log::warning("[VXAssetBundle|UnloadAssetBundle] nao existe no dicionario: " + path);
      return;
    }
    if (!it->second) {
      eng::log::error("[VXAssetBundle|UnloadAssetBundle] assetBundleToUnload is null, assetBundlePath: " + path);
      return;
    }
    // Callers may still hold the shared pointer, so erasing the entry alone might not release the
    // bundle; it is unloaded explicitly first.
    it->second->unload();
    assetBundles->erase(it);
  } catch (const std::exception& e) {
    eng::log::error("[VXAssetBundle|UnloadAssetBundle] Exception assetBundlePath:" + path + " | erro: " + e.what());
  }
}

void VXAssetBundle::UnloadAllAssetBundles() {
  eng::log::warning("[VXAssetBundle|UnloadAllAssetBundles] unloading all asset bundles");
  if (assetBundles)
    for (auto& [path, bundle] : *assetBundles)
      if (bundle) bundle->unload();
  assetBundles.reset();
}

// When nothing has been loaded yet the cache is absent, and this only logs the warning.
void VXAssetBundle::InitializeOnLoad() { UnloadAllAssetBundles(); }

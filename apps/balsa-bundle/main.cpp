// balsa-bundle: writes an asset bundle from its manifest into a streaming-assets folder, named as the
// game looks it up (the hash of its relative name), scrambled with the game's own scrambler when the
// manifest or --scramble asks.
//
//   balsa-bundle --manifest FILE --out FOLDER [--scramble] [--stamp FILE]

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/balsa-bundle/BundleManifest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/shell/AssetBundle.h"
#include "game/shell/AssetBundleScrambler.h"
#include "game/shell/VXAssetBundle.h"

namespace {

int usage(const std::string& why) {
  std::fprintf(stderr,
               "balsa-bundle: %s\nUsage: balsa-bundle --manifest FILE --out FOLDER [--scramble] [--stamp FILE]\n",
               why.c_str());
  return 2;
}

// The relative name as the game's lookup forms it: "/"-separated, with a leading "/", no ".resource".
std::string relativeName(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.empty() || name.front() != '/') name.insert(name.begin(), '/');
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path manifestFile, outFolder, stampFile;
  bool scramble = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--scramble") {
      scramble = true;
    } else if (a == "--manifest" || a == "--out" || a == "--stamp") {
      const std::string* v = next();
      if (!v || v->empty()) return usage("option " + a + " needs a value");
      (a == "--manifest" ? manifestFile : a == "--out" ? outFolder : stampFile) = *v;
    } else {
      return usage("unknown option " + a);
    }
  }
  if (manifestFile.empty() || outFolder.empty()) return usage("--manifest and --out are required");

  std::string error;
  std::optional<balsa_bundle::BundleManifest> manifest = balsa_bundle::BundleManifest::load(manifestFile, error);
  if (!manifest) {
    std::fprintf(stderr, "balsa-bundle: %s\n", error.c_str());
    return 1;
  }
  std::string bytes;
  if (!AssetBundle::write(manifest->assets, bytes, &error)) {
    std::fprintf(stderr, "balsa-bundle: %s: %s\n", manifestFile.c_str(), error.c_str());
    return 1;
  }
  if ((scramble || manifest->scramble) && !AssetBundleScrambler::scramble(bytes)) {
    std::fprintf(stderr, "balsa-bundle: the bundle is too small to scramble\n");
    return 1;
  }
  const std::filesystem::path out = outFolder / VXAssetBundle::HashedFileName(relativeName(manifest->bundle));
  if (!eng::files::ensureDirectory(outFolder) || !eng::files::atomicWrite(out, bytes)) return 1;
  if (!stampFile.empty() && !eng::files::atomicWrite(stampFile, out.string() + "\n")) return 1;
  std::printf("%s: %s (%zu assets, %zu bytes%s)\n", manifest->bundle.c_str(), out.c_str(), manifest->assets.size(),
              bytes.size(), (scramble || manifest->scramble) ? ", scrambled" : "");
  return 0;
}

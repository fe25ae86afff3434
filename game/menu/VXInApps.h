#pragma once
// The catalogue of the 144 flyable aircraft, compiled into the program and built the first time it is
// used. Records stand in ascending ordinal order of their keys; a lookup by key goes through a
// dictionary built on the first lookup. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/menu/VXInAppPurchase.h"

class VXInApps {
 public:
  VXInApps() = delete;

  // The table, in key order; the same records for the life of the process.
  static const std::vector<std::shared_ptr<const VXInAppPurchase>>& INAPPS();

  // The record whose key equals `key` exactly (case-sensitive); null for an empty or unknown key.
  static const VXInAppPurchase* GetInApp(std::string_view key);
  // Fills the key dictionary once; GetInApp calls it first, even for an empty key.
  static void CreateInAppDictionary();
  static bool hasInAppDictionary() { return InAppsDictionary != nullptr; }

 private:
  static inline std::unique_ptr<std::map<std::string, const VXInAppPurchase*, std::less<>>> InAppsDictionary;
};

#pragma once
// Makes a folder refuse new entries, renames and removals while the object lives, so a test can see
// what code does when it cannot move a file aside. A read-only mode does it for a normal user; root
// ignores modes, so for root the file system's immutable flag is set instead. frozen() is false where
// neither works (the test should skip). thaw() ends it early; the destructor always does.

#include <filesystem>

namespace balsa::test {

class FrozenFolder {
 public:
  explicit FrozenFolder(std::filesystem::path folder);
  ~FrozenFolder();
  FrozenFolder(const FrozenFolder&) = delete;
  FrozenFolder& operator=(const FrozenFolder&) = delete;

  bool frozen() const { return frozen_; }
  void thaw();

 private:
  bool refusesNewFiles() const;

  std::filesystem::path folder_;
  std::filesystem::perms oldPerms_{};
  bool immutable_ = false;
  bool frozen_ = false;
};

}  // namespace balsa::test

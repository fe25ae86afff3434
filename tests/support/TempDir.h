#pragma once
// A fresh folder under the system temporary directory, removed with everything in it on destruction.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace balsa::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// The copies of `fileName` in `folder` that were moved aside as damaged ("<fileName>.corrupt-...").
std::vector<std::filesystem::path> corruptCopiesIn(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace balsa::test

/*
 * Gives a test its own scratch folder and handles files as raw bytes, so line endings pass through
 * unchanged.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace balsa::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "balsa-test-XXXXXX").string();
  // mkdtemp fills in the X's within the string's own buffer; on failure it returns null and path_
  // stays empty, which the destructor takes as nothing to remove.
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing from the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::filesystem::path> corruptCopiesIn(const std::filesystem::path& folder, std::string_view fileName) {
  const std::string prefix = std::string(fileName) + ".corrupt-";
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  return found;
}

}  // namespace balsa::test

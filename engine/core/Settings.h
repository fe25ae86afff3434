#pragma once
// The persistent key-value store: typed int, float and string values kept in memory and written as
// one JSON file. Not thread-safe by design: every call comes from the main thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Settings {
 public:
  // `file` is where load() reads and save() writes, normally <data folder>/settings.json.
  explicit Settings(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }

  // Replaces the store with the file's contents. A missing file gives an empty store (true). A file
  // that is not a store (bad JSON, wrong shape, wrong value types) is renamed to
  // "<name>.corrupt-<YYYYmmdd-HHMMSS>[-n]" in the same folder, an error naming both paths is logged,
  // and the store starts empty (false). A file that exists but cannot be read is left in place, logged,
  // and the store starts empty (false).
  bool load();

  // Writes the whole store atomically (see files::atomicWrite) as pretty-printed JSON:
  // {"float": {...}, "int": {...}, "string": {...}}, keys sorted. Floats are written so they read back
  // bit for bit; NaN and infinities as the strings "NaN", "Infinity", "-Infinity". Text that is not
  // valid UTF-8 is written with U+FFFD in place of the bad bytes. Creates the parent folder if missing.
  bool save();

  // A key holds one type at a time; setting a value of another type replaces it. Getters return the
  // default when the key is missing or holds another type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  std::string getString(std::string_view key, std::string def = "") const;

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  std::size_t size() const { return values_.size(); }
  // All keys in byte order.
  std::vector<std::string> keys() const;

  // True when the store differs from what was last loaded or saved.
  bool dirty() const { return dirty_; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Map = std::map<std::string, Value, std::less<>>;

  void set(std::string_view key, Value value);
  void moveAside(const std::string& problem);

  std::filesystem::path file_;
  Map values_;
  bool dirty_ = false;
};

}  // namespace eng

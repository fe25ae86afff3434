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
  // that cannot be read (too large, not a file, a read error) or is not a store (bad JSON, wrong
  // shape, wrong value types) is renamed to "<name>.corrupt-<YYYYmmdd-HHMMSS>[-n]" in the same folder
  // (files::moveAside), an error naming both paths is logged, and the store starts empty (false).
  // When it cannot be moved aside it stays as it is: the store starts empty, says so, and refuses to
  // save (see saving()) so the file is never overwritten.
  bool load();

  // Replaces the store with the values in `text`, the content of a settings file; no file is touched.
  // False, with `problem` saying what is wrong, for text that is not a store (the store is then empty).
  bool loadFromText(std::string_view text, std::string* problem = nullptr);
  // The text save() writes.
  std::string toText() const;

  // Writes the whole store atomically (see files::atomicWrite) as pretty-printed JSON:
  // {"float": {...}, "int": {...}, "string": {...}}, keys sorted. Floats are written so they read back
  // bit for bit; NaN and infinities as the strings "NaN", "Infinity", "-Infinity". Text that is not
  // valid UTF-8 is written with U+FFFD in place of the bad bytes. Creates the parent folder if missing.
  // Refused (false, the store stays dirty) while saving() is false.
  bool save();

  // False after load() met a file it could neither read nor move aside: the game runs on defaults and
  // keeps that file untouched until a later load() succeeds.
  bool saving() const { return saving_; }

  // A key holds one type at a time; setting a value of another type replaces it. Getters return the
  // default when the key is missing or holds another type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  // For stored floats the game computes with (curve amounts, sensitivities): a NaN or infinite value
  // gives `def`, with a warning naming the key.
  float getFiniteFloat(std::string_view key, float def) const;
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
  // Moves the unreadable file aside, or stops saving when it cannot.
  void keepAside(const std::string& problem);

  std::filesystem::path file_;
  Map values_;
  bool dirty_ = false;
  bool saving_ = true;
};

}  // namespace eng

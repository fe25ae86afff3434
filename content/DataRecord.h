#pragma once
// The reader of the game's JSON data files (data/aircraft.json, data/maps/<scene>.json, the mission
// layouts): each file is read as records, every value by the name of its field, and anything wrong is
// reported in one form, "<file>: <record>: field <path> <what is wrong>" (for example
// "maps/SCENE_MAP_1.json: SCENE_MAP_1: field terrain.octaves is 2000000000, outside 1 to 12").
//
// Each format keeps the allowed numbers of all its fields in one table of DataRange rows (the same
// ranges data/*-format.md documents). A row names a field by its path without list indices:
// "terrain.octaves", "buildings.w" for the w of every building, "pilot" for each number of the pilot's
// [x, z], and "buildings[]" for how many entries the list may hold. Every number and list a reader
// asks for must have its row; a missing row is a mistake in the reader (std::logic_error).

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TextFormat.h"

namespace content {

struct DataRange {
  std::string_view field;
  double lo;
  double hi;
};

struct DataError : std::runtime_error {
  DataError(std::string file, std::string record, std::string field, std::string problem);

  std::string file;     // as the reader was told to name it
  std::string record;   // "" for a problem with the whole file
  std::string field;    // path with indices, "" for a problem with the whole record
  std::string problem;  // "must be a number", "is 7, outside 0 to 3", ...
};

// The JSON document of a data file; DataError naming only the file when it is not JSON.
nlohmann::json parseDataFile(std::string_view text, const std::string& file);

template <class E>
using DataNames = std::initializer_list<std::pair<std::string_view, E>>;

// One JSON object of a data file, read field by field. Reads throw DataError at the first problem.
// The object and the range table must outlive the record and every record taken from it.
class DataRecord {
 public:
  DataRecord(const nlohmann::json& object, std::string file, std::string record, std::span<const DataRange> ranges);

  const std::string& file() const { return file_; }
  const std::string& record() const { return record_; }
  bool has(std::string_view name) const;
  // Present and null.
  bool isNull(std::string_view name) const;

  // Required fields; the forms with a fallback return it when the field is absent.
  std::string text(std::string_view name) const;
  std::string text(std::string_view name, std::string_view fallback) const;
  float number(std::string_view name) const;
  float number(std::string_view name, float fallback) const;
  long long integer(std::string_view name) const;
  long long integer(std::string_view name, long long fallback) const;
  bool truth(std::string_view name) const;
  bool truth(std::string_view name, bool fallback) const;
  // The value among `names`; an unknown one names the allowed values when there are few.
  template <class E>
  E choice(std::string_view name, const DataNames<E>& names) const;
  // The member of a game enum by its name (eng::text::EnumNames), in the same form.
  template <eng::text::NamedEnum E>
  E member(std::string_view name) const;

  DataRecord object(std::string_view name) const;
  // A list of objects, its length checked against the "<path>[]" row.
  std::vector<DataRecord> objects(std::string_view name) const;
  // A list of minCount..maxCount numbers, each checked against the field's row.
  std::vector<float> numbers(std::string_view name, std::size_t minCount, std::size_t maxCount) const;
  // A list (length from its "<path>[]" row) of such lists of numbers.
  std::vector<std::vector<float>> numberLists(std::string_view name, std::size_t minCount, std::size_t maxCount) const;
  // A list of texts, its length checked against the "<path>[]" row.
  std::vector<std::string> texts(std::string_view name) const;

  // For an object of optional fields, where a misspelt name would be passed over: fails quoting the
  // first field that is not among `names`.
  void onlyFields(std::initializer_list<std::string_view> names) const;

  // A problem found by the reader's own checks, in the same form.
  [[noreturn]] void fail(std::string_view name, const std::string& problem) const;
  [[noreturn]] void failRecord(const std::string& problem) const;

 private:
  DataRecord(const nlohmann::json& object, const DataRecord& parent, std::string path);

  const nlohmann::json* find(std::string_view name) const;
  const nlohmann::json& required(std::string_view name) const;
  std::string pathOf(std::string_view name) const;
  // The row of a field path without its indices.
  const DataRange& rangeOf(const std::string& key) const;
  float checkedNumber(const nlohmann::json& value, const std::string& path) const;
  std::vector<float> numbersAt(const nlohmann::json& value, const std::string& path, std::size_t minCount,
                               std::size_t maxCount) const;
  void checkCount(const nlohmann::json& list, const std::string& path) const;
  [[noreturn]] void failAt(const std::string& path, const std::string& problem) const;
  // "is \"x\", not one of a, b, c", or "not one of the <count> names it may take" for a long list.
  [[noreturn]] void unknownChoice(std::string_view name, const std::string& value, const std::string& allowed,
                                  std::size_t count) const;

  const nlohmann::json* object_;
  std::string file_;
  std::string record_;
  std::string path_;  // of this object inside the record, "" at its top
  std::span<const DataRange> ranges_;
};

template <class E>
E DataRecord::choice(std::string_view name, const DataNames<E>& names) const {
  const std::string value = text(name);
  for (const auto& [n, e] : names)
    if (n == value) return e;
  std::string allowed;
  for (const auto& entry : names) allowed += (allowed.empty() ? "" : ", ") + std::string(entry.first);
  unknownChoice(name, value, allowed, names.size());
}

template <eng::text::NamedEnum E>
E DataRecord::member(std::string_view name) const {
  const std::string value = text(name);
  if (const std::optional<E> e = eng::text::enumParse<E>(value)) return *e;
  std::string allowed;
  for (const auto& entry : eng::text::EnumNames<E>::entries)
    allowed += (allowed.empty() ? "" : ", ") + std::string(entry.second);
  unknownChoice(name, value, allowed, eng::text::EnumNames<E>::entries.size());
}

}  // namespace content

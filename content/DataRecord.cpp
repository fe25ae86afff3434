/*
 * Turns parsed JSON into checked C++ values and throws a DataError naming file, record and field
 * at the first fault. A DataRecord is a view of one object; object() and objects() make views of
 * nested ones, which extend the path used in messages. That same path, stripped of its list
 * indices, is the key into a range table supplied by the caller, which bounds numbers and list
 * lengths alike. The JSON document and the range table must both outlive the records that look
 * into them.
 */
#include "content/DataRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {
namespace {

using json = nlohmann::json;

// Empty parts are left out. File "a.json", record "Cub", field "mass" and problem "is missing"
// give "a.json: Cub: field mass is missing".
std::string joined(const std::string& file, const std::string& record, const std::string& field,
                   const std::string& problem) {
  std::string out;
  for (const std::string* part : {&file, &record})
    if (!part->empty()) out += *part + ": ";
  out += field.empty() ? problem : "field " + field + " " + problem;
  return out;
}

// "buildings[2].w" -> "buildings.w", the key of its row.
std::string withoutIndices(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '[') {
      while (i < path.size() && path[i] != ']') ++i;
      // The loop's own increment steps over the closing bracket. Nested indices go the same way:
      // "rows[3][1]" becomes "rows".
      continue;
    }
    out.push_back(path[i]);
  }
  return out;
}

// A number as the message shows it: whole numbers without a fraction, others as JSON writes them.
std::string shown(double d) {
  // 700.0 is shown as 700 and 0.25 as 0.25. The limit of 1e15 keeps the cast well inside the range
  // of long long.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  return json(d).dump();
}

// The value as a message quotes it: short, and never a whole sub-document.
std::string quoted(const json& value) {
  constexpr std::size_t kMax = 40;
  std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  if (text.size() > kMax) {
    // Moves the cut back while the first dropped byte is a UTF-8 continuation byte, so no
    // character is split. With a two-byte character at bytes 39 and 40, the cut goes from 40 to 39
    // and the whole character is dropped.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + "...";
  }
  return "\"" + text + "\"";
}

}  // namespace

// The base class is initialised before the members, so the message is built from the four strings
// before they are moved from.
DataError::DataError(std::string file_, std::string record_, std::string field_, std::string problem_)
    : std::runtime_error(joined(file_, record_, field_, problem_)),
      file(std::move(file_)),
      record(std::move(record_)),
      field(std::move(field_)),
      problem(std::move(problem_)) {}

json parseDataFile(std::string_view text, const std::string& file) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    // nlohmann's text says where ("parse error at line 3, column 7: ...").
    std::string what = e.what();
    // Cuts off the library's bracketed exception id. Errors without this phrase, such as a number
    // too large for a double, keep their whole text.
    if (const auto colon = what.find("parse error"); colon != std::string::npos) what = what.substr(colon);
    throw DataError(file, "", "", "is not valid JSON (" + what + ")");
  }
}

// Keeps a pointer to the object, not a copy, so a temporary must not be passed.
DataRecord::DataRecord(const json& object, std::string file, std::string record, std::span<const DataRange> ranges)
    : object_(&object), file_(std::move(file)), record_(std::move(record)), ranges_(ranges) {
  if (!object.is_object()) failRecord("must be an object");
}

// Copies the parent's names and shares its range table, so the child does not depend on the parent
// record staying alive.
DataRecord::DataRecord(const json& object, const DataRecord& parent, std::string path)
    : object_(&object), file_(parent.file_), record_(parent.record_), path_(std::move(path)), ranges_(parent.ranges_) {
  if (!object.is_object()) failAt(path_, "must be an object");
}

// A field holding null counts as present. The readers with a fallback therefore use it for an
// absent field, while a null or a value of the wrong type still throws.
bool DataRecord::has(std::string_view name) const { return find(name) != nullptr; }

bool DataRecord::isNull(std::string_view name) const {
  const json* v = find(name);
  return v && v->is_null();
}

const json* DataRecord::find(std::string_view name) const {
  auto it = object_->find(name);
  return it == object_->end() ? nullptr : &*it;
}

const json& DataRecord::required(std::string_view name) const {
  const json* v = find(name);
  if (!v) fail(name, "is missing");
  return *v;
}

std::string DataRecord::pathOf(std::string_view name) const {
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

// A missing row is a mistake in the program's table rather than in the data, hence a logic_error
// instead of a DataError. If a key appears twice, the first row counts.
const DataRange& DataRecord::rangeOf(const std::string& key) const {
  for (const DataRange& r : ranges_)
    if (r.field == key) return r;
  throw std::logic_error("the range table of " + file_ + " has no row for " + key);
}

std::string DataRecord::text(std::string_view name) const {
  const json& v = required(name);
  if (!v.is_string()) fail(name, "must be text");
  return v.get<std::string>();
}

std::string DataRecord::text(std::string_view name, std::string_view fallback) const {
  return has(name) ? text(name) : std::string(fallback);
}

// Both bounds are inclusive and are compared as doubles, before the value is narrowed to float.
// Infinity and NaN are refused separately, because NaN would pass both comparisons.
float DataRecord::checkedNumber(const json& value, const std::string& path) const {
  if (!value.is_number()) failAt(path, "must be a number");
  const double d = value.get<double>();
  const DataRange& r = rangeOf(withoutIndices(path));
  if (!std::isfinite(d) || d < r.lo || d > r.hi)
    failAt(path, "is " + shown(d) + ", outside " + shown(r.lo) + " to " + shown(r.hi));
  return static_cast<float>(d);
}

float DataRecord::number(std::string_view name) const { return checkedNumber(required(name), pathOf(name)); }

float DataRecord::number(std::string_view name, float fallback) const {
  return has(name) ? number(name) : fallback;
}

long long DataRecord::integer(std::string_view name) const {
  const json& v = required(name);
  const std::string path = pathOf(name);
  // Goes by how the number is written: 3 is accepted, 3.0 is not.
  if (!v.is_number_integer()) failAt(path, "must be a whole number");
  const DataRange& r = rangeOf(withoutIndices(path));
  // Values above the long long maximum are held as unsigned and would turn negative when
  // converted: 9223372036854775808 would read as the lowest long long. They are refused whatever
  // the table allows, and the message prints the original JSON number.
  const bool huge = v.is_number_unsigned() && v.get<unsigned long long>() >
                                                  static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  const long long i = huge ? std::numeric_limits<long long>::max() : v.get<long long>();
  if (huge || static_cast<double>(i) < r.lo || static_cast<double>(i) > r.hi)
    failAt(path, "is " + v.dump() + ", outside " + shown(r.lo) + " to " + shown(r.hi));
  return i;
}

long long DataRecord::integer(std::string_view name, long long fallback) const {
  return has(name) ? integer(name) : fallback;
}

bool DataRecord::truth(std::string_view name) const {
  const json& v = required(name);
  if (!v.is_boolean()) fail(name, "must be true or false");
  return v.get<bool>();
}

bool DataRecord::truth(std::string_view name, bool fallback) const { return has(name) ? truth(name) : fallback; }

DataRecord DataRecord::object(std::string_view name) const { return DataRecord(required(name), *this, pathOf(name)); }

void DataRecord::checkCount(const json& list, const std::string& path) const {
  if (!list.is_array()) failAt(path, "must be a list");
  // The length has a row of its own, marked by "[]": the list at "buildings[2].parts" is bounded
  // by "buildings.parts[]". The mark is added after the stripping, which would otherwise remove
  // it.
  const DataRange& r = rangeOf(withoutIndices(path) + "[]");
  const auto n = static_cast<double>(list.size());
  if (n < r.lo || n > r.hi)
    failAt(path, "holds " + std::to_string(list.size()) + " entries, not " + shown(r.lo) + " to " + shown(r.hi));
}

// Each entry carries its index in its path, so a message can say "buildings[2].w" while the bounds
// come from the shared row "buildings.w".
std::vector<DataRecord> DataRecord::objects(std::string_view name) const {
  const json& list = required(name);
  const std::string path = pathOf(name);
  checkCount(list, path);
  std::vector<DataRecord> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back(DataRecord(list[i], *this, path + "[" + std::to_string(i) + "]"));
  return out;
}

// The length limits come from the caller, not the table. The entries share the row of the list
// itself: "at[1]" is checked against "at".
std::vector<float> DataRecord::numbersAt(const json& value, const std::string& path, std::size_t minCount,
                                         std::size_t maxCount) const {
  if (!value.is_array()) failAt(path, "must be a list of numbers");
  if (value.size() < minCount || value.size() > maxCount)
    failAt(path, "holds " + std::to_string(value.size()) + " numbers, not " +
                     (minCount == maxCount ? std::to_string(minCount)
                                           : std::to_string(minCount) + " to " + std::to_string(maxCount)));
  std::vector<float> out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i)
    out.push_back(checkedNumber(value[i], path + "[" + std::to_string(i) + "]"));
  return out;
}

std::vector<float> DataRecord::numbers(std::string_view name, std::size_t minCount, std::size_t maxCount) const {
  return numbersAt(required(name), pathOf(name), minCount, maxCount);
}

// Two kinds of limit meet here. The number of inner lists is bounded by the row "name[]", the
// length of each by the arguments, and the numbers by the row "name".
std::vector<std::vector<float>> DataRecord::numberLists(std::string_view name, std::size_t minCount,
                                                        std::size_t maxCount) const {
  const json& list = required(name);
  const std::string path = pathOf(name);
  checkCount(list, path);
  std::vector<std::vector<float>> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back(numbersAt(list[i], path + "[" + std::to_string(i) + "]", minCount, maxCount));
  return out;
}

// Needs just the "[]" row for the length, since text has no range.
std::vector<std::string> DataRecord::texts(std::string_view name) const {
  const json& list = required(name);
  const std::string path = pathOf(name);
  checkCount(list, path);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) failAt(path + "[" + std::to_string(i) + "]", "must be text");
    out.push_back(list[i].get<std::string>());
  }
  return out;
}

// Looks at this object's own fields; nested objects need a call on their own record. Fields are
// visited in alphabetical order and the first unknown one throws.
void DataRecord::onlyFields(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : object_->items())
    if (std::find(names.begin(), names.end(), std::string_view(name)) == names.end())
      failRecord("has a field " + quoted(json(name)) + " that this format does not know");
}

void DataRecord::fail(std::string_view name, const std::string& problem) const { failAt(pathOf(name), problem); }

// A top-level record has no path, so the message stops at the record's name. A nested object is
// reported as a field, by its path.
void DataRecord::failRecord(const std::string& problem) const {
  if (path_.empty()) throw DataError(file_, record_, "", problem);
  failAt(path_, problem);
}

void DataRecord::failAt(const std::string& path, const std::string& problem) const {
  throw DataError(file_, record_, path, problem);
}

// The caller passes the allowed names already joined, with their number. Up to 30 are listed; with
// 31 the message ends in "not one of the 31 names it may take".
void DataRecord::unknownChoice(std::string_view name, const std::string& value, const std::string& allowed,
                               std::size_t count) const {
  constexpr std::size_t kListed = 30;  // more names than this make a message nobody reads
  fail(name, "is " + quoted(json(value)) + ", not one of " +
                 (count <= kListed ? allowed : "the " + std::to_string(count) + " names it may take"));
}

}  // namespace content

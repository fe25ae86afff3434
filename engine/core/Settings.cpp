/*
 * Keeps typed key-value settings in one sorted map and stores them as a JSON object with an "int",
 * a "float" and a "string" section. load() reads the file through decode(), and a file that fails
 * is moved aside by keepAside() so that a later save cannot overwrite it. Changes go through set()
 * or the delete calls, which touch memory only and raise dirty_; save() writes the whole map
 * through encode() and clears the flag once the write has succeeded. If a bad file could not be
 * moved, saving_ blocks save() until the next load().
 */
#include "engine/core/Settings.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace eng {
namespace {

using nlohmann::json;

// A settings file larger than this is not one we wrote.
constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024 * 1024;

// JSON has no number for these values, so the float section holds them as strings.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// Compares bits because == would call NaN different from itself, marking the store dirty on each
// repeated set, and would treat 0.0 and -0.0 as equal.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool sameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
  // An int 1 and a float 1.0 count as different, so storing a key under another type is a change.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) return sameBits(*fa, std::get<float>(b));
  return a == b;
}

// Rounds a finite double to the nearest float; nullopt when it lies beyond the float range (values
// between FLT_MAX and the midpoint to 2^128 still round to FLT_MAX).
std::optional<float> toFloat(double d) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  // The midpoint between FLT_MAX (2^128 - 2^104) and 2^128. A tie rounds to even, which here means
  // up to infinity, hence the >= below.
  constexpr double kRoundsToInfinity = 0x1p128 - 0x1p103;
  double magnitude = std::fabs(d);
  if (!std::isfinite(d) || magnitude >= kRoundsToInfinity) return std::nullopt;
  // Clamped by hand because the language does not promise the result of casting a double above
  // FLT_MAX to float.
  if (magnitude > kMax) return static_cast<float>(std::copysign(kMax, d));
  return static_cast<float>(d);
}

// Prefers the float's shortest decimal text ("0.1", not "0.10000000149011612") and falls back to the
// float's exact double value when reading that text back as a double and rounding would not give the
// same float.
json floatToJson(float f) {
  if (std::isnan(f)) return kNaN;
  if (std::isinf(f)) return f > 0 ? kInfinity : kMinusInfinity;
  char text[32];
  // to_chars writes no terminating zero, so written.ptr marks the end of the text. Neither it nor
  // from_chars depends on the locale.
  auto written = std::to_chars(text, text + sizeof text, f);
  double shortest = 0.0;
  auto parsed = std::from_chars(text, written.ptr, shortest);
  if (parsed.ec == std::errc{}) {
    std::optional<float> back = toFloat(shortest);
    if (back && sameBits(*back, f)) return shortest;
  }
  // Loses nothing, since a double can hold every float value exactly.
  return static_cast<double>(f);
}

// Whole numbers are accepted too, so 1 in the float section reads as 1.0f. A number such as 1e39,
// beyond the float range, gives nullopt.
std::optional<float> floatFromJson(const json& v) {
  if (v.is_number()) return toFloat(v.get<double>());
  if (!v.is_string()) return std::nullopt;
  const auto& s = v.get_ref<const std::string&>();
  if (s == kNaN) return std::numeric_limits<float>::quiet_NaN();
  if (s == kInfinity) return std::numeric_limits<float>::infinity();
  if (s == kMinusInfinity) return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<int> intFromJson(const json& v) {
  // Must come before the signed test, which is also true for unsigned numbers: a value above the
  // int64 range would be converted wrongly there. 3000000000 is refused here, being above the int
  // maximum.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  // Numbers written with a fraction or exponent end up here, so 1.0 is no int.
  return std::nullopt;
}

using Value = std::variant<int, float, std::string>;
using Map = std::map<std::string, Value, std::less<>>;

// Fills `out` from the document; on failure returns what is wrong with it.
std::optional<std::string> decode(const std::string& bytes, Map& out) {
  json doc = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return "not valid JSON";
  if (!doc.is_object()) return "not a JSON object";
  for (const auto& section : doc.items()) {
    const std::string& name = section.key();
    // The section name decides the type of its members; a section that is absent simply adds no
    // keys.
    int type = name == "int" ? 0 : name == "float" ? 1 : name == "string" ? 2 : -1;
    if (type < 0) return "unknown section \"" + name + "\"";
    if (!section.value().is_object()) return "section \"" + name + "\" is not an object";
    for (const auto& member : section.value().items()) {
      const std::string& key = member.key();
      const json& v = member.value();
      std::optional<Value> value;
      if (type == 0) {
        if (auto i = intFromJson(v)) value = *i;
      } else if (type == 1) {
        if (auto f = floatFromJson(v)) value = *f;
      } else if (v.is_string()) {
        value = v.get<std::string>();
      }
      if (!value) return "value of \"" + key + "\" in \"" + name + "\" has the wrong type or range";
      // All sections fill one map, so a key has one type: "volume" under both "int" and "float"
      // makes the document invalid.
      if (!out.emplace(key, std::move(*value)).second) return "key \"" + key + "\" is in two sections";
    }
  }
  return std::nullopt;
}

std::string encode(const Map& values) {
  // All three sections are written even when empty, and the maps are sorted, so equal settings
  // give equal text.
  json doc = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value))
      doc["int"][key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      doc["float"][key] = floatToJson(*f);
    else
      doc["string"][key] = std::get<std::string>(value);
  }
  // With the replace handler, bytes that are not valid UTF-8 come out as the replacement character
  // instead of making dump() throw.
  return doc.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + "\n";
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {}

// Starts from an empty store and allows saving again. A missing file is a normal first run and
// returns true; false means the file was bad and the store is left empty, so getters return their
// defaults.
bool Settings::load() {
  values_.clear();
  dirty_ = false;
  saving_ = true;
  if (!files::exists(file_)) return true;
  std::optional<std::string> bytes = files::readAll(file_, kMaxFileBytes);
  if (!bytes) {
    keepAside("cannot be read");
    return false;
  }
  std::string problem;
  if (!loadFromText(*bytes, &problem)) {
    keepAside("is corrupt (" + problem + ")");
    return false;
  }
  return true;
}

// The old values are dropped before decoding, so a failure leaves the store empty. `problem` may
// be null.
bool Settings::loadFromText(std::string_view text, std::string* problem) {
  values_.clear();
  dirty_ = false;
  // decode() can fail halfway with some keys already added; filling a local map keeps those out of
  // the store.
  Map loaded;
  if (std::optional<std::string> wrong = decode(std::string(text), loaded)) {
    if (problem) *problem = std::move(*wrong);
    return false;
  }
  values_ = std::move(loaded);
  return true;
}

std::string Settings::toText() const { return encode(values_); }

// Keeps the bad file for inspection under a name no later load will pick up. A file that cannot be
// moved would be replaced by the first save, so the store then stops saving instead.
void Settings::keepAside(const std::string& problem) {
  std::string why;
  if (std::optional<std::filesystem::path> aside = files::moveAside(file_, &why)) {
    log::error("settings: " + file_.string() + " " + problem + "; moved it to " + aside->string() +
               " and starting with defaults");
    return;
  }
  // Gone between the check and the rename: there is nothing left to protect.
  if (!files::exists(file_)) {
    log::error("settings: " + file_.string() + " " + problem + " and is gone; starting with defaults");
    return;
  }
  saving_ = false;
  log::error("settings: " + file_.string() + " " + problem + " and " + why +
             "; running on defaults without saving, so that file stays as it is");
}

bool Settings::save() {
  if (!saving_) {
    log::warning("settings: not saving " + file_.string() + ": it could not be read or moved aside");
    return false;
  }
  const std::string text = encode(values_);
  const std::filesystem::path parent = file_.parent_path();
  // A bare file name has an empty parent path, and then there is no directory to create.
  if (!parent.empty() && !files::ensureDirectory(parent)) return false;
  if (!files::atomicWrite(file_, text)) return false;
  // Reached only after a successful write; a failed save leaves the changes marked as unsaved.
  dirty_ = false;
  return true;
}

// Replaces the value whatever type it had, and raises dirty_ only when type or content really
// differs.
void Settings::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    dirty_ = true;
  } else if (!sameValue(it->second, value)) {
    it->second = std::move(value);
    dirty_ = true;
  }
}

void Settings::setInt(std::string_view key, int value) { set(key, value); }
void Settings::setFloat(std::string_view key, float value) { set(key, value); }
// The copy to std::string is needed because the variant has no string_view alternative.
void Settings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

// A key stored under another type counts as absent and is not converted: after setFloat("x", 1),
// getInt("x", 5) returns 5. The other getters follow the same rule.
int Settings::getInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Settings::getFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

// `def` is returned without a check of its own, so the result is sure to be finite only if `def`
// is.
float Settings::getFiniteFloat(std::string_view key, float def) const {
  const float v = getFloat(key, def);
  if (std::isfinite(v)) return v;
  log::warning("settings: \"" + std::string(key) + "\" holds " + (std::isnan(v) ? "NaN" : "an infinity") +
               "; using " + text::formatFloat(def));
  return def;
}

std::string Settings::getString(std::string_view key, std::string def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

// True for a key of any type, even one for which a given getter would return its default.
bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

// The file keeps its contents until the next save(), which then writes three empty sections.
void Settings::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// Returns copies in the map's sorted order, so they stay valid when the store changes.
std::vector<std::string> Settings::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& entry : values_) out.push_back(entry.first);
  return out;
}

}  // namespace eng

// data/aircraft.json as the game reads it: a file that is no table is refused with one message, and
// otherwise every record either flies (sound and with a key of its own) or is left out with a message
// naming the file and the record.

#include <set>
#include <string>

#include "content/DataRecord.h"
#include "content/aircraft/AircraftRecord.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const content::AircraftCatalogue catalogue =
        content::readAircraftCatalogue(balsa::fuzz::bytesOf(data, size), "aircraft.json");
    std::set<std::string> keys;
    for (const content::AircraftRecord& r : catalogue.records) {
      balsa::fuzz::check(keys.insert(r.key).second, "keys are unique");
      balsa::fuzz::check(r.wingspanM >= 0.05f && r.massKg > 0 && r.wing.count >= 1 && r.wing.count <= 3,
                         "a record that flies is within its ranges");
    }
    for (const std::string& problem : catalogue.problems)
      balsa::fuzz::check(problem.rfind("aircraft.json: record ", 0) == 0, "a problem names the file and record");
  } catch (const content::DataError& e) {
    balsa::fuzz::check(e.file == "aircraft.json" && e.record.empty(), "a refused file names only the file");
  }
  return 0;
}

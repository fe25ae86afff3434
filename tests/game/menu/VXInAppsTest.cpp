/*
 * Checks the in-app purchase table and the lookup over it. GetInApp must return the table's own
 * record, so callers can compare records by pointer, or null when the key does not match exactly.
 * A walk over the table then checks its size, key order, uniqueness, text lengths and the number
 * of records in each family.
 */
#include "game/menu/VXInApps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using Family = VX_STATICS::MENU_FAMILY;

struct LookupCase {
  const char* key;
  const char* title;  // null: no record
};

class InAppLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(InAppLookupTest, FindsTheRecordByItsExactKey) {
  const VXInAppPurchase* record = VXInApps::GetInApp(GetParam().key);
  if (!GetParam().title) {
    EXPECT_EQ(record, nullptr);
    return;
  }
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->title, GetParam().title);
  EXPECT_EQ(record->bundle, GetParam().key);
  EXPECT_EQ(VXInApps::GetInApp(GetParam().key), record);  // the table's own record every time
}

// Each failing key sits beside a working one: "F14" differs from "f14" only in case, and
// "ailerontrainer" lacks the doubled n that the table's key has. Correcting the spelling of a key
// in the table would therefore break lookups.
INSTANTIATE_TEST_SUITE_P(Keys, InAppLookupTest,
                         ::testing::Values(LookupCase{"f14", "Grumman F-14 Tomcat"}, LookupCase{"F14", nullptr},
                                           LookupCase{"ailerontrainner", "Aileron Trainer"},
                                           LookupCase{"ailerontrainer", nullptr},
                                           LookupCase{"concorde", "Aérospatiale Concorde"},
                                           LookupCase{"votec351", "V-Tek 351"},
                                           LookupCase{"yak55electic", "Yak 55 Electric"},
                                           LookupCase{"sukhois37berkut", "Sukhoi Su-47 Berkut"}));

// A failed lookup still has to leave the dictionary built.
TEST(VXInAppsTest, AnEmptyKeyFindsNothingButBuildsTheDictionary) {
  EXPECT_EQ(VXInApps::GetInApp(""), nullptr);
  EXPECT_TRUE(VXInApps::hasInAppDictionary());
}

TEST(VXInAppsTest, TheTableHoldsEveryAircraftOnceInKeyOrder) {
  const auto& table = VXInApps::INAPPS();
  ASSERT_EQ(table.size(), 144u);
  EXPECT_EQ(table.front()->bundle, "a10gws");
  EXPECT_EQ(table.back()->bundle, "zero");
  std::set<std::string> keys, titles;
  std::map<Family, int> perFamily;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const VXInAppPurchase& r = *table[i];
    SCOPED_TRACE(r.bundle);
    if (i > 0) {
      // Strictly less, so this catches a duplicate key as well as a misplaced one.
      EXPECT_LT(table[i - 1]->bundle, r.bundle);
    }
    EXPECT_TRUE(keys.insert(r.bundle).second);
    EXPECT_TRUE(titles.insert(r.title).second);
    EXPECT_GE(r.bundle.size(), 3u);
    EXPECT_LE(r.bundle.size(), 25u);
    EXPECT_TRUE(std::all_of(r.bundle.begin(), r.bundle.end(),
                            [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }));
    // Characters, not bytes: the one non-ASCII title counts its é once.
    const auto length = std::count_if(r.title.begin(), r.title.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_GE(length, 5);
    EXPECT_LE(length, 29);
    ASSERT_EQ(r.includeOn.size(), 1u);
    EXPECT_NE(r.family(), Family::NONE);
    EXPECT_NE(r.customData, nullptr);
    ++perFamily[r.family()];
  }
  const std::map<Family, int> expected = {
      {Family::PACKAEROBATIC, 22}, {Family::PACKTRAINER, 14}, {Family::PACKEXCLUSIVE, 12},
      {Family::PACKSPECIAL, 19},   {Family::PACKGLIDER, 8},   {Family::PACKWORLDWAR, 22},
      {Family::PACKMODERNFIGHTERS, 23}, {Family::PACKCOMMERCIAL, 6}, {Family::PACKFOAMIE, 18}};
  // The nine counts add up to 144, the table size asserted above. A family enters perFamily only
  // when a record has it, so a record in an unlisted family also breaks the equality.
  EXPECT_EQ(perFamily, expected);
}

}  // namespace

// A running host (no plug-ins) that opens documents written by a test and
// gives their package data, gathered.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/package/IDocumentPackageData.h"
#include "tests/support/HostTest.h"

class IDataBase;
class IDocument;

namespace package_data_test {

// Every count of the three sections, for tables of expectations.
struct FontCounts {
  int16 status = 1;
  int32 used = 0, missing = 0, embedded = 0, incomplete = 0, protectedFonts = 0, documentInstalled = 0;
  bool operator==(const FontCounts&) const = default;
};
struct LinkCounts {
  int16 status = 1;
  int32 found = 0, missing = 0, outOfDate = 0, fpo = 0, inaccessible = 0, embedded = 0, rgb = 0, opi = 0,
        layerOverrides = 0, cloud = 0;
  bool operator==(const LinkCounts&) const = default;
};
struct ColorCounts {
  int16 status = 1;
  int32 process = 0, spot = 0, duplicates = 0, missingProfiles = 0;
  int16 inksStatus = 1;
  bool operator==(const ColorCounts&) const = default;
};
void PrintTo(const FontCounts& c, std::ostream* out);
void PrintTo(const LinkCounts& c, std::ostream* out);
void PrintTo(const ColorCounts& c, std::ostream* out);

FontCounts FontCountsOf(const IDocumentPackageData* data);
LinkCounts LinkCountsOf(const IDocumentPackageData* data);
ColorCounts ColorCountsOf(const IDocumentPackageData* data);

// Checks every record against the table entry of its name: each name once,
// and no record without an entry.
template <class Record, class Expected>
void CheckByName(const std::vector<Record>& records, const std::map<std::string, Expected>& table,
                 const std::function<std::string(const Record&)>& nameOf,
                 const std::function<void(const Record&, const Expected&)>& check) {
  ASSERT_EQ(records.size(), table.size());
  for (const Record& record : records) {
    const std::string name = nameOf(record);
    SCOPED_TRACE(name);
    const auto it = table.find(name);
    ASSERT_NE(it, table.end());
    check(record, it->second);
  }
}

class PackageDataTest : public testsupport::HostTest {
 protected:
  explicit PackageDataTest(testsupport::HostSettings settings = {}) : HostTest(std::move(settings)) {}
  // Opens |file| (without a window) and gives it to a new package data
  // object; fails the test when either cannot be done.
  IDocument* Open(const std::filesystem::path& file);
  InterfacePtr<IDocumentPackageData> DataFor(IDocument* document);
  // Opens, sets the hidden-layers choice and gathers.
  InterfacePtr<IDocumentPackageData> Gathered(const std::filesystem::path& file, bool includeHidden = false);
};

}  // namespace package_data_test

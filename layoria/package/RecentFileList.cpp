// IRecentFileList of the utilities boss: the recent files kept in the
// preferences ("RecentFiles.files", one path a line, most recent first;
// "RecentFiles.maximum"), each change broadcast on the list's own subject.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/IObjectModel.h"
#include "host/core/ISubject.h"
#include "host/package/IRecentFileList.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {
namespace {

constexpr const char* kFilesKey = "RecentFiles.files";
constexpr const char* kMaximumKey = "RecentFiles.maximum";
constexpr int32 kDefaultMaximum = 10;
// Bounds both the maximum a caller may set and the number of lines read back, whatever the
// preferences hold.
constexpr int32 kLargestMaximum = 100;

// The list itself is not cached: each call parses the preferences again, and each change rewrites
// the whole text. An index is therefore good only until the next change, and callers that loop
// should expect the count to move.
class RecentFileList final : public CZmUnknown<IRecentFileList> {
 public:
  explicit RecentFileList(IZmUnknown* boss) : CZmUnknown<IRecentFileList>(boss) {}

  int32 CountFiles() const override { return static_cast<int32>(Files().size()); }
  // With an index out of range, file is left untouched.
  bool GetNthFile(int32 index, LYFile& file) const override {
    const std::vector<std::string> files = Files();
    if (index < 0 || index >= static_cast<int32>(files.size())) return false;
    file = LYFile(files[static_cast<std::size_t>(index)]);
    return true;
  }
  int32 GetMaximum() const override {
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    const int32 maximum = preferences ? preferences->GetInt32(WideString(kMaximumKey), kDefaultMaximum) : kDefaultMaximum;
    // The stored number is clamped on reading as well, since it may have been written by something
    // other than SetMaximum.
    return std::clamp(maximum, 0, kLargestMaximum);
  }
  void SetMaximum(int32 maximum) override {
    maximum = std::clamp(maximum, 0, kLargestMaximum);
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    if (!preferences) return;
    preferences->SetInt32(WideString(kMaximumKey), maximum);
    // A lower maximum cuts the oldest entries at once. Store runs even when nothing was cut, so
    // observers are told of each change of maximum.
    std::vector<std::string> files = Files();
    if (files.size() > static_cast<std::size_t>(maximum)) files.resize(static_cast<std::size_t>(maximum));
    Store(files);
  }
  void AddFile(const LYFile& file) override {
    const std::string path = file.GetPathUTF8();
    // A path with a line break would be read back as two entries, because the stored form has one
    // path a line.
    if (path.empty() || path.find('\n') != std::string::npos) return;
    std::vector<std::string> files = Files();
    // Removing the path before inserting it moves a known file to the front instead of listing it
    // twice: adding C to A, B, C gives C, A, B. Paths are compared as plain text, so two spellings
    // of one file count as two.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    // Trimmed after the insertion, so the oldest entry goes, not the new one. A maximum of 0
    // leaves the list empty.
    if (files.size() > static_cast<std::size_t>(GetMaximum())) files.resize(static_cast<std::size_t>(GetMaximum()));
    Store(files);
  }
  ISubject* QuerySubject() const override {
    // Created on first use, which is why fSubject is mutable. If creation fails the result is
    // null, and the next call tries again.
    if (!fSubject) fSubject.reset(CreateObject2<ISubject>(kRecentFileListSubjectBoss));
    // The caller gets a reference of its own and must release it; fSubject keeps the other.
    if (fSubject) fSubject->AddRef();
    return fSubject.get();
  }

 private:
  static std::vector<std::string> Files() {
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    std::vector<std::string> files;
    if (!preferences) return files;
    std::istringstream lines(preferences->GetString(WideString(kFilesKey), WideString()).GetUTF8String());
    // Blank lines are skipped, and entries past the hundredth are dropped.
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && files.size() < static_cast<std::size_t>(kLargestMaximum)) files.push_back(line);
    return files;
  }
  void Store(const std::vector<std::string>& files) {
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    if (!preferences) return;
    std::string text;
    for (const std::string& file : files) text += file + "\n";
    preferences->SetString(WideString(kFilesKey), WideString(text));
    // Takes over the reference that QuerySubject added. The broadcast comes after the write, so
    // observers that read the list see the new one.
    InterfacePtr<ISubject> subject(QuerySubject());
    if (subject && !subject->IsMuted()) subject->Change(kRecentFileListChangedMessage, IID_IRECENTFILELISTPROTOCOL, this);
  }

  mutable InterfacePtr<ISubject> fSubject;
};

}  // namespace

LAYORIA_REGISTER_IMPL(RecentFileList, kRecentFileListImpl);

}  // namespace layoria::package

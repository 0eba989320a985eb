// What the document and the book package data share: the choices and the
// facts kept in the run's PackageSession for their document or book, and
// every count and list read from those facts. A derived class says which
// database it stands for (Owner, null when it has none or it has closed)
// and gathers (Gather: the facts, and whether something was left out).
#pragma once

#include <memory>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/ErrorUtils.h"
#include "host/package/PackageIDs.h"
#include "layoria/package/PackageFacts.h"
#include "layoria/package/PackageSession.h"

// Answers an interface's package calls for one document or book out of facts that are gathered
// once and held in the current session. GatherData fills the owner's entry, FinishData empties it,
// and the count and list getters in between filter the stored facts on each call by the entry's
// flags, so a changed flag takes effect without gathering again. The objects hold no state of
// their own, so those with the same owner work on the same entry. Without a session or an owner
// the getters return defaults and the setters do nothing.
class IDataBase;

namespace layoria::package {

// IFace supplies the virtual methods overridden here, so its signatures must match these. Owner
// and Gather stay pure virtual and must come from the derived class.
template <class IFace>
class PackageDataBase : public CZmUnknown<IFace> {
 public:
  explicit PackageDataBase(IZmUnknown* boss) : CZmUnknown<IFace>(boss) {}

  // The outcome is reported through the global error code alone: kPackageGatherFailed when nothing
  // was stored, kPackageGatherProblem when facts were stored but are partial or show font or link
  // trouble, kSuccess otherwise. Colour trouble leaves the code alone, although HasNoProblems
  // tests it.
  void GatherData() override {
    PackageSession* session = PackageSession::Current();
    const IDataBase* owner = Owner();
    if (!session || !owner) {
      ErrorUtils::ZmSetGlobalErrorCode(kPackageGatherFailed);
      return;
    }
    bool leftOut = false;
    // Gather fills a local object and the entry is assigned only after it succeeds, so a failed
    // attempt does not overwrite earlier facts here.
    PackageFacts facts;
    if (!Gather(*session, &facts, &leftOut)) {
      ErrorUtils::ZmSetGlobalErrorCode(kPackageGatherFailed);
      return;
    }
    PackageSession::Entry& entry = session->EntryOf(owner);
    entry.fFacts = std::make_shared<const PackageFacts>(std::move(facts));
    // The statuses follow the hidden-items flag of this moment: a missing font used only by hidden
    // items does not raise a problem while fIncludeHidden is false.
    const PackageCounts counts = entry.fFacts->Count(entry.fIncludeHidden);
    ErrorUtils::ZmSetGlobalErrorCode(
        leftOut || counts.fFontStatus == 0 || counts.fLinkStatus == 0 ? kPackageGatherProblem : kSuccess);
  }
  // Gathers only when no facts are held, so later changes in the document are not picked up here;
  // GatherData does that.
  void RefreshData() override {
    if (!Facts()) GatherData();
  }
  // Drops the facts but keeps the three flags, so the next gathering runs with the same choices.
  void FinishData() override {
    if (PackageSession::Entry* entry = Entry()) entry->fFacts.reset();
  }
  bool IsDataAvailable() const override { return Facts() != nullptr; }
  // Without facts the answer is false, so a document not yet gathered does not pass as free of
  // problems.
  bool HasNoProblems() const override {
    const PackageFacts* facts = Facts();
    if (!facts) return false;
    const PackageCounts c = facts->Count(this->GetIncludeHiddenLayers());
    return c.fFontStatus != 0 && c.fLinkStatus != 0 && c.fColorStatus != 0;
  }

  bool GetIncludeHiddenLayers() const override { return Flag(&PackageSession::Entry::fIncludeHidden); }
  void SetIncludeHiddenLayers(bool include) override { SetFlag(&PackageSession::Entry::fIncludeHidden, include); }
  bool CanShowHiddenData() const override {
    const PackageFacts* facts = Facts();
    return facts && facts->fHasHiddenItems;
  }
  bool GetShowFontProblemsOnly() const override { return Flag(&PackageSession::Entry::fFontProblemsOnly); }
  void SetShowFontProblemsOnly(bool only) override { SetFlag(&PackageSession::Entry::fFontProblemsOnly, only); }
  bool GetShowLinkProblemsOnly() const override { return Flag(&PackageSession::Entry::fLinkProblemsOnly); }
  void SetShowLinkProblemsOnly(bool only) override { SetFlag(&PackageSession::Entry::fLinkProblemsOnly, only); }

  // Without facts the status is 1 and the counts are 0, the defaults of PackageCounts, so
  // IsDataAvailable is needed to tell this from a real result.
  void GetFontCounts(int16& status, int32& used, int32& missing, int32& embedded, int32& incomplete,
                     int32& protectedFonts, int32& documentInstalled) const override {
    const PackageCounts c = Counts();
    status = c.fFontStatus;
    used = c.fFontsUsed;
    missing = c.fFontsMissing;
    embedded = c.fFontsEmbedded;
    incomplete = c.fFontsIncomplete;
    protectedFonts = c.fFontsProtected;
    documentInstalled = c.fFontsDocumentInstalled;
  }
  void GetLinkCounts(int16& status, int32& found, int32& missing, int32& outOfDate, int32& fpo, int32& inaccessible,
                     int32& embeddedImages, int32& rgbImages, int32& opiLinks, int32& layerOverrides,
                     int32& cloudTextAssets) const override {
    const PackageCounts c = Counts();
    status = c.fLinkStatus;
    found = c.fLinksFound;
    missing = c.fLinksMissing;
    outOfDate = c.fLinksOutOfDate;
    fpo = c.fLinksFPO;
    inaccessible = c.fLinksInaccessible;
    embeddedImages = c.fEmbeddedImages;
    rgbImages = c.fRGBImages;
    opiLinks = c.fOPILinks;
    layerOverrides = c.fLayerOverrides;
    cloudTextAssets = c.fCloudTextAssets;
  }
  void GetColorCounts(int16& status, int32& processInks, int32& spotInks, int32& duplicateSpots,
                      int32& missingProfiles) const override {
    const PackageCounts c = Counts();
    status = c.fColorStatus;
    processInks = c.fProcessInks;
    spotInks = c.fSpotInks;
    duplicateSpots = c.fDuplicateSpots;
    missingProfiles = c.fMissingProfiles;
  }
  int16 GetInksStatus() const override { return Counts().fInksStatus; }

  bool GetFontList(std::vector<PackageFontRecord>& out) const override {
    return List(out, [this](const PackageFacts& f) {
      return f.Fonts(this->GetIncludeHiddenLayers(), this->GetShowFontProblemsOnly());
    });
  }
  bool GetLinkList(std::vector<PackageLinkRecord>& out) const override {
    return List(out, [this](const PackageFacts& f) {
      return f.Links(this->GetIncludeHiddenLayers(), this->GetShowLinkProblemsOnly());
    });
  }
  // Neither the hidden-items flag nor a problems-only flag applies to inks; the whole list is
  // copied.
  bool GetInkList(std::vector<PackageInkRecord>& out) const override {
    return List(out, [](const PackageFacts& f) { return f.fInks; });
  }

 protected:
  // The database of the open document or book; null when there is none.
  virtual const IDataBase* Owner() const = 0;
  // The facts of the document or book; |leftOut| when part of it could not be
  // read. False when nothing could be gathered.
  virtual bool Gather(PackageSession& session, PackageFacts* facts, bool* leftOut) = 0;

  // The pointer is borrowed from the entry: do not keep it across GatherData or FinishData, which
  // replace or release the facts.
  const PackageFacts* Facts() const {
    PackageSession::Entry* entry = Entry();
    return entry ? entry->fFacts.get() : nullptr;
  }
  // Clears |out| first, so false comes with an empty list and means no facts, while true with an
  // empty list means that no record was selected.
  template <class Record, class Select>
  bool List(std::vector<Record>& out, Select select) const {
    out.clear();
    const PackageFacts* facts = Facts();
    if (!facts) return false;
    out = select(*facts);
    return true;
  }

 private:
  PackageSession::Entry* Entry() const {
    PackageSession* session = PackageSession::Current();
    const IDataBase* owner = Owner();
    return session && owner ? &session->EntryOf(owner) : nullptr;
  }
  PackageCounts Counts() const {
    const PackageFacts* facts = Facts();
    return facts ? facts->Count(this->GetIncludeHiddenLayers()) : PackageCounts{};
  }
  // The member pointer lets one function serve all three flags; with no entry the flag reads as
  // false.
  bool Flag(bool PackageSession::Entry::*flag) const {
    PackageSession::Entry* entry = Entry();
    return entry && entry->*flag;
  }
  void SetFlag(bool PackageSession::Entry::*flag, bool value) {
    if (PackageSession::Entry* entry = Entry()) entry->*flag = value;
  }
};

}  // namespace layoria::package

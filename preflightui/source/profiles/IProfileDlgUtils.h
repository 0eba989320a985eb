// What every part of the profiles dialog shares, on the dialog's boss (and so
// reached from any of its widgets through the widget's parents): the dirty
// state, the edit profile loaded from the selected working copy and written
// back into it, the profile list, the order of categories and rules in the
// rules tree, the commit of the working set, the dialog's change messages
// (protocol IID_IPROFILEDLGUTILS, see ProfileDlgIDs.h) and the flows that
// several controls share.
//
// Profiles, rules, the manager and the subject are returned with a new reference.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/tree/NodeID.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"

class IControlView;
class IObserver;
class IPanelControlData;
class IPreflightDlgProfileManager;
class IPreflightProfile;
class IPreflightRuleInfo;
class IPreflightRuleList;
class ISubject;

class IProfileDlgUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPROFILEDLGUTILS };

  // The profile list's selected item (item 0, selected quietly, when none);
  // its index in *index when given. True when it is the embedded profile.
  virtual bool GetSelectedProfileName(ZmString& name, int32* index = nullptr) = 0;
  // The text of list item n; empty for n < 0.
  virtual void GetListProfileName(int32 n, ZmString& name) const = 0;
  // Focuses the name edit box and selects all its text.
  virtual void SelectProfileNameText() = 0;
  // Refills |listWidget| from the working set and selects, with notification,
  // the first item named |nameToSelect| among the embedded (|selectEmbedded|)
  // or the application entries, item 0 when there is none.
  virtual void BuildProfileList(IControlView* listWidget, const ZmString& nameToSelect, bool selectEmbedded) = 0;
  virtual IPreflightDlgProfileManager* QueryDlgProfileManager() const = 0;

  // Categories in display order: links, color, objects, text, document, then
  // the registry's others in its order.
  virtual int32 GetCategoryCount() const = 0;
  virtual ZmString GetNthCategorySorted(int32 n) const = 0;
  // -1 (with an assertion) for an unknown category.
  virtual int32 GetCategoryIndexSorted(const ZmString& category) const = 0;
  // A category's rules, in the order of their display names.
  virtual int32 GetRuleCount(const ZmString& category) = 0;
  // An empty ID (with an assertion) out of range.
  virtual PreflightRuleID GetNthRuleSorted(const ZmString& category, int32 n) = 0;
  virtual int32 GetRuleIndexSorted(const ZmString& category, const PreflightRuleID& ruleID) = 0;

  // Shows |profile| (a working copy): writes the edit profile back into the
  // copy shown so far when it was modified, selects |profile|, loads it into
  // the edit profile and the name fields; with |rebuildTree| the category and
  // rule orders are computed again and the rules tree is rebuilt, else its
  // rows are refreshed in place.
  virtual void SelectProfile(IPreflightProfile* profile, bool rebuildTree) = 0;
  // Sets a category row's tri-state box from its rules in the edit rule list:
  // selected when all are on, unselected when all are off, else mixed.
  virtual void UpdateCategoryCheckBox(const NodeID& categoryNode, IControlView* checkBox) = 0;

  // The default profile is known by its stored name, the key "kDefaultProfileName".
  virtual bool IsDefaultProfileName(const ZmString& name) const = 0;
  virtual bool SelectedIsDefaultProfile() const = 0;
  // The user tried to change the default profile: offers to duplicate it.
  virtual void HandleCantEditBasicProfile() = 0;
  // Reads a profile interchange file into the application profiles; the new
  // stored profile, or null (the user has been told why).
  virtual IPreflightProfile* ImportProfile(const LYFile& file) = 0;
  // Asks for a file and writes |profile| into it.
  virtual void ExportProfile(IPreflightProfile* profile) = 0;
  // True when nothing is unsaved or the user agrees to go on; false when the
  // focused field refuses to give up focus or the user cancels.
  virtual bool ConfirmSaveUnsavedChanges() = 0;

  virtual bool IsDirty() const = 0;
  virtual void ClearDirty() = 0;
  virtual void SetDirty() = 0;
  // Commits the working set to the stored profiles as one command sequence
  // (one undo step). kSuccess, also when nothing was dirty; kCancel when the
  // focused field refused to give up focus. On any other failure nothing
  // stored has changed and the user has been told.
  virtual ErrorCode SaveProfiles() = 0;

  virtual IPreflightProfile* QueryEditProfile() const = 0;
  virtual IPreflightRuleList* QueryEditRuleList() const = 0;
  // The edit rule list's rule with |ruleID|; null if absent.
  virtual IPreflightRuleInfo* QueryRuleInfo(const PreflightRuleID& ruleID) const = 0;
  // The dialog's subject, where the change messages are broadcast.
  virtual ISubject* QuerySubject() const = 0;

  // Attaches |observer| to (or detaches it from) the subject of the widget
  // |widgetID| found anywhere below |panel|, for |protocol|.
  virtual void AttachDetachWidget(IPanelControlData* panel, IObserver* observer, WidgetID widgetID, ProtocolID protocol,
                                  bool attach) = 0;
  // Broadcasts kProfileDlgCategoryRulesOnMsg or ...OffMsg, then SetDirty.
  virtual void BroadcastRuleStateChange(void* changedBy, bool on) = 0;
  // Broadcasts |message|; the description, rule data and rule state messages
  // also SetDirty.
  virtual void BroadcastChange(ChangeID message, void* changedBy) = 0;

protected:
  ~IProfileDlgUtils() override = default;
};

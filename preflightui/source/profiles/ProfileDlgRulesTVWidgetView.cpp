/*
 * Supplies the rules tree with its own scroller and, when the view's boolean data is true, fills
 * the dialog around it with a profile right after creation. Loading goes from the front document
 * to the options that apply to it, from there to a profile name, and ends by selecting that
 * profile through the dialog's utilities.
 */
#include "preflightui/source/profiles/ProfileDlgRulesTVWidgetView.h"

#include "host/core/IObjectModel.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/ui/IBoolData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"

CREATE_PERSIST_ZMINTERFACE(ProfileDlgRulesTVWidgetView, kProfileDlgRulesTVWidgetViewImpl)

ProfileDlgRulesTVWidgetView::ProfileDlgRulesTVWidgetView(IZmUnknown* boss) : LMTreeWidgetControlView(boss) {}

ClassID ProfileDlgRulesTVWidgetView::GetScrollerClass() const { return kProfileDlgRulesTVScrollerWidgetBoss; }

// Makes the same boss that GetScrollerClass reports; the two must be changed together.
IControlView* ProfileDlgRulesTVWidgetView::CreateScroller() const {
  return ::CreateObject2<IControlView>(kProfileDlgRulesTVScrollerWidgetBoss, IID_ICONTROLVIEW);
}

void ProfileDlgRulesTVWidgetView::DoPostCreate() {
  // The base class finishes its own setup before a profile is loaded into the dialog.
  LMTreeWidgetControlView::DoPostCreate();
  InterfacePtr<IBoolData> loads(this, IID_IBOOLDATA);
  if (loads && loads->GetBool()) LoadWorkingProfile();
}

void ProfileDlgRulesTVWidgetView::LoadWorkingProfile() {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  InterfacePtr<IPreflightDlgProfileManager> working(dlg ? dlg->QueryDlgProfileManager() : nullptr);
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  // This also covers a missing dialog, since working is then null, so dlg can be used below.
  if (!working || !engine) return;
  // Having no front document is a normal case: the application's options are used instead.
  IDocument* document = Utils<ILayoutUIUtils>() ? Utils<ILayoutUIUtils>()->GetFrontDocument() : nullptr;
  dlg->ClearDirty();
  working->Initialize(document);
  InterfacePtr<IPreflightOptions> options(document ? engine->QueryOptions(::GetDataBase(document))
                                                   : engine->QueryApplicationOptions());
  const ZmString name = options ? options->GetProfileName() : ZmString();
  // An embedded profile needs a document to be embedded in, so without one the flag is false
  // whatever the options say.
  const bool embedded = document && options && options->GetUseEmbeddedProfile();
  InterfacePtr<IPreflightProfile> profile(embedded ? working->QueryEmbeddedProfileByName(name)
                                                   : working->QueryProfileByName(name, true));
  // Reached when the name is empty or matches nothing; if the default is not found either, the
  // selection is left alone.
  if (!profile) profile.reset(working->QueryProfileByName(ZmString("kDefaultProfileName"), true));
  if (profile) dlg->SelectProfile(profile.get(), true);
}

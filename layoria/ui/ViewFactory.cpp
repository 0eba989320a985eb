/*
 * Turns a JSON widget description into a tree of live views. CreateView validates the description,
 * Build makes a boss for each node and feeds its persistent parts from the resource data, and
 * PostCreate then walks the finished tree. LoadResourceFile puts a file's resources into the
 * running application, where the CreateView that takes a resource ID finds them. The global
 * CreateObject enters by the same path, but turns errors into debug assertions.
 */
#include "layoria/ui/ViewFactory.h"

#include <sstream>

#include "host/core/DebugAssert.h"
#include "host/core/MemoryStream.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/RsrcSpec.h"
#include "layoria/core/Application.h"
#include "layoria/core/Boss.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/ui/WidgetResource.h"

namespace layoria {

using nlohmann::json;

namespace {
// Gives upper-case digits after a lower-case prefix: 5800 becomes "0x16A8".
std::string Hex(uint32 id) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << id;
  return out.str();
}

// Builds a node, then its children by recursion. Null means that the class could not be made or
// has no control view; a parent skips such a child and carries on. |where| grows on the way down,
// as in "ORIGIN/children/1/children/0", so that assertions name the exact node.
InterfacePtr<IControlView> Build(ObjectModel& model, const json& node, PluginID owner, const std::string& where) {
  const ClassID cls = WidgetResource::ClassOf(node);
  Boss* boss = model.CreateBoss(cls);
  if (!boss) return nullptr;
  InterfacePtr<IZmUnknown> holder(static_cast<IZmUnknown*>(boss));
  InterfacePtr<IControlView> view(boss, IID_ICONTROLVIEW);

  bool viewWasFed = false;
  for (const Boss::Part& part : boss->GetParts()) {
    // Parts without persistence, and those the node has no data for, keep the state they were
    // constructed with.
    if (!part.fPersist || !part.fObject) continue;
    auto bytes = WidgetResource::StreamFor(node, part.fInterface, owner);
    if (!bytes) continue;
    MemoryStream stream(std::move(*bytes));
    part.fPersist(part.fObject, &stream, part.fImplementation);
    const std::string what = where + ": implementation " + Hex(part.fImplementation) + " of interface " +
                             Hex(part.fInterface) + " of class " + Hex(cls);
    // The stream must be used up exactly. If the resource gives 3 values, a ReadWrite that reads 4
    // sets the error and one that reads 2 leaves bytes over. The error is tested first, since the
    // bytes left mean little after a failed read.
    if (stream.HasError())
      ZmAssertFail(what + " reads more (or other) values than its resource gives");
    else if (stream.GetRemaining() != 0)
      ZmAssertFail(what + " reads fewer values than its resource gives");
    if (part.fInterface == IID_ICONTROLVIEW) viewWasFed = true;
  }
  if (!viewWasFed && view) {
    // A view without persistence gets the basic state through its interface.
    MemoryStream stream(*WidgetResource::StreamFor(node, IID_ICONTROLVIEW, owner));
    ZmID widgetID = 0, rsrcID = 0, rsrcPlugin = 0;
    ZmRect frame;
    bool visible = true, enabled = true;
    uint32 binding = 0;
    int32 font = 0;
    int16 justification = 0;
    // The values have no names in the stream, so these calls must follow the order in which
    // WidgetResource::StreamFor writes them.
    stream.XferID(widgetID);
    stream.XferID(rsrcID);
    stream.XferID(rsrcPlugin);
    stream.XferRect(frame);
    stream.XferBool(visible);
    stream.XferBool(enabled);
    stream.XferUInt32(binding);
    stream.XferInt32(font);
    stream.XferInt16(justification);
    view->Init(widgetID, frame, rsrcID);
    view->SetRsrcPluginID(rsrcPlugin);
    view->SetFrameBinding(binding);
    view->SetFontID(font, false);
    view->SetJustification(justification, false);
    // Only the off states are applied; a visible, enabled view stays as Init left it.
    if (!visible) view->Hide();
    if (!enabled) view->Disable(false);
  }

  if (auto children = node.find("children"); children != node.end() && !children->empty()) {
    InterfacePtr<IPanelControlData> panel(boss, IID_IPANELCONTROLDATA);
    for (std::size_t i = 0; i < children->size(); ++i) {
      InterfacePtr<IControlView> child = Build(model, (*children)[i], owner, where + "/children/" + std::to_string(i));
      if (child && panel) panel->AddWidget(child.get(), false);
    }
  }
  return view;
}

// Runs parent first, and only once the whole tree is built, so a view's DoPostCreate can already
// reach its children.
void PostCreate(IControlView* view) {
  view->DoPostCreate();
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  if (!panel) return;
  // Length is read again on each turn, so widgets appended during the walk are visited too.
  for (int32 i = 0; i < panel->Length(); ++i)
    if (IControlView* child = panel->GetWidget(i)) PostCreate(child);
}
}  // namespace

InterfacePtr<IControlView> ViewFactory::CreateView(const json& widget, PluginID owner, const std::string& origin,
                                                   std::string* error) {
  ObjectModel* model = ObjectModel::Current();
  if (!model) {
    if (error) *error = origin + ": no object model is running";
    return nullptr;
  }
  // Build reads the nodes without checking their form, so validation has to come first.
  if (!WidgetResource::Validate(widget, model->GetClasses(), origin, error)) return nullptr;
  InterfacePtr<IControlView> root = Build(*model, widget, owner, origin);
  if (!root) {
    if (error) *error = origin + ": the widget could not be made";
    return nullptr;
  }
  PostCreate(root.get());
  return root;
}

InterfacePtr<IControlView> ViewFactory::CreateView(PluginID owner, RsrcID id, const std::string& locale,
                                                   std::string* error) {
  Application* application = Application::Current();
  // A missing application gives a null widget as well, and so the same "no such view resource"
  // error below.
  const json* widget = application ? application->GetResources().FindView(owner, id, locale) : nullptr;
  std::ostringstream origin;
  origin << "view " << id << " of plug-in " << Hex(owner);
  if (!widget) {
    if (error) *error = origin.str() + ": no such view resource (locale " + locale + ")";
    return nullptr;
  }
  return CreateView(*widget, owner, origin.str(), error);
}

bool ViewFactory::LoadResourceFile(const std::string& path, PluginID* owner, std::string* error) {
  Application* application = Application::Current();
  if (!application) {
    if (error) *error = path + ": the host is not running";
    return false;
  }
  auto file = ResourceFile::Load(path, error);
  if (!file) return false;
  // Files that name no plug-in all share this one owner.
  const PluginID id = file->fPluginID ? file->fPluginID : kLooseResourcesOwner;
  // Every view is checked before anything of the file is applied.
  for (const ViewResource& view : file->fViews) {
    std::ostringstream origin;
    origin << path << ": view " << view.fID;
    // Classes the file defines itself are checked once it is applied.
    bool ownClass = false;
    for (const ClassDefinition& definition : file->fClasses)
      if (definition.fID == WidgetResource::ClassOf(view.fWidget)) ownClass = true;
    // A view whose top widget is of a class from this file is validated later, when CreateView
    // makes it. Any failure here returns before Apply, so nothing of the file takes effect.
    if (!ownClass && !WidgetResource::Validate(view.fWidget, application->GetObjectModel().GetClasses(), origin.str(), error))
      return false;
  }
  if (!application->GetResources().Apply(id, *file, path, error)) return false;
  // Written only on success; after a failure the caller's value is unchanged.
  if (owner) *owner = id;
  return true;
}

}  // namespace layoria

// The caller has no error parameter, so each failure raises an assertion and returns null. The
// database argument is ignored.
IZmUnknown* CreateObject(const RsrcSpec& spec, InterfaceID iid, IDataBase*) {
  if (spec.fKind != kViewRsrcType) {
    ZmAssertFail("CreateObject: only 'VIEW' resources make objects");
    return nullptr;
  }
  std::string error;
  InterfacePtr<IControlView> view =
      layoria::ViewFactory::CreateView(spec.fPluginID, spec.fRsrcID, spec.fLocale, &error);
  if (!view) {
    ZmAssertFail("CreateObject: " + error);
    return nullptr;
  }
  // The local pointer drops its reference on return, so the caller needs the one QueryInterface
  // gives.
  return view->QueryInterface(iid);
}

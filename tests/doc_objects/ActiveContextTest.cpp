// The front document window and the active context: opening, bringing to
// front and closing move them, and each change is announced once.
#include <gtest/gtest.h>

#include "host/core/Utils.h"
#include "host/doc/ActiveSelectionObserver.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IActiveContext.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentList.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/ISelectionManager.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

// Compared as a whole list, so a step passes only if each message came exactly once and the
// document message came before the view message.
const std::vector<ChangeID> kFrontChanged{kActiveDocumentChangedMessage, kActiveViewChangedMessage};

// The front document as every way of asking tells it.
void ExpectFront(IDocument* expected) {
  InterfacePtr<IActiveContext> context(QueryActiveContext());
  // An ASSERT in a helper returns from the helper only. The calling test carries on after it, with
  // the failure recorded.
  ASSERT_TRUE(context);
  EXPECT_EQ(context->GetContextDocument(), expected);
  EXPECT_EQ(Utils<ILayoutUIUtils>()->GetFrontDocument(), expected);
  InterfacePtr<ILayoutView> view(Utils<ILayoutUIUtils>()->QueryFrontView());
  // Checked before the branch on a missing document, so both sources must also agree when there is
  // no view at all.
  EXPECT_EQ(view.get(), context->GetContextView());
  if (!expected) {
    EXPECT_FALSE(view);
    EXPECT_EQ(context->GetContextSelection(), nullptr);
    return;
  }
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetDocument(), expected);
  IDocumentPresentation* window = view->GetPresentation();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetDocument(), expected);
  EXPECT_TRUE(window->IsFront());
  InterfacePtr<IDocumentPresentation> front(Utils<ILayoutUIUtils>()->QueryFrontPresentation());
  EXPECT_EQ(front.get(), window);
  ASSERT_TRUE(context->GetContextSelection());
  // The selection must belong to the front document's database. One left over from the previously
  // active document would fail here.
  EXPECT_EQ(context->GetContextSelection()->GetDataBase(), ::GetDataBase(expected));
}

TEST_F(DocObjectsTest, TheFrontDocumentFollowsOpeningBringingToFrontAndClosing) {
  RecordingObserver context;
  // Following starts before the first document opens, so the change from no front document to the
  // first one is recorded as well.
  context.Follow(Session(), {IID_IACTIVECONTEXT});
  ExpectFront(nullptr);

  IDocument* a = Open(WriteDocument("a.lydoc"));
  ASSERT_TRUE(a);
  ExpectFront(a);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);

  context.Clear();
  IDocument* b = Open(WriteDocument("b.lydoc"));
  ASSERT_TRUE(b);
  ExpectFront(b);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);
  // Windows front to back.
  ASSERT_EQ(Utils<ILayoutUIUtils>()->CountPresentations(), 2);
  // Windows are numbered from the front starting at 0, so index 1 is the window just behind b,
  // which is a's.
  InterfacePtr<IDocumentPresentation> second(Utils<ILayoutUIUtils>()->QueryNthPresentation(1));
  EXPECT_EQ(second->GetDocument(), a);
  EXPECT_FALSE(second->IsFront());

  // Bringing the front document to the front changes nothing.
  context.Clear();
  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  EXPECT_TRUE(list->BringToFront(b));
  EXPECT_TRUE(context.fEntries.empty());
  // Reopening a's file brings its window forward.
  EXPECT_EQ(Open(std::filesystem::absolute(fFolder / "a.lydoc")), a);
  ExpectFront(a);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);
  context.Clear();
  // Queried again because the order has changed: a is in front now, so index 1 names b's window.
  second.reset(Utils<ILayoutUIUtils>()->QueryNthPresentation(1));
  second->BringToFront();
  ExpectFront(b);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);
  // The list stays in opening order.
  EXPECT_EQ(list->GetNthDoc(0), a);
  EXPECT_EQ(list->GetNthDoc(1), b);

  // Closing the front document brings the next window forward; observers
  // hear of it while the closing document still exists.
  context.Clear();
  IDocument* frontWhenTold = nullptr;
  std::string closingNameWhenTold;
  // The callback captures locals by reference and reads b, so it may run only while b exists. It
  // is cleared before the next document is closed.
  context.fOnChange = [&](const RecordingObserver::Entry& entry) {
    // The view message follows the document message, so without this filter the values would be
    // taken a second time, at a later moment.
    if (entry.fChange != kActiveDocumentChangedMessage) return;
    frontWhenTold = FrontDocument();
    closingNameWhenTold = b->GetName().GetUTF8String();
  };
  ASSERT_EQ(Handler()->Close(::GetUIDRef(b), kSuppressUI, false, false), kSuccess);
  // The new front document is already in place when observers are told, so they can ask for it
  // from inside the notification.
  EXPECT_EQ(frontWhenTold, a);
  EXPECT_EQ(closingNameWhenTold, "b.lydoc") << "told while the closing document still exists";
  ExpectFront(a);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);

  context.Clear();
  context.fOnChange = nullptr;
  ASSERT_EQ(Handler()->Close(::GetUIDRef(a), kSuppressUI, false, false), kSuccess);
  ExpectFront(nullptr);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);
  EXPECT_EQ(OpenDocumentCount(), 0);
}

TEST_F(DocObjectsTest, ADocumentWithoutAWindowIsNeverInFrontUntilItGetsOne) {
  IDocument* shown = Open(WriteDocument("shown.lydoc"));
  IDocument* hidden = Open(WriteDocument("hidden.lydoc"), IOpenFileCmdData::kOpenDefault, IOpenFileCmdData::kNoWindow);
  ASSERT_TRUE(shown && hidden);
  // The hidden document was opened last, yet the one with a window stays in front.
  ExpectFront(shown);
  InterfacePtr<IDocumentPresentation> none(Utils<ILayoutUIUtils>()->QueryPresentation(hidden));
  EXPECT_FALSE(none);

  // Closing the only window leaves no front document, though one is open.
  ASSERT_EQ(Handler()->Close(::GetUIDRef(shown), kSuppressUI, false, false), kSuccess);
  ExpectFront(nullptr);
  EXPECT_EQ(OpenDocumentCount(), 1);

  // Created only now, so the messages from opening and closing the other document are not in its
  // log.
  RecordingObserver context;
  context.Follow(Session(), {IID_IACTIVECONTEXT});
  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  // Bringing a windowless document forward has to give it a window, since the check that follows
  // demands a presentation that is in front.
  EXPECT_TRUE(list->BringToFront(hidden));
  ExpectFront(hidden);
  EXPECT_EQ(context.Changes(IID_IACTIVECONTEXT), kFrontChanged);
}

// Follows the active selection as the plug-in's panel controls do.
class SelectionFollower final : public ActiveSelectionObserver {
public:
  SelectionFollower() : ActiveSelectionObserver(nullptr) {}
  IZmUnknown* QueryInterface(InterfaceID) const override { return nullptr; }
  // Counting does nothing because the follower is a local variable of the test. Its lifetime ends
  // with the scope, not with the last release.
  void AddRef() const override {}
  void Release() const override {}

  std::vector<std::string> fLog;
  // The base class keeps the current selection where only subclasses can reach it, so the test
  // needs this way in.
  ISelectionManager* Current() const { return fCurrentSelection.get(); }

protected:
  void HandleActiveSelectionChanged() override { fLog.push_back("changed"); }
  void AttachToSelectionSubject(ISelectionManager* selection) override {
    // A null selection is logged in words of its own, because the base class calls these hooks
    // even when there is no front view.
    fLog.push_back(selection ? "attach" : "attach none");
  }
  void DetachFromSelectionSubject(ISelectionManager* selection) override {
    fLog.push_back(selection ? "detach" : "detach none");
  }
};

TEST_F(DocObjectsTest, ActiveSelectionObserversFollowTheFrontView) {
  SelectionFollower follower;
  follower.AutoAttach();
  // The first attach happens without a "changed" entry, so a subclass cannot count on the change
  // hook for its initial state.
  EXPECT_EQ(follower.fLog, (std::vector<std::string>{"attach none"}));
  EXPECT_EQ(follower.Current(), nullptr);

  IDocument* a = Open(WriteDocument("a.lydoc", 2));
  ASSERT_TRUE(a);
  ASSERT_TRUE(follower.Current());
  EXPECT_EQ(follower.Current()->GetDataBase(), ::GetDataBase(a));
  // One change although the document and the view both changed.
  EXPECT_EQ(follower.fLog, (std::vector<std::string>{"attach none", "detach none", "attach", "changed"}));

  follower.fLog.clear();
  IDocument* b = Open(WriteDocument("b.lydoc"));
  EXPECT_EQ(follower.Current()->GetDataBase(), ::GetDataBase(b));
  EXPECT_EQ(follower.fLog, (std::vector<std::string>{"detach", "attach", "changed"}));

  follower.fLog.clear();
  follower.AutoDetach();
  EXPECT_EQ(follower.fLog, (std::vector<std::string>{"detach"}));
  follower.fLog.clear();
  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  // This really does change the front document from b to a, so an empty log means the observer is
  // detached and not merely that nothing happened.
  list->BringToFront(a);
  EXPECT_TRUE(follower.fLog.empty()) << "detached observers hear nothing";
}

TEST_F(DocObjectsTest, TheViewShowsPagesAndSelectsFramesOfItsDocument) {
  std::filesystem::path file = fFolder.Write(
      "frames.lydoc",
      "{\"format\": \"layoria-document\", \"version\": 1, \"pages\": [{\"size\": [612, 792], \"frames\": "
      "[{\"id\": 7, \"type\": \"shape\", \"bounds\": [0, 0, 10, 10]}]}, {\"size\": [612, 792]}]}");
  IDocument* document = Open(file);
  ASSERT_TRUE(document);
  InterfacePtr<ILayoutView> view(Utils<ILayoutUIUtils>()->QueryFrontView());
  ASSERT_TRUE(view);
  RecordingObserver viewEvents;
  viewEvents.Follow(view.get(), {IID_ILAYOUTVIEW, IID_ISELECTIONMANAGER});

  EXPECT_EQ(view->GetCurrentPageIndex(), 0);
  EXPECT_TRUE(view->ShowPage(1));
  EXPECT_EQ(view->GetCurrentPageIndex(), 1);
  // With two pages, the valid indexes are 0 and 1. One past the end and a negative index are both
  // refused, and the current page stays at 1.
  EXPECT_FALSE(view->ShowPage(2));
  EXPECT_FALSE(view->ShowPage(-1));
  EXPECT_EQ(view->GetCurrentPageIndex(), 1);

  InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
  ASSERT_TRUE(selection);
  EXPECT_TRUE(selection->SelectFrames({7, 99, 7}));
  EXPECT_EQ(selection->GetSelectedFrames(), std::vector<uint32>{7}) << "unknown and repeated IDs are left out";
  // Selecting what is already selected returns false, which means nothing changed, and it sends no
  // message.
  EXPECT_FALSE(selection->SelectFrames({7}));
  selection->DeselectAll();
  EXPECT_TRUE(selection->GetSelectedFrames().empty());
  // Three calls were made, but only the one that moved from page 0 to page 1 is announced.
  EXPECT_EQ(viewEvents.Changes(IID_ILAYOUTVIEW), std::vector<ChangeID>{kLayoutViewPageChangedMessage});
  // One message is for selecting frame 7 and one for deselecting it. The repeated selection in
  // between adds none.
  EXPECT_EQ(viewEvents.Changes(IID_ISELECTIONMANAGER),
            (std::vector<ChangeID>{kSelectionChangedMessage, kSelectionChangedMessage}));

  // After the window has closed the view no longer names a document.
  viewEvents.StopFollowing();
  ASSERT_EQ(Handler()->Close(::GetUIDRef(document), kSuppressUI, false, false), kSuccess);
  // The test still holds the view and the selection after the window has gone, so both must answer
  // with null instead of pointing to the closed document.
  EXPECT_EQ(view->GetDocument(), nullptr);
  EXPECT_EQ(view->GetPresentation(), nullptr);
  EXPECT_EQ(selection->GetDataBase(), nullptr);
  // Page 0 was a valid index while the document was open. Now that there is no document, it is
  // refused too.
  EXPECT_FALSE(view->ShowPage(0));
}

}  // namespace
}  // namespace doc_objects_test

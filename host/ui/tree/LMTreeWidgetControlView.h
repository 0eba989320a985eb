// LMTreeWidgetControlView: the view of a tree view (kTreeViewWidgetBoss).
// The tree is a panel that makes two children of its own when it is
// created: the scroller, which holds the rows and scrolls them (a boss of
// GetScrollerClass, kTreeScrollerWidgetID), and a vertical scroll bar
// (kTreeScrollBarWidgetID) on the right (on the left in a right-to-left
// interface). Both sit inside a one-point border:
//
//   scroller width = tree width - kDefaultScrollBarSize - 2
//
// The scroll bar follows the scroller's panorama and scrolls it.
//
// A plug-in tree view names its own scroller class:
//
//   class MyTVWidgetView : public LMTreeWidgetControlView {
//   public:
//     using LMTreeWidgetControlView::LMTreeWidgetControlView;
//     ClassID GetScrollerClass() const override { return kMyScrollerBoss; }
//   };
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/LMPanelView.h"

class IPanorama;

class HOST_API LMTreeWidgetControlView : public LMPanelView {
public:
  explicit LMTreeWidgetControlView(IZmUnknown* boss);
  ~LMTreeWidgetControlView() override;

  static constexpr ZmReal kBorderWidth = 1.0;

  void Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) override;
  void DoPostCreate() override;

  // The class of the scroller this tree makes (kTreeScrollerWidgetBoss or
  // a class derived from it).
  virtual ClassID GetScrollerClass() const;
  // Makes the scroller (one reference); the default makes a boss of
  // GetScrollerClass.
  virtual IControlView* CreateScroller() const;

  // The parts (not counted; null before they are made).
  IControlView* GetScroller() const;
  IControlView* GetScrollBar() const;
  // The scroller's panorama (not counted).
  IPanorama* GetPanorama() const;

  // Brings the scroll bar's range, thumb, steps and value up to the
  // scroller's panorama.
  void SyncScrollBar();

protected:
  void LM_Draw(IGraphicsContext* context) override;
  void FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) override;

private:
  void MakeParts();
  void LayoutParts();

  InterfacePtr<IControlView> fScroller;
  InterfacePtr<IControlView> fScrollBar;
};

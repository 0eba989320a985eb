// Identifiers of the host's user interface: interfaces (and the protocols
// named after them), boss classes, implementations, widgets and changes.
//
// The UI space is 0x600-0x1FFF (see host/core/CoreIDs.h). Values that
// plug-ins program to are fixed; the rest are the host's own. Each kind of ID
// is its own space, so widget 1538 (OK) and interface 1538 never meet.
//
// Values kept for parts of the UI that other host areas build (listed so that
// nobody hands them out twice):
//   interfaces  1544, 1571 (dialog panels), 1550 (scroll bar data),
//               1554 (panorama), 1555 (scroll bar and panorama sync),
//               1580 (selectable dialog switcher), 1602 (second text data of an
//               in-line edit field), 1677 (in-line edit widget attributes),
//               1678 (in-line edit controller), 3598, 3603, 3689 (file dialogs),
//               4120 (job holder), 4131 (visible area of a scrolled view)
//   classes     3602 (save-file dialog)
//   widgets     1577 and 1578 (in-line editing, below), 1585 (row name text)
//   changes     1898 (scroll bar value), 1899 (tree selection),
//               1949-1952 (panorama)
//   services    1688 (dialog creators)
#pragma once

#include "host/core/ZmTypes.h"

// ---------------------------------------------------------------------------
// Interfaces. A control announces its changes on the protocol of the data
// interface that changed.
constexpr InterfaceID IID_ICONTROLVIEW = 1537;
constexpr InterfaceID IID_IBOOLEANCONTROLDATA = 1538;  // also the button (trigger) protocol
constexpr InterfaceID IID_ITEXTCONTROLDATA = 1539;
constexpr InterfaceID IID_IPANELCONTROLDATA = 1543;
constexpr InterfaceID IID_IWIDGETPARENT = 1547;
constexpr InterfaceID IID_ITRISTATECONTROLDATA = 1579;
constexpr InterfaceID IID_IEDITBOXATTRIBUTES = 1583;
constexpr InterfaceID IID_IINTDATA = 4098;
constexpr InterfaceID IID_IBOOLDATA = 4099;

constexpr InterfaceID IID_IEVENTHANDLER = 0x6A0;
constexpr InterfaceID IID_IWINDOW = 0x6A1;
constexpr InterfaceID IID_ITIP = 0x6A2;
constexpr InterfaceID IID_ICURSORPROVIDER = 0x6A3;
constexpr InterfaceID IID_ISTRINGLISTCONTROLDATA = 0x6A4;  // the string-list protocol
constexpr InterfaceID IID_IDROPDOWNLISTCONTROLLER = 0x6A5;
constexpr InterfaceID IID_ISTRINGDATA = 0x6A6;
constexpr InterfaceID IID_ICLASSIDDATA = 0x6A7;
constexpr InterfaceID IID_IEDITBOXLIMITS = 0x6A8;
constexpr InterfaceID IID_IPAGERANGEDATA = 0x6A9;
constexpr InterfaceID IID_ILINEBREAKER = 0x6AA;
constexpr InterfaceID IID_IUIDRIVER = 0x6AB;
constexpr InterfaceID IID_ITEXTCOLORPROVIDER = 0x6AC;
constexpr InterfaceID IID_IOBJECTDATA = 0x6AD;
constexpr InterfaceID IID_IUIDREFDATA = 0x6AE;
constexpr InterfaceID IID_ITEXTDATAVALIDATION = 0x6AF;  // an edit box's check of its text
constexpr InterfaceID IID_IINLINEEDITWIDGETATTRIBUTES = 1677;  // the widgets of an in-line field
constexpr InterfaceID IID_IINLINEEDITCONTROLLER = 1678;        // begins and stops an in-line edit
// 0x6B0-0x6FF: free for further UI interfaces.

// ---------------------------------------------------------------------------
// Boss classes of the host's widgets (defined in layoria/resources/ui.json).
constexpr ClassID kStaticTextWidgetBoss = 1568;
constexpr ClassID kEditBoxWidgetBoss = 1640;
constexpr ClassID kMultiLineEditBoxWidgetBoss = 1670;

constexpr ClassID kBaseWidgetBoss = 0x800;  // view, parent, subject, event handler, tip, class-ID data
constexpr ClassID kGenericPanelWidgetBoss = 0x801;
constexpr ClassID kPanelWithBorderWidgetBoss = 0x802;
constexpr ClassID kGroupPanelWidgetBoss = 0x803;  // a bordered panel with a title
constexpr ClassID kButtonWidgetBoss = 0x804;
constexpr ClassID kIconButtonWidgetBoss = 0x805;
constexpr ClassID kIconWidgetBoss = 0x806;
constexpr ClassID kCheckBoxWidgetBoss = 0x807;
constexpr ClassID kRadioButtonWidgetBoss = 0x808;
constexpr ClassID kStaticMultiLineTextWidgetBoss = 0x809;
constexpr ClassID kIntEditBoxWidgetBoss = 0x80A;
constexpr ClassID kRealEditBoxWidgetBoss = 0x80B;
constexpr ClassID kPageRangeEditBoxWidgetBoss = 0x80C;
constexpr ClassID kDropDownListWidgetBoss = 0x80D;
constexpr ClassID kWindowBoss = 0x80E;
constexpr ClassID kUIDriverBoss = 0x80F;
// 0x810-0x8FF: free for further UI classes.

// ---------------------------------------------------------------------------
// Implementations of the host's widgets.
constexpr ImplementationID kControlViewImpl = 0x900;
constexpr ImplementationID kPanelViewImpl = 0x901;
constexpr ImplementationID kPanelWithBorderViewImpl = 0x902;
constexpr ImplementationID kGroupPanelViewImpl = 0x903;
constexpr ImplementationID kButtonViewImpl = 0x904;
constexpr ImplementationID kIconButtonViewImpl = 0x905;
constexpr ImplementationID kIconViewImpl = 0x906;
constexpr ImplementationID kCheckBoxViewImpl = 0x907;
constexpr ImplementationID kRadioButtonViewImpl = 0x908;
constexpr ImplementationID kStaticTextViewImpl = 0x909;
constexpr ImplementationID kStaticMultiLineTextViewImpl = 0x90A;
constexpr ImplementationID kEditBoxViewImpl = 0x90B;
constexpr ImplementationID kDropDownListViewImpl = 0x90C;
constexpr ImplementationID kWindowViewImpl = 0x90D;

constexpr ImplementationID kPanelControlDataImpl = 0x920;
constexpr ImplementationID kWidgetParentImpl = 0x921;
constexpr ImplementationID kTextControlDataImpl = 0x922;
constexpr ImplementationID kTriStateControlDataImpl = 0x923;
constexpr ImplementationID kBooleanControlDataImpl = 0x924;
constexpr ImplementationID kBoolDataImpl = 0x925;
constexpr ImplementationID kIntDataImpl = 0x926;
constexpr ImplementationID kStringDataImpl = 0x927;
constexpr ImplementationID kClassIDDataImpl = 0x928;
constexpr ImplementationID kStringListControlDataImpl = 0x929;
constexpr ImplementationID kDropDownListControllerImpl = 0x92A;
constexpr ImplementationID kEditBoxAttributesImpl = 0x92B;
constexpr ImplementationID kMultiLineEditBoxAttributesImpl = 0x92C;
constexpr ImplementationID kIntEditBoxLimitsImpl = 0x92D;
constexpr ImplementationID kRealEditBoxLimitsImpl = 0x92E;
constexpr ImplementationID kPageRangeDataImpl = 0x92F;
constexpr ImplementationID kStaticTextLineBreakerImpl = 0x930;
constexpr ImplementationID kTipImpl = 0x931;
constexpr ImplementationID kCursorProviderImpl = 0x932;
constexpr ImplementationID kEditBoxCursorProviderImpl = 0x933;

constexpr ImplementationID kControlEventHandlerImpl = 0x940;
constexpr ImplementationID kButtonEventHandlerImpl = 0x941;
constexpr ImplementationID kCheckBoxEventHandlerImpl = 0x942;
constexpr ImplementationID kRadioButtonEventHandlerImpl = 0x943;
constexpr ImplementationID kEditBoxEventHandlerImpl = 0x944;
constexpr ImplementationID kDropDownListEventHandlerImpl = 0x945;
constexpr ImplementationID kWindowEventHandlerImpl = 0x946;

constexpr ImplementationID kWindowImpl = 0x960;
constexpr ImplementationID kUIDriverImpl = 0x961;
constexpr ImplementationID kObjectDataImpl = 0x962;
constexpr ImplementationID kUIDRefDataImpl = 0x963;
constexpr ImplementationID kInLineEditControllerImpl = 0x964;
constexpr ImplementationID kInLineEditEventMonitorEHImpl = 0x965;
// 0x966-0x9FF: free for further UI implementations.

// ---------------------------------------------------------------------------
// Widgets.
constexpr WidgetID kInvalidWidgetID = 0;
constexpr WidgetID kOKButtonWidgetID = 1538;
constexpr WidgetID kCancelButtonWidgetID = 1539;
constexpr WidgetID kExpanderWidgetID = 0x61E;
constexpr WidgetID kInLineEditStaticTextWidgetID = 1577;
constexpr WidgetID kInLineEditEditingWidgetID = 1578;

// ---------------------------------------------------------------------------
// Changes.
// Tri-state and boolean data: the new state. A button press is the true
// state message on the boolean (button) protocol.
constexpr ChangeID kFalseStateMessage = 1895;
constexpr ChangeID kTrueStateMessage = 1896;
constexpr ChangeID kUnknownStateMessage = 1897;  // a tri-state became mixed
constexpr ChangeID kButtonPressedMessage = kTrueStateMessage;

// Text data (protocol IID_ITEXTCONTROLDATA). The changed message is sent for
// every change while the user types (the "text-changing" message) and for a
// text set with notification; the committed message when the user ends the
// edit (Return or Enter, or the focus leaving a changed box).
constexpr ChangeID kTextChangedMessage = 1900;
constexpr ChangeID kTextCommittedMessage = 1901;

// String lists and drop-downs (protocol IID_ISTRINGLISTCONTROLDATA). The
// first three are the selection changes.
constexpr ChangeID kListSelectionChangedMessage = 1902;   // another item is selected
constexpr ChangeID kListSelectionClearedMessage = 1903;   // no item is selected any more
constexpr ChangeID kListReselectedMessage = 1904;         // the user picked the selected item again
constexpr ChangeID kListItemsChangedMessage = 1905;       // items were added or removed

// Windows (protocol IID_IWINDOW, on the window's subject).
constexpr ChangeID kWindowOpenedMessage = 1906;
constexpr ChangeID kWindowClosedMessage = 1907;
// 1908-1948, 1953-1999: free for further UI changes.

// ---------------------------------------------------------------------------
// Resource kinds.
constexpr uint32 kViewRsrcType = 0x56494557u;  // 'VIEW'

// Cursors: the host's cursor set is plug-in 0x16401.
constexpr PluginID kHostCursorPluginID = 0x16401;
constexpr RsrcID kArrowCursorID = 0x1A0;
constexpr RsrcID kIBeamCursorID = 0x1A1;
constexpr RsrcID kResizeColumnCursorID = 0x1A2;
constexpr RsrcID kPointingHandCursorID = 0x1A7;

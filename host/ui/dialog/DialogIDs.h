// Identifiers of dialogs, alerts, file dialogs and progress bars.
//
// The host's own values lie in 0x1800-0x18FF of each ID space (interfaces,
// classes, implementations, widgets, resources); values that plug-ins
// program to keep the numbers they have (dialog manager 284, switcher 1580,
// selectable-dialog widgets 1543, 1544 and 1571, dialog creators service
// 1688, the OK flag 4099 ...).
#pragma once

#include "host/core/ZmTypes.h"
#include "host/ui/UIIDs.h"

// ---------------------------------------------------------------------------
// Interfaces.
constexpr InterfaceID IID_IDIALOGMGR = 284;                  // on the application boss
constexpr InterfaceID IID_ISELECTABLEDIALOGSWITCHER = 1580;  // on a selectable dialog's panel
constexpr InterfaceID IID_ISAVEFILEDIALOG = 3598;
constexpr InterfaceID IID_IOPENFILEDIALOG = 3603;
constexpr InterfaceID IID_IDIALOGOKFLAG = IID_IBOOLDATA;     // 4099: a dialog panel's OK flag
constexpr InterfaceID IID_ISESSIONUISTATE = 90392;           // on the session
constexpr InterfaceID IID_IDIALOGLAYOUTUTILS = 97794;        // a utility (Utils<IDialogLayoutUtils>)

constexpr InterfaceID IID_IDIALOG = 0x1800;
constexpr InterfaceID IID_IDIALOGCONTROLLER = 0x1801;
constexpr InterfaceID IID_IDIALOGCREATOR = 0x1802;
constexpr InterfaceID IID_IPANELCREATOR = 0x1803;
constexpr InterfaceID IID_IDIALOGDRIVER = 0x1804;    // on the UI driver's boss
constexpr InterfaceID IID_IALERTDATA = 0x1806;       // what an alert shows, on its panel
constexpr InterfaceID IID_IFILEDIALOGDATA = 0x1807;  // what a file dialog asks, on its panel
constexpr InterfaceID IID_IDIALOGDATABASE = 0x1809;  // a dialog panel's own database
// 0x180A-0x18FF: free for further dialog interfaces.

// ---------------------------------------------------------------------------
// Boss classes (layoria/resources/dialog.json).
constexpr ClassID kSaveFileDialogBoss = 3602;       // ISaveFileDialog
constexpr ClassID kDialogBoss = 0x1800;             // the window of a dialog: IWindow and IDialog
constexpr ClassID kDialogPanelWidgetBoss = 0x1801;  // a dialog's panel: OK flag, default controller and observer
constexpr ClassID kSelectableDialogPanelWidgetBoss = 0x1802;  // the same with a switcher
constexpr ClassID kPanelOrderListBoss = 0x1803;     // the root of an ordered panel list resource
constexpr ClassID kAlertPanelWidgetBoss = 0x1804;
constexpr ClassID kFileDialogPanelWidgetBoss = 0x1805;
constexpr ClassID kOpenFileDialogBoss = 0x1806;     // IOpenFileDialog
constexpr ClassID kProgressPanelWidgetBoss = 0x1807;
constexpr ClassID kProgressBarWidgetBoss = 0x1808;
constexpr ClassID kSelectionListWidgetBoss = 0x1809;  // the panel list of a selectable dialog
// 0x180A-0x18FF: free.

// ---------------------------------------------------------------------------
// Implementations.
constexpr ImplementationID kDialogImpl = 0x1800;
constexpr ImplementationID kDialogMgrImpl = 0x1801;
constexpr ImplementationID kDialogEventHandlerImpl = 0x1802;
constexpr ImplementationID kDefaultDialogControllerImpl = 0x1803;
constexpr ImplementationID kDefaultDialogObserverImpl = 0x1804;
constexpr ImplementationID kSelectableDialogSwitcherImpl = 0x1805;
constexpr ImplementationID kSelectableDialogObserverImpl = 0x1806;
constexpr ImplementationID kPanelOrderListViewImpl = 0x1807;
constexpr ImplementationID kAlertDataImpl = 0x1808;
constexpr ImplementationID kAlertPanelViewImpl = 0x1809;
constexpr ImplementationID kAlertObserverImpl = 0x180A;
constexpr ImplementationID kFileDialogDataImpl = 0x180B;
constexpr ImplementationID kFileDialogControllerImpl = 0x180C;
constexpr ImplementationID kFileDialogObserverImpl = 0x180D;
constexpr ImplementationID kSaveFileDialogImpl = 0x180E;
constexpr ImplementationID kOpenFileDialogImpl = 0x180F;
constexpr ImplementationID kDialogLayoutUtilsImpl = 0x1810;
constexpr ImplementationID kSessionUIStateImpl = 0x1811;
constexpr ImplementationID kDialogDriverImpl = 0x1812;
constexpr ImplementationID kProgressBarViewImpl = 0x1814;
constexpr ImplementationID kSelectionListViewImpl = 0x1815;
constexpr ImplementationID kSelectionListEventHandlerImpl = 0x1816;
constexpr ImplementationID kDialogDataBaseImpl = 0x1817;
// 0x1818-0x18FF: free.

// ---------------------------------------------------------------------------
// Widgets.
constexpr WidgetID kSelectableDialogListWidgetID = 1543;   // the list of panels
constexpr WidgetID kSelectableDialogGroupWidgetID = 1544;  // the panel that holds the shown panel
constexpr WidgetID kSelectableDialogTitleWidgetID = 1571;  // the shown panel's title

constexpr WidgetID kAlertPanelWidgetID = 0x1800;
constexpr WidgetID kAlertIconWidgetID = 0x1801;
constexpr WidgetID kAlertMessageWidgetID = 0x1802;
constexpr WidgetID kAlertButton1WidgetID = 0x1803;  // buttons 1 to 3, left to right in the message's reading order
constexpr WidgetID kAlertButton2WidgetID = 0x1804;
constexpr WidgetID kAlertButton3WidgetID = 0x1805;
constexpr WidgetID kAlertDontShowAgainWidgetID = 0x1806;

constexpr WidgetID kFileDialogPanelWidgetID = 0x1810;
constexpr WidgetID kFileDialogFolderLabelWidgetID = 0x1811;
constexpr WidgetID kFileDialogFolderWidgetID = 0x1812;  // the folder the name is taken in (editable)
constexpr WidgetID kFileDialogListWidgetID = 0x1813;    // the folder's entries that pass the filter
constexpr WidgetID kFileDialogNameLabelWidgetID = 0x1814;
constexpr WidgetID kFileDialogNameWidgetID = 0x1815;    // the file name
constexpr WidgetID kFileDialogFilterWidgetID = 0x1816;  // the file types
constexpr WidgetID kFileDialogUpWidgetID = 0x1817;      // goes to the folder's parent

constexpr WidgetID kProgressPanelWidgetID = 0x1820;
constexpr WidgetID kProgressBarWidgetID = 0x1821;
constexpr WidgetID kProgressTextWidgetID = 0x1822;

// ---------------------------------------------------------------------------
// Services.
constexpr ServiceID kDialogCreatorService = 1688;

// ---------------------------------------------------------------------------
// The host's view resources (plug-in 0, the host's own file).
constexpr RsrcID kAlertViewRsrcID = 0x1800;
constexpr RsrcID kFileDialogViewRsrcID = 0x1801;
constexpr RsrcID kProgressViewRsrcID = 0x1802;

// Changes.
constexpr ChangeID kDialogOpenedMessage = 0x1800;  // on the dialog window's subject, protocol IID_IDIALOG
constexpr ChangeID kDialogClosedMessage = 0x1801;

// Implementation IDs of the host's package engine (host space 0x6200-0x62FF;
// see host/package/PackageIDs.h). The host's resources name them.
#pragma once

#include "host/core/ZmTypes.h"

namespace layoria::package {

// Gives each implementation of the package engine a fixed number in one block. The values are
// written out, not counted up, so adding or moving a line leaves the others unchanged. A number
// must stay unique and must agree with the resources that name it.
constexpr ImplementationID kPackageTargetImpl = 0x6200;
constexpr ImplementationID kPackagePreferencesImpl = 0x6201;
constexpr ImplementationID kDocumentPackageDataImpl = 0x6202;
constexpr ImplementationID kPrintSettingsSummaryImpl = 0x6203;
constexpr ImplementationID kPackageUtilsImpl = 0x6204;
constexpr ImplementationID kBookPackageDataImpl = 0x6205;
constexpr ImplementationID kNumberFormatSettingsImpl = 0x6206;
constexpr ImplementationID kPlugInQueryImpl = 0x6207;
constexpr ImplementationID kSpreadUtilsImpl = 0x6208;
constexpr ImplementationID kHiddenSpreadPrefsImpl = 0x6209;
constexpr ImplementationID kPageNamePrefsImpl = 0x620A;
constexpr ImplementationID kColorManagementUtilsImpl = 0x620B;
constexpr ImplementationID kLinkResourceUtilsImpl = 0x620C;
constexpr ImplementationID kURIUtilsImpl = 0x620D;
constexpr ImplementationID kMissingLinkUtilsImpl = 0x620E;
constexpr ImplementationID kFontMgrImpl = 0x620F;
constexpr ImplementationID kFontFileQueryImpl = 0x6210;
constexpr ImplementationID kFontReplaceUtilsImpl = 0x6211;
constexpr ImplementationID kRelinkUtilsImpl = 0x6212;
// Stands apart from the run above, which ends at 0x6212.
constexpr ImplementationID kDocumentFontImpl = 0x6240;
// A second run starts here and goes to 0x622A, with 0x6227 left out because it is defined
// elsewhere.
constexpr ImplementationID kDocumentPackageJobImpl = 0x6220;
constexpr ImplementationID kPrintingInstructionsImpl = 0x6221;
constexpr ImplementationID kPackageReportImpl = 0x6222;
constexpr ImplementationID kPackageReportWriterImpl = 0x6223;
constexpr ImplementationID kPDFExportPresetsImpl = 0x6224;
constexpr ImplementationID kPDFPresetPrefsImpl = 0x6225;
constexpr ImplementationID kBookPackageJobImpl = 0x6226;
// kPackageJobHolderImpl (0x6227) is in host/package/PackageIDs.h: plug-ins name it.
constexpr ImplementationID kUsageReportImpl = 0x6228;
constexpr ImplementationID kSuppressedUIImpl = 0x6229;
// The highest number of this run; before taking the next one, look in host/package/PackageIDs.h as
// well, since the block is shared with it.
constexpr ImplementationID kRecentFileListImpl = 0x622A;

}  // namespace layoria::package

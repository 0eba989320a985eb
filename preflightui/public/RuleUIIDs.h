// IDs of the rule parameter UI: the links rule's own panel (the one rule
// that shows a panel instead of generated parameter rows). The interface
// IDs are in host/preflight/ui/PreflightRuleUIIDs.h.
#pragma once

#include "host/core/ZmTypes.h"

// The view resource of the links rule's panel (plug-in 0x9C01).
constexpr RsrcID kProfileDlgLinksRulePanelRsrcID = 9500;

// Widgets of that panel.
constexpr WidgetID kProfileDlgLinksRulePanelWID = 0x20B26;
constexpr WidgetID kProfileDlgRuleMissingLinkCheckBoxWID = 0x20B27;
constexpr WidgetID kProfileDlgRuleModifiedLinkCheckBoxWID = 0x20B28;

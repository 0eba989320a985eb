// Interface IDs of the rule parameter UI. The Prelumen plug-in implements
// them on every native rule object; a plug-in that supplies rules of its own
// may implement them too (or offer only a parameter table). The numbers lie
// in the preflight UI plug-in's space (0x20B00 + offset) and are fixed.
#pragma once

#include "host/core/ZmTypes.h"

// How the user interface presents a rule's parameters (every rule object).
constexpr InterfaceID IID_IPREFLIGHTRULEUI = 0x20B03;
// The rule-specific answers behind IPreflightRuleUI on a native rule object.
constexpr InterfaceID IID_IPREFLIGHTNATIVERULEUIHANDLER = 0x20B02;
// A parameter table that a rule-supplying plug-in offers on its rule objects.
constexpr InterfaceID IID_IPREFLIGHTRULEUIPARAMTABLE = 0x20B11;

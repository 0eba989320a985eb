// The plug-in's identity and the prefixes of its ID spaces.
#pragma once

#include "host/core/ZmTypes.h"

constexpr PluginID kPrelumenPluginID = 0x9C01;
// Package workflow (legacy lists, package dialogs, package driver).
constexpr ZmID kLegacyPrefix = 0x9C00;
// Live preflight (panel, profiles and options dialogs, rule UI).
constexpr ZmID kPreflightUIPrefix = 0x20B00;

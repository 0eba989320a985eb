// The tests' own views and where tests leave files for people to look at.
//
// Each folder tests/NAME/views holds the view sources (JSON resource files)
// of one test folder; the build compiles them with lyrc, as it compiles the
// plug-in's resources, into one resource file per folder.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "host/core/InterfacePtr.h"
#include "host/ui/IWindow.h"

namespace testsupport {

// The compiled views of tests/|testFolder|/views.
std::string CompiledViews(const std::string& testFolder);

// Loads them into the running host; fails unless the file's plug-in is |owner|.
::testing::AssertionResult LoadViews(const std::string& testFolder, PluginID owner);

// Makes view |view| of |plugin| (its |locale| resource) and opens it in a
// new front window titled |title|.
InterfacePtr<IWindow> OpenView(PluginID plugin, RsrcID view, const std::string& title,
                               const std::string& locale = "en_US");

// build/test-output/|testFolder|, made when missing: pictures and files the
// tests write for people to look at afterwards.
std::string OutputFolder(const std::string& testFolder);

}  // namespace testsupport

// The package target and the package preferences on the application; the
// preferences outlive the session, in the state folder.
#include <gtest/gtest.h>

#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/doc/IDocument.h"
#include "host/package/IPackagePreferences.h"
#include "host/package/IPackageTarget.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

namespace package_data_test {
namespace {

// Reads and sets the package target and the package preferences, both reached as interfaces of the
// application object. OnApplication goes from the session to the application and from there to the
// interface asked for; without a session it passes on a null application, and the tests assert the
// pointer before using it. The preferences test also restarts the host, so the interface has to be
// fetched again afterwards.
template <class T>
InterfacePtr<T> OnApplication() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  return InterfacePtr<T>(application);
}

class TargetAndPreferencesTest : public PackageDataTest {};

TEST_F(TargetAndPreferencesTest, TheTargetSaysDocumentOrBook) {
  InterfacePtr<IPackageTarget> target = OnApplication<IPackageTarget>();
  ASSERT_TRUE(target);
  EXPECT_FALSE(target->IsBook());
  IDocument* document = Open(testsupport::DocumentBuilder("target").Save(fFolder.Path()));
  target->SetTarget(document, false);
  EXPECT_FALSE(target->IsBook());
  EXPECT_EQ(target->GetBook(), nullptr);
  // The flag alone decides IsBook: with no book given the target still says book, and GetBook
  // stays null.
  target->SetTarget(nullptr, true);
  EXPECT_TRUE(target->IsBook());
  EXPECT_EQ(target->GetBook(), nullptr);
}

TEST_F(TargetAndPreferencesTest, PreferencesStartAtTheirDefaultsAndAreKept) {
  InterfacePtr<IPackagePreferences> preferences = OnApplication<IPackagePreferences>();
  ASSERT_TRUE(preferences);
  EXPECT_TRUE(preferences->GetCreatePrintingInstructions());
  EXPECT_TRUE(preferences->GetOption(IPackagePreferences::kCopyFonts));
  EXPECT_FALSE(preferences->GetOption(IPackagePreferences::kIncludeHiddenLayers));
  EXPECT_EQ(preferences->SetCreatePrintingInstructions(false), kSuccess);
  EXPECT_EQ(preferences->SetOption(IPackagePreferences::kCreatePDF, true), kSuccess);
  // 99 is cast to an option that does not exist, and the setter must refuse it with an error
  // instead of storing it.
  EXPECT_EQ(preferences->SetOption(static_cast<IPackagePreferences::Option>(99), true), kInvalidParameterError);
  // Lets go of the interface before the host restarts, so that no pointer from the old session is
  // held into the new one.
  preferences = InterfacePtr<IPackagePreferences>();
  StartHost();
  preferences = OnApplication<IPackagePreferences>();
  ASSERT_TRUE(preferences);
  // The default is true, so false here can only be the value set before the restart.
  EXPECT_FALSE(preferences->GetCreatePrintingInstructions());
  EXPECT_TRUE(preferences->GetOption(IPackagePreferences::kCreatePDF));
  EXPECT_NE(
      testsupport::TempFolder::Read(StateFolder() / "preferences.json").find("Package.createPrintingInstructions"),
      std::string::npos);
}

}  // namespace
}  // namespace package_data_test

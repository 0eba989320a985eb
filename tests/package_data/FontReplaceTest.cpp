// The Find Font dialog's work: one font replaced by another throughout the
// document, pages, masters and overset text alike, as one undo step.
#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IFontReplaceUtils.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

class FontReplaceTest : public PackageDataTest {};

TEST_F(FontReplaceTest, ReplacesEverywhereAsOneUndoStep) {
  testsupport::DocumentBuilder builder("replace");
  builder.Text(1, "Seen").Font("Nowhere Sans");
  doc::Frame master = builder.LastFrame();
  master.id = 3;
  builder.Overset("left over").Text(2, "Fine");
  builder.Document().masters.push_back(doc::MasterPage{"A-Master", {master}});
  builder.LastPage().master = "A-Master";
  IDocument* document = Open(builder.Save(fFolder.Path()));
  InterfacePtr<IDocumentPackageData> data = DataFor(document);
  ASSERT_TRUE(data);
  data->GatherData();
  ASSERT_EQ(FontCountsOf(data.get()).missing, 1);

  Utils<IFontReplaceUtils> fonts;
  ASSERT_EQ(fonts->GetDocumentFonts(document).size(), 2u);
  EXPECT_EQ(fonts->ReplaceFont(document, {WideString("Nowhere Sans"), WideString("Regular")},
                               {WideString("DejaVu Sans"), WideString("Book")}),
            3)
      << "the page's run, its overset run and the master's run";
  ASSERT_EQ(fonts->GetDocumentFonts(document).size(), 1u);
  data->GatherData();
  EXPECT_EQ(FontCountsOf(data.get()).missing, 0);
  IDataBase* db = ::GetDataBase(document);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  EXPECT_EQ(processor->CountUndoSteps(db), 1);
  EXPECT_EQ(processor->GetUndoName(db).GetUTF8String(), "kReplaceFontCmd");
  ASSERT_EQ(processor->Undo(db), kSuccess);
  data->GatherData();
  EXPECT_EQ(FontCountsOf(data.get()).missing, 1);

  // A font the document does not use changes nothing and leaves no step.
  EXPECT_EQ(fonts->ReplaceFont(document, {WideString("Other"), WideString("Bold")}, {WideString("DejaVu Sans"), {}}),
            0);
  EXPECT_EQ(processor->CountUndoSteps(db), 0);
  EXPECT_EQ(fonts->ReplaceFont(nullptr, {WideString("Nowhere Sans"), {}}, {WideString("DejaVu Sans"), {}}), -1);
  EXPECT_EQ(fonts->ReplaceFont(document, {WideString("Nowhere Sans"), {}}, {WideString(), {}}), -1);
}

}  // namespace
}  // namespace package_data_test

// The name of a profile list row: the host's static text, underlined when
// the row is the document's embedded profile.
#pragma once

#include "host/ui/XGMOwnerDrawnStaticTextView.h"

class ProfileDlgProfileListStaticTextView : public XGMOwnerDrawnStaticTextView {
 public:
  explicit ProfileDlgProfileListStaticTextView(IZmUnknown* boss) : XGMOwnerDrawnStaticTextView(boss) {}

  void Draw(IGraphicsContext* context) override;

 private:
  // The row's embedded mark (the boolean data of the row that holds the text).
  bool IsEmbeddedRow() const;
};

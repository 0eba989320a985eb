// LMEditBoxView: an edit box: a white field with a frame, its text, the
// selection and, while it has the keyboard focus, the caret. The text
// scrolls sideways to keep the caret in view. Its event handling (typing,
// the caret keys, validation) is the host's edit box handler.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API LMEditBoxView : public LMControlView {
public:
  explicit LMEditBoxView(IZmUnknown* boss);
  ~LMEditBoxView() override;
  void Draw(IGraphicsContext* context) override;

  // The selection as character positions; caret == anchor when nothing is
  // selected. Positions are clamped to the text.
  int32 GetCaret() const { return fCaret; }
  int32 GetAnchor() const { return fAnchor; }
  void SetSelection(int32 anchor, int32 caret, bool invalidate = true);
  void SelectAll(bool invalidate = true);
  bool HasSelection() const { return fCaret != fAnchor; }
  // The character position nearest to |localX|.
  int32 PositionAt(ZmReal localX) const;
  void SetShowsCaret(bool shows);
  bool ShowsCaret() const { return fShowsCaret; }

  static constexpr ZmReal kTextInset = 4.0;

protected:
  // The text as drawn (a multi-line box draws its lines; a password box
  // would hide them).
  virtual WideString GetEditText() const;

private:
  void KeepCaretInView();
  ZmReal CaretX(int32 position) const;

  int32 fCaret = 0;
  int32 fAnchor = 0;
  ZmReal fScroll = 0.0;
  bool fShowsCaret = false;
};

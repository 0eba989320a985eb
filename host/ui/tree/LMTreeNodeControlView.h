// LMTreeNodeControlView: the view of a tree row (kTreeNodeWidgetBoss), a
// panel whose children are the row's content: the expander
// (kExpanderWidgetID) and whatever the row resource holds. It draws a
// separator line along its bottom unless that is switched off; the
// selection is drawn behind the rows by the tree.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/tree/NodeID.h"

class HOST_API LMTreeNodeControlView : public LMPanelView {
public:
  explicit LMTreeNodeControlView(IZmUnknown* boss);
  ~LMTreeNodeControlView() override;

  void SetDrawsNodeSeparator(bool draws) { fDrawsSeparator = draws; }
  bool DrawsNodeSeparator() const { return fDrawsSeparator; }

  // The node the row shows (from ITreeNodeIDData), and whether the tree
  // has it selected.
  NodeID_rv GetNodeID() const;
  bool IsNodeSelected() const;

protected:
  void LM_Draw(IGraphicsContext* context) override;

private:
  bool fDrawsSeparator = true;
};

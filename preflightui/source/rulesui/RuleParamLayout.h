// Where the parameter rows of a rule data node go. Every row has a line of
// its own widgets (check box, label, value), placed left to right, and may
// carry children: one on its own line (the same-line area), and the rest in
// its children container, which sits on the line when its area is bound to
// the top (a single value beside its check box) or beneath the line when it
// is bound to the bottom. Containers stack their rows; a check box pair
// panel puts its one or two check boxes side by side; an edge group's
// container puts its four edges in two columns with the link beside them.
// Rows are laid out left to right and mirrored afterwards for a
// right-to-left interface.
#pragma once

#include "host/core/ZmReal.h"

class IControlView;

namespace RuleParamLayout {
constexpr ZmReal kLineHeight = 22.0;
constexpr ZmReal kGap = 4.0;
// How far a row's children beneath it are moved in (AdjustLayout).
constexpr ZmReal kChildIndent = 20.0;

// Lays out the rows inside |panel| one below the other at |width| and sizes
// |panel| to them (an empty panel has no size). Returns the height.
ZmReal LayoutStack(IControlView* panel, ZmReal width);
// Lays out one row or check box pair panel at |width|; returns its height.
ZmReal LayoutRow(IControlView* row, ZmReal width);
// How wide a row's own line is: its widgets and what it shows beside them.
ZmReal LineWidth(const IControlView* row);
// Moves |container| (inside |area|, a child of |row| or |row| itself)
// kChildIndent to the right and widens |area|, |row| and, when given,
// |parent| as far as the container then needs.
void IndentChildren(IControlView* row, IControlView* area, IControlView* container, IControlView* parent);
// Mirrors every level inside |panel| (each child keeps its distance to the
// other edge; its horizontal binding swaps).
void Mirror(IControlView* panel);
}  // namespace RuleParamLayout

// Moving the keyboard focus with Tab and Shift-Tab through the widgets of a
// window that can have it, in the order of the widget tree.
#pragma once

class IControlView;
class IWindow;

namespace layoria {

namespace FocusTraversal {
// Gives the focus to the next (|backwards|: previous) focusable widget below
// |root|, wrapping around; with none focused, to the first (last). True when
// the key is handled (also when nothing can have the focus).
bool MoveFocus(IWindow* window, IControlView* root, bool backwards);
}  // namespace FocusTraversal

}  // namespace layoria

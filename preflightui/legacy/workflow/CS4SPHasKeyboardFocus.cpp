/*
 * Registers the focus flag's class without a persist function, so the flag is not streamed, and
 * stores a new value without telling anyone.
 */
#include "preflightui/legacy/workflow/CS4SPHasKeyboardFocus.h"

#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(CS4SPHasKeyboardFocus, kCS4SPHasKeyboardFocusImpl)

CS4SPHasKeyboardFocus::CS4SPHasKeyboardFocus(IZmUnknown* boss) : CZmUnknown<IS4SPHasKeyboardFocus>(boss) {}
CS4SPHasKeyboardFocus::~CS4SPHasKeyboardFocus() = default;

void CS4SPHasKeyboardFocus::SetHasKeyboardFocus(bool16 has) {
  if (has != fHasKeyboardFocus) fHasKeyboardFocus = has;
}

/*
 * Keeps one persistent tip string and translates a copy of it on each request, so that the stored
 * string stays untranslated, whatever the position.
 */
#include "host/ui/AbstractTip.h"

#include "host/core/IZmStream.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(AbstractTip, kTipImpl);

AbstractTip::AbstractTip(IZmUnknown* boss) : CZmUnknown<ITip>(boss) {}
AbstractTip::~AbstractTip() = default;

ZmString AbstractTip::GetTipText(const ZmPoint&) {
  ZmString tip = fTip;
  tip.Translate();
  return tip;
}

void AbstractTip::ReadWrite(IZmStream* stream, ImplementationID) { stream->XferZmString(fTip); }

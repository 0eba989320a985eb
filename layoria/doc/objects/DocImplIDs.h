// Implementation IDs of the host's document objects (host space
// 0x4200-0x42FF; see host/doc/DocIDs.h). The host's resources name them.
#pragma once

#include "host/core/ZmTypes.h"

namespace layoria::doc {

// Gives each document and book implementation of the host one number, under which a source file
// registers its class with LAYORIA_REGISTER_IMPL and the resources name it. The two sides meet
// through the number alone, so values must stay distinct and inside the host space given above.
constexpr ImplementationID kDocumentImpl = 0x4200;
constexpr ImplementationID kDocPageListImpl = 0x4201;
constexpr ImplementationID kDocumentPlugInDataImpl = 0x4202;
constexpr ImplementationID kLayoutViewImpl = 0x4203;
constexpr ImplementationID kLayoutSelectionImpl = 0x4204;
constexpr ImplementationID kDocumentPresentationImpl = 0x4205;
constexpr ImplementationID kActiveContextImpl = 0x4206;
constexpr ImplementationID kLayoutUIUtilsImpl = 0x4207;
constexpr ImplementationID kDocumentListImpl = 0x4208;
constexpr ImplementationID kDocFileHandlerImpl = 0x4209;
constexpr ImplementationID kVerifySaveOptionImpl = 0x420A;
constexpr ImplementationID kOpenFileCmdDataImpl = 0x420B;
constexpr ImplementationID kOpenDocCmdImpl = 0x420C;
constexpr ImplementationID kNewDocCmdImpl = 0x420D;
constexpr ImplementationID kModifyDocumentCmdImpl = 0x420E;
constexpr ImplementationID kDocumentCmdUtilsImpl = 0x420F;
// The book implementations begin a new row at 0x4210, after the sixteen values from 0x4200 to
// 0x420F for documents, views, their lists and commands.
constexpr ImplementationID kBookImpl = 0x4210;
constexpr ImplementationID kBookContentMgrImpl = 0x4211;
constexpr ImplementationID kBookContentImpl = 0x4212;
constexpr ImplementationID kBookPrintDataImpl = 0x4213;
constexpr ImplementationID kBookListImpl = 0x4214;
constexpr ImplementationID kBookUtilsImpl = 0x4215;
constexpr ImplementationID kBookContentUtilsImpl = 0x4216;

}  // namespace layoria::doc

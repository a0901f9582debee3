/*
 * Keeps the NRBF mapping templates for decor pieces in one source file; the fields themselves are
 * listed by ElementDatas::Members.
 */
#include "world/ElementDatas.h"

#include "platform/NrbfMapping.h"

std::optional<ElementDatas> ElementDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                               const Nrbf::Options& options) {
    return Nrbf::ReadRecord<ElementDatas>(bytes, error, options);
}

Nrbf::Bytes ElementDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}

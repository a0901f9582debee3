#include "core/SlotDatas.h"

#include "platform/NrbfMapping.h"

std::optional<SlotDatas> SlotDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                         const Nrbf::Options& options) {
    return Nrbf::ReadRecord<SlotDatas>(bytes, error, options);
}

Nrbf::Bytes SlotDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}

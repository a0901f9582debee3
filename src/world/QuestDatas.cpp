#include "world/QuestDatas.h"

#include "platform/NrbfMapping.h"

std::optional<QuestDatas> QuestDatas::Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options) {
    return Nrbf::ReadRecord<QuestDatas>(bytes, error, options);
}

Nrbf::Bytes QuestDatas::Write(const Nrbf::Options& options) const {
    return Nrbf::WriteRecord(*this, options);
}

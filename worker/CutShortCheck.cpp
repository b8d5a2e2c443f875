#include "CutShortCheck.h"

#include <algorithm>

using namespace StoredProgram;

namespace
{
// A header cut inside bytes that all read 0xFF is free memory read to its end, not a lost record.
bool HeaderCut(const CProgramImage& image, std::uint64_t offset, std::uint64_t end)
{
    if (offset >= end || end >= offset + kHeaderSize)
        return false;
    const std::uint8_t* bytes = image.At(offset);
    return std::any_of(bytes, bytes + (end - offset), [](std::uint8_t byte) { return byte != 0xFF; });
}

bool ProgramCut(const ExaminedRecord& record, std::uint64_t end)
{
    return record.recordClass == RecordClass::StoredProgram && record.offset < end &&
           end < record.offset + record.size && record.offset + record.size <= kMemorySize;
}
}

std::optional<CutShort> FindCutShort(const CProgramImage& image, const std::vector<ExaminedRecord>& records,
                                     std::uint64_t reached)
{
    const std::uint64_t end = image.LoadedLength();
    if (end >= kMemorySize)
        return std::nullopt;
    for (const ExaminedRecord& record : records)
    {
        if (HeaderCut(image, record.offset, end))
            return CutShort{end, record.offset, kHeaderSize, {}, true};
        if (ProgramCut(record, end))
            return CutShort{end, record.offset, record.size, record.name, false};
    }
    if (HeaderCut(image, reached, end))
        return CutShort{end, reached, kHeaderSize, {}, true};
    return std::nullopt;
}

#include "ProgramImage.h"

#include <cstring>

using namespace StoredProgram;

void CProgramImage::Loaded(std::uint32_t length)
{
    m_loaded = length < kViewSize ? length : kViewSize;
    std::memset(m_view + m_loaded, 0xFF, kViewSize - m_loaded);
}

std::uint32_t CProgramImage::Field32(std::uint64_t offset, std::size_t field) const
{
    return ReadField32(At(offset), field, m_byteOrder);
}

std::uint32_t CProgramImage::State(std::uint64_t offset) const
{
    return Field32(offset, kStateOffset);
}

std::uint64_t CProgramImage::RecordSize(std::uint64_t offset) const
{
    return StoredProgram::RecordSize(Field32(offset, kBodyLength1Offset), Field32(offset, kBodyLength2Offset));
}

std::uint32_t CProgramImage::StoredCrc(std::uint64_t offset) const
{
    return Field32(offset, kCrcOffset);
}

std::u16string CProgramImage::Name(std::uint64_t offset) const
{
    return ProgramName(At(offset), m_byteOrder);
}

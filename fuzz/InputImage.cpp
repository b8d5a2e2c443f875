#include "InputImage.h"
#include "ReferenceCheck.h"
#include "ReferenceSalvage.h"

namespace
{
constexpr std::size_t kMemory = 786432;

void Seal(std::uint8_t* data, std::size_t size, std::uint64_t start, std::uint64_t recordSize)
{
    if (start + 4 > size)
        return;
    const std::uint32_t crc = reference::Crc32(reference::Image({data, size}), start + 4, start + recordSize);
    for (std::size_t i = 0; i < 4; ++i)
        data[start + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

void SealRecords(std::uint8_t* data, std::size_t size, bool behindDamage)
{
    const reference::Image image({data, size});
    const reference::Outcome plain = reference::Expect(image);
    if (!behindDamage)
    {
        for (const reference::Span& record : plain.storedPrograms)
            Seal(data, size, record.start, record.size);
        return;
    }
    for (const reference::SalvagedRecord& record : reference::ExpectSalvage(image, true, plain.goodOffsets).records)
    {
        const std::uint64_t body = std::uint64_t{image.BigEndian32(record.offset + 150)} + image.BigEndian32(record.offset + 154);
        const std::uint64_t recordSize = 158 + body + body % 2;
        if (record.verdict == reference::SalvageVerdict::Bad && record.offset + recordSize <= kMemory)
            Seal(data, size, record.offset, recordSize);
    }
}
}

bool IsPlaced(const std::uint8_t* data, std::size_t size)
{
    return size > 0 && data[0] == kPlaceAtMemoryEnd && size - 1 <= kMemory;
}

Bytes ImageOf(const std::uint8_t* data, std::size_t size)
{
    if (!IsPlaced(data, size))
        return Bytes(data, data + size);
    const std::size_t before = kMemory - (size - 1);
    Bytes image(before, 0x00);
    if (before >= 158)
    {
        const std::uint32_t body = static_cast<std::uint32_t>(before - 158);
        for (std::size_t i = 0; i < 4; ++i)
            image[150 + i] = static_cast<std::uint8_t>(body >> (24 - 8 * i));
    }
    image.insert(image.end(), data + 1, data + size);
    return image;
}

void Reseal(std::uint8_t* data, std::size_t size, bool behindDamage)
{
    const std::size_t skip = size > 0 && data[0] == kPlaceAtMemoryEnd ? 1 : 0;
    SealRecords(data + skip, size - skip, behindDamage);
}

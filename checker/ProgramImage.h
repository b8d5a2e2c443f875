#pragma once

#include "ByteOrder.h"
#include "StoredProgram.h"

#include <cstdint>
#include <string>

// The part of a stored-program file that a check looks at, in bytes its owner hands it: the
// memory of 786,432 bytes and the header of a record that starts just inside its end. Bytes the
// file does not hold read as 0xFF, so the end of the file reads as an end mark.
class CProgramImage
{
public:
    static constexpr std::uint32_t kViewSize = StoredProgram::kMemorySize + StoredProgram::kHeaderSize;

    // `view` holds kViewSize bytes and outlives the image.
    CProgramImage(const CByteOrder& byteOrder, std::uint8_t* view) : m_byteOrder(byteOrder), m_view(view) {}

    // The file's first `length` bytes are in place at Data(); the rest of the view reads as 0xFF.
    void Loaded(std::uint32_t length);

    // How many bytes the file held, counted up to kViewSize.
    std::uint32_t LoadedLength() const { return m_loaded; }

    const std::uint8_t* At(std::uint64_t offset) const { return m_view + offset; }
    std::uint8_t* Data() { return m_view; }

    // Header fields of the record at `offset`, which lies inside the memory, in host order.
    std::uint32_t State(std::uint64_t offset) const;
    std::uint64_t RecordSize(std::uint64_t offset) const;
    std::uint32_t StoredCrc(std::uint64_t offset) const;
    std::u16string Name(std::uint64_t offset) const;

private:
    std::uint32_t Field32(std::uint64_t offset, std::size_t field) const;

    const CByteOrder& m_byteOrder;
    std::uint8_t* m_view;
    std::uint32_t m_loaded = 0;
};

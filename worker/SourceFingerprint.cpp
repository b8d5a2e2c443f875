#include "SourceFingerprint.h"

#include <vector>

namespace
{
constexpr std::uint32_t kPieceSize = 64 * 1024;

// Reads the file on from where it stands to its end, adding each piece to `sum` and `size`; false
// when a read failed.
bool ReadOn(platform::CFile& source, const CCrc32& crc, std::uint32_t& sum, std::uint64_t& size)
{
    std::vector<std::uint8_t> piece(kPieceSize);
    for (std::uint32_t got = kPieceSize; got == kPieceSize;)
    {
        if (!source.Read(piece.data(), kPieceSize, got))
            return false;
        sum = crc.Continue(sum, piece.data(), got);
        size += got;
    }
    return true;
}

std::optional<std::int64_t> ModifiedTime(const platform::CFile& source)
{
    std::int64_t time = 0;
    if (!source.ModifiedTime(time))
        return std::nullopt;
    return time;
}
}

bool SourceFingerprint::IsSameFileAs(const SourceFingerprint& other) const
{
    return crc.has_value() && modified.has_value() && size == other.size && modified == other.modified &&
           crc == other.crc;
}

SourceFingerprint FingerprintOf(const CProgramImage& image, platform::CFile& source, const CCrc32& crc)
{
    SourceFingerprint fingerprint;
    fingerprint.size = image.LoadedLength();
    fingerprint.modified = ModifiedTime(source);
    std::uint32_t sum = crc.Compute(image.At(0), image.LoadedLength());
    if (image.LoadedLength() == CProgramImage::kViewSize && !ReadOn(source, crc, sum, fingerprint.size))
        return fingerprint;
    fingerprint.crc = sum;
    return fingerprint;
}

std::optional<SourceFingerprint> FingerprintOfFile(const std::u16string& path)
{
    platform::CFile source;
    if (source.OpenForReading(path) != platform::OpenResult::Opened)
        return std::nullopt;
    const CCrc32 crc;
    SourceFingerprint fingerprint;
    fingerprint.modified = ModifiedTime(source);
    std::uint32_t sum = 0; // the CRC-32 of no bytes
    if (ReadOn(source, crc, sum, fingerprint.size))
        fingerprint.crc = sum;
    return fingerprint;
}

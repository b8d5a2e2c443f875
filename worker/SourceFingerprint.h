#pragma once

#include <Crc32.h>
#include <ProgramImage.h>

#include <File.h>

#include <cstdint>
#include <optional>
#include <string>

// The size, modification time and CRC-32 of a whole source file, by which a kept report names the
// very file it describes and a later run on the same path knows it is still that file. The image
// holds the start of the file; a longer file is read on in pieces from where the image ends.
struct SourceFingerprint
{
    std::uint64_t size = 0;
    std::optional<std::int64_t> modified;  // none when the system did not say
    std::optional<std::uint32_t> crc;      // none when the rest of the file could not be read

    // Equal only where both are known whole: a file that could not be read is no known file.
    bool IsSameFileAs(const SourceFingerprint& other) const;
};

SourceFingerprint FingerprintOf(const CProgramImage& image, platform::CFile& source, const CCrc32& crc);

// The file at `path` as it is now, read from its start; none when it cannot be opened.
std::optional<SourceFingerprint> FingerprintOfFile(const std::u16string& path);

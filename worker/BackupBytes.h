#pragma once

#include "BackupContents.h"

#include <ByteOrder.h>
#include <Crc32.h>
#include <IntactPrograms.h>
#include <ProgramImage.h>

#include <File.h>
#include <HeapBlock.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// A backup's bytes, read again once its check has told what it holds, to hand out its programs
// as stored. A program is handed out only while it is still intact where the check found it,
// with the same stored checksum and size: a file that changed in between gives nothing wrong.
class CBackupBytes
{
public:
    // False when the file could not be read.
    bool Load(const std::u16string& path);

    // The record of an intact program, or nothing when it is no longer there.
    std::span<const std::uint8_t> Program(const BackupProgram& program);

    // The intact program that starts at `offset`, wherever a walk would put it; none when no
    // intact program starts there.
    std::optional<BackupProgram> IntactAt(std::uint64_t offset);

    // The file's permissions, for the files made from it.
    platform::FilePermissions Permissions() const { return m_permissions; }
    // True when `path` names the file loaded, by its own name or another.
    bool IsNamedBy(const std::u16string& path) const;

private:
    CCrc32 m_crc;
    CByteOrder m_byteOrder;
    platform::CHeapBlock m_buffer;
    std::unique_ptr<CProgramImage> m_image;
    std::unique_ptr<CIntactPrograms> m_programs;
    platform::FilePermissions m_permissions;
    std::u16string m_path;
};

#pragma once

#include <File.h>

#include <cstdint>
#include <string>

// Writes one good record by itself as "<folder><separator><name>.pga" (the current directory for
// an empty folder; a folder that is missing is made), whole or not at all. Returns 1 when the file
// was written, 0 otherwise. A name that could put the file anywhere but in that folder, or that the
// file system would not take as it is, is refused with 0 (platform::IsPlainFileName). The file
// takes `permissions` (those of the source). The full path written goes to `savedAs` when given.
int SaveActiveProgram(const std::uint8_t* record, std::uint32_t length, std::u16string name, const std::u16string& folder,
                      platform::FilePermissions permissions, std::u16string* savedAs = nullptr);


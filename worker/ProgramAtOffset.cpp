#include "ProgramAtOffset.h"

#include "ActiveProgram.h"
#include "BackupBytes.h"

#include <TextConversion.h>

ProgramAtOffset SaveProgramAt(const std::u16string& path, std::uint64_t offset, const std::u16string& folder,
                              std::u16string& savedAs)
{
    CBackupBytes source;
    if (!source.Load(path))
        return ProgramAtOffset::SourceNotRead;
    const std::optional<BackupProgram> program = source.IntactAt(offset);
    if (!program)
        return ProgramAtOffset::NoProgram;
    const std::span<const std::uint8_t> bytes = source.Program(*program);
    const std::u16string name = program->name + u"@" + platform::Decimal(offset);
    return SaveActiveProgram(bytes.data(), static_cast<std::uint32_t>(bytes.size()), name, folder, source.Permissions(),
                             &savedAs) != 0
               ? ProgramAtOffset::Saved
               : ProgramAtOffset::NotSaved;
}

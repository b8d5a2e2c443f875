#include "BackupBytes.h"

#include "ImageLoad.h"

bool CBackupBytes::Load(const std::u16string& path)
{
    m_programs.reset();
    m_image.reset();
    m_path = path;
    platform::CFile source;
    if (source.OpenForReading(path) != platform::OpenResult::Opened)
        return false;
    m_permissions = source.Permissions();
    if (m_buffer.Data() == nullptr && !m_buffer.Allocate(CProgramImage::kViewSize))
        return false;
    auto image = std::make_unique<CProgramImage>(m_byteOrder, m_buffer.Data());
    if (!LoadImage(*image, source) || !source.Close())
        return false;
    m_image = std::move(image);
    m_programs = std::make_unique<CIntactPrograms>(*m_image, m_crc);
    return true;
}

std::span<const std::uint8_t> CBackupBytes::Program(const BackupProgram& program)
{
    if (!m_image || !program.intact || !m_programs->IsIntactAt(program.offset) ||
        m_image->StoredCrc(program.offset) != program.crcStored || m_image->RecordSize(program.offset) != program.size ||
        m_image->Name(program.offset) != program.name)
        return {};
    return {m_image->At(program.offset), static_cast<std::size_t>(program.size)};
}

// The file is opened again only to be compared: the check holds no file open.
bool CBackupBytes::IsNamedBy(const std::u16string& path) const
{
    platform::CFile source;
    return source.OpenForReading(m_path) == platform::OpenResult::Opened && source.IsNamedBy(path);
}

std::optional<BackupProgram> CBackupBytes::IntactAt(std::uint64_t offset)
{
    if (!m_image || offset >= StoredProgram::kMemorySize || !m_programs->IsIntactAt(offset))
        return std::nullopt;
    return BackupProgram{m_image->Name(offset), true, offset, m_image->RecordSize(offset), m_image->StoredCrc(offset)};
}

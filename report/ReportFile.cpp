#include "ReportFile.h"

#include "HtmlReport.h"
#include <StoredProgram.h>

#include <FileSystem.h>
#include <Paths.h>
#include <SystemError.h>
#include <TextConversion.h>
#include <WholeFile.h>

std::u16string ReportNameFor(const std::u16string& cleanedName)
{
    const auto dot = cleanedName.find_last_of(u'.');
    return (dot == std::u16string::npos ? cleanedName : cleanedName.substr(0, dot)) + u".html";
}

std::u16string ReportPathFor(const std::u16string& sourcePath, const std::u16string& outputFolder)
{
    platform::FileLocation location;
    if (!platform::LocateFile(sourcePath, location))
        return {};
    return platform::JoinPath(outputFolder.empty() ? location.folder : outputFolder,
                              ReportNameFor(StoredProgram::CleanedNameFor(location.name)));
}

std::optional<std::u16string> WritePageFile(const std::u16string& path, const std::u16string& page,
                                            platform::FilePermissions permissions, std::u16string* systemReason)
{
    if (path.empty())
        return std::nullopt;
    const std::string bytes = platform::ToUtf8(page);
    platform::CWholeFile file;
    if (!file.Create(path, permissions) || !file.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) ||
        !file.Commit())
    {
        if (systemReason != nullptr)
            *systemReason = platform::SystemReason(file.Error());
        return std::nullopt;
    }
    return file.FinalPath();
}

std::optional<std::u16string> WriteReportFile(const FinishedRun& run, const std::u16string& moreSections,
                                              std::u16string* systemReason)
{
    return WritePageFile(ReportPathFor(run.path, run.options.outputFolder), HtmlReportPage(run, moreSections),
                         run.results.sourcePermissions, systemReason);
}

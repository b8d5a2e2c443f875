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

std::optional<std::u16string> WriteReportFile(const FinishedRun& run)
{
    std::u16string systemReason;
    return WriteReportFile(run, systemReason);
}

std::optional<std::u16string> WriteReportFile(const FinishedRun& run, std::u16string& systemReason)
{
    const std::u16string path = ReportPathFor(run.path, run.options.outputFolder);
    const std::string page = platform::ToUtf8(HtmlReportPage(run));
    platform::CWholeFile file;
    if (path.empty())
        return std::nullopt;
    if (!file.Create(path, run.results.sourcePermissions) ||
        !file.Write(page.data(), static_cast<std::uint32_t>(page.size())) || !file.Commit())
    {
        systemReason = platform::SystemReason(file.Error());
        return std::nullopt;
    }
    return file.FinalPath();
}

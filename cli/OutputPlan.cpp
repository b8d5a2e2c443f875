#include "OutputPlan.h"

#include <ReportFile.h>
#include <StoredProgram.h>

#include <FileSystem.h>
#include <Paths.h>

namespace
{
std::u16string WithoutExtension(const std::u16string& name)
{
    return name.substr(0, name.find_last_of(u'.'));
}
}

PlannedOutputs PlanOutputs(const CommandLine& line, const std::u16string& outFolder, const Input& input, bool several)
{
    PlannedOutputs plan;
    if (!outFolder.empty())
        plan.outputFolder = input.below.empty() ? outFolder : platform::JoinPath(outFolder, input.below);
    platform::FileLocation location;
    if (!platform::LocateFile(input.path, location))
        return plan;
    const std::u16string folder = plan.outputFolder.empty() ? location.folder : plan.outputFolder;
    const std::u16string cleanedName = StoredProgram::CleanedNameFor(location.name);
    if (!line.testOnly)
        plan.cleaned = platform::JoinPath(folder, cleanedName);
    if (line.saveActive && several)
    {
        plan.activeFolder = platform::JoinPath(folder, WithoutExtension(cleanedName));
        plan.others.push_back(plan.activeFolder);
    }
    else if (line.saveActive)
        plan.activeFolder = outFolder;
    if (line.report)
        plan.others.push_back(platform::JoinPath(folder, ReportNameFor(cleanedName)));
    return plan;
}

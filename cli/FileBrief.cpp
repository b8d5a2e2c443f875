#include "FileBrief.h"
#include "ExitStatus.h"

#include <Words.h>

#include <algorithm>
#include <vector>

namespace
{
void AddCount(std::vector<std::u16string>& reasons, std::uint64_t count, const char16_t* what)
{
    if (count != 0)
        reasons.push_back(Counted(count, what));
}

std::u16string FailureReason(const FinishedRun& run, const std::u16string& outputProblem)
{
    std::vector<std::u16string> reasons;
    if (CheckFailed(run) && run.failedSaves == 0)
        reasons.push_back(ErrorText(CliOutcomeText(run), run.results.systemReason));
    AddCount(reasons, run.failedSaves, u"active programs not saved");
    if (!outputProblem.empty())
        reasons.push_back(outputProblem);
    return Reasons(reasons);
}

std::u16string DamageReason(const FinishedRun& run)
{
    std::vector<std::u16string> reasons;
    if (run.results.cutShort)
        reasons.push_back(CutShortPlace(*run.results.cutShort));
    if (const std::u16string error = CliOutcomeText(run); !error.empty())
        reasons.push_back(error);
    AddCount(reasons, CountIn(run.records, ProgramList::Bad), u"bad");
    AddCount(reasons, CountIn(run.records, ProgramList::Recovered), u"recovered");
    AddCount(reasons, CountIn(run.records, ProgramList::Duplicate), u"duplicates");
    AddCount(reasons, CountLeftBehind(run.results.leftBehind).behindDamage, u"intact behind damage");
    return Reasons(reasons);
}

std::u16string CleanReason(const FinishedRun& run)
{
    std::vector<std::u16string> reasons{Counted(CountIn(run.records, ProgramList::Good), u"good")};
    AddCount(reasons, CountLeftBehind(run.results.leftBehind).afterRecordLimit, u"intact after the 100th record");
    AddCount(reasons, CountLeftBehind(run.results.leftBehind).behindEndMark, u"intact behind the end mark");
    return Reasons(reasons);
}
}

std::u16string BriefOf(const FinishedRun& run, const std::u16string& outputProblem)
{
    const std::u16string path = ShownName(run.path);
    if (CheckFailed(run) || !outputProblem.empty())
        return BriefLine(BriefVerdict::Failed, path, FailureReason(run, outputProblem));
    if (DamageFound(run))
        return BriefLine(BriefVerdict::Damaged, path, DamageReason(run));
    const BriefVerdict verdict = CountLeftBehind(run.results.leftBehind).afterRecordLimit != 0 ? BriefVerdict::Incomplete : BriefVerdict::Ok;
    return BriefLine(verdict, path, CleanReason(run));
}

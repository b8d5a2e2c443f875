#include "JsonReport.h"
#include "JsonObject.h"
#include "Words.h"

#include <Console.h>
#include <JobsiftVersion.h>
#include <LocalTime.h>
#include <TextConversion.h>

#include <nlohmann/json.hpp>

json JsonText(const std::u16string& text)
{
    return platform::ToUtf8(text);
}

std::u16string JsonLine(const json& object)
{
    const std::string text = object.dump(-1, ' ', false, json::error_handler_t::replace);
    return platform::FromUtf8(text) + platform::kNewLine;
}

namespace
{
json Text(const std::u16string& text)
{
    return JsonText(text);
}

json TextOrNull(const std::u16string& text)
{
    return text.empty() ? json(nullptr) : Text(text);
}

json Names(const FinishedRun& run, ProgramList list)
{
    json names = json::array();
    for (const ExaminedRecord& record : run.records)
    {
        if (ListOf(record.verdict) == list)
            names.push_back(Text(record.name));
    }
    return names;
}

json CutShortOf(const std::optional<CutShort>& cut)
{
    if (!cut)
        return nullptr;
    return {{"at", cut->at}, {"record_offset", cut->recordOffset}};
}

json Record(const ExaminedRecord& record)
{
    return {
        {"offset", record.offset},
        {"size", record.size},
        {"state", record.state},
        {"verdict", VerdictName(record.verdict)},
        {"name", Text(record.name)},
        {"crc_stored", record.crcStored},
        {"crc_computed", record.crcComputed ? json(*record.crcComputed) : json(nullptr)},
        {"past_end", record.pastEnd},
    };
}
}

json JsonReportObject(const FinishedRun& run)
{
    json records = json::array();
    for (const ExaminedRecord& record : run.records)
        records.push_back(Record(record));
    json skipped = json::array();
    for (const SkippedRange& range : run.results.skipped)
        skipped.push_back({{"offset", range.offset}, {"length", range.length}});
    const LeftBehindCounts left = CountLeftBehind(run.results.leftBehind);
    return {
        {"path", Text(run.path)},
        {"cleaned", TextOrNull(run.results.cleanedPath)},
        {"error", TextOrNull(CliOutcomeText(run))},
        {"memory_full", run.results.memoryFull},
        {"cut_short", CutShortOf(run.results.cutShort)},
        {"examined", run.count},
        {"good", Names(run, ProgramList::Good)},
        {"bad", Names(run, ProgramList::Bad)},
        {"recovered", Names(run, ProgramList::Recovered)},
        {"duplicates", Names(run, ProgramList::Duplicate)},
        {"left_behind", left.Total()},
        {"left_behind_past_end", left.behindEndMark},
        {"left_behind_after_limit", left.afterRecordLimit},
        {"records", records},
        {"skipped", skipped},
        {"size", run.results.sourceSize},
        {"crc32", run.results.sourceCrc ? json(*run.results.sourceCrc) : json(nullptr)},
        {"checked_at", Text(platform::Iso8601(run.results.checkedAt))},
        {"version", JOBSIFT_VERSION_TEXT},
    };
}

std::u16string JsonReport(const FinishedRun& run)
{
    return JsonLine(JsonReportObject(run));
}

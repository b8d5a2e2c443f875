#include "ResultLists.h"

#include "DialogWords.h"

#include <PrintableName.h>
#include <RestoreText.h>

#include <Paths.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace
{
std::optional<std::u16string_view> GoodTag(Verdict verdict)
{
    if (verdict == Verdict::Good)
        return u"";
    if (verdict == Verdict::Recovered)
        return words::kRecoveredTag;
    return std::nullopt;
}

bool IsCutShort(const ExaminedRecord& record, const CheckResults& results)
{
    const std::optional<CutShort>& cut = results.cutShort;
    return cut && !cut->inHeader && cut->recordOffset == record.offset;
}

// What an entry of the bad list adds after the name; nothing for a record that the list leaves out.
std::optional<std::u16string_view> BadTag(const ExaminedRecord& record, const CheckResults& results)
{
    if (record.verdict == Verdict::Bad || record.verdict == Verdict::UnknownState)
        return IsCutShort(record, results) ? words::kCutShortTag : u"";
    if (record.verdict == Verdict::Duplicate)
        return words::kDuplicateTag;
    return std::nullopt;
}

std::u16string Entry(const std::u16string& name, std::u16string_view tag)
{
    return ListedName(name) + std::u16string(tag) + u"\r\n";
}
}

std::u16string ListedName(const std::u16string& name)
{
    return name.empty() ? QuotedName(name) : PrintableName(name);
}

std::u16string GoodList(const std::vector<ExaminedRecord>& records)
{
    std::u16string list;
    for (const ExaminedRecord& record : records)
    {
        if (const std::optional<std::u16string_view> tag = GoodTag(record.verdict))
            list += Entry(record.name, *tag);
    }
    return list;
}

std::u16string BadList(const std::vector<ExaminedRecord>& records, const CheckResults& results)
{
    std::u16string list;
    for (const ExaminedRecord& record : records)
    {
        if (const std::optional<std::u16string_view> tag = BadTag(record, results))
            list += Entry(record.name, *tag);
    }
    for (const LeftBehindProgram& program : results.leftBehind)
    {
        if (program.afterRecordLimit && !program.pastEnd)
            list += Entry(program.name, words::kAfterRecordLimitTag);
    }
    return list;
}

// A program of the file's own is the kept record where its piece starts.
std::u16string RestoredGoodList(const FinishedRestore& restore)
{
    const std::vector<ExaminedRecord>& records = restore.file.records;
    std::u16string list;
    for (const RestoredPiece& piece : restore.plan.pieces)
    {
        if (piece.older)
        {
            list += Entry(piece.program.name,
                          words::FromTag(platform::LastComponent(restore.older[*piece.older].path)));
            continue;
        }
        const auto own = std::find_if(records.begin(), records.end(), [&piece](const ExaminedRecord& record) {
            return record.offset == piece.program.offset && IsKept(record.verdict);
        });
        if (own != records.end())
            list += Entry(own->name, *GoodTag(own->verdict));
    }
    return list;
}

std::u16string RestoredBadList(const FinishedRestore& restore)
{
    const FinishedRun unmended = UnmendedRun(restore);
    return BadList(unmended.records, unmended.results);
}

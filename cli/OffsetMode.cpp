#include "OffsetMode.h"

#include "ExitStatus.h"
#include "Output.h"

#include <OutcomeText.h>
#include <Words.h>

#include <ProgramAtOffset.h>
#include <SourcePath.h>

#include <Console.h>
#include <TextConversion.h>

int OffsetMode(const CommandLine& line, const std::u16string& outFolder)
{
    const std::u16string& path = line.files.front();
    const std::u16string offset = platform::Decimal(*line.fromOffset);
    std::u16string savedAs;
    const ProgramAtOffset saved =
        IsStoredProgramPath(path) ? SaveProgramAt(path, *line.fromOffset, outFolder, savedAs) : ProgramAtOffset::SourceNotRead;
    switch (saved)
    {
    case ProgramAtOffset::Saved:
        output::Print(u"Saved as: " + ShownName(savedAs) + platform::kNewLine);
        return kExitClean;
    case ProgramAtOffset::SourceNotRead:
        output::Message(ShownName(path) + u": " + ErrorLine(OutcomeText(RunOutcome::ReadFailed), {}));
        break;
    case ProgramAtOffset::NoProgram:
        output::Message(ShownName(path) + u": " + ErrorLine(u"No intact program starts at offset " + offset + u".", {}));
        break;
    case ProgramAtOffset::NotSaved:
        output::Message(u"Failed to save the program at offset " + offset);
        break;
    }
    return kExitFailed;
}

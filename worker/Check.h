#pragma once

// One check of one stored-program file, from request to result:
//     FinishedRun run = RunCheck(request, listener);
// The listener hears of the run as it goes on, on the thread that runs it.

#include "FinishedRun.h"

#include <ExaminedRecord.h>

#include <cstdint>
#include <string>

// What a front end asks of one check.
struct CheckRequest
{
    std::u16string path; // the stored-program file, as given
    CheckOptions options;
    bool saveActive = false; // also write each good program by itself as an active program file
    std::u16string activeFolder = {}; // where those go; empty: the current folder
};

// What a run tells its front end while it goes on. Every call comes from the thread that runs the
// check; a listener that shows them elsewhere hands them over itself.
class ICheckListener
{
public:
    virtual ~ICheckListener() = default;
    // Asked before each record and before the cleaned file takes its name: true stops the run,
    // which then leaves every output as it was.
    virtual bool StopAsked() { return false; }
    // The cleaned file's name, without its folder, once that file has been created.
    virtual void OnStoredAs(const std::u16string& /*name*/) {}
    // Each examined record, as soon as it is examined: before an active program file of it is
    // written, so that a front end that is told of a failed save already lists the program.
    virtual void OnRecord(const ExaminedRecord& /*record*/) {}
    // The count of records examined so far, once the last of them is done with.
    virtual void OnCounted(std::uint16_t /*count*/) {}
    // The file `path` was written for the good program `name`.
    virtual void OnSaved(const std::u16string& /*name*/, const std::u16string& /*path*/) {}
    // No file could be written for it; the program stays good and in the cleaned file.
    virtual void OnNotSaved(const std::u16string& /*name*/) {}
};

// Checks one file and hands back all it found. Every file and buffer of the run is released
// before it returns.
FinishedRun RunCheck(const CheckRequest& request, ICheckListener& listener);

#pragma once

#include "RunOutcome.h"

#include <ExaminedRecord.h>

#include <File.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CheckOptions
{
    bool salvage = false;      // take back every intact program, not only those the plain walk reaches
    bool pastEnd = false;      // with salvage: also those behind the end mark
    bool writeCleaned = true;  // false checks only
    // Also the size and CRC-32 of the whole source, which only a report shows: one more pass
    // over every byte.
    bool describeSource = false;
    // Where the cleaned file and the report go; empty: beside the source.
    std::u16string outputFolder = {};
};

// Where a copy that was cut short ends: the file's last byte lies inside a stored program that
// fits the memory, or inside a header that is not free memory (free memory reads as 0xFF, so a
// cut there reads as an end mark). A file that ends at a record's end is not cut short.
struct CutShort
{
    std::uint64_t at = 0;           // the file's size
    std::uint64_t recordOffset = 0; // where the record the file ends in starts
    std::uint64_t recordSize = 0;   // its size; a header's for a cut header
    std::u16string name;            // the program's name; empty for a cut header
    bool inHeader = false;
};

// What a run leaves besides its records.
struct CheckResults
{
    std::u16string cleanedPath; // the cleaned file's full path; empty when none was written
    std::vector<SkippedRange> skipped;
    // The intact programs a salvage walk past the end mark would take and this run did not, in
    // file order.
    std::vector<LeftBehindProgram> leftBehind;

    // What a report kept with the work order says of the source and the run besides.
    std::u16string checkedAt;  // the local date and time the run started, with its offset from UTC
    std::u16string sourcePath; // the source's full path; empty when it could not be resolved
    std::uint64_t sourceSize = 0;           // the bytes the source held when it was read
    std::optional<std::uint32_t> sourceCrc; // CRC-32 of them all; none when the source was not read whole
    std::optional<std::int64_t> sourceModified; // when the source was last written, as the system said
    std::uint64_t cleanedSize = 0;
    // Every file made from the source takes its permissions; private while they are not known.
    platform::FilePermissions sourcePermissions;
    // Where the first end mark the walk met lies; none when the walk stopped before one.
    std::optional<std::uint64_t> endMark;
    std::optional<CutShort> cutShort;
    // The plain walk's records fill the memory to its last byte: its "Unknown Program State" says
    // no more than that the memory is full.
    bool memoryFull = false;
    // The system's words for why the source could not be opened or the cleaned file created;
    // empty when it only said "not found" or gave no reason.
    std::u16string systemReason;
};

// Everything a front end knows of one checked file once its run has ended: what every report of
// the run, on screen or kept, is made of.
struct FinishedRun
{
    std::u16string path; // as given
    CheckOptions options;
    RunOutcome outcome = RunOutcome::Completed;
    std::uint16_t count = 0;
    std::u16string storedAs;
    CheckResults results;
    std::vector<ExaminedRecord> records;
    std::uint32_t failedSaves = 0; // active program files that could not be written
};

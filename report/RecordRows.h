#pragma once

#include <FinishedRun.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The record table that --list prints and the page holds, laid out once for both: one row per
// examined record, per run of empty records, per end mark a salvage searched behind and per
// stretch it passed over, in file order.
struct RecordRow
{
    std::string verdict;                   // a verdict, "empty x 3,529", "end-mark" or "skipped"
    const char* kind = "";                 // what the row is: a verdict, "end-mark" or "skipped"
    std::uint64_t offset = 0;
    std::optional<std::uint64_t> size;     // of a run of empty records, their total; of a stretch, its length
    std::optional<std::uint32_t> state;
    std::optional<std::uint32_t> crcStored;
    std::optional<std::uint32_t> crcComputed;
    bool pastEnd = false;
    std::optional<std::u16string> name; // of a row of one record, as read; each printer shows it its own way
};

// A column of the table but the last, the name: its heading, its text in a row, and in --list the
// spaces before it and its width (right-aligned when `number`).
struct RecordColumn
{
    const char* heading;
    int gap;
    int width;
    bool number;
    std::string (*text)(const RecordRow& row);
};

extern const std::vector<RecordColumn> kRecordColumns;
constexpr char kNameHeading[] = "name";
constexpr int kNameGap = 2;

std::vector<RecordRow> RecordRows(const FinishedRun& run);

// "0001abcd": a checksum or a state as the tables and the page write it.
std::string Hex8(std::uint32_t value);

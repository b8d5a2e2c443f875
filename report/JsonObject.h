#pragma once

// The JSON reports' own pieces, for the printers that add to a file's object.

#include <FinishedRun.h>

#include <nlohmann/json.hpp>

#include <string>

// Keys keep the order they are written in, for people who read the lines too.
using json = nlohmann::ordered_json;

// Text as UTF-8.
json JsonText(const std::u16string& text);

// One line of JSON Lines; a lone surrogate in a name becomes U+FFFD.
std::u16string JsonLine(const json& object);

// The object JsonReport prints for a run.
json JsonReportObject(const FinishedRun& run);

#pragma once

#include "RecordBuilder.h"

#include <filesystem>
#include <initializer_list>
#include <string>

// What the tests of jobsift-cli as a process share: the program, and its text as it prints it.

// The end of a line on this system's console.
extern const std::string NL;

// The lines, each with its end.
std::string Lines(std::initializer_list<std::string> lines);

// The parts back to back, as one file image.
Bytes Concat(std::initializer_list<Bytes> parts);

// jobsift-cli of this build.
std::filesystem::path CliProgram();

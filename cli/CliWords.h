#pragma once

#include <string>

// The command's usage, as --help prints it and a wrong word recalls it.
std::u16string Usage();

// The last line of a command that checked more than one file.
std::u16string Summary(unsigned clean, unsigned damaged, unsigned failed);

// Why --restore-from wrote no mended file.
std::u16string RestoredDoNotFit();

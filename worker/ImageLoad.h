#pragma once

#include <ProgramImage.h>

#include <File.h>

// Reads the source from its start into the image's view with as few calls as it allows; false on
// a read error.
bool LoadImage(CProgramImage& image, platform::CFile& source);

#include "CliRun.h"

#include "Process.h"

#ifdef _WIN32
const std::string NL = "\r\n";
#else
const std::string NL = "\n";
#endif

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + NL;
    return text;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    FileImage image;
    for (const Bytes& part : parts)
        image.Add(part);
    return image.bytes();
}

std::filesystem::path CliProgram()
{
#ifdef _WIN32
    return BuildProgram(std::filesystem::path("cli") / "jobsift-cli.exe");
#else
    return BuildProgram(std::filesystem::path("cli") / "jobsift-cli");
#endif
}

#pragma once

#include "CommandLine.h"
#include "FileCheck.h"
#include "Inputs.h"
#include "OutputClaims.h"
#include "OutputPlan.h"
#include "Tally.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One input as the batch sees it before any check: a check to run, or why there is none.
struct PlannedCheck
{
    std::u16string path; // as given
    std::optional<CheckRequest> request;
    PlannedOutputs outputs;
    std::u16string problem; // for --brief
    std::u16string message; // for the error stream
};

// Checks the inputs of one command, two at a time, and tells what each came to in the order
// they were given.
class CBatch
{
public:
    CBatch(const CommandLine& line, const std::vector<Input>& inputs, const std::u16string& outFolder,
           const std::atomic<std::int32_t>& stop);

    // Until all are told or an interrupt comes.
    void CheckAll();

    const CTally& Tally() const { return m_tally; }

private:
    bool InBatch() const { return m_inputs.size() > 1; }
    PlannedCheck Plan(const Input& input);
    // On a thread of the pool. Nothing is started once a stop is asked for.
    CheckedFile Check(const PlannedCheck& planned);
    CheckedFile CheckPlanned(const PlannedCheck& planned);
    // False when the check was stopped.
    bool Tell(const PlannedCheck& planned, const CheckedFile& checked);
    void Fail(const std::u16string& path, const std::u16string& why, const std::u16string& message);
    void TellRun(const CheckedFile& checked);
    void TellWhole(const CheckedFile& checked);

    const CommandLine& m_line;
    const std::vector<Input>& m_inputs;
    const std::u16string& m_outFolder;
    COutputClaims m_claims;
    CFileCheck m_check;
    CTally m_tally;
};

// "Error: Memory allocation failed." after `aboutFile`, if even that can be said.
void TellMemoryRanOut(const std::u16string& aboutFile) noexcept;

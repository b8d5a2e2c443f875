#pragma once

#include <Check.h>

// Passes on only the question whether to stop: for the checks of a run's other files, whose
// records and counts are not the run's own.
class CStopOnlyListener : public ICheckListener
{
public:
    explicit CStopOnlyListener(ICheckListener& run) : m_run(run) {}
    bool StopAsked() override;

private:
    ICheckListener& m_run;
};

#pragma once

#include "ReferenceCheck.h"
#include "Scratch.h"

#include <FinishedRun.h>

// The checks of one input: whole runs of it, each held to the plain readings, and the same runs
// stopped at a moment the fuzzer chose.
class CInputCheck
{
public:
    // Writes `input` as the source.
    CInputCheck(const CScratch& scratch, Bytes input);

    // One whole run as a front end asks for it, held to the reference of its walk and to the
    // map's invariants; `deep` also to the costlier checks: the map read byte by byte, the page,
    // and past the end mark the search at every offset. Returns how often the run asked whether
    // to stop.
    unsigned CheckWhole(const CheckOptions& options, bool saveActive, bool deep);

    // The last whole run again, asked to stop from its `stopFrom`-th question on, which lies
    // within the questions the whole run asked: it ends stopped, having examined the first records
    // of the whole run, and leaves every output whole or as it was, older bytes (`older`) or none.
    void CheckStopped(const CheckOptions& options, bool saveActive, unsigned stopFrom, bool older);

    const Bytes& Input() const { return m_input; }

    // The source is unchanged, and no temporary file stays.
    void CheckSourceAndFolder() const;

private:
    unsigned CheckPlain(const CheckOptions& options, bool saveActive, bool deep);
    unsigned CheckSalvage(const CheckOptions& options, bool deep);
    void CheckMap(const FinishedRun& run, bool deep) const;
    // Where the run leaves them, `older` goes in place of the cleaned file and of the active
    // program file of the first good program.
    void PutOlder(bool saveActive) const;
    void RequireAsBefore(bool older) const;

    const CScratch& m_scratch;
    const Bytes m_input;
    const reference::Image m_image;
    const reference::Outcome m_expected;
    std::vector<ExaminedRecord> m_wholeRecords;
};

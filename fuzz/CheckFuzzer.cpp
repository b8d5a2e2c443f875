// Takes any bytes as a stored-program file and checks it as the front ends do, through RunCheck:
// the plain walk or a salvage walk, each held to the plain readings in ReferenceCheck and
// ReferenceSalvage and the report's map to its invariants; then, for a share of the inputs, the
// same run again, asked to stop at a moment drawn from the input, and the input mended from an
// older backup.
#include "InputCheck.h"
#include "InputDraw.h"
#include "InputImage.h"
#include "RestoreChecks.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half of the mutations seal the stored programs again: in a quarter those the plain walk reads,
// in another quarter every one the salvage walk past the end mark meets.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 2 == 0)
        Reseal(data, size, seed % 4 == 2);
    return size;
}

// Each input gets one whole run: half of them the plain walk, half of those with active program
// files; a quarter the salvage walk, a quarter the salvage past the end mark. One in 64 gets the
// costlier checks besides. Of those that do not stand for a memory-sized image, one in four is
// run again and stopped, in a quarter of those at the last question, as the cleaned file is about
// to take its name, and one in 16 is mended from an older backup.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CScratch scratch;
    CInputDraw draw(data, size);
    const std::uint64_t walk = draw.Below(4);
    const CheckOptions options{.salvage = walk >= 2, .pastEnd = walk == 3, .describeSource = true};
    const bool saveActive = walk == 0;
    const bool deep = draw.OneIn(64);
    const bool placed = IsPlaced(data, size);

    CInputCheck check(scratch, ImageOf(data, size));
    const unsigned asked = check.CheckWhole(options, saveActive, deep);
    if (!placed && asked > 0 && draw.OneIn(4))
    {
        const unsigned stopFrom = draw.OneIn(4) ? asked : 1 + static_cast<unsigned>(draw.Below(asked));
        check.CheckStopped(options, saveActive, stopFrom, draw.OneIn(2));
    }
    if (!placed && draw.OneIn(16))
        CheckRestore(scratch, check.Input(), draw.OneIn(2));
    check.CheckSourceAndFolder();
    scratch.Clear();
    return 0;
}

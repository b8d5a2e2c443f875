#pragma once

#include <ExaminedRecord.h>

#include <cstddef>
#include <string>
#include <vector>

// The texts of the question asked when a run left intact programs behind, put together from the
// dialog's words (DialogWords.h). The question reads no markup in them: names show as typed.
struct LeftBehindTexts
{
    std::u16string content;
    // Each command link's text, a line break, then its note; empty where the link is not shown.
    std::u16string behindDamageLink;
    std::u16string allLink;
    // One line per program left behind, at most kListedPrograms of them; a last line says how many
    // more the report lists.
    std::u16string programs;
};

// Enough to see what was left behind; with more, the question would outgrow a small screen.
constexpr std::size_t kListedPrograms = 20;

// `fileName` is the source's name, `cleanedName` that of its cleaned file; `programs` are the
// intact programs the run left behind, in file order.
LeftBehindTexts MakeLeftBehindTexts(const std::u16string& fileName, const std::u16string& cleanedName,
                                    const std::vector<LeftBehindProgram>& programs);

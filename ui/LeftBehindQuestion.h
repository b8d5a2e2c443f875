#pragma once

#include "LeftBehindTexts.h"

#include <TaskDialog.h>

#include <windows.h>

#include <functional>
#include <string>

enum class LeftBehindAnswer
{
    Keep,             // Cancel, Esc, the close button, or the question closed by the program
    TakeBehindDamage, // a salvage run
    TakeAll,          // a salvage run past the end mark
};

// The question after a run that left intact programs behind, in a task dialog with a command
// link for each kind of program left behind, one to the run's report, and the list of them
// folded away.
class CLeftBehindQuestion : public toolkit::CTaskDialog
{
public:
    // `showReport` is called with the question's window, which stays open, when the report's
    // link is clicked; a box it shows belongs to that window.
    using ReportAction = std::function<void(HWND question)>;

    CLeftBehindQuestion(LeftBehindTexts texts, ReportAction showReport);

    // Modal over `owner` until answered.
    LeftBehindAnswer Ask(HWND owner);

protected:
    bool OnButtonClicked(HWND window, int id) override;

private:
    LeftBehindTexts m_texts;
    ReportAction m_showReport;
};

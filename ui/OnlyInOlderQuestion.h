#pragma once

#include <Restore.h>
#include <TaskDialog.h>

#include <windows.h>

#include <string>

// The question a restore asks once when older backups hold intact programs the file has no
// record of: perhaps deleted on the controller, so taken only when the operator says so. The
// list of them, each with its backup, is folded away.
class COnlyInOlderQuestion : public toolkit::CTaskDialog
{
public:
    // `fileName` is the file's name, `cleanedName` that of the file the restore writes.
    COnlyInOlderQuestion(const FinishedRestore& restore, std::u16string fileName, std::u16string cleanedName);

    // Modal over `owner`; true takes them. Cancel, Esc, the close button and a question closed by
    // the program leave them out.
    bool Ask(HWND owner);

private:
    const FinishedRestore& m_restore;
    std::u16string m_fileName;
    std::u16string m_cleanedName;
};

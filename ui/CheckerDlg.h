#pragma once

#include "BackupWork.h"
#include "DialogJob.h"
#include "LeftBehindQuestion.h"

#include <CheckJob.h>
#include <Controls.h>
#include <Dialog.h>
#include <TaskDialog.h>
#include <Win32DroppedFiles.h>

#include <memory>
#include <optional>
#include <string>

// The main window: the operator chooses a stored-program file, starts a check on the job's
// worker, follows its count through a 500 ms poll of the job and sees its result as soon as the
// worker posts its end. A run that left intact programs behind ends with the question whether
// to take them back. Once a run has ended, the system menu's report entry (and the question's
// link) writes the run's page beside the cleaned file and opens it in the default browser.
// The system menu also compares the file in the path box with another backup, and restores it
// from older backups; each is a run on the job's worker, stopped as any run is.
class CCheckerDlg : public toolkit::CDialog
{
public:
    // The job is borrowed: it lives as long as the program's entry and any worker keep it.
    explicit CCheckerDlg(CDialogJob& job, HWND parent = nullptr);
    ~CCheckerDlg() override;

    // The path box shows `path` when the dialog opens; nothing is checked until the operator
    // asks.
    void SetInitialPath(std::u16string path);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD notification) override;
    bool OnSysCommand(UINT command, LPARAM lParam) override;
    bool OnPaint() override;
    HICON OnQueryDragIcon() override;
    bool OnTimer(UINT_PTR timerId) override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    enum class RunKind
    {
        Check,
        Compare,      // leaves the lists as they are
        RestoreCheck, // the checks of a restore, whose write follows
        RestoreWrite,
    };

    // What a run was started with, so that a salvage run or a restore's write can follow on the
    // same file.
    struct RunRequest
    {
        std::u16string path;
        bool saveActive = false;
        CheckOptions options;
        RunKind kind = RunKind::Check;
    };

    // What the report entry writes: the page of the last run but a comparison, with what a
    // restore adds to it.
    struct LastReport
    {
        FinishedRun run;
        std::u16string sections;
    };

    void OnSelectFile();
    void OnDropFiles(const toolkit::CDroppedFiles& files);
    void OnRunChecker();
    void StartRun(RunRequest request, RunWork work = {});
    void OnRunEnded();
    void OnCheckEnded();
    void OnCompareEnded();
    void OnRestoreChecked();
    void OnRestoreWritten();
    void AskAboutLeftBehind();
    bool IsSourceAsChecked() const;
    void AddSystemMenuEntries();
    void OfferReport();
    void OfferBackupEntries(HMENU systemMenu);
    bool BackupEntriesOffered() const;
    void OnCompare();
    void OnRestore();
    // A box it shows belongs to `owner`: the dialog, or the question open over it.
    void ShowReport(HWND owner);
    void DisableRunChecker();
    void StopPoll();
    void ShowResult(bool done);
    void ShowLists();
    void ShowCountLine(bool done);
    void ShowError(const std::u16string& error, const std::u16string& reason);

    CDialogJob& m_dialogJob;
    CheckJob& m_job;
    std::u16string m_initialPath;
    RunRequest m_run;
    bool m_running = false;
    bool m_closing = false;
    std::optional<LastReport> m_lastReport; // from a run's end until the next run but a comparison starts
    toolkit::CTaskDialog* m_question = nullptr; // while a question or box over the dialog is open
    std::shared_ptr<BackupComparison> m_comparison; // the last comparison's, shared with its work
    std::shared_ptr<RestoreState> m_restore;        // the last restore's, shared with its work
    UINT_PTR m_nTimer = 0;
    toolkit::CStatic m_staticStoredAs;
    toolkit::CEdit m_editGoodList;
    toolkit::CEdit m_editBadList;
    toolkit::CButton m_checkSaveActive;
    toolkit::CStatic m_staticCount;
    toolkit::CEdit m_editPath;
    toolkit::CButton m_buttonRunChecker;
    HICON m_hIcon;
};

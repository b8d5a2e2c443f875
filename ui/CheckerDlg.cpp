#include "CheckerDlg.h"

#include "AboutDlg.h"
#include "ComparedBox.h"
#include "DialogWords.h"
#include "OnlyInOlderQuestion.h"
#include "OutcomeText.h"
#include "ResultLists.h"

#include <BackupContents.h>
#include <ComparisonPage.h>
#include <OlderBackupList.h>
#include <Paths.h>
#include <ReportFile.h>
#include <RestoreSections.h>
#include <ShellOpen.h>
#include <SourceFingerprint.h>
#include <SourcePath.h>
#include <Win32FileDialog.h>
#include <Win32FilesDialog.h>
#include <Win32PaintDC.h>
#include <Win32Text.h>
#include <Words.h>
#include <resource.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace
{
constexpr UINT_PTR kPollTimer = 999;
constexpr UINT kPollMilliseconds = 500;
// How long closing the dialog waits for a running worker to see `abort` and end.
constexpr std::chrono::milliseconds kAbortWait{9500};

// The string's terminator is the zero unit that ends the list.
constexpr std::u16string_view kFilterView(words::kFileFilter, std::size(words::kFileFilter) - 1);

std::u16string ResourceString(UINT id)
{
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0)
        return {};
    return platform::FromWide(text, static_cast<std::size_t>(length));
}

// While a question or box is open over the dialog, closing the dialog can reach it; however it
// returns, it cannot.
class COpenTask
{
public:
    COpenTask(toolkit::CTaskDialog*& slot, toolkit::CTaskDialog& task) : m_slot(slot) { m_slot = &task; }
    ~COpenTask() { m_slot = nullptr; }
    COpenTask(const COpenTask&) = delete;
    COpenTask& operator=(const COpenTask&) = delete;

private:
    toolkit::CTaskDialog*& m_slot;
};

// The folder of the file in the path box, where the file dialogs of the backups start.
std::u16string FolderOf(const std::u16string& path)
{
    return platform::FolderPart(path);
}
}

CCheckerDlg::CCheckerDlg(CDialogJob& job, HWND parent)
    : CDialog(IDD_CHECKER_DIALOG, parent), m_dialogJob(job), m_job(job.Job()),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
}

void CCheckerDlg::SetInitialPath(std::u16string path)
{
    m_initialPath = std::move(path);
}

// A worker that does not end in time (one waiting in its own box, say) is let go: it holds its
// own share of the job.
CCheckerDlg::~CCheckerDlg()
{
    m_job.abort = 1;
    if (m_job.done == 0)
        m_job.WaitUntilDone(kAbortWait);
}

void CCheckerDlg::DoDataExchange()
{
    const HWND dialog = Handle();
    m_staticStoredAs.Bind(dialog, IDC_STORED_AS);
    m_editGoodList.Bind(dialog, IDC_GOOD_LIST);
    m_editBadList.Bind(dialog, IDC_BAD_LIST);
    m_checkSaveActive.Bind(dialog, IDC_SAVE_ACTIVE);
    m_staticCount.Bind(dialog, IDC_CHECK_COUNT);
    m_editPath.Bind(dialog, IDC_FILE_PATH);
    m_buttonRunChecker.Bind(dialog, IDC_RUN_CHECKER);
}

bool CCheckerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddSystemMenuEntries();
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_nTimer = 0;
    m_job.Reset();
    m_dialogJob.PostRunEndsTo(Handle());
    m_editPath.SetText(m_initialPath);
    // Registered here rather than in the template, whose styles stay as they have always been.
    toolkit::AcceptDroppedFiles(Handle());
    return true;
}

// The report entry waits, greyed, for the first run's end; the About entry stays the last. The
// entries of the backups are greyed or not as the menu opens.
void CCheckerDlg::AddSystemMenuEntries()
{
    const HMENU systemMenu = GetSystemMenu(Handle(), FALSE);
    if (systemMenu == nullptr)
        return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING | MF_GRAYED, IDM_COMPARE, platform::Wide(words::kCompareEntry));
    AppendMenuW(systemMenu, MF_STRING | MF_GRAYED, IDM_RESTORE, platform::Wide(words::kRestoreEntry));
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING | MF_GRAYED, IDM_REPORT, platform::Wide(words::kReportEntry));
    const std::u16string about = ResourceString(IDS_ABOUTBOX);
    if (about.empty())
        return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, platform::Wide(about));
}

// Only once a run has ended is there a report to write; none while another runs.
void CCheckerDlg::OfferReport()
{
    const bool offered = m_lastReport.has_value() && !m_running;
    if (const HMENU systemMenu = GetSystemMenu(Handle(), FALSE))
        EnableMenuItem(systemMenu, IDM_REPORT, offered ? MF_BYCOMMAND | MF_ENABLED : MF_BYCOMMAND | MF_GRAYED);
}

// A comparison or a restore takes the file in the path box, and the job, which serves one run at
// a time.
bool CCheckerDlg::BackupEntriesOffered() const
{
    return !m_running && m_question == nullptr && IsStoredProgramPath(m_editPath.Text());
}

void CCheckerDlg::OfferBackupEntries(HMENU systemMenu)
{
    const UINT state = BackupEntriesOffered() ? MF_BYCOMMAND | MF_ENABLED : MF_BYCOMMAND | MF_GRAYED;
    EnableMenuItem(systemMenu, IDM_COMPARE, state);
    EnableMenuItem(systemMenu, IDM_RESTORE, state);
}

// The page is written afresh each time, so it is the last run's even after an earlier one was
// opened. Where no program opens it, the page is still there beside the cleaned file: the box
// says where.
void CCheckerDlg::ShowReport(HWND owner)
{
    if (!m_lastReport || m_running)
        return;
    std::u16string reason;
    const std::optional<std::u16string> written = WriteReportFile(m_lastReport->run, m_lastReport->sections, &reason);
    if (!written)
    {
        toolkit::MessageBoxOk(owner, words::WithSystemReason(OutcomeText(RunOutcome::WriteFailed), reason),
                              words::kErrorCaption);
        return;
    }
    if (!toolkit::OpenWithDefaultProgram(owner, *written))
        toolkit::MessageBoxOk(owner, words::ReportNotOpened(*written));
}

bool CCheckerDlg::OnCommand(WORD id, WORD notification)
{
    // Enter, with no default button, comes as IDOK. During a run, a take-back included, it does
    // nothing: a second Enter after the question's answer must not end the run the answer
    // started. Esc and the close button still close the dialog and stop the run.
    if (id == IDOK && m_running)
        return true;
    if (notification == BN_CLICKED && id == IDC_SELECT_FILE)
        OnSelectFile();
    else if (notification == BN_CLICKED && id == IDC_RUN_CHECKER)
        OnRunChecker();
    else
    {
        // The dialog is closing: an open question ends, and its answer starts nothing.
        if (id == IDOK || id == IDCANCEL)
        {
            m_closing = true;
            if (m_question != nullptr)
                m_question->Close();
        }
        return CDialog::OnCommand(id, notification);
    }
    return true;
}

bool CCheckerDlg::OnSysCommand(UINT command, LPARAM lParam)
{
    const UINT entry = command & 0xFFF0;
    if (entry == IDM_REPORT)
        ShowReport(Handle());
    else if (entry == IDM_COMPARE)
        OnCompare();
    else if (entry == IDM_RESTORE)
        OnRestore();
    else if (entry == IDM_ABOUTBOX)
    {
        CAboutDlg about;
        about.DoModal();
    }
    else
        return CDialog::OnSysCommand(command, lParam);
    return true;
}

bool CCheckerDlg::OnPaint()
{
    if (!IsIconic(Handle()))
        return CDialog::OnPaint();
    toolkit::CPaintDC dc(Handle());
    SendMessageW(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client{};
    GetClientRect(Handle(), &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc.Handle(), x, y, m_hIcon);
    return true;
}

HICON CCheckerDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CCheckerDlg::OnSelectFile()
{
    toolkit::COpenFileDialog dialog(OFN_FILEMUSTEXIST | OFN_LONGNAMES, kFilterView, words::kSelectFileTitle);
    if (dialog.DoModal(Handle()))
        m_editPath.SetText(dialog.GetPathName());
}

// A dropped file only fills the path box, as a pick with "Select PGS File" does; of several,
// the first. Whether it is a stored-program file is for "Run Checker" to say. A drop that names
// no file leaves the box as it was.
void CCheckerDlg::OnDropFiles(const toolkit::CDroppedFiles& files)
{
    const std::u16string first = files.Path(0);
    if (!first.empty())
        m_editPath.SetText(first);
}

bool CCheckerDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result)
{
    if (message == WM_RUN_ENDED)
        OnRunEnded();
    else if (message == WM_DROPFILES)
        OnDropFiles(toolkit::CDroppedFiles(wParam));
    else if (message == WM_INITMENUPOPUP && HIWORD(lParam) != 0)
    {
        OfferBackupEntries(reinterpret_cast<HMENU>(wParam));
        return CDialog::OnMessage(message, wParam, lParam, result);
    }
    else
        return CDialog::OnMessage(message, wParam, lParam, result);
    return true;
}

// The job serves one run at a time. The button is disabled during a run and the question blocks
// the dialog, but a click can still arrive as a message; it is ignored until the run's end has
// been shown and the question answered.
void CCheckerDlg::OnRunChecker()
{
    if (m_running || m_question != nullptr)
        return;
    if (!IsStoredProgramPath(m_editPath.Text()))
    {
        MessageBoxOk(ImproperPath());
        return;
    }
    StartRun({m_editPath.Text(), m_checkSaveActive.GetCheck() == BST_CHECKED, {}});
}

// Nothing of an earlier run stays on screen to be taken for this one's result; a restore's write
// goes on with its checks' count and lists. A comparison shows what it found in a box of its own
// and leaves the lists, and the report of the run they show, as they are.
void CCheckerDlg::StartRun(RunRequest request, RunWork work)
{
    const bool compare = request.kind == RunKind::Compare;
    if (!compare && request.kind != RunKind::RestoreWrite)
    {
        m_staticCount.SetText({});
        m_staticStoredAs.SetText({});
        m_editGoodList.SetText({});
        m_editBadList.SetText({});
    }
    if (!compare)
        m_lastReport.reset();
    m_run = std::move(request);
    DisableRunChecker();
    m_running = true;
    OfferReport();
    if (!compare)
        m_nTimer = SetTimer(kPollTimer, kPollMilliseconds);
    m_dialogJob.Start(m_run.path, m_run.saveActive, m_run.options, std::move(work));
}

// OLD is picked in a file dialog that starts in the folder of the file in the path box, NEW.
void CCheckerDlg::OnCompare()
{
    if (!BackupEntriesOffered())
        return;
    const std::u16string newer = m_editPath.Text();
    toolkit::COpenFileDialog dialog(OFN_FILEMUSTEXIST | OFN_LONGNAMES, kFilterView, words::kCompareTitle,
                                    FolderOf(newer));
    if (!dialog.DoModal(Handle()))
        return;
    const std::u16string older = dialog.GetPathName();
    if (!IsStoredProgramPath(older))
    {
        MessageBoxOk(ShownName(platform::LastComponent(older)) + u": " + ImproperPath());
        return;
    }
    m_comparison = std::make_shared<BackupComparison>();
    StartRun({newer, false, BackupCheckOptions(), RunKind::Compare}, CompareWork(m_comparison, older, newer));
}

// The older backups are picked, several at once, in a file dialog that starts in the file's folder.
void CCheckerDlg::OnRestore()
{
    if (!BackupEntriesOffered())
        return;
    const std::u16string path = m_editPath.Text();
    toolkit::COpenFilesDialog dialog(kFilterView, words::kRestoreTitle, FolderOf(path));
    const toolkit::COpenFilesDialog::Choice choice = dialog.DoModal(Handle());
    if (choice == toolkit::COpenFilesDialog::Choice::TooMany)
        MessageBoxOk(words::kTooManyFiles, words::kErrorCaption);
    if (choice != toolkit::COpenFilesDialog::Choice::Chosen)
        return;
    for (const std::u16string& picked : dialog.Paths())
    {
        if (!IsStoredProgramPath(picked))
        {
            MessageBoxOk(ShownName(platform::LastComponent(picked)) + u": " + ImproperPath());
            return;
        }
    }
    m_restore = std::make_shared<RestoreState>();
    StartRun({path, m_checkSaveActive.GetCheck() == BST_CHECKED, BackupCheckOptions(), RunKind::RestoreCheck},
             RestoreCheckWork(m_restore, path, OlderBackupsAmong(dialog.Paths(), path)));
}

// The button stays disabled until the run's end is shown, so a second press can never start
// another worker on the job while one is using it. A disabled button cannot keep the focus.
void CCheckerDlg::DisableRunChecker()
{
    if (GetFocus() == m_buttonRunChecker.Handle())
        SendMessageW(Handle(), WM_NEXTDLGCTL, 0, FALSE);
    m_buttonRunChecker.Enable(false);
}

// The live count and lists; the run's end comes as a message of its own.
bool CCheckerDlg::OnTimer(UINT_PTR /*timerId*/)
{
    if (m_running)
    {
        ShowCountLine(false);
        ShowLists();
    }
    return CDialog::OnTimer(kPollTimer);
}

// The worker has set `done`, so the outcome and results are in place. The poll stops before an
// error box opens: the box's own message loop would go on delivering ticks. A run that failed
// after writing its cleaned file says, once its box is closed, how far it got and where the file is.
// An aborted run (the dialog is closing) shows nothing more.
void CCheckerDlg::OnRunEnded()
{
    if (!m_running)
        return;
    m_running = false;
    StopPoll();
    m_buttonRunChecker.Enable(true);
    switch (m_run.kind)
    {
    case RunKind::Check:
        OnCheckEnded();
        break;
    case RunKind::Compare:
        OnCompareEnded();
        break;
    case RunKind::RestoreCheck:
        OnRestoreChecked();
        break;
    case RunKind::RestoreWrite:
        OnRestoreWritten();
        break;
    }
}

void CCheckerDlg::ShowError(const std::u16string& error, const std::u16string& reason)
{
    MessageBoxOk(words::WithSystemReason(error, reason), words::kErrorCaption);
}

void CCheckerDlg::OnCheckEnded()
{
    m_lastReport = LastReport{m_dialogJob.LastRun(), {}};
    OfferReport();
    const RunOutcome outcome = m_job.outcome.load();
    const std::u16string error = OutcomeText(outcome);
    if (outcome == RunOutcome::Completed)
        ShowResult(true);
    else if (!error.empty())
    {
        ShowLists();
        ShowError(error, m_job.results.systemReason);
        if (!m_job.results.cleanedPath.empty())
            ShowResult(false);
    }
    if (!m_closing && !m_run.options.salvage && !m_job.results.leftBehind.empty())
        AskAboutLeftBehind();
}

// The page is written as the command line's --compare --report writes it, before the box that
// offers it opens. A backup that could not be checked is named in its box.
void CCheckerDlg::OnCompareEnded()
{
    OfferReport();
    const RunOutcome outcome = m_job.outcome.load();
    if (outcome == RunOutcome::Aborted || m_closing)
        return;
    const BackupComparison& comparison = *m_comparison;
    for (const FinishedRun* run : {&comparison.older, &comparison.newer})
    {
        if (IsFailure(run->outcome))
        {
            ShowError(ShownName(platform::LastComponent(run->path)) + u": " + OutcomeText(run->outcome),
                      run->results.systemReason);
            return;
        }
    }
    std::u16string reason;
    const std::optional<std::u16string> written =
        WritePageFile(ComparisonPagePath(comparison.newer.path, {}), ComparisonPage(comparison),
                      comparison.newer.results.sourcePermissions, &reason);
    if (!written)
    {
        ShowError(OutcomeText(RunOutcome::WriteFailed), reason);
        return;
    }
    CComparedBox box(comparison, [page = *written](HWND window) {
        if (!toolkit::OpenWithDefaultProgram(window, page))
            toolkit::MessageBoxOk(window, words::ReportNotOpened(page));
    });
    const COpenTask open(m_question, box);
    box.Show(Handle());
}

// The file's check ends as any run's; the older backups that could not be read are named in a
// box. The question of the programs only older backups hold is asked once, before the write.
void CCheckerDlg::OnRestoreChecked()
{
    const RunOutcome outcome = m_job.outcome.load();
    if (outcome == RunOutcome::Aborted || m_closing)
        return;
    if (IsFailure(outcome))
    {
        OnCheckEnded();
        return;
    }
    ShowLists();
    ShowCountLine(false);
    RestoreState& state = *m_restore;
    if (!state.unreadable.empty())
        ShowError(words::JoinedLines(state.unreadable), {});
    FinishedRestore& restore = state.restore;
    restore.plan = PlanRestore(restore.file, state.contents, false);
    if (!restore.plan.onlyInOlder.empty() && !m_closing)
    {
        COnlyInOlderQuestion question(restore, platform::LastComponent(m_run.path),
                                      platform::LastComponent(RestoredFilePath(m_run.path, {})));
        bool take = false;
        {
            const COpenTask open(m_question, question);
            take = question.Ask(Handle());
        }
        if (take)
            restore.plan = PlanRestore(restore.file, state.contents, true);
    }
    if (m_closing)
        return;
    RunRequest write = m_run;
    write.kind = RunKind::RestoreWrite;
    StartRun(std::move(write), RestoreWriteWork(m_restore, m_run.saveActive));
}

// The restored file is the run's cleaned file, and its page the restore's.
void CCheckerDlg::OnRestoreWritten()
{
    const RunOutcome outcome = m_job.outcome.load();
    if (outcome == RunOutcome::Aborted)
        return;
    FinishedRestore& restore = m_restore->restore;
    restore.file.failedSaves = m_dialogJob.LastRun().failedSaves;
    m_lastReport = LastReport{restore.file, RestoreSections(restore)};
    OfferReport();
    const RestoredFile& restored = m_restore->restored;
    if (!restored.fits)
    {
        ShowResult(false);
        ShowError(RestoredDoNotFit(), {});
    }
    else if (outcome == RunOutcome::Completed)
        ShowResult(true);
    else
    {
        ShowLists();
        ShowError(OutcomeText(outcome), restored.systemReason);
    }
}

// Asked once, after a run that is not itself a salvage run; an answer that takes the programs
// back starts that run on the same file with the same setting, as long as the file on the path is
// still the one checked.
void CCheckerDlg::AskAboutLeftBehind()
{
    const std::u16string fileName = platform::LastComponent(m_run.path);
    CLeftBehindQuestion question(MakeLeftBehindTexts(fileName, m_job.storedAs.Get(), m_job.results.leftBehind),
                                 [this](HWND window) { ShowReport(window); });
    LeftBehindAnswer answer = LeftBehindAnswer::Keep;
    {
        const COpenTask open(m_question, question);
        answer = question.Ask(Handle());
    }
    if (m_closing || answer == LeftBehindAnswer::Keep)
        return;
    if (!IsSourceAsChecked())
    {
        MessageBoxOk(words::SourceChanged(fileName));
        return;
    }
    RunRequest salvage = m_run;
    salvage.options.salvage = true;
    salvage.options.pastEnd = answer == LeftBehindAnswer::TakeAll;
    StartRun(std::move(salvage));
}

// The take-back reads the file on the path again and adds what it finds to the cleaned file of
// this run: another file there (one copied over it meanwhile, say) would mix two files in it.
bool CCheckerDlg::IsSourceAsChecked() const
{
    const CheckResults& checked = m_job.results;
    const SourceFingerprint asChecked{checked.sourceSize, checked.sourceModified, checked.sourceCrc};
    const std::optional<SourceFingerprint> now = FingerprintOfFile(m_run.path);
    return now.has_value() && asChecked.IsSameFileAs(*now);
}

// The count line first: it is what says the run is over.
void CCheckerDlg::ShowResult(bool done)
{
    ShowCountLine(done);
    m_staticStoredAs.SetText(StoredAsLine(m_job.storedAs.Get()));
    ShowLists();
}

void CCheckerDlg::StopPoll()
{
    if (m_nTimer != 0)
        KillTimer(kPollTimer);
    m_nTimer = 0;
}

// A run's results are the job's only once it has ended. A restore's write shows the lists of
// its plan: which programs come from which backup.
void CCheckerDlg::ShowLists()
{
    if (m_run.kind == RunKind::RestoreWrite)
    {
        m_editGoodList.SetText(RestoredGoodList(m_restore->restore));
        m_editBadList.SetText(RestoredBadList(m_restore->restore));
        return;
    }
    const std::vector<ExaminedRecord> records = m_job.records.Snapshot();
    m_editGoodList.SetText(GoodList(records));
    m_editBadList.SetText(m_running ? BadList(records) : BadList(records, m_job.results));
}

void CCheckerDlg::ShowCountLine(bool done)
{
    m_staticCount.SetText(words::CountLine(m_job.count.load(), done));
}

// No run's end may reach this window after it has gone, nor one whose handle it later takes.
void CCheckerDlg::OnDestroy()
{
    CDialog::OnDestroy();
    m_dialogJob.PostRunEndsTo(nullptr);
    StopPoll();
}

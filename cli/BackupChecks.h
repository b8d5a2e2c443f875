#pragma once

#include <Check.h>
#include <Interrupts.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

// Checks backups one after another for the tasks that span several, as a salvage that writes
// nothing, while Ctrl-C stops the command in order.
class CBackupChecks
{
public:
    // `describeSource`: also the size and CRC-32 of each whole file, which only a report shows.
    explicit CBackupChecks(bool describeSource = false);

    // The finished check of `path`; none once an interrupt came.
    std::optional<FinishedRun> Check(const std::u16string& path);
    // Hears of what the task writes besides, and asks whether to stop.
    ICheckListener& Listener() { return m_listener; }
    const CheckOptions& Options() const { return m_options; }

    static bool InterruptCame();
    // Tells of the interrupt; the command's exit status.
    static int Interrupted();

private:
    // Stops at an interrupt and tells of active program files that could not be written.
    class CListener : public ICheckListener
    {
    public:
        explicit CListener(const std::atomic<std::int32_t>& stop) : m_stop(stop) {}
        bool StopAsked() override { return m_stop.load() != 0; }
        void OnNotSaved(const std::u16string& name) override;

    private:
        const std::atomic<std::int32_t>& m_stop;
    };

    CheckOptions m_options;
    std::atomic<std::int32_t> m_stop{0};
    platform::CInterruptWatch m_watch{m_stop};
    CListener m_listener{m_stop};
};

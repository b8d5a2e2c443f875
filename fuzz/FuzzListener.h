#pragma once

#include <Check.h>

#include <string>
#include <vector>

// Hears a run as a front end does and keeps what it was told. Asked to stop at a moment chosen by
// the fuzzer: from its n-th question on, as a stop flag once set stays set; never for 0.
class CFuzzListener : public ICheckListener
{
public:
    explicit CFuzzListener(unsigned stopFrom = 0) : m_stopFrom(stopFrom) {}

    bool StopAsked() override;
    void OnStoredAs(const std::u16string& name) override { m_storedAs = name; }
    void OnRecord(const ExaminedRecord& record) override { m_records.push_back(record); }
    void OnCounted(std::uint16_t count) override { m_counted = count; }
    void OnNotSaved(const std::u16string& name) override { m_notSaved.push_back(name); }

    // How often the run asked whether to stop: a run that was not stopped gives the moments a
    // stopped run of the same file can be stopped at.
    unsigned Asked() const { return m_asked; }
    const std::u16string& StoredAs() const { return m_storedAs; }
    const std::vector<ExaminedRecord>& Records() const { return m_records; }
    std::uint16_t Counted() const { return m_counted; }
    const std::vector<std::u16string>& NotSaved() const { return m_notSaved; }

private:
    unsigned m_stopFrom;
    unsigned m_asked = 0;
    std::u16string m_storedAs;
    std::vector<ExaminedRecord> m_records;
    std::uint16_t m_counted = 0;
    std::vector<std::u16string> m_notSaved;
};

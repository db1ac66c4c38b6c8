#pragma once
// The host's road through the driver as one export call after another, each
// written down as what it answered and what it handed over. Every output is
// preset to a sentinel, checked against the status, read, and given back
// through the matching export whatever the status was, so that a run under
// failures leaves nothing behind when the driver handed over only what the
// host can free.
#include "host/host_records.h"
#include "host/host_session.h"
#include "support/driver_under_test.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fielddef::testing {

// One export call: its status, and its outputs rendered as text.
struct CallRecord {
    std::string call;
    std::uint32_t status = 0;
    std::u16string handedOver;
    // DbLogonServer's error record: its status and text, or noErrorRecord.
    std::u16string errorRecord;
    bool operator==(const CallRecord&) const = default;
};
using Transcript = std::vector<CallRecord>;

inline constexpr const char16_t* noErrorRecord = u"(no error record)";
// How a CallRecord writes down an error record.
[[nodiscard]] std::u16string errorRecordText(std::int32_t status, const char16_t* text);

class HostRoad {
public:
    explicit HostRoad(DriverUnderTest& driver) : driver_(driver) {}
    ~HostRoad();
    HostRoad(const HostRoad&) = delete;
    HostRoad& operator=(const HostRoad&) = delete;

    // What a scenario may start from, made before any failure is planned
    // and given back after: a session on `dataFile`, a rowset on it, a
    // binding of its first column.
    void openSession(const std::u16string& dataFile);
    void openRowset();
    void bindFirstColumn();

    void fetchLogonUIInfo(const HostLogon& current, const char16_t* language);
    // Logs the session off again when one came back.
    void logOn(const HostLogon& logon, const char16_t* language);
    void matchLogonInfo(const HostLogon& first, const HostLogon& second, const char16_t* language);
    void fetchDatabaseType(const char16_t* language);
    void handleUIPropertyRequest(const char16_t* language);

    void fetchServerName();
    void fetchTableList();
    void fetchTableInfo(const char16_t* tableName);
    void fetchTableFields();
    // Closes the rowset again when one came back.
    void executeQuery();

    void fetchRowsetFields();
    void bindToField(const HostFieldRef& field);
    void readRecord(std::int32_t mode);
    void readColumn();

    [[nodiscard]] const Transcript& transcript() const noexcept { return transcript_; }

private:
    void record(const char* call, std::uint32_t status, std::u16string handedOver,
                std::u16string errorRecord = std::u16string());
    std::u16string fieldList(std::uint32_t status, std::uint32_t count, HostFieldInfo** fields);

    DriverUnderTest& driver_;
    Transcript transcript_;
    void* session_ = nullptr;
    void* rowset_ = nullptr;
    void* binding_ = nullptr;
};

} // namespace fielddef::testing

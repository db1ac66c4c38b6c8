#pragma once
// What a host does on the road of a report design, as small steps over the
// driver's entry points, for the end-to-end tests.
#include "support/host_test.h"
#include "host/host_logon.h"
#include "host/host_records.h"

#include <string>
#include <vector>

namespace fielddef::testing {

struct LogonResult {
    std::uint32_t status = 0;
    void* session = nullptr;
    std::u16string errorText; // empty when no error record came back
    bool gotLogonResult = false;
    std::u16string logonResultPath; // the data-file value of the logon result
};

class ReportDesignTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // DbLogonServer; frees the logon result and the error record after reading them.
    LogonResult logOn(const HostLogon& logon, const std::u16string& baseDirectory, const char16_t* language = u"en");
    void logOff(void* session);

    std::u16string serverName(void* session);
    std::vector<std::u16string> tableNames(void* session);
    struct Field {
        std::u16string name;
        std::int32_t type;
        std::int32_t length;
        bool operator==(const Field&) const = default;
    };
    std::vector<Field> tableFields(void* session, const char16_t* table = u"any");
    std::vector<Field> rowsetFields(void* rowset);
    void* executeQuery(void* session);
    void closeRowset(void* rowset);
    // Binds, reads the column into a VARIANT, frees binding and BSTR:
    // the text, "(empty)" for VT_EMPTY, or "(status N)".
    std::u16string readColumn(void* rowset, const HostFieldRef& field);
    std::uint32_t readRecord(void* rowset, std::int32_t mode);

    static std::u16string directoryOf(const std::u16string& path);
};

} // namespace fielddef::testing

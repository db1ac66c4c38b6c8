#pragma once
// The road of one report design as the host walks it: logon, the table and
// its fields, a query, every field bound and its value read, the rowset
// closed, logoff. The entry points are found once, by their export names,
// so that a timed road costs the driver's work and nothing of the lookup.
#include "host/host_logon.h"

#include <filesystem>
#include <string>

namespace fielddef::bench {

enum class Binding { ByPosition, ByName };

// A logon naming a definition file by its whole path (the POSIX stand-in
// resolves no names relative to a base directory), with its directory as
// the base directory the host passes.
struct FileLogon {
    explicit FileLogon(const std::filesystem::path& file)
        : logon(u"Data File", file.u16string()), baseDirectory(file.parent_path().u16string())
    {
    }

    testing::HostLogon logon;
    std::u16string baseDirectory;
};

class Road {
public:
    // `find(name)` gives the entry point of that export name.
    template <class Find>
    explicit Road(Find&& find)
        : initialize_(find("DbInitialize")), terminate_(find("DbTerminate")), logonServer_(find("DbLogonServer")),
          logoffServer_(find("DbLogoffServer")), fetchTableList_(find("DbFetchTableList")),
          fetchTableFields_(find("DbFetchTableFields")), executeQuery_(find("DbExecuteQuery")),
          readRecord_(find("DbReadRecord")), bindToField_(find("DbBindToField")),
          readValue_(find("DbReadVariantColumnValue")), closeRowset_(find("DbCloseRowset")),
          freeLogonInfo_(find("DbFreeLogonInfo")), freeErrorInfo_(find("DbFreeErrorInfo")),
          freeTableList_(find("DbFreeTableList")), freeFieldList_(find("DbFreeFieldList")),
          freeFieldBinding_(find("DbFreeFieldBinding"))
    {
    }

    void initialize() const;
    void terminate() const;

    // The session of the logon; null when it fails.
    [[nodiscard]] void* logOn(const FileLogon& logon) const;
    void logOff(void* session) const;

    // The whole road; the number of values read, -1 when the logon failed.
    [[nodiscard]] long travel(const FileLogon& logon, Binding binding) const;

private:
    void* initialize_;
    void* terminate_;
    void* logonServer_;
    void* logoffServer_;
    void* fetchTableList_;
    void* fetchTableFields_;
    void* executeQuery_;
    void* readRecord_;
    void* bindToField_;
    void* readValue_;
    void* closeRowset_;
    void* freeLogonInfo_;
    void* freeErrorInfo_;
    void* freeTableList_;
    void* freeFieldList_;
    void* freeFieldBinding_;
};

} // namespace fielddef::bench

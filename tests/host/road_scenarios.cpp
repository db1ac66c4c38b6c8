/*
 * Holds the table of short walks through the driver and the answers each gives when nothing fails.
 * A walk only issues calls on the road it is handed; the session, rowset or binding it works on
 * must already be there, as its row's start demands. The statuses in a row follow the order of the
 * walk's calls, so a call added, removed or moved in a walk needs the same change in its row. All
 * successful logons use one file and one language.
 */
#include "host/road_scenarios.h"

#include "foundation/status.h"
#include "support/environment.h"
#include "support/test_data.h"

namespace fielddef::testing {

namespace {

using Start = RoadScenario::Start;
constexpr std::uint32_t ok = DbStatusOk;

std::u16string fixture(const char* name) { return testDataPathWide(std::string("host/fixtures/") + name); }
std::u16string missingFile() { return fixture("missing.ttx"); }
std::u16string fileWithoutFields() { return fixture("no_fields.ttx"); }
// Every row needs a function here, so walks that read no file name this one instead of a null
// pointer.
std::u16string noFile() { return std::u16string(); }

// Asks once without a current logon and once with a path to prefill. Neither call reads the file,
// so the row names none.
void dialogDescription(HostRoad& road)
{
    road.fetchLogonUIInfo(HostLogon(), sweepLanguage);
    road.fetchLogonUIInfo(HostLogon(u"Field Definition File", sweepFile()), sweepLanguage);
}

void logonInLogonForm(HostRoad& road)
{
    road.logOn(HostLogon(u"Field Definition File", sweepFile(), HostLogon::Form::Logon), sweepLanguage);
}

void logonInDialogForm(HostRoad& road)
{
    road.logOn(HostLogon(u"Field Definition File", sweepFile(), HostLogon::Form::Dialog), sweepLanguage);
}

void logonWithoutAName(HostRoad& road) { road.logOn(HostLogon(), sweepLanguage); }

void logonOnAMissingFile(HostRoad& road) { road.logOn(HostLogon(u"Data File", missingFile()), sweepLanguage); }

// Unlike the missing file, this one is opened and read before the logon is refused, so its row
// names it.
void logonOnAFileWithoutFields(HostRoad& road)
{
    road.logOn(HostLogon(u"Data File", fileWithoutFields()), sweepLanguage);
}

void matchLogonInfo(HostRoad& road)
{
    road.matchLogonInfo(HostLogon(u"Field Definition File", sweepFile()), HostLogon(u"Data File", sweepFile()),
                        sweepLanguage);
}

void databaseType(HostRoad& road) { road.fetchDatabaseType(sweepLanguage); }

// The tool beside the test program answers under Windows; the stand-in
// loads no module, so natively the walk meets the failure message instead.
void definitionTool(HostRoad& road)
{
    // Set just for this call and removed right after, so that later walks in the same process do
    // not see it.
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\Reports\\new.ttx");
    road.handleUIPropertyRequest(sweepLanguage);
    unsetEnvironment("FIELDDEF_TOOL_RESULT");
}

void serverName(HostRoad& road) { road.fetchServerName(); }
void tableList(HostRoad& road) { road.fetchTableList(); }
// The upper case spelling takes the lookup through its comparison without regard to case.
void tableInfo(HostRoad& road) { road.fetchTableInfo(u"SWEEP"); }
void tableFields(HostRoad& road) { road.fetchTableFields(); }
void query(HostRoad& road) { road.executeQuery(); }
void rowsetFields(HostRoad& road) { road.fetchRowsetFields(); }

void binding(HostRoad& road)
{
    road.bindToField({16, 1, 2, nullptr});
    road.bindToField({16, 2, 0, u"orderdate"});
}

// Needs the binding from its start, as it makes none. Mode 2 finds no record, yet the column still
// reads well: hence ok, ok, DbStatusNoRecord, ok.
void read(HostRoad& road)
{
    road.readRecord(1);
    road.readColumn();
    road.readRecord(2);
    road.readColumn();
}

constexpr bool platformCalls = true;
constexpr bool noPlatformCall = false;

// The rows hold vectors, so the table is built at program start; static initializers in other
// source files cannot count on it being ready.
const RoadScenario scenarios[] = {
    {"DialogDescription", Start::Nothing, dialogDescription, {ok, ok}, noFile, platformCalls},
    {"LogonInLogonForm", Start::Nothing, logonInLogonForm, {ok}, sweepFile, platformCalls},
    {"LogonInDialogForm", Start::Nothing, logonInDialogForm, {ok}, sweepFile, platformCalls},
    {"LogonWithoutAName", Start::Nothing, logonWithoutAName, {DbStatusErrorInfo}, noFile, platformCalls},
    {"LogonOnAMissingFile", Start::Nothing, logonOnAMissingFile, {DbStatusErrorInfo}, noFile, platformCalls},
    {"LogonOnAFileWithoutFields", Start::Nothing, logonOnAFileWithoutFields, {DbStatusErrorInfo}, fileWithoutFields,
     platformCalls},
    {"MatchLogonInfo", Start::Nothing, matchLogonInfo, {ok}, noFile, platformCalls},
    {"DatabaseType", Start::Nothing, databaseType, {ok}, noFile, platformCalls},
    {"DefinitionTool", Start::Nothing, definitionTool, {ok}, noFile, platformCalls},
    {"ServerName", Start::Session, serverName, {ok}, noFile, noPlatformCall},
    {"TableList", Start::Session, tableList, {ok}, noFile, noPlatformCall},
    {"TableInfo", Start::Session, tableInfo, {ok}, noFile, noPlatformCall},
    {"TableFields", Start::Session, tableFields, {ok}, noFile, noPlatformCall},
    {"Query", Start::Session, query, {ok}, noFile, noPlatformCall},
    {"RowsetFields", Start::Rowset, rowsetFields, {ok}, noFile, noPlatformCall},
    {"Binding", Start::Rowset, binding, {ok, ok}, noFile, noPlatformCall},
    {"Read", Start::Binding, read, {ok, ok, DbStatusNoRecord, ok}, noFile, noPlatformCall},
};

} // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const RoadScenario> roadScenarios() { return scenarios; }

std::u16string sweepFile() { return fixture("sweep.ttx"); }

} // namespace fielddef::testing

#include "driver/logon.h"

#include "foundation/path.h"
#include "properties/logon_properties.h"
#include "properties/property_tree_shape.h"
#include "properties/reserved_keys.h"

namespace fielddef {

bool hasWalkableProperties(const LogonInfo& logon)
{
    return shapeOfPropertyTree(logon.properties) == TreeShape::Sound;
}

Owned<PropertyCollection> flattenLogonProperties(const LogonInfo& logon) noexcept
{
    Owned<PropertyCollection> flat = makePropertyCollection();
    if (!flat || !logon.properties)
        return flat;
    if (!logon.properties->collectTabProperties(*flat, tabPropertiesKey))
        return nullptr;
    if (flat->count == 0 && !flat->addAll(*logon.properties))
        return nullptr;
    return flat;
}

WString resolveDataFileName(const WString& name, const WString& baseDirectory)
{
    return name.IsEmpty() ? name : ResolvePath(name, baseDirectory);
}

LogonOutcome logOn(const LogonInfo& logon, const WString& baseDirectory, const WString& language)
{
    LogonOutcome outcome;
    const Owned<PropertyCollection> properties = flattenLogonProperties(logon);
    if (!properties) {
        // A path lost to a short collection would be reported as a missing name.
        outcome.status = DbStatusOutOfMemory;
        return outcome;
    }
    const WString name = findDataFilePath(*properties, language);
    outcome.session = makeDriverObject<DefinitionSession>(language, resolveDataFileName(name, baseDirectory));
    if (!outcome.session) {
        outcome.status = DbStatusOutOfMemory;
        return outcome;
    }
    outcome.status = outcome.session->loadDefinitions(outcome.error);
    if (outcome.status != DbStatusOk)
        outcome.session.reset();

    // The name as found, not as resolved: the host keeps what was tried.
    outcome.logonResult = makeLogonInfo();
    if (!outcome.logonResult
        || buildLogonProperties(*outcome.logonResult->properties, language, name, LogonForm::Logon, false)
               != DbStatusOk) {
        // Never hand the host a session (or an error record it will not
        // free) together with this status, nor a result without the name.
        outcome.session.reset();
        outcome.error.reset();
        outcome.logonResult.reset();
        outcome.status = DbStatusOutOfMemory;
    }
    return outcome;
}

} // namespace fielddef

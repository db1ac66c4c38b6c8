#pragma once
// The road of one report design through the driver's entry points, as the
// reporting product's query engine walks it, in the host's language.
#include "driver_library.h"
#include "host_view.h"

#include <string>

HostView observeDriver(const DriverLibrary& driver, const std::wstring& file, const std::wstring& language);

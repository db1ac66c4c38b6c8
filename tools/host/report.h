#pragma once
// The host's view printed for people (aligned text) or for scripts (JSON
// with stable keys, whatever the language of the texts).
#include "host_view.h"

#include <string>

std::string textReport(const HostView& view);
std::string jsonReport(const HostView& view);

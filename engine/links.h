#pragma once

// What the desktop is asked to open for a link or popup of the game. Shared by every backend.

#include <string>
#include <string_view>

#include "engine/native.h"

namespace engine {

// Every byte but the unreserved ones (letters, digits, "-._~") and those in keep as %XX.
std::string percentEncode(std::string_view text, std::string_view keep = "");

// The link for something the game opened: the link itself; "mailto:" with recipient,
// subject and body percent-encoded; "sms:?body=..."; the platform's store page for the
// identifiers ("android" or "ios").
std::string linkFor(const Opened& opened, const std::string& platform);

}  // namespace engine

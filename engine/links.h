#pragma once

// What the desktop is asked to open for a link or popup of the game. Shared by every backend.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/native.h"

namespace engine {

// Every byte but the unreserved ones (letters, digits, "-._~") and those in keep as %XX.
std::string percentEncode(std::string_view text, std::string_view keep = "");

// The "file://" link of a file on this machine, its path made absolute and every byte of it
// but the unreserved ones and "/" percent-encoded, so a space or "#" cannot cut it short.
std::string fileLink(const std::filesystem::path& file);

// The link for something the game opened: the link itself; "mailto:" with recipient,
// subject and body percent-encoded; "sms:?body=..."; the platform's store page for the
// identifiers ("android" or "ios").
std::string linkFor(const Opened& opened, const std::string& platform);

}  // namespace engine

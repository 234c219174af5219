// Help requests. The program's help file is in the old Windows help format, for which there is no
// viewer here: a request tells the user so in a message box that names the help file and the topic
// asked for, and nothing else happens. The result is never examined by callers, so there is none.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// The topic of a help-context number, or the contents and index when no context is given.
void ShowHelp(const QString& helpFile, std::optional<std::int32_t> context = std::nullopt);

} // namespace platform

/*
 * Builds a notice from the help file's name and the topic and hands it to MsgBox; the help file
 * itself is not opened.
 */
#include "Help.h"

#include "MsgBox.h"

namespace platform {

void ShowHelp(const QString& helpFile, std::optional<std::int32_t> context)
{
    // Context 0 still counts as a number; only an absent context asks for the contents.
    const QString topic = context ? QStringLiteral("help context %1").arg(*context)
                                  : QStringLiteral("contents and index");
    MsgBox(QStringLiteral("Help cannot be shown: the help file \"%1\" is in a format that has no viewer on this "
                          "system.\rTopic asked for: %2.")
               .arg(helpFile, topic),
           vbOKOnly + vbInformation);
}

} // namespace platform

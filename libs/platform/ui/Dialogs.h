// The common dialogs (open, save, colour, font) as the program's code calls them. Each goes through the
// current UiServices, so tests answer them with the scripted responder; a cancelled dialog is reported
// as such and never as an error.
#pragma once

#include "UiServices.h"

#include <QStringList>

namespace platform {

FileDialogResult ShowOpen(const FileDialogRequest& request);
FileDialogResult ShowSave(const FileDialogRequest& request);
std::optional<QColor> ShowColor(const ColorDialogRequest& request);
std::optional<QFont> ShowFont(const FontDialogRequest& request);

// Qt's name filters for a classic filter "Orvex Files (*.ORX)|*.ORX|All Files (*.*)|*.*": one entry per
// description and pattern pair, "Orvex Files (*.ORX *.orx)". File names are case-sensitive here while
// they were not where the filters were written, so each pattern also matches its lower- and
// upper-case spelling. "*.*" becomes "*" (a name without a dot matches too, as it did).
QStringList qtNameFilters(const QString& classicFilter);

} // namespace platform

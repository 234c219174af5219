/*
 * Keeps an ordered list of section codes without duplicates, from which the numbered item texts
 * and the selection after a removal are worked out.
 */
#include "ReportContents.h"

#include <algorithm>

namespace tables {

const QStringList& ReportSectionTexts()
{
    static const QStringList texts = {
        QStringLiteral("About Alternatives"), QStringLiteral("About Criteria"), QStringLiteral("Decision Data"),
        QStringLiteral("Utility Data"),       QStringLiteral("Protocol Data"),  QStringLiteral("Results")};
    return texts;
}

QString ReportContents::itemText(int p) const
{
    return QString::number(p + 1) + QStringLiteral(" - ") + ReportSectionTexts().at(sections_.at(static_cast<std::size_t>(p)));
}

bool ReportContents::add(int code)
{
    if (std::find(sections_.begin(), sections_.end(), code) != sections_.end())
        return false;
    sections_.push_back(code);
    return true;
}

void ReportContents::addAll()
{
    // Clearing first keeps the earlier choices from appearing twice.
    sections_.clear();
    for (int code = 0; code < ReportSectionTexts().size(); ++code)
        sections_.push_back(code);
}

int ReportContents::remove(int p)
{
    sections_.erase(sections_.begin() + p);
    // The item that moved up into p is selected next, or else the new last one: of three items,
    // removing position 0 gives 0 and removing position 2 gives 1.
    return sections_.empty() ? -1 : std::min(p, count() - 1);
}

} // namespace tables

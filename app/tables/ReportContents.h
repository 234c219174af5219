// The choice of the print dialog without its window: the report's six sections and the chosen ones in
// the order they will print, with the rules of adding and removing them.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tables {

// The sections by code 0 to 5, as the lists show them: "About Alternatives" .. "Results".
const QStringList& ReportSectionTexts();

class ReportContents {
public:
    // The chosen codes, in print order.
    const std::vector<int>& sections() const { return sections_; }
    int count() const { return static_cast<int>(sections_.size()); }
    bool isFull() const { return count() == ReportSectionTexts().size(); }
    // The text of the item at position p (from 0): its number from 1, " - " and the section's text.
    QString itemText(int p) const;

    // Appends the section; false (nothing changes) when it is chosen already.
    bool add(int code);
    // All six in code order, whatever was chosen.
    void addAll();
    // Removes the item at position p; returns the position selected afterwards, -1 when none is left.
    int remove(int p);
    void clear() { sections_.clear(); }

private:
    std::vector<int> sections_;
};

} // namespace tables

// The print dialog's choice without its window: press sequences and the lists they leave.
#include <tables/ReportContents.h>

#include <gtest/gtest.h>

namespace {

using tables::ReportContents;

// One button press as data, so that a whole dialog session fits in a table row. AddAll and Clear
// ignore the argument.
struct Press {
    enum Kind { Add, AddAll, Remove, Clear } kind;
    int argument = 0; // the code added or the position removed
};

TEST(ReportContents, PressSequences)
{
    struct Case {
        const char* what;
        std::vector<Press> presses;
        QStringList items;
        // Stays -2 when nothing was removed, which keeps it apart from the -1 that remove returns
        // once the list is empty.
        int selected;        // after the last press when it was a Remove
        std::vector<bool> accepted; // per Add, in order
    };
    // Codes count from 0 in the order that "all six" shows, while the printed numbers count from 1
    // in the order of choosing. Adding 5, 0 and 2 and then removing position 0 leaves codes 0 and
    // 2, renumbered 1 and 2, with the selection on position 0.
    const Case cases[] = {
        {"numbered by position, not code", {{Press::Add, 5}, {Press::Add, 0}}, {"1 - Results", "2 - About Alternatives"}, -2, {true, true}},
        {"a chosen section is refused", {{Press::Add, 2}, {Press::Add, 2}}, {"1 - Decision Data"}, -2, {true, false}},
        {"removing the first renumbers", {{Press::Add, 5}, {Press::Add, 0}, {Press::Add, 2}, {Press::Remove, 0}},
         {"1 - About Alternatives", "2 - Decision Data"}, 0, {true, true, true}},
        {"removing the last selects the new last", {{Press::Add, 1}, {Press::Add, 3}, {Press::Remove, 1}},
         {"1 - About Criteria"}, 0, {true, true}},
        {"removing the only item", {{Press::Add, 4}, {Press::Remove, 0}}, {}, -1, {true}},
        {"all six replace a partial choice", {{Press::Add, 3}, {Press::AddAll}},
         {"1 - About Alternatives", "2 - About Criteria", "3 - Decision Data", "4 - Utility Data", "5 - Protocol Data",
          "6 - Results"}, -2, {true}},
        {"clear empties", {{Press::AddAll}, {Press::Clear}}, {}, -2, {}},
    };
    for (const Case& c : cases) {
        ReportContents contents;
        std::vector<bool> accepted;
        int selected = -2;
        for (const Press& p : c.presses) {
            switch (p.kind) {
            // A refused code returns false and leaves the list as it was, so the second press of
            // code 2 adds no item.
            case Press::Add: accepted.push_back(contents.add(p.argument)); break;
            case Press::AddAll: contents.addAll(); break;
            case Press::Remove: selected = contents.remove(p.argument); break;
            case Press::Clear: contents.clear(); break;
            }
        }
        QStringList items;
        for (int k = 0; k < contents.count(); ++k)
            items << contents.itemText(k);
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(selected, c.selected) << c.what;
        EXPECT_EQ(accepted, c.accepted) << c.what;
        // Six items mean full, however they were added; each sequence checks this, including those
        // that end empty.
        EXPECT_EQ(contents.isFull(), c.items.size() == 6) << c.what;
    }
}

} // namespace

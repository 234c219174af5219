// The include-rule check over a small tree written for each test: one deliberate upward include per rule
// case, includes the rules allow, and an exception that the table names.
#include <LayerCheck.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using layercheck::CheckTree;
using layercheck::ReadRules;
using layercheck::Violation;

namespace {

constexpr char RulesText[] = R"(# A tree

<!-- include rules -->
| folder | holds | may include | Qt |
|---|---|---|---|
| `libs/base` | ground | | Core |
| `libs/ui` | windows | `libs/base` | Widgets |
| `components/*/core` | computation | `libs/base` `components/*/include` | Core |
| `components/*` | the rest | `libs/base` `libs/ui` `components/*/include` | Widgets |
| `app/state` | ground | `libs/base` `libs/ui` | Widgets |
| `app/tables` | tables | `libs/base` `libs/ui` `app/state` | Widgets |
| `app/shell` | roof | `libs/base` `libs/ui` `app/state` `app/tables` | Widgets |

<!-- include exceptions -->
| file | includes | why |
|---|---|---|
| `app/state/Seam.cpp` | `shell/Top.h` | kept for the test |
)";

// Gives each test its own source tree and Qt folder on disk, because the check looks for real
// files to decide what an include names.
class LayerCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so nothing is written under an
        // empty root.
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path().toStdString();
        // What the includes below name.
        write("libs/base/Value.h", "");
        write("libs/ui/Window.h", "");
        write("app/shell/Top.h", "");
        write("app/tables/Table.h", "");
        write("app/state/Slots.h", "");
        write("components/solver/include/solver/Solver.h", "");
        write("components/solver/core/Simplex.h", "");
        write("components/solver/wizard/SolverPage.h", "");
        write("components/prio/core/Prio.h", "");
        // One header for each Qt module folder is enough: the check only asks in which folder a
        // name exists and never reads the header.
        write("qt/QtCore/QString", "");
        write("qt/QtWidgets/QWidget", "");
        write("qt/QtGui/QPixmap", "");
        // Uses the one exception of the table. Without this include every check() would also
        // report the exception as unneeded and upset the counts below.
        write("app/state/Seam.cpp", "#include <shell/Top.h>\n");
    }

    // Replaces a file that is already there, which the exception test uses to rewrite Seam.cpp.
    // The temporary stream closes at the end of its statement, so the text is on disk before
    // check() reads it.
    void write(const std::string& file, const std::string& text)
    {
        const fs::path path = root_ / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The rules live only for this call; that is enough, since a Violation holds its own strings
    // and no pointer into them.
    std::vector<Violation> check() const { return CheckTree(root_, ReadRules(RulesText), root_ / "qt"); }

    // Removes the whole tree when the fixture is destroyed, so root_ is of use only as long as
    // this member lives.
    QTemporaryDir dir_;
    fs::path root_;
};

TEST_F(LayerCheck, NamesEachUpwardIncludeByFileAndLine)
{
    struct Case {
        const char* file;
        const char* include;
        const char* names; // a part of the message
    };
    // Each file breaks one rule once. The two "may not include" cases check the including side of
    // the message, the Qt cases the ban by module, and the others the path the include was
    // resolved to.
    const Case cases[] = {
        {"libs/base/A.cpp", "#include <shell/Top.h>", "app/shell/Top.h"},
        {"libs/ui/B.cpp", "#include <solver/Solver.h>", "components/solver/include/solver/Solver.h"},
        {"components/prio/wizard/C.cpp", "#include \"Simplex.h\"", "components/solver/core/Simplex.h"},
        {"components/prio/D.cpp", "#include \"SolverPage.h\"", "components/solver/wizard/SolverPage.h"},
        {"components/prio/core/E.cpp", "#include <tables/Table.h>", "app/tables/Table.h"},
        {"app/state/F.cpp", "#include <shell/Top.h>", "which app/state may not include"},
        {"app/tables/G.h", "#include <shell/Top.h>", "which app/tables may not include"},
        {"libs/base/H.cpp", "#include <QWidget>", "Qt Core headers only"},
        {"components/prio/core/I.cpp", "#include <QtGui/QPixmap>", "Qt Core headers only"},
    };
    for (const Case& c : cases)
        write(c.file, std::string("// first line\n") + c.include + "\n");

    // The equal count shows that nothing beyond the cases is reported, neither the files of SetUp
    // nor the excepted include. Reports come in path order, not in the order of the cases, hence
    // the search by file.
    const std::vector<Violation> found = check();
    ASSERT_EQ(found.size(), std::size(cases));
    for (const Case& c : cases) {
        const auto it = std::find_if(found.begin(), found.end(), [&](const Violation& v) { return v.file == c.file; });
        ASSERT_NE(it, found.end()) << c.file;
        // The include stands below a comment line, so 2 shows that lines are counted from 1 and
        // that those without an include count too.
        EXPECT_EQ(it->line, 2) << c.file;
        EXPECT_NE(it->message.find(c.names), std::string::npos) << c.file << ": " << it->message;
    }
}

TEST_F(LayerCheck, PassesWhatTheRulesAllowAndTheNamedExceptions)
{
    write("libs/base/A.cpp", "#include <QString>\n#include <vector>\n#include \"Value.h\"\n");
    write("libs/ui/B.cpp", "#include <base/Value.h>\n#include <QWidget>\n");
    // Prio.h lies in core/, not beside C.cpp or above it, so this passes only through the search
    // of the whole component.
    write("components/prio/wizard/C.cpp", "#include \"Prio.h\"\n#include <solver/Solver.h>\n#include <ui/Window.h>\n");
    write("components/prio/core/D.cpp", "#include <solver/Solver.h>\n#include <QtCore/QString>\n");
    write("app/tables/E.cpp", "#include <state/Slots.h>\n#include \"Table.h\"\n");
    write("app/shell/F.cpp", "#include <tables/Table.h>\n#include <state/Slots.h>\n#include \"Top.h\"\n");
    // Neither name exists in the tree. An include that cannot be resolved is passed over, as
    // <vector> is above.
    write("app/state/Missing.cpp", "#include \"NotThere.h\"\n#include \"moc_Seam.cpp\"\n");

    for (const Violation& v : check())
        ADD_FAILURE() << v.file << ':' << v.line << ": " << v.message;
}

TEST_F(LayerCheck, NamesAnExceptionThatNoIncludeNeedsAnyMore)
{
    // Slots.h lies in the file's own folder, so the include is allowed without help and the
    // exception is left unused.
    write("app/state/Seam.cpp", "#include <state/Slots.h>\n");
    const std::vector<Violation> found = check();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "app/state/Seam.cpp");
    EXPECT_NE(found[0].message.find("shell/Top.h"), std::string::npos) << found[0].message;
}

TEST(LayerRules, ReadFromTheTablesAfterTheirMarkers)
{
    const layercheck::Rules rules = ReadRules(RulesText);
    ASSERT_EQ(rules.folders.size(), 7u);
    EXPECT_EQ(rules.folders[2].folder, "components/*/core");
    // The `*` is kept as written; it is matched against a path only during the check.
    EXPECT_EQ(rules.folders[2].mayInclude, (std::vector<std::string>{"libs/base", "components/*/include"}));
    EXPECT_TRUE(rules.folders[2].qtCoreOnly);
    EXPECT_FALSE(rules.folders[3].qtCoreOnly);
    EXPECT_TRUE(rules.folders[0].mayInclude.empty());
    ASSERT_EQ(rules.exceptions.size(), 1u);
    EXPECT_EQ(rules.exceptions[0].file, "app/state/Seam.cpp");
    EXPECT_EQ(rules.exceptions[0].includes, "shell/Top.h");
    // Text without the markers gives empty lists and no error, which is how a caller can tell that
    // no rules were found.
    EXPECT_TRUE(ReadRules("no tables here").folders.empty());
}

} // namespace

// The designed captions of the program's own windows fit their controls in the installed screen font:
// the main window, a document window with its panels, and every dialog of the program, each loaded as
// the program loads it.
#include <CaptionFit.h>
#include <MainWindowHarness.h>

#include <document/frmALT.h>
#include <document/frmATT.h>
#include <document/frmDDG.h>
#include <shell/frmAbout.h>
#include <shell/frmFind.h>
#include <shell/frmStart.h>
#include <shell/frmWelcome.h>
#include <tables/frmPR.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/grid/FlexGrid.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using harness::MainWindowHarness;

TEST(CaptionFit, EveryWindowOfTheProgramShowsItsCaptionsWhole)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    using Make = std::function<std::unique_ptr<platform::Form>()>;
    const struct {
        const char* name;
        Make make;
    } dialogs[] = {
        {"frmALT", [&] { return std::make_unique<document::frmALT>(window); }},
        {"frmATT", [&] { return std::make_unique<document::frmATT>(window); }},
        {"frmDDG", [&] { return std::make_unique<document::frmDDG>(window); }},
        {"frmAbout", [] { return std::make_unique<shell::frmAbout>(); }},
        {"frmFind", [] { return std::make_unique<shell::frmFind>(); }},
        {"frmStart", [] { return std::make_unique<shell::frmStart>(); }},
        {"frmWelcome", [] { return std::make_unique<shell::frmWelcome>(); }},
        {"frmPR", [] { return std::make_unique<tables::frmPR>(); }},
    };
    EXPECT_EQ(captionfit::Clipped(*app.main), "");
    for (int tab = 1; tab <= window.tsTablePanels->tabCount(); ++tab) {
        window.tsTablePanels->setSelectedItem(tab);
        EXPECT_EQ(captionfit::Clipped(window), "") << "tab " << tab;
    }
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        const std::unique_ptr<platform::Form> form = dialog.make();
        form->load();
        EXPECT_EQ(captionfit::Clipped(*form), "");
    }
}

// The check itself: each kind of control is named when its caption does not fit its designed box, and
// passes in a box just wide and high enough.
TEST(CaptionFit, NamesEachKindOfControlWhoseCaptionDoesNotFit)
{
    using Make = std::function<std::unique_ptr<QWidget>(QWidget&)>;
    const struct {
        const char* kind;
        Make make;
        double narrow, wide, height; // twips
    } rows[] = {
        {"command button", [](QWidget& p) { return std::make_unique<platform::CommandButton>("&Specification", &p); },
         600, 1500, 315},
        {"option button", [](QWidget& p) { return std::make_unique<platform::OptionButton>("Importance", &p); },
         900, 1500, 315},
        {"check box", [](QWidget& p) { return std::make_unique<platform::CheckBox>("With the report cover", &p); },
         1500, 2700, 255},
        {"label", [](QWidget& p) { return std::make_unique<platform::Label>("Score differences:", &p); }, 900, 1620,
         255},
        {"frame", [](QWidget& p) { return std::make_unique<platform::Frame>("Function Parameters", &p); }, 900,
         3360, 1920},
        {"combo box",
         [](QWidget& p) {
             auto combo = std::make_unique<platform::ComboBox>(platform::ComboBox::DropdownList, &p);
             combo->addItem("The previous value judgments of AHP_PAIRWISE_COMPARISONS");
             combo->setListIndex(0);
             return combo;
         },
         3000, 6015, 315},
        {"tab strip",
         [](QWidget& p) {
             auto strip = std::make_unique<platform::TabStrip>(&p);
             strip->addTab("Importance order", "PreOrder");
             strip->addTab("Performance range ", "PerfRange");
             return strip;
         },
         2400, 3375, 2100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        QWidget parent;
        parent.resize(800, 600);
        const std::unique_ptr<QWidget> control = row.make(parent);
        parent.show(); // a strip lays out its tabs when it is shown and resized
        platform::moveControl(*control, 0, 0, row.narrow, row.height);
        EXPECT_EQ(captionfit::ClippedCaptions(parent).size(), 1);
        platform::moveControl(*control, 0, 0, row.wide, row.height);
        EXPECT_EQ(captionfit::Clipped(parent), "");
    }

    // A grid's bold heading with a picture's blanks, in a column a little too narrow and wide enough.
    QWidget parent;
    platform::FlexGrid grid(&parent);
    grid.setCols(3);
    grid.setRows(2);
    grid.setRow(0);
    grid.setCol(1);
    grid.setText("      Overall Values");
    grid.setCellFontBold(true);
    grid.setColWidth(1, 1245);
    EXPECT_EQ(captionfit::ClippedCaptions(parent).size(), 1);
    grid.setColWidth(1, 1500);
    EXPECT_EQ(captionfit::Clipped(parent), "");
}

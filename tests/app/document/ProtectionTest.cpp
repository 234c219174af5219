// The protection commands of the Tools menu, run from the window's menu: the flags in the document's
// status, the one item of each pair that the menu offers, the hierarchy's lock picture and the modified flag.
#include <MainWindowHarness.h>

#include <platform/controls/StaticControls.h>

#include <QImage>
#include <gtest/gtest.h>

using harness::MainWindowHarness;

namespace {

bool samePicture(const platform::ImageBox& a, const platform::ImageBox& b)
{
    return a.pixmap().toImage() == b.pixmap().toImage();
}

TEST(Protection, EachCommandSetsItsFlagOffersTheOppositeItemAndMarksTheDocumentModified)
{
    struct Step {
        const char* command;
        int hierarchy;   // HierarchyProtected afterwards
        int scores;      // ScoresProtected afterwards
        bool locked;     // the lock picture shown
    };
    // Each step starts from the state the step before it left.
    const Step steps[] = {
        {"mnuTPProtCrtHirchy", -1, 0, true},
        {"mnuTPProtPerfScor", -1, -1, true},
        {"mnuTPUnprotCrtHirchy", 0, -1, false},
        {"mnuTPUnprotPerfScor", 0, 0, false},
        {"mnuTPProtPerfScor", 0, -1, false},
    };
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    ASSERT_FALSE(window.imgHierarchyLock->pixmap().toImage() == window.imgHierarchyUnlock->pixmap().toImage());
    EXPECT_TRUE(samePicture(*window.imgCHProtection, *window.imgHierarchyUnlock));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        doc.state.IsModified = false;
        ASSERT_TRUE(window.menus.isVisible(step.command));
        window.menus.click(step.command);
        EXPECT_EQ(doc.records.DocStatus.HierarchyProtected, step.hierarchy);
        EXPECT_EQ(doc.records.DocStatus.ScoresProtected, step.scores);
        EXPECT_EQ(window.menus.isVisible("mnuTPProtCrtHirchy"), step.hierarchy == 0);
        EXPECT_EQ(window.menus.isVisible("mnuTPUnprotCrtHirchy"), step.hierarchy != 0);
        EXPECT_EQ(window.menus.isVisible("mnuTPProtPerfScor"), step.scores == 0);
        EXPECT_EQ(window.menus.isVisible("mnuTPUnprotPerfScor"), step.scores != 0);
        EXPECT_TRUE(samePicture(*window.imgCHProtection,
                                step.locked ? *window.imgHierarchyLock : *window.imgHierarchyUnlock));
        EXPECT_TRUE(doc.state.IsModified);
        EXPECT_TRUE(app.saves.calls.empty());
    }
}

} // namespace

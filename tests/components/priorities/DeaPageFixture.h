// The DEA page as a window over a test decision with the real solver, made directly with its events
// recorded; message boxes go to the scripted responder.
#pragma once

#include "DeaFixtures.h"
#include "PageEventLog.h"

#include <frmPlvDEA.h>

#include <platform/controls/Buttons.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace prilvane::testing {

// Drives the real page through mouse clicks, as a user would, over records built from a test
// decision. Construction fills the shared data, makes the page, attaches the event log and then,
// unless told to wait, loads and shows the window. Tests step with next, back and choose, and read
// results from the grids and the page's state.
class DeaPage : public ::testing::Test {
protected:
    // Later leaves the page made but not loaded, so a test can change data or page before calling
    // open itself.
    enum class Load { Now, Later };
    explicit DeaPage(const DeaDecision& decision = FixtureA(), int stage = 60,
                     std::shared_ptr<common::mdPlvGraphs> chartModule = std::make_shared<common::mdPlvGraphs>(),
                     Load when = Load::Now)
        : data(std::make_shared<PCMainData>()), charts(std::move(chartModule))
    {
        common::DecisionRecords records = RecordsOf(decision);
        records.DocStatus.WorkflowStage = static_cast<common::Integer>(stage);
        TakeRecords(*data, std::move(records));
        data->ReadSucceeded = true;
        // Read only after TakeRecords has filled the data, which is where MaxVal comes from.
        charts->MaxVal = data->DocValueFunctions.MaxVal;
        page = std::make_unique<frmPlvDEA>(data, charts);
        // Connected before open, so that events raised while loading are recorded too.
        connection = page->Advise(sink);
        if (when == Load::Now)
            open();
    }
    void open()
    {
        page->resize(page->size()); // laid out as shown
        page->load();
        page->show();
    }
    ~DeaPage() override
    {
        // Disconnecting first keeps anything the page raises while being destroyed out of the log.
        connection.disconnect();
        page.reset();
    }

    QString cell(platform::FlexGrid* grid, int row, int col) const { return grid->textMatrix(row, col); }
    std::vector<QString> column(platform::FlexGrid* grid, int col, int firstRow = 2) const
    {
        std::vector<QString> texts;
        for (int r = firstRow; r < grid->rows(); ++r)
            texts.push_back(grid->textMatrix(r, col));
        return texts;
    }
    // Qt keeps child widgets in stacking order with the topmost last, so the first picture box met
    // from the end decides. Other widgets above it are passed over, and visibility is not
    // considered.
    bool inFront(QWidget* panel) const
    {
        const QObjectList& siblings = panel->parentWidget()->children();
        for (int k = static_cast<int>(siblings.size()) - 1; k >= 0; --k)
            if (auto* w = qobject_cast<QWidget*>(siblings[k]); w && w->inherits("platform::PictureBox"))
                return w == panel;
        return false;
    }
    // An option clicked on its round button.
    static void choose(QWidget* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2)); }
    void next() { QTest::mouseClick(page->cmdNext, Qt::LeftButton); }
    void back() { QTest::mouseClick(page->cmdBack, Qt::LeftButton); }
    // Steps 0 -> 1 -> 2 under constant returns to scale.
    void evaluate()
    {
        // Needs an open page at step 0, since the option is clicked on the step this first click
        // leads to.
        next();
        choose(page->optCRTS);
        next();
    }

    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    std::shared_ptr<PCMainData> data;
    std::shared_ptr<common::mdPlvGraphs> charts;
    PageEventLog sink;
    std::unique_ptr<frmPlvDEA> page;
    platform::EventConnection connection;
};

} // namespace prilvane::testing

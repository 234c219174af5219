// The wizard as a host meets it: made by class identifier from its plugin, given a decision file saved on
// disk, driven through its window with the mouse and the keyboard, and answering through its events.
#include "LoggingHost.h"

#include <platform/core/Format.h>
#include <platform/testing/ScriptedUi.h>

namespace tolvane_ahp::test {
namespace {

using Log = std::vector<std::string>;

// Where the pointer's tip stands on the verbal scale, to the panel's pixel (about 0.4 of its units).
void expectTipAt(const platform::PictureBox& panel, const QWidget& pointer, double y)
{
    // childPosition gives the tip in the panel's own units, so it can be compared directly with
    // mouse heights. The x stays 92, just right of the bar that takes presses (x 60 to 90), and
    // only y tells the level.
    const QPointF tip = panel.childPosition(pointer);
    EXPECT_NEAR(tip.x(), 92, 0.4);
    EXPECT_NEAR(tip.y(), y, 0.4);
}

// Each test gets a fresh scripted user interface and logging host. A test calls start(), works the
// controls by their designed names, then reads what the host recorded from the wizard's events.
class TolvaneProtocol : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Tests that stop with the wizard still open rely on this release to end it. The count
        // that follows is only meaningful once the host's reference is gone.
        host.mTolvaneAHP.reset();
        EXPECT_EQ(livingWizardWindows(), 0) << "no window outlives the release";
    }

    // May be called again within one test, as the cancel test does: the new file is written before
    // the launch that reads it, and the fixture keeps it, so its records can be compared with the
    // export afterwards.
    void start(const common::DecisionRecords& doc = endToEndDocument())
    {
        saved = std::make_unique<SavedDocument>(doc);
        host.launch(doc, saved->path());
    }

    // Drags the pointer on the verbal scale to height y and lets go.
    void dragPointerTo(double y)
    {
        auto* panel = control<platform::PictureBox>("picVerbalPanel");
        ASSERT_NE(panel, nullptr);
        // The press lands at y 2, which is level 0. The moves then pass the halfway height and y
        // itself, so the last height decides: for y = 20 the levels run 0, 1 (at 11) and 2 (at
        // 20).
        mouseOn(*panel, QEvent::MouseButtonPress, 75, 2, Qt::LeftButton, Qt::LeftButton);
        // A move names no changed button and reports the left one only as held, the way Qt
        // delivers a real drag. The release below is the reverse: left as the changed button, none
        // held.
        mouseOn(*panel, QEvent::MouseMove, 75, (2 + y) / 2, Qt::NoButton, Qt::LeftButton);
        mouseOn(*panel, QEvent::MouseMove, 75, y, Qt::NoButton, Qt::LeftButton);
        mouseOn(*panel, QEvent::MouseButtonRelease, 75, y, Qt::LeftButton, Qt::NoButton);
    }

    // The order of these members matters. scope refers to ui and must be built after it, and since
    // members are destroyed in reverse, the host goes while the scripted services still stand.
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    LoggingHost host;
    std::unique_ptr<SavedDocument> saved;
};

// What a finished run sends, in order: the weights once, one export for each node 1 to 6, then the
// unload with True. A cancelled run sends the unload alone, with False.
const Log finishLog{"ExportAttWeights",      "ExportPairCompData(1)", "ExportPairCompData(2)",
                    "ExportPairCompData(3)", "ExportPairCompData(4)", "ExportPairCompData(5)",
                    "ExportPairCompData(6)", "UnloadTolvane(7,True)"};

TEST_F(TolvaneProtocol, OpensModelessOnTheScaleTypePage)
{
    start();
    QWidget* w = wizardWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Value Judgment Wizard: Select One of Numerical Scale Types");
    EXPECT_FALSE(control<platform::CommandButton>("cmdFinish")->isEnabled());
    EXPECT_TRUE(control<platform::CommandButton>("cmdNext")->isEnabled());
    EXPECT_EQ(control<platform::ComboBox>("cmbScaleTypes")->text(), "Fundamental Scale");
    // Opening the wizard must raise no event; the host hears nothing until the user finishes or
    // leaves.
    EXPECT_TRUE(host.log.empty());
}

TEST_F(TolvaneProtocol, CancelEscAndTheCloseBoxSendOnlyUnload)
{
    // The same host goes through three wizards in turn, so the log is cleared each time and each
    // way of leaving has to release its window before the next start.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        host.log.clear();
        start();
        QWidget* w = wizardWindow();
        ASSERT_NE(w, nullptr);
        if (way == 0)
            click("cmdCancel");
        else if (way == 1)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            w->close();
        EXPECT_EQ(host.log, Log{"UnloadTolvane(7,False)"});
        // Checked before TearDown resets the pointer, so it shows that leaving the wizard by
        // itself makes the host let go of it.
        EXPECT_FALSE(host.mTolvaneAHP);
        EXPECT_EQ(livingWizardWindows(), 0);
    }
}

TEST_F(TolvaneProtocol, NextAndFinishWithoutJudgementsExportWhatTheHostSent)
{
    start();
    click("cmdNext");
    click("cmdFinish");
    EXPECT_EQ(host.log, finishLog);
    EXPECT_EQ(host.vjType, "AHP_PAIRWISE_COMPARISONS");
    // With equal judgements node 1 gives each of its three elements 1/3. The first of them splits
    // its share over two children, 1/3 * 1/2 = 1/6 each, and the other two keep 1/3.
    const double expected[] = {1.0 / 6, 1.0 / 6, 1.0 / 3, 1.0 / 3};
    ASSERT_EQ(host.weights.size(), 3u);
    for (const VariantArray& w : host.weights) {
        ASSERT_EQ(w.count(), 4);
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(w(i).type(), platform::VarType::Double);
            EXPECT_NEAR(w(i).doubleValue(), expected[i], 1e-15);
        }
    }
    const common::DecisionRecords& doc = saved->records();
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const ExportedNode& node = host.nodes.at(k);
        EXPECT_EQ(node.scaleType, "3");
        // The exported arrays are sized to the node's element count, so a node without elements
        // still has the cell (0, 0), and the loops from 0 compare it.
        const int n = doc.DocPCData[k].CritNum;
        ASSERT_EQ(node.Element.ubound(1), n);
        ASSERT_EQ(node.Element.ubound(2), n);
        // Starting at 0 takes in the borders as well as the judgements: column 0 holds the
        // priorities and (0, 0) the consistency ratio.
        for (int a = 0; a <= n; ++a)
            for (int b = 0; b <= n; ++b) {
                EXPECT_EQ(node.Element(a, b), doc.DocPCData[k].Element(a, b)) << a << "," << b;
                EXPECT_EQ(node.ElementL(a, b), doc.DocPCData[k].ElementLow(a, b));
                EXPECT_EQ(node.ElementH(a, b), doc.DocPCData[k].ElementHigh(a, b));
            }
    }
    // The host's 1 must come back as an Integer, not turned into the Single that a judged cell
    // holds.
    EXPECT_EQ(host.nodes.at(1).Element(1, 2).type(), platform::VarType::Integer);
}

TEST_F(TolvaneProtocol, DraggingThePointerJudgesAndFinishExportsTheResult)
{
    start();
    click("cmdNext");
    // 20 lies between the lines at 12.5 and 25 and snaps up to level 2. That is step 8 + 2 = 10 of
    // the fundamental scale, the value 3.
    dragPointerTo(20);
    EXPECT_EQ(caption("lblJdgStatement"), "is MODERATELY more IMPORTANT than");
    EXPECT_EQ(caption("lblConsisRatio"), "0.130");
    // The mark in front of the name shows that the criterion has been judged; going back to the
    // first page takes it away again.
    EXPECT_TRUE(control<platform::ComboBox>("cmbTargetCrit1")->text().startsWith(QStringLiteral(" \u00a4 ")));
    click("cmdNext");
    click("cmdFinish");
    ASSERT_EQ(host.log, finishLog);
    // The first two weights are halves of the first element's priority, 0.459960763 / 2 =
    // 0.229980381; the others are the second and third priorities unchanged.
    const double weights[] = {0.229980381, 0.229980381, 0.221116463, 0.318922774};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(host.weights[0](i).doubleValue(), weights[i], 1e-9);
    const VariantArray& e = host.nodes.at(1).Element;
    EXPECT_EQ(e(1, 2), Variant(3.0f));
    ASSERT_EQ(e(2, 1).type(), platform::VarType::Single);
    // The reciprocal is compared by its bits: 0x3eaaaaab is 1/3 rounded to single precision, the
    // same value the fundamental scale table holds at step 6.
    EXPECT_EQ(bitsOf(e(2, 1).singleValue()), 0x3eaaaaabu);
    // With the other judgements at 1, the exact eigenvector would start with about 0.459958. The
    // 1e-9 bound therefore pins the wizard's own arithmetic, and a calculation that comes closer
    // to the exact answer would fail here too.
    EXPECT_NEAR(e(1, 0).doubleValue(), 0.459960763, 1e-9);
    EXPECT_NEAR(e(2, 0).doubleValue(), 0.221116463, 1e-9);
    EXPECT_NEAR(e(3, 0).doubleValue(), 0.318922774, 1e-9);
    EXPECT_NEAR(e(0, 0).doubleValue(), 0.130363756, 1e-9);
    EXPECT_EQ(e(1, 3), Variant(Integer(1))); // untouched cells keep their kind
}

TEST_F(TolvaneProtocol, ThePointerSnapsAndOnlyTheLeftButtonInsideTheBarJudges)
{
    start();
    click("cmdNext");
    auto* panel = control<platform::PictureBox>("picVerbalPanel");
    auto* pointer = control<QWidget>("picScalePointer");
    ASSERT_TRUE(panel && pointer);
    expectTipAt(*panel, *pointer, 0); // the host's 1: the equal step
    // Three presses and moves that must not judge: the right button, the left button at x 95
    // beyond the bar's edge at 90, and a move with both buttons held.
    mouseOn(*panel, QEvent::MouseButtonPress, 75, 50, Qt::RightButton, Qt::RightButton);
    mouseOn(*panel, QEvent::MouseButtonPress, 95, 50, Qt::LeftButton, Qt::LeftButton);
    mouseOn(*panel, QEvent::MouseMove, 75, 50, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(caption("lblJdgStatement"), "is EQUALLY IMPORTANT as") << "the host's 1, not judged";
    expectTipAt(*panel, *pointer, 0);
    // 45 lies between the lines at 37.5 and 50, so the level is 4 and the tip jumps to 50 instead
    // of staying under the mouse.
    mouseOn(*panel, QEvent::MouseButtonPress, 75, 45, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(caption("lblJdgStatement"), "is STRONGLY more IMPORTANT than");
    expectTipAt(*panel, *pointer, 50);
    mouseOn(*panel, QEvent::MouseButtonRelease, 75, 45, Qt::LeftButton, Qt::NoButton);
    click("cmdScale5"); // level 5, like a drag into 50 < y <= 62.5
    EXPECT_EQ(caption("lblJdgStatement"), "is between STRONGLY and VERY STRONGLY more IMPORTANT than");
    expectTipAt(*panel, *pointer, 62.5);
    click("cmdNext");
    click("cmdFinish");
    // Level 5 is step 13 of the fundamental scale, so the value is 13 - 7 = 6. The button's
    // judgement has replaced the 5 from the press.
    EXPECT_EQ(host.nodes.at(1).Element(1, 2), Variant(6.0f));
}

TEST_F(TolvaneProtocol, BackDiscardsJudgementsAndFinishOnPageZeroExportsTheBackups)
{
    start();
    click("cmdNext");
    dragPointerTo(60);
    // Going back drops the judgement of 6 made at height 60, and with it the mark in the criterion
    // list.
    click("cmdBack");
    EXPECT_FALSE(control<platform::CommandButton>("cmdBack")->isEnabled());
    click("cmdBack"); // nothing on page 0
    click("cmdNext");
    auto* list = control<platform::ComboBox>("cmbTargetCrit1");
    for (int p = 0; p < list->listCount(); ++p)
        EXPECT_FALSE(list->list(p).startsWith(QStringLiteral(" \u00a4 "))) << p;
    EXPECT_EQ(list->listIndex(), 0);
    click("cmdBack");
    // Finish is disabled when the wizard opens, but after a visit to the comparison page it works
    // on page 0 as well.
    click("cmdFinish");
    ASSERT_EQ(host.log, finishLog);
    // The Integer 1 and the priority 1/3 are the host's own values, so the export came from the
    // backup and not from the dropped judgement.
    EXPECT_EQ(host.nodes.at(1).Element(1, 2), Variant(Integer(1)));
    EXPECT_NEAR(host.nodes.at(1).Element(1, 0).doubleValue(), 1.0 / 3, 1e-15);
}

TEST_F(TolvaneProtocol, NextOnTheLastPageDoesNothing)
{
    start();
    click("cmdNext");
    click("cmdNext");
    EXPECT_FALSE(control<platform::CommandButton>("cmdNext")->isEnabled());
    auto* next = control<platform::CommandButton>("cmdNext");
    // A click on a disabled button does nothing by itself. Enabling it by force lets the click
    // through, so that the page change itself has to refuse to go past the last page.
    next->setEnabled(true);
    click("cmdNext");
    EXPECT_TRUE(control<QWidget>("picPanel2")->isVisible());
    EXPECT_TRUE(host.log.empty());
    click("cmdCancel");
}

TEST_F(TolvaneProtocol, AScaleTypeColumnClickConvertsTheJudgements)
{
    start();
    auto* table = control<platform::PictureBox>("picScaleTypes");
    auto* combo = control<platform::ComboBox>("cmbScaleTypes");
    ASSERT_TRUE(table && combo);
    struct Case {
        double x;
        int type;
    };
    // The order of the cases matters. The gaps and the outer edges come first, while type 3 is
    // selected, so a 3 there means nothing changed; then each column is chosen, ending on 3 again.
    for (const Case c : {Case{180, 3}, {220, 3}, {260, 3}, {130, 3}, {301, 3}, {150, 0}, {200, 1}, {240, 2}, {280, 3}}) {
        mouseOn(*table, QEvent::MouseButtonPress, c.x, 50, Qt::LeftButton, Qt::LeftButton);
        mouseOn(*table, QEvent::MouseButtonRelease, c.x, 50, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(combo->listIndex(), c.type) << c.x;
    }
    // The outline stands on the fundamental column again: light yellow at x 280, y -3.
    EXPECT_EQ(table->point(280, -3), platform::RGB(255, 255, 128));
    // Only one column is outlined at a time: the balanced column, chosen just before, must have
    // lost its outline.
    EXPECT_NE(table->point(240, -3), platform::RGB(255, 255, 128));
    // Through the additive scale and back, the host's 1s (the equal step) came back as 1.
    mouseOn(*table, QEvent::MouseButtonPress, 200, 50, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(combo->listIndex(), 3);
    click("cmdNext");
    click("cmdFinish");
    EXPECT_EQ(host.nodes.at(1).scaleType, "3");
    // The equal step 8 reads 1, 0, 1 and 1 on scales 0 to 3. A cell left at 1 on the additive
    // scale would count as step 9 there and come back as 2.
    EXPECT_EQ(host.nodes.at(1).Element(1, 2), Variant(1.0f));
}

TEST_F(TolvaneProtocol, ScaleChangeRecomputesEveryListedMatrix)
{
    common::DecisionRecords doc = endToEndDocument();
    // Node 1 judged on the fundamental scale 3, 5, 3 with the fundamental priorities.
    auto& e = doc.DocPCData[1].Element;
    // Both halves of the matrix must agree, so each judgement is set together with its reciprocal.
    e(1, 2) = Variant(3.0f), e(2, 1) = Variant(1.0f / 3);
    e(1, 3) = Variant(5.0f), e(3, 1) = Variant(1.0f / 5);
    e(2, 3) = Variant(3.0f), e(3, 2) = Variant(1.0f / 3);
    e(1, 0) = Variant(0.636986), e(2, 0) = Variant(0.258285), e(3, 0) = Variant(0.104729);
    e(0, 0) = Variant(0.037026);
    start(doc);
    // The change keeps the steps, not the numbers: 3, 5 and 3 are steps 10, 12 and 10, which on
    // scale 0 are 2^2 = 4, 2^4 = 16 and 4.
    control<platform::ComboBox>("cmbScaleTypes")->setListIndex(0);
    click("cmdNext");
    click("cmdRestore"); // the backup holds the converted judgements and their priorities
    click("cmdFinish");
    const VariantArray& out = host.nodes.at(1).Element;
    EXPECT_EQ(host.nodes.at(1).scaleType, "0");
    EXPECT_EQ(out(1, 2), Variant(4.0f));
    EXPECT_EQ(out(1, 3), Variant(16.0f));
    // 4 * 4 = 16 makes the converted matrix fully consistent. The priorities stand as 16 : 4 : 1,
    // whose sum is 21, and the ratio in (0, 0) falls to 0; the stored 0.636986 must not survive.
    EXPECT_NEAR(out(1, 0).doubleValue(), 16.0 / 21, 1e-12);
    EXPECT_NEAR(out(2, 0).doubleValue(), 4.0 / 21, 1e-12);
    EXPECT_NEAR(out(3, 0).doubleValue(), 1.0 / 21, 1e-12);
    EXPECT_NEAR(out(0, 0).doubleValue(), 0.0, 1e-9);
    EXPECT_NEAR(host.weights[0](2).doubleValue(), 4.0 / 21, 1e-12);
}

TEST_F(TolvaneProtocol, BackAfterJudgingALargerSecondNode)
{
    // Node 1 compares two elements, node 2 three: the page must come back laid out for node 1.
    common::DecisionRecords doc = endToEndDocument();
    // The new tag puts node 4 under node 2, in line with the element lists given to both records
    // below.
    doc.DocHierarchy.CritTag[4] = QStringLiteral("001001003");
    doc.DocPCData[1] = hostPCData({2, 3});
    doc.DocPCData[2] = hostPCData({5, 6, 4});
    doc.DocPCData[4] = {};
    doc.DocPCData[3].Created = 0;
    start(doc);
    click("cmdNext");
    control<platform::ComboBox>("cmbTargetCrit1")->setListIndex(1);
    EXPECT_EQ(control<platform::FlexGrid>("gridMatrix")->rows(), 4);
    // 100 is the lowest line of the bar, level 8, which the fundamental scale shows as 9.
    dragPointerTo(100);
    EXPECT_EQ(control<platform::FlexGrid>("gridMatrix")->textMatrix(1, 2), "9");
    click("cmdBack");
    // The grid has a heading row and one row per element, so 4 rows become 3 as soon as Back is
    // clicked, before the comparison page is shown again.
    EXPECT_EQ(control<platform::FlexGrid>("gridMatrix")->rows(), 3);
    EXPECT_EQ(control<platform::ComboBox>("cmbTargetCrit1")->listIndex(), 0);
    click("cmdNext");
    dragPointerTo(100);
    EXPECT_EQ(caption("lblJdgStatement"), "is EXTREMELY more IMPORTANT than");
    click("cmdFinish");
    EXPECT_EQ(host.nodes.at(1).Element(1, 2), Variant(9.0f));
    // Node 2's 9 was given up by going back, while node 1's was made afterwards and is exported.
    EXPECT_EQ(host.nodes.at(2).Element(1, 2), Variant(Integer(1)));
}

TEST_F(TolvaneProtocol, NodesWithoutAPairCannotBeJudged)
{
    // The first listed node has one element, the second none.
    common::DecisionRecords doc = endToEndDocument();
    auto& one = doc.DocPCData[1];
    // A single element leaves no pair to compare, so its priority is simply 1 and there is no
    // judgement for the page to show.
    one.CritNum = 1;
    one.Element(0, 1) = Variant(Integer(2));
    one.Element(1, 0) = Variant(1.0);
    doc.DocPCData[2].Created = 0;
    start(doc);
    click("cmdNext");
    EXPECT_EQ(caption("lblJdgStatement"), "");
    EXPECT_FALSE(control<platform::PictureBox>("picVerbalPanel")->isEnabled());
    EXPECT_FALSE(control<platform::CommandButton>("cmdScale4")->isEnabled());
    control<platform::ComboBox>("cmbTargetCrit1")->setListIndex(1); // node 3, no elements
    EXPECT_FALSE(control<platform::CommandButton>("cmdScale4")->isEnabled());
    click("cmdFinish");
    // The export follows the element count of 1, not the three elements the record had before.
    EXPECT_EQ(host.nodes.at(1).Element.ubound(1), 1);
    EXPECT_EQ(host.nodes.at(1).Element(0, 0), Variant());
    EXPECT_EQ(host.nodes.at(1).Element(1, 1), Variant(Integer(1)));
}

TEST_F(TolvaneProtocol, NoListedCriterionLeavesNothingToJudge)
{
    common::DecisionRecords doc = endToEndDocument();
    for (int k = 1; k <= 6; ++k)
        doc.DocPCData[k].Created = 0;
    start(doc);
    click("cmdNext");
    EXPECT_EQ(control<platform::ComboBox>("cmbTargetCrit1")->listCount(), 0);
    EXPECT_FALSE(control<platform::PictureBox>("picVerbalPanel")->isEnabled());
    EXPECT_FALSE(control<platform::CommandButton>("cmdScale0")->isEnabled());
    // Returning to the comparison page selects the first criterion again, which must also work
    // when the list is empty.
    click("cmdBack");
    click("cmdNext");
    click("cmdFinish");
    // Listing decides only what can be judged; nodes that are not listed are still exported with
    // the host's values.
    EXPECT_EQ(host.log, finishLog);
    EXPECT_EQ(host.nodes.at(1).Element(1, 2), Variant(Integer(1)));
}

TEST_F(TolvaneProtocol, UnreadableOrDamagedFileEndsTheRunAfterTheMessage)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("Damaged.ORX"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Six empty texts, the AHP model, then 999 attributes where at most 31 fit.
        f.write(QByteArray(12, '\0') + QByteArray("\x01\x00\x05\x00\xe7\x03\x02\x00", 8));
    }
    const common::DecisionRecords doc = endToEndDocument();
    for (const QString& path : {dir.filePath(QStringLiteral("Missing.ORX")), damaged}) {
        SCOPED_TRACE(path.toStdString());
        host.log.clear();
        const std::size_t shown = ui.messages().size();
        // The answer is queued before the launch, because the message comes up and must be
        // answered while launch is still running.
        ui.answerMessage(platform::vbOK);
        host.launch(doc, path);
        // ui keeps the messages of both rounds, so the count is taken relative to the one before
        // the launch: exactly one message per failed file.
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().back().text, "There are problems in accessing the relevant data.");
        EXPECT_EQ(ui.messages().back().title, "Orvex");
        EXPECT_EQ(ui.messages().back().icon, platform::vbInformation);
        EXPECT_EQ(host.log, Log{"UnloadTolvane(7,False)"});
        EXPECT_EQ(wizardWindow(), nullptr);
        EXPECT_FALSE(host.mTolvaneAHP);
    }
    // One beep for each of the two files.
    EXPECT_EQ(ui.beeps(), 2);
}

TEST_F(TolvaneProtocol, AFileThatEndsEarlyIsReadAsFarAsItGoes)
{
    // The records through the attributes are there; the rest of the file is missing.
    const common::DecisionRecords doc = endToEndDocument();
    SavedDocument whole(doc);
    QFile full(whole.path());
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    QTemporaryDir dir;
    const QString shortened = dir.filePath(QStringLiteral("Short.ORX"));
    {
        QFile f(shortened);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The eighth is tied to the size of endToEndDocument: the cut has to fall after the
        // attributes. Unlike the impossible count in the damaged file, a file that merely stops is
        // accepted without a message.
        f.write(bytes.left(bytes.size() / 8));
    }
    host.launch(doc, shortened);
    ASSERT_NE(wizardWindow(), nullptr);
    EXPECT_TRUE(ui.messages().empty());
    click("cmdNext");
    click("cmdFinish");
    ASSERT_EQ(host.log, finishLog);
    EXPECT_EQ(host.weights[0].count(), 4);
}

TEST_F(TolvaneProtocol, HelpNamesTheHelpFileInTheProgramFolder)
{
    start();
    // Queued first, since the click on Help does not return until its message has been answered.
    ui.answerMessage(platform::vbOK);
    click("cmdHelp");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages().back().text.contains(QStringLiteral("/opt/orvex/Orvex.HLP")))
        << ui.messages().back().text.toStdString();
    click("cmdCancel");
}

} // namespace
} // namespace tolvane_ahp::test

// Times opening a decision file of the largest size the format holds (51 alternatives, 31 attributes, a
// hierarchy of 50 nodes, DEA weights) until its window is shown, beside the read of its records alone in
// the same run, and saving it; median of 10 runs each.
// Run under the offscreen platform:  QT_QPA_PLATFORM=offscreen build/bin/document_files_bench
// With --grab DIR it also writes the main window with each of the five tabs shown, tab1.png ... tab5.png, to
// compare what an open shows before and after a change.
#include "BenchProgram.h"

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <document/frmTemplate.h>
#include <shell/DecisionFileCommands.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>

#include <decision/DecisionFile.h>
#include <platform/controls/TabStrip.h>
#include <platform/richtext/RichTextBox.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The goal, nine criteria under it, 31 nodes under those and one under each of the first nine of them:
// 50 nodes whose 31 leaves are the attributes.
common::DecisionRecords largestDocument()
{
    using common::Integer;
    // Nodes count from 1, so index 0 stays unused and parent needs 51 entries. They are handed out
    // level by level: the goal is 1, the criteria 2 to 10, the nodes below them 11 to 41 and the
    // deepest nine 42 to 50. The loops below rely on these ranges.
    common::DecisionRecords r;
    auto& h = r.DocHierarchy;
    auto& shapes = r.DocHierarchyShapes;
    std::vector<int> parent(51, 0);
    int node = 1;
    h.CritTag[1] = "101";
    for (int i = 1; i <= 9; ++i) {
        // A tag is the parent's tag plus three digits: a level digit, a zero and the place among
        // the siblings. Node 2 gets 101201 and node 10 gets 101209.
        h.CritTag[++node] = QStringLiteral("10120%1").arg(i);
        parent[node] = 1;
    }
    for (int k = 0; k < 31; ++k) {
        // The 31 nodes are dealt round the nine criteria, so nodes 2 to 5 get four children and
        // nodes 6 to 10 get three. For k = 30 the parent is 2 + 3 = 5 and the sibling number 1 + 3
        // = 4, which makes node 41 with the tag 101204304.
        const int p = 2 + k % 9;
        const int sibling = 1 + k / 9;
        h.CritTag[++node] = h.CritTag[p] + QStringLiteral("30%1").arg(sibling);
        parent[node] = p;
    }
    for (int k = 0; k < 9; ++k) {
        // Nodes 11 to 19 get one child each and stop being leaves: 31 - 9 = 22 leaves remain on
        // the third level, and the nine new ones bring the total back to 31.
        const int p = 11 + k;
        h.CritTag[++node] = h.CritTag[p] + QStringLiteral("401");
        parent[node] = p;
    }
    h.TotalCritNum = static_cast<Integer>(node);
    h.LevelCritNum = {0, 1, 9, 31, 9, 0};
    int attribute = 0;
    for (int k = 1; k <= node; ++k) {
        h.CritName[k] = QStringLiteral("Criterion %1").arg(k);
        h.CritDefinition[k] = QStringLiteral("Definition of criterion %1").arg(k);
        h.CritProperty[k] = k % 3 == 0 ? "1" : "0";
        // The children are counted here because the leaf test at the end of the same turn reads
        // the count. The search starts at 2, as node 1 has no parent.
        for (int c = 2; c <= node; ++c)
            if (parent[c] == k)
                ++h.SubCritNum[k];
        auto& box = shapes.CritBox[k];
        box.Caption = h.CritName[k];
        box.Left = static_cast<float>(1000 + 1600 * (k % 18));
        // Each level adds three characters to the tag, so its length gives the row: the goal has 3
        // / 3 = 1 and lies at 1300, a deepest node has 12 / 3 = 4 and lies at 3700.
        box.Top = static_cast<float>(500 + 800 * (h.CritTag[k].size() / 3));
        box.Width = 1455;
        box.Height = 315;
        box.Tag = h.CritTag[k];
        box.BackColor = platform::Variant(std::int32_t(0x00FFFF00));
        box.BorderColor = platform::Variant(std::int32_t(0x80000008u));
        box.FillFrameColor = platform::Variant(std::int32_t(0x8000000Fu));
        box.BorderWidth = 1;
        box.BorderStyle = 1;
        box.Font = "MS Sans Serif";
        box.FontSize = 8;
        box.Visible = -1;
        auto& line = shapes.CritLine[k];
        line.BorderColor = std::int32_t(0x80000008u);
        line.BorderStyle = 1;
        line.BorderWidth = 1;
        line.Tag = k == 1 ? QString() : h.CritTag[k];
        line.Visible = k == 1 ? 0 : -1;
        line.X1 = box.Left + 700;
        line.Y1 = box.Top - 300;
        // Half the box width of 1455 is 727.5, so the line ends at the middle of the box's top
        // edge.
        line.X2 = box.Left + 727.5f;
        line.Y2 = box.Top;
        // Leaves become attributes in node order: nodes 20 to 41 fill entries 0 to 21 and nodes 42
        // to 50 fill entries 22 to 30. The bound keeps a larger hierarchy from writing past the
        // array.
        if (h.SubCritNum[k] == 0 && k > 1 && attribute < common::MaxAttributes)
            r.DocAttributes.AttCritID[attribute++] = static_cast<Integer>(k);
    }
    auto& header = r.DecisionFileHeader;
    header.FormatTag = "2000";
    header.DecisionTitle = "The largest decision";
    header.DecisionGoal = "Every field of the format in use";
    header.SituationText = "A situation ¤ ";
    header.SelMCDAMethod = common::ModelDEA;
    // The goal is a node but not a criterion, so 49 is stored.
    header.CritCount = static_cast<Integer>(node - 1);
    header.AttNum = common::MaxAttributes;
    header.AltNum = common::MaxAlternatives;
    r.DocStatus.WorkflowStage = 70;
    r.DocStatus.SimplexSettings = {100, 1E-09};
    for (int a = 0; a < common::MaxAlternatives; ++a) {
        r.DocAlternatives.AltName[a] = QStringLiteral("Alternative %1").arg(a + 1);
        r.DocAlternatives.AltDescription[a] = QStringLiteral("Description %1").arg(a + 1);
        r.DocResults.AltPriorityVal[a] = platform::Variant(a / 51.0);
        r.DocResults.AltPriOrder[a] = platform::Variant(double(a + 1));
        for (int j = 0; j < common::MaxAttributes; ++j) {
            r.DocScores.AltPScore(a, j) = platform::Variant(QString::number(a * 31 + j));
            r.DocValues.AttVData(a, j) = (a + j) / 100.0;
        }
    }
    for (int j = 0; j < common::MaxAttributes; ++j) {
        r.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttDefinition[j] = QStringLiteral("Definition %1").arg(j + 1);
        r.DocAttributes.AttProperty[j] = j % 3 == 0 ? "1" : "0";
        r.DocWeights.Weights[j] = 1.0 / 31;
        r.DocResults.FinalWeights[j] = platform::Variant(1.0 / 31);
        r.DocABCoords[j].AX = platform::Variant(1.0);
    }
    r.DocWeights.VJType = "DEA_DIRECT";
    r.DEAAttWeights.redim(0, common::MaxAlternatives - 1, 0, common::MaxAttributes - 1);
    for (platform::Variant& w : r.DEAAttWeights.elements())
        w = platform::Variant(0.5);
    return r;
}

// The main window as each tab of `window` shows it.
void grabTabs(QWidget& main, document::frmTemplate& window, const QString& folder)
{
    for (int tab = 1; tab <= 5; ++tab) {
        // The click handler is called by hand after the selection, and the events are run before
        // the grab, so that the picture shows the panel just chosen.
        window.tsTablePanels->setSelectedItem(static_cast<std::int16_t>(tab));
        window.tsTablePanels_Click();
        QApplication::processEvents();
        main.grab().save(QStringLiteral("%1/tab%2.png").arg(folder).arg(tab));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks the platform plugin while QApplication is constructed, so this must come first.
    bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    bench::BenchProgram program;

    const QString path = program.filePath("largest.ORX");
    if (!common::writeDecisionFile(path, largestDocument()).succeeded()) {
        std::fprintf(stderr, "the fixture cannot be written\n");
        return 1;
    }
    platform::RichTextBox situation;
    situation.setText(QString("The situation of the largest decision. ").repeated(50));
    situation.saveFile(program.filePath("largest.RTF"));

    const QStringList arguments = QApplication::arguments();
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    const QString grabFolder = grab > 0 && grab + 1 < arguments.size() ? arguments[grab + 1] : QString();

    constexpr int Runs = 10;
    std::vector<double> opens;
    std::vector<double> reads;
    std::vector<double> saves;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        // The floor: the file's records read alone, in the same run.
        timer.start();
        common::DecisionRecords records;
        common::readDecisionFile(path, records);
        reads.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        state::OpenDecisionFile(path);
        // Running the events inside the timed stretch counts work that the open only posted, such
        // as painting.
        QApplication::processEvents();
        opens.push_back(timer.nsecsElapsed() / 1e6);
        document::frmTemplate* window = document::ActiveDocumentWindow();
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "the document window did not open\n");
            return 1;
        }
        // The grabs fall between two timings, so their own time enters no figure.
        if (run == 0 && !grabFolder.isEmpty())
            grabTabs(*program.main, *window, grabFolder);
        timer.restart();
        // Saved under another name, so that the next run opens the same fixture again.
        const bool saved = state::SaveDecisionFile(window->slot(), *window, program.filePath("saved.ORX"));
        saves.push_back(timer.nsecsElapsed() / 1e6);
        if (!saved) {
            std::fprintf(stderr, "the save failed\n");
            return 1;
        }
        // The modified mark is cleared first, so that the menu closes a document that counts as
        // unchanged.
        state::docSlot(window->slot()).state.IsModified = false;
        window->menus.click(QStringLiteral("mnuFClose"));
        QApplication::processEvents();
    }
    // The ratio divides the two medians and is not a median of ratios: 20 ms against 4 ms prints
    // 5.0. The target is only printed; a slower run still returns 0.
    std::printf("open to window shown: median %.1f ms (min %.1f, max %.1f); read of the file alone %.1f ms; "
                "ratio %.1f (target <= 30 ms)\n",
                bench::Median(opens), *std::min_element(opens.begin(), opens.end()),
                *std::max_element(opens.begin(), opens.end()), bench::Median(reads),
                bench::Median(opens) / bench::Median(reads));
    std::printf("save: median %.1f ms (min %.1f, max %.1f)\n", bench::Median(saves),
                *std::min_element(saves.begin(), saves.end()), *std::max_element(saves.begin(), saves.end()));
    return 0;
}

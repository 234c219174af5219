// The printouts of both analyses: their geometry on the recording printer (A4, a p-point character
// p x 10 twips wide, a line p x 24 high), their text in a PDF file, a cancelled file choice and a failing
// printer.
#include "SendoraHost.h"

#include <PdfWords.h>
#include <PrintoutProbes.h>

#include <platform/drawing/Printer.h>
#include <platform/testing/RecordingPrinter.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace sendora::test {
namespace {

using Kind = platform::CanvasCall::Kind;
using platform::RGB;

using orvex::test::boxes;
using orvex::test::expectAt;
using orvex::test::expectBox;
using orvex::test::pdfText;
using orvex::test::printed;
using orvex::test::textAt;

const platform::OleColor Cyan = RGB(0, 255, 255);
const platform::OleColor Black = RGB(0, 0, 0);

// Speed dragged to 0.8 on the weights effect, then Print.
void printWeights(const DecisionRecords& records)
{
    SavedDecision saved(records);
    SendoraHost host;
    host.create(saved.path());
    orvex::test::WizardDriver driver;
    driver.add("drag and print", modalTitled(WeightsCaption), [] {
        QWidget& f = *modal();
        drag(*control(f, "labWeightBar", 0), 1000, 100, {3276});
        button(f, QStringLiteral("&Print"))->setValue(true);
        button(f, QStringLiteral("&Close"))->setValue(true);
    });
    host.show(1);
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

// Speed dragged to 50 for A1 on the score effect, then Print.
void printScores(const DecisionRecords& records, const std::function<void(QWidget&)>& before = {})
{
    SavedDecision saved(records);
    SendoraHost host;
    host.create(saved.path());
    orvex::test::WizardDriver driver;
    driver.add("drag and print", modalTitled(ScoresCaption), [&] {
        QWidget& f = *modal();
        if (before)
            before(f);
        drag(*control(f, "labScoreBar", 0), 500, 100, {1507.5});
        button(f, QStringLiteral("Print"))->setValue(true);
        button(f, QStringLiteral("&Close"))->setValue(true);
    });
    host.show(2);
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

TEST(Printout, WeightsEffectOnPaper)
{
    platform::RecordingPrinter paper;
    const platform::PrinterOverride target(paper);
    printWeights(Mavt3());
    EXPECT_EQ(paper.jobsEnded(), 1);
    expectAt(paper, "Orvex Sensitivity Analysis -- mWeights Effect ", 800, 800);
    const platform::CanvasCall* rule = nullptr;
    for (const auto& call : paper.calls())
        if (call.kind == Kind::Line && !rule)
            rule = &call;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->drawWidth, 5);
    EXPECT_NEAR(rule->from.x(), 600, 1E-6);
    EXPECT_NEAR(rule->from.y(), 1216, 1E-6);
    EXPECT_NEAR(rule->to.x(), 10715.4, 1E-6);
    expectAt(paper, "Alternatives", 900, 1806);
    const char* scale[] = {"0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"};
    for (int i = 0; i <= 10; ++i) {
        const platform::CanvasCall* mark = printed(paper, QString::fromLatin1(scale[i]));
        ASSERT_NE(mark, nullptr) << i;
        EXPECT_NEAR(mark->from.x(), 3100 + 439.5 * i, 1E-3) << i;
    }
    expectAt(paper, "Overall Values", 8900, 1806);
    const auto all = boxes(paper);
    ASSERT_EQ(all.size(), 6u);
    const char* names[] = {"A1", "A2", "A3", "Speed", "Comfort", "Cost"};
    const char* values[] = {"61.50%", "59.50%", "44.00%", "0.8", "0.15", "0.05"};
    const double ys[] = {2286, 2526, 2766, 3836, 4076, 4316};
    const double lengths[] = {2702.925, 2615.025, 1933.8, 3516, 659.25, 219.75};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(names[k]);
        expectAt(paper, names[k], 900, ys[k]);
        expectBox(*all[k], 3100, ys[k], lengths[k], k == 3 ? Black : Cyan);
        EXPECT_EQ(textAt(paper, 8900, ys[k]), values[k]);
    }
    expectAt(paper, "Attributes", 900, 3356);
    expectAt(paper, "0.0", 3100, 3356);
    expectAt(paper, "Weights", 8900, 3356);
    EXPECT_EQ(paper.pageStarts().size(), 1u);
}

TEST(Printout, ScoreEffectOnPaper)
{
    platform::RecordingPrinter paper;
    const platform::PrinterOverride target(paper);
    printScores(Mavt3());
    expectAt(paper, "Orvex Sensitivity Analysis -- Score Effect ", 800, 800);
    const auto all = boxes(paper);
    ASSERT_EQ(all.size(), 6u);
    const double lengths[] = {3076.5, 2680.95, 1538.25, 1207.5, 2415, 1207.5};
    const double ys[] = {2286, 2526, 2766, 3836, 4076, 4316};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        expectBox(*all[k], 3100, ys[k], lengths[k], k == 0 || k == 3 ? Black : Cyan);
    }
    for (const char* v : {"70.00%", "61.00%", "35.00%"})
        EXPECT_NE(printed(paper, QString::fromLatin1(v)), nullptr) << v;
    expectAt(paper, "Attributes", 900, 3356);
    expectAt(paper, "Scores of A1", 3100, 3356);
    expectAt(paper, "MIN-Score", 6100, 3356);
    expectAt(paper, "Current-Score", 7300, 3356);
    expectAt(paper, "MAX-Score", 8900, 3356);
    const std::vector<std::vector<const char*>> rows = {{"0.0", "50.0", "100.0"}, {"0.0", "10.0", "10.0"},
                                                         {"0.0", "25.0", "50.0"}};
    const double columns[] = {6100, 7300, 8900};
    for (int j = 0; j < 3; ++j)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(textAt(paper, columns[c], ys[3 + j]), rows[j][c]) << j << c;
}

// Every bar of the twelve alternatives and of the attributes centred on its name's line: a line of Arial 10
// is 240 twips high on the recording printer, a bar 160, so its centre lies 120 below the name's top.
TEST(Printout, BarsStandBesideTheirNames)
{
    platform::RecordingPrinter paper;
    const platform::PrinterOverride target(paper);
    printScores(Mavt12());
    const auto all = boxes(paper);
    ASSERT_EQ(all.size(), 12u + 3u);
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(k);
        const QString name = k < 12 ? QStringLiteral("A%1").arg(k + 1) : QStringList{"Speed", "Comfort", "Cost"}[k - 12];
        const platform::CanvasCall* line = printed(paper, name);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR((all[k]->from.y() + all[k]->to.y()) / 2, line->from.y() + 120, 1);
    }
}

TEST(Printout, ScaleHundredRoundedScoresAndThePageBreak)
{
    {
        // An overall value of 75 on the scale 100, and a score of 7.26 on paper.
        DecisionRecords records = Mavt3Hundred();
        records.DocResults.AltPriorityVal[1] = Variant(75.0);
        records.DocScores.AltPScore(0, 1) = Variant(7.26);
        platform::RecordingPrinter paper;
        const platform::PrinterOverride target(paper);
        printScores(records);
        const auto all = boxes(paper);
        ASSERT_EQ(all.size(), 6u);
        EXPECT_NEAR(all[1]->to.x() - all[1]->from.x(), 3296.25, 1E-2);
        EXPECT_NE(printed(paper, QStringLiteral("75.00%")), nullptr);
        EXPECT_NE(printed(paper, QStringLiteral("7.3")), nullptr);
    }
    struct Case {
        int alternatives, attributes;
        bool newPage;
    };
    for (const Case& c : {Case{25, 16, true}, Case{25, 15, false}}) {
        SCOPED_TRACE(c.attributes);
        DecisionRecords records = Mavt3(1, c.alternatives);
        records.DecisionFileHeader.AttNum = static_cast<Integer>(c.attributes);
        for (int j = 3; j < c.attributes; ++j) {
            records.DocAttributes.AttName[j] = QStringLiteral("X%1").arg(j);
            records.DocValueFunctions.ScoreMaximum[j] = 1;
        }
        platform::RecordingPrinter paper;
        const platform::PrinterOverride target(paper);
        printWeights(records);
        ASSERT_EQ(paper.pageStarts().size(), c.newPage ? 2u : 1u);
        const platform::CanvasCall* heading = printed(paper, QStringLiteral("Attributes"));
        ASSERT_NE(heading, nullptr);
        if (c.newPage) {
            EXPECT_NE(printed(paper, QStringLiteral("Orvex Sensitivity Analysis -- mWeights Effect "), 1), nullptr);
            EXPECT_NEAR(heading->from.x(), 900, 1E-6);
            EXPECT_NEAR(heading->from.y(), 1806, 1E-6);
        } else {
            EXPECT_NEAR(heading->from.y(), 2286 + 25 * 240 + 350, 1E-6);
        }
    }
}

// A name or heading longer than the room before the next column is cut with "...", so that every item
// keeps one line with its bar: at 10 points a character is 100 twips here, and 21 columns lie between the
// name column and the column before the bars, and 29 between the score heading and the one before
// "MIN-Score".
TEST(Printout, LongNamesAreCutBeforeTheNextColumn)
{
    DecisionRecords records = Mavt3();
    records.DocAlternatives.AltName[0] = QStringLiteral("North Park Industrial Estate, second phase");
    records.DocAttributes.AttName[2] = QStringLiteral("Cost of ownership over four years");
    platform::RecordingPrinter paper;
    const platform::PrinterOverride target(paper);
    printScores(records);
    const double ys[] = {2286, 2526, 2766, 3836, 4076, 4316};
    EXPECT_EQ(textAt(paper, 900, ys[0]), "North Park Industr...");
    EXPECT_EQ(textAt(paper, 8900, ys[0]), "70.00%");
    EXPECT_EQ(textAt(paper, 900, ys[5]), "Cost of ownership...");
    EXPECT_EQ(textAt(paper, 6100, ys[5]), "0.0");
    expectAt(paper, "Scores of North Park Indus...", 3100, 3356);
    expectAt(paper, "MIN-Score", 6100, 3356);
    const auto all = boxes(paper);
    ASSERT_EQ(all.size(), 6u);
    // Each bar centred on its cut name's line of 240 twips.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(all[k]->from.y(), ys[k] + 40, 1E-6) << k;
}

// On paper, with the program's fonts: 38 alternatives, one with a long name, and a long attribute name;
// every word of both printouts lies inside the text block and apart from the others, and the cut name
// shares its line with its value.
TEST(Printout, EveryWordStaysInsideTheTextBlockOnPaper)
{
    if (!orvex::test::havePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    DecisionRecords records = Mavt3(100, 38);
    records.DocAlternatives.AltName[4] = QStringLiteral("North Park Industrial Estate, second phase");
    records.DocAttributes.AttName[0] = QStringLiteral("Speed on the open road at full load");
    QTemporaryDir dir;
    for (const char* kind : {"weights", "scores"}) {
        SCOPED_TRACE(kind);
        const QString pdf = dir.filePath(QString::fromLatin1(kind) + QStringLiteral(".pdf"));
        platform::Printer().setOutputFile(pdf);
        if (kind == std::string("weights"))
            printWeights(records);
        else
            printScores(records);
        platform::Printer().setOutputFile(QString());
        const std::vector<orvex::test::PdfPage> pages = orvex::test::readPdfWords(pdf);
        ASSERT_EQ(pages.size(), 2u); // 41 items: the second chart on a page of its own
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const double ruleEnd = orvex::test::headerRuleEnd(pages[p]);
            ASSERT_GT(ruleEnd, 0) << p;
            const QStringList faults = orvex::test::misplacedWords(pages[p], ruleEnd);
            EXPECT_TRUE(faults.isEmpty()) << "page " << p + 1 << ": " << str(faults.join(QStringLiteral("; ")));
        }
        const auto& words = pages[0].words;
        const auto word = [&](const char* text) {
            return std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
        };
        const auto north = word("North");
        const auto overall = word("Overall");
        ASSERT_NE(north, words.end());
        ASSERT_NE(overall, words.end());
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) {
            return std::abs(w.box.left() - overall->box.left()) < 1 && std::abs(w.box.top() - north->box.top()) < 1;
        }));
    }
}

TEST(Printout, IntoAPdfCancelledAndFailing)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString weights = dir.filePath(QStringLiteral("weights.pdf"));
    const QString scores = dir.filePath(QStringLiteral("scores.pdf"));
    platform::Printer().setOutputFile(weights);
    printWeights(Mavt3());
    platform::Printer().setOutputFile(scores);
    printScores(Mavt3());
    platform::Printer().setOutputFile(QString());
    const QString w = pdfText(weights);
    const QString s = pdfText(scores);
    for (const char* expected : {"Orvex Sensitivity Analysis -- mWeights Effect", "A1", "A2", "A3", "Speed", "Comfort",
                                 "Cost", "61.50%"})
        EXPECT_TRUE(w.contains(QString::fromLatin1(expected))) << expected;
    for (const char* expected : {"Orvex Sensitivity Analysis -- Score Effect", "Scores of A1", "50.0", "70.00%"})
        EXPECT_TRUE(s.contains(QString::fromLatin1(expected))) << expected;

    // No printer and no file named: the file is asked for first; a cancel prints and shows nothing.
    platform::PrinterCanvas::setPrintersHidden(true);
    {
        platform::ScriptedUi ui;
        const platform::ScopedUiServices scope(ui);
        ui.cancelDialog(platform::ScriptedUi::DialogKind::Save);
        printScores(Mavt3());
        ASSERT_EQ(ui.fileDialogs().size(), 1u);
        EXPECT_EQ(ui.fileDialogs()[0].title, "Print to PDF File");
        EXPECT_TRUE(ui.messages().empty());
    }
    // A file in a missing folder is named with the system's reason; the form goes on and prints again.
    {
        platform::ScriptedUi ui;
        const platform::ScopedUiServices scope(ui);
        const QString missing = dir.filePath(QStringLiteral("missing/scores.pdf"));
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        ui.answerSave(missing);
        ui.answerMessage(platform::vbOK);
        ui.answerSave(again);
        printScores(Mavt3(), [](QWidget& f) { button(f, QStringLiteral("Print"))->setValue(true); });
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text,
                  "The file " + QDir::toNativeSeparators(missing) + " cannot be saved: no such file or directory.");
        EXPECT_EQ(ui.messages()[0].title, "Orvex");
        EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
        EXPECT_TRUE(pdfText(again).contains(QStringLiteral("Scores of A1")));
        EXPECT_TRUE(platform::Printer().namedOutputFile().isEmpty());
    }
    platform::PrinterCanvas::setPrintersHidden(false);
}

} // namespace
} // namespace sendora::test

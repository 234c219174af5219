// The verbal scale, its bar and the scale-type table drawn on a recording canvas.
#include <AhpJudgments.h>
#include <PairCompDrawings.h>

#include <platform/drawing/OleColor.h>
#include <platform/testing/RecordingCanvas.h>

#include <gtest/gtest.h>

namespace tolvane_ahp::test {
namespace {

using platform::CanvasCall;
using platform::RecordingCanvas;

std::vector<CanvasCall> ofKind(const RecordingCanvas& c, CanvasCall::Kind kind)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : c.calls())
        if (call.kind == kind)
            out.push_back(call);
    return out;
}

std::vector<QString> texts(const RecordingCanvas& c)
{
    std::vector<QString> out;
    for (const CanvasCall& call : ofKind(c, CanvasCall::Kind::Print))
        out.push_back(call.text);
    return out;
}

// A canvas with settings of its own, which every drawing must hand back.
struct Prepared {
    RecordingCanvas canvas;
    Prepared()
    {
        // Values the tests do not expect from the drawings themselves, so a setting that is not
        // handed back shows up.
        canvas.setFillColor(platform::RGB(1, 2, 3));
        canvas.setFillStyle(platform::FillStyle::Cross);
        canvas.setForeColor(platform::RGB(4, 5, 6));
    }
    // Covers the fill and fore colours and the fill style only; scale and line width are checked
    // in the tests that need them.
    void expectColoursKept() const
    {
        EXPECT_EQ(canvas.fillColor(), platform::RGB(1, 2, 3));
        EXPECT_EQ(canvas.fillStyle(), platform::FillStyle::Cross);
        EXPECT_EQ(canvas.foreColor(), platform::RGB(4, 5, 6));
    }
};

TEST(VerbalPanel, LevelWordsBottomUpAndTheBar)
{
    Prepared p;
    DrawVerbalPanel(p.canvas, FillVerbalLevels());
    const std::vector<CanvasCall> prints = ofKind(p.canvas, CanvasCall::Kind::Print);
    const std::vector<QString> words{"EQUALLY", "MODERATELY", "STRONGLY", "VERY STRONGLY", "EXTREMELY"};
    EXPECT_EQ(texts(p.canvas), words);
    for (std::size_t i = 1; i < prints.size(); ++i)
        EXPECT_GT(prints[i].from.y(), prints[i - 1].from.y()) << "y grows upwards";
    // Each word centred on its level: its top half the height of "A" above the line.
    const double halfA = -p.canvas.textHeight(QStringLiteral("A")) / 2;
    // The third word, STRONGLY, belongs to level 4, at 50 on the scale. textHeight is negative
    // here because the scale's height is, hence the minus sign in halfA.
    EXPECT_NEAR(prints[2].from.y(), 50 + halfA, 1e-9);
    EXPECT_EQ(p.canvas.scaleLeft(), -10);
    EXPECT_EQ(p.canvas.scaleTop(), 110);
    EXPECT_EQ(p.canvas.scaleWidth(), 120);
    EXPECT_EQ(p.canvas.scaleHeight(), -120);
    p.expectColoursKept();
    const std::vector<CanvasCall> filled = ofKind(p.canvas, CanvasCall::Kind::FilledBox);
    // With no judgement given, the white ground of the bar is the one thing filled; the yellow
    // part comes from DrawScaleBar.
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].color, platform::RGB(255, 255, 255));
    EXPECT_EQ(filled[0].from, QPointF(60, 100));
    EXPECT_EQ(filled[0].to, QPointF(90, 0));
}

TEST(VerbalPanel, BarFilledUpToTheLevel)
{
    struct Case {
        int step;
        double top;
    };
    // The level is the distance of the step from 8, and each level adds 12.5: steps 12 and 4 both
    // give 4 * 12.5 = 50, step 16 gives 100. Step 8 must still leave one yellow box, of no height.
    for (const Case c : {Case{12, 50}, {4, 50}, {8, 0}, {16, 100}}) {
        SCOPED_TRACE(c.step);
        Prepared p;
        // The bar is drawn in the panel's coordinates, so the test sets them first: the same scale
        // that the panel test above reads back.
        p.canvas.scale(-10, 110, 110, -10);
        DrawScaleBar(p.canvas, levelOfStep(c.step));
        std::vector<CanvasCall> yellow;
        for (const CanvasCall& call : ofKind(p.canvas, CanvasCall::Kind::FilledBox))
            if (call.color == platform::RGB(255, 255, 0))
                yellow.push_back(call);
        ASSERT_EQ(yellow.size(), 1u);
        EXPECT_EQ(yellow[0].from, QPointF(60, c.top));
        EXPECT_EQ(yellow[0].to, QPointF(90, 0));
        // Nine dotted blue level lines over the fill.
        int dotted = 0;
        // Each comparison adds 1 or 0; levels 0 to 8 make nine lines.
        for (const CanvasCall& call : ofKind(p.canvas, CanvasCall::Kind::Line))
            dotted += call.drawStyle == platform::DrawStyle::Dot && call.color == platform::RGB(0, 0, 255);
        EXPECT_EQ(dotted, 9);
        EXPECT_EQ(p.canvas.scaleTop(), 110);
        EXPECT_EQ(p.canvas.scaleHeight(), -120);
        p.expectColoursKept();
    }
}

TEST(ScaleTypeTable, HeadingsRowsAndColumns)
{
    const ScaleTables t = BuildScaleTables();
    Prepared p;
    DrawScaleTypePanel(p.canvas, ImportanceSubject, t, FillVerbalLevels());
    const std::vector<QString> all = texts(p.canvas);
    auto has = [&](const char* text) { return std::find(all.begin(), all.end(), QString::fromUtf8(text)) != all.end(); };
    for (const char* text : {"Comparative Preferential Judgments", "on Cj over Ck", "Multiplicative", "Additive",
                             "Original", "AHP", "AHP-I", "AHP-II", "Cj is EXTREMELY more important",
                             "Cj is EQUALLY important as Ck", "Ck is EXTREMELY more important",
                             "Cj is VERY STRONGLY more important", "Ck is MODERATELY more important"})
        EXPECT_TRUE(has(text)) << text;
    // The columns from the strongest judgement of Cj down to the strongest of Ck.
    std::vector<QString> multiplicative, fundamental;
    for (const CanvasCall& call : ofKind(p.canvas, CanvasCall::Kind::Print)) {
        // Sorting only the blue texts into columns keeps out any heading or phrase in another
        // colour that happens to be centred on the same x.
        if (call.color != platform::RGB(0, 0, 255))
            continue;
        // The call records where the text starts, so half its width is added: texts of different
        // length, as "256" and "1/256", share a centre but not a left edge.
        const double centre = call.from.x() + p.canvas.textWidth(call.text) / 2;
        if (std::abs(centre - 150) < 1e-9)
            multiplicative.push_back(call.text);
        if (std::abs(centre - 280) < 1e-9)
            fundamental.push_back(call.text);
    }
    // Every second level, from 8 for Cj through 0 to 8 for Ck: 2^8 = 256, 2^6 = 64 and so on. The
    // list keeps the order of drawing, so the right numbers in another order would fail.
    EXPECT_EQ(multiplicative, (std::vector<QString>{"256", "64", "16", "4", "1", "1/4", "1/16", "1/64", "1/256"}));
    EXPECT_EQ(fundamental, (std::vector<QString>{"9", "7", "5", "3", "1", "1/3", "1/5", "1/7", "1/9"}));
    p.expectColoursKept();

    RecordingCanvas pref;
    // The same table with the other subject: the equal judgement takes "as" here and the rest take
    // "over".
    DrawScaleTypePanel(pref, PreferenceSubject, t, FillVerbalLevels());
    const std::vector<QString> prefTexts = texts(pref);
    for (const char* text : {"Cj is EXTREMELY preferred over Ck", "Cj is EQUALLY preferred as Ck",
                             "Ck is EXTREMELY preferred over Cj"})
        EXPECT_NE(std::find(prefTexts.begin(), prefTexts.end(), QString::fromUtf8(text)), prefTexts.end()) << text;
}

TEST(ScaleTypeTable, OutlineOnTheCurrentColumn)
{
    const ScaleTables t = BuildScaleTables();
    struct Case {
        int type;
        double x1, x2;
    };
    // The outlines lie round the column centres 150, 200, 240 and 280, where the page tests click.
    // The first is 44 units wide, the others 40.
    for (const Case c : {Case{0, 128, 172}, {1, 180, 220}, {2, 220, 260}, {3, 260, 300}}) {
        RecordingCanvas canvas;
        RefreshScaleTypes(canvas, c.type, ImportanceSubject, t, FillVerbalLevels());
        const std::vector<CanvasCall> boxes = ofKind(canvas, CanvasCall::Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].color, platform::RGB(255, 255, 128));
        // The outline reaches 3 units past both ends of the 0 to 100 range.
        EXPECT_EQ(boxes[0].from, QPointF(c.x1, -3));
        EXPECT_EQ(boxes[0].to, QPointF(c.x2, 103));
        EXPECT_EQ(boxes[0].drawWidth, 2);
        EXPECT_EQ(canvas.drawWidth(), 2) << "the table's own line width, handed back";
    }
}

} // namespace
} // namespace tolvane_ahp::test

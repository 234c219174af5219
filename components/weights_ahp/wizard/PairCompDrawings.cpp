/*
 * Draws two panels of the wizard window on a Canvas: the verbal scale with its level bar, and the
 * table of the four scale types with one column outlined. DrawVerbalPanel sets the user scale and
 * paints the whole panel; DrawScaleBar repaints the bar alone and relies on that scale still being
 * in force. RefreshScaleTypes has DrawScaleTypePanel clear and redraw the table before it adds the
 * outline. Later strokes cover earlier ones, so the order of the steps is part of the picture.
 */
#include "PairCompDrawings.h"


#include <AhpJudgments.h>
#include <VerbalScale.h>

#include <platform/drawing/OleColor.h>

#include <widgets/ChartHelpers.h>
#include <widgets/SavedCanvas.h>

namespace tolvane_ahp {

namespace {

using platform::Canvas;
using platform::CanvasPoint;
using platform::LineForm;
using platform::OleColor;

constexpr OleColor White = platform::RGB(255, 255, 255);
constexpr OleColor Yellow = platform::RGB(255, 255, 0);
constexpr OleColor LightYellow = platform::RGB(255, 255, 128);
constexpr OleColor Blue = platform::RGB(0, 0, 255);
constexpr OleColor Red = platform::RGB(255, 0, 0);
constexpr OleColor Workspace = platform::vbApplicationWorkspace;

// The panel's texts keep the position after them.
void printAt(Canvas& c, double x, double y, const QString& text)
{
    common::chart::printAt(c, x, y, text, platform::PrintEnd::Keep);
}

void outline(Canvas& c, CanvasPoint from, CanvasPoint to, OleColor color)
{
    // A box takes the current fill style, so without this the outline could paint over the lines
    // already drawn inside it.
    c.setFillStyle(platform::FillStyle::Transparent);
    c.line(from, to, color, LineForm::Box);
}

// Steps 3 and 4 of the bar: the dotted level lines and the white outline.
void barLinesAndOutline(Canvas& c)
{
    c.setDrawStyle(platform::DrawStyle::Dot);
    for (int L = 0; L <= 8; ++L)
        c.line({BarLeft, levelHeight(L)}, {BarRight, levelHeight(L)}, Blue);
    // Back to solid for the outline; the line style is not restored on leaving, so dots would also
    // carry over into later drawing.
    c.setDrawStyle(platform::DrawStyle::Solid);
    outline(c, {BarLeft, BarTop}, {BarRight, 0}, White);
}

} // namespace

void DrawVerbalPanel(Canvas& panel, const VerbalLevels& levels)
{
    panel.scale(-10, 110, 110, -10);
    // Made after the scale call, so what is written back on leaving is the panel's new scale,
    // which DrawScaleBar needs.
    const common::SavedCanvas saved(panel);
    panel.cls();
    panel.setDrawWidth(2);
    panel.setFontBold(true);
    for (int L = 0; L <= 8; L += 2) {
        const double y = levelHeight(L);
        printAt(panel, 0, y - panel.textHeight(QStringLiteral("A")) / 2, levels[L]);
        panel.line({panel.textWidth(levels[L]) + 5, y}, {100, y}, Workspace);
    }
    panel.setDrawWidth(1);
    // The rules above run on to x = 100 and cross the bar's place; painting the bar after them
    // hides that stretch.
    panel.line({BarLeft, BarTop}, {BarRight, 0}, White, LineForm::FilledBox);
    barLinesAndOutline(panel);
}

void DrawScaleBar(Canvas& panel, int L)
{
    const common::SavedCanvas saved(panel);
    panel.setDrawWidth(1);
    // White over the full height first, so that a lower level than before leaves no yellow above
    // it.
    panel.line({BarLeft, BarTop}, {BarRight, 0}, White, LineForm::FilledBox);
    panel.line({BarLeft, levelHeight(L)}, {BarRight, 0}, Yellow, LineForm::FilledBox);
    barLinesAndOutline(panel);
}

void DrawScaleTypePanel(Canvas& panel, int subject, const ScaleTables& tables, const VerbalLevels& levels)
{
    panel.scale(-10, -10, 310, 110);
    const common::SavedCanvas saved(panel);
    panel.cls();
    panel.setDrawWidth(2);
    for (const double y : {-5.0, 20.0, 105.0})
        panel.line({-5, y}, {305, y}, Workspace);

    const double centre[4] = {150, 200, 240, 280};
    // Nine rows between the rules at 20 and 105: row 0 starts at y = 22, row 4 at about 59.8, row
    // 8 at about 97.6.
    auto rowY = [](int r) { return 22 + r * 85.0 / 9; };
    // The width is measured in the font in force, so boldness must be set before the call.
    auto centred = [&](double x, double y, const QString& text) { printAt(panel, x - panel.textWidth(text) / 2, y, text); };

    panel.setFontBold(true);
    panel.setForeColor(saved.foreColor());
    printAt(panel, 0, 0, QStringLiteral("Comparative Preferential Judgments"));
    printAt(panel, 0, 8, QStringLiteral("on Cj over Ck"));
    const char* headings[4][2] = {{"Multiplicative", "AHP"}, {"Additive", "AHP"}, {"Original", "AHP-I"},
                                  {"Original", "AHP-II"}};
    for (int t = 0; t < 4; ++t) {
        centred(centre[t], 0, QString::fromLatin1(headings[t][0]));
        centred(centre[t], 8, QString::fromLatin1(headings[t][1]));
    }

    panel.setFontBold(false);
    panel.setForeColor(Red);
    const bool preference = subject == PreferenceSubject;
    for (int r = 0; r <= 8; ++r) {
        // The wording mirrors around the middle row: r = 0 and r = 8 both take level 8, r = 3 and
        // r = 5 level 2, and r = 4 level 0. Only the sentence around it tells which side is
        // favoured.
        const QString& v = levels[std::abs(8 - 2 * r)];
        QString text;
        if (r < 4)
            text = QStringLiteral("Cj is ") + v + (preference ? QStringLiteral(" preferred over Ck") : QStringLiteral(" more important"));
        else if (r == 4)
            text = QStringLiteral("Cj is ") + v + (preference ? QStringLiteral(" preferred as Ck") : QStringLiteral(" important as Ck"));
        else
            text = QStringLiteral("Ck is ") + v + (preference ? QStringLiteral(" preferred over Cj") : QStringLiteral(" more important"));
        printAt(panel, 0, rowY(r), text);
    }

    panel.setForeColor(Blue);
    for (int t = 0; t < 4; ++t)
        for (int r = 0; r <= 8; ++r)
            centred(centre[t], rowY(r), tables.ScaleLabel[t][16 - 2 * r]);
}

ColumnOutline scaleTypeOutline(int type)
{
    static constexpr ColumnOutline outlines[4] = {{128, 172}, {180, 220}, {220, 260}, {260, 300}};
    // A type outside 0 .. 3 gets the first column's outline.
    return type >= 0 && type < 4 ? outlines[type] : outlines[0];
}

void RefreshScaleTypes(Canvas& panel, int type, int subject, const ScaleTables& tables, const VerbalLevels& levels)
{
    // The full redraw also removes the outline of the previously chosen column.
    DrawScaleTypePanel(panel, subject, tables, levels);
    const int width = panel.drawWidth();
    panel.setDrawWidth(2);
    const ColumnOutline o = scaleTypeOutline(type);
    panel.line({o.x1, -3}, {o.x2, 103}, LightYellow, LineForm::Box);
    panel.setDrawWidth(width);
}

} // namespace tolvane_ahp

/*
 * Draws a category scale and, over it, category curves on a canvas. The two scale functions differ
 * only in their texts and share drawCatScale, which clears the canvas, sets the user scale and
 * then draws the axes, the levels with their legend rows, and the score ends. DrawCatCurve neither
 * clears nor sets a scale, so it has to come after one of them. Text colours are set through the
 * canvas's foreground colour and stay there, so the order of the drawing calls affects the result.
 */
#include "CategoryScaleDrawing.h"

#include <widgets/ChartHelpers.h>
#include <widgets/SavedCanvas.h>

#include <CategoryScale.h>

#include <decision/StripTrailingPoint.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/Canvas.h>
#include <platform/drawing/PictureBox.h>

#include <cmath>

namespace curvana {

namespace {

using platform::CanvasPoint;
using platform::LineForm;
using platform::OleColor;

const OleColor White = platform::RGB(255, 255, 255);
const OleColor Black = platform::RGB(0, 0, 0);
const OleColor Red = platform::RGB(255, 0, 0);
const OleColor Blue = platform::RGB(0, 0, 255);
const OleColor Olive = platform::RGB(128, 128, 0);
const OleColor Teal = platform::RGB(0, 128, 128);
const OleColor CurveColour = platform::RGB(192, 0, 0);

// The texts that tell a benefit from a cost scale.
struct ScaleTexts {
    const char* title;
    // Texts for level 0 only: this one when levels are counted from the high score, the next when
    // they are counted from the low score.
    const char* mostFromMaximum;
    const char* mostFromMinimum;
};
const ScaleTexts BenefitTexts{"BENEFIT", "Most Benefitial", "Less Beneficial"};
const ScaleTexts CostTexts{"COST", "Most Costly", "Less Costly"};

// Indexed by level. Entry 0 is blank because level 0 takes its text from ScaleTexts; levels 1 to 6
// read the same on both scales.
const char* const FromMaximumLabels[7] = {"", "Most / Somewhat Less", "Somewhat Less", "Somewhat Less / Less", "Less",
                                          "Less / Much Less", "Much Less"};
const char* const FromMinimumLabels[7] = {"", "Less / Somewhat More", "Somewhat More", "Somewhat More / More", "More",
                                          "More / Much More", "Much More"};

// The format leaves a bare point after whole numbers, so 5 arrives as "5." and is shown as "5",
// while 2.5 is unchanged.
QString fmt(double v) { return common::StripTrailingPoint(platform::Format(Variant(v), QStringLiteral("0.##"))); }

void printAt(platform::Canvas& pic, double x, double y, const QString& text, OleColor colour)
{
    pic.setForeColor(colour);
    common::chart::printAt(pic, x, y, text);
}

// Widths in the user scale; heights signed, so on this y-up scale y - h lies above y.
using common::chart::widthOf;

void drawCatScale(platform::Canvas& pic, const ScaleTexts& texts, int orientationFlag, const QString& title,
                  int levelNum, const QStringList& levelLabels, double high, double low, float step)
{
    if (auto* box = dynamic_cast<platform::PictureBox*>(&pic))
        box->setAutoRedraw(true);
    pic.cls();
    // Set before the settings are saved, so this scale remains for DrawCatCurve. The y axis runs
    // upward: the chart uses 0 to 105 and the legend the negative part.
    pic.scale(-10, 120, 110, -90);
    const common::SavedCanvas saved(pic, true);
    const OleColor own = pic.foreColor();

    // The title is centred over x 0 to 100: a width of 40 starts at 30. Its height is negative on
    // this scale, so a height of -6 puts the top at 116.
    printAt(pic, (100 - widthOf(pic, title)) / 2, 110 - pic.textHeight(title), title, own);
    pic.line(CanvasPoint{-7, -21}, CanvasPoint{109, -89}, platform::vbButtonFace, LineForm::FilledBox);
    pic.line(CanvasPoint{-8, -20}, CanvasPoint{108, -88}, White, LineForm::FilledBox);
    pic.setForeColor(own);

    const bool fromMaximum = orientationFlag != 0;
    const double axis = fromMaximum ? 100 : 0;
    if (fromMaximum) {
        pic.line(CanvasPoint{100, 0}, CanvasPoint{100, 105});
        pic.line(CanvasPoint{-5, 0}, CanvasPoint{100, 0});
    } else {
        pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 105});
        pic.line(CanvasPoint{0, 0}, CanvasPoint{105, 0});
    }
    for (int k = 0; k < levelNum; ++k) {
        const float p = static_cast<float>(fromMaximum ? CatValueDown(high, low, levelNum - 1, k, step)
                                                       : CatValueUp(high, low, levelNum - 1, k, step));
        // The level's score becomes a position in percent of the range: with scores from 0 to 10,
        // 7.5 lands at x 75. Equal scores would divide by zero, so the levels then stand at x 0.
        const float x = high == low ? 0.0f : static_cast<float>(100 * (p - low) / (high - low));
        // The half taken off the count keeps the last level below 100: with 7 levels, level 6 is
        // at 600 / 6.5, about 92.3.
        const float y = static_cast<float>(100.0 * k / (levelNum - 0.5));
        pic.setDrawStyle(platform::DrawStyle::Dash);
        pic.line(CanvasPoint{fromMaximum ? x : 0.0, y}, CanvasPoint{fromMaximum ? 100.0 : x, y}, platform::vbButtonFace);
        pic.line(CanvasPoint{x, y}, CanvasPoint{x, 0}, platform::vbButtonFace);
        pic.setDrawStyle(platform::DrawStyle::Solid);
        // The tick takes the colour the previous level's last text left.
        if (fromMaximum)
            pic.line(CanvasPoint{99, y}, CanvasPoint{102, y});
        else
            pic.line(CanvasPoint{-1, y}, CanvasPoint{2, y});
        const QString label = k < levelLabels.size() ? levelLabels[k] : QString();
        const double w = widthOf(pic, label);
        printAt(pic, fromMaximum ? 102 + w : -2 - w, y - pic.textHeight(label) / 2, label, Red);
        if (k >= 2) {
            const QString mark = QStringLiteral("P%1").arg(k);
            printAt(pic, x - widthOf(pic, mark) / 2, -1, mark, Black);
        }
        const double row = -22 - 9.5 * k;
        // Both %1 places are filled by the first arg, leaving %2 for the second: level 3 from the
        // high score reads "P3 = Pmax - e3".
        printAt(pic, 14, row, QStringLiteral("P%1 = %2 e%1").arg(k).arg(fromMaximum ? "Pmax -" : "Pmin +"), Blue);
        printAt(pic, 37, row, QStringLiteral(" = ") + fmt(p), Blue);
        const char* levelText = k == 0 ? (fromMaximum ? texts.mostFromMaximum : texts.mostFromMinimum)
                              : k < 7  ? (fromMaximum ? FromMaximumLabels[k] : FromMinimumLabels[k])
                                       : "";
        printAt(pic, 59, row, QStringLiteral("Label %1: ").arg(k) + QString::fromLatin1(levelText), Olive);
    }
    printAt(pic, fromMaximum ? 94 : -5, 118.5, QStringLiteral("Order of "), Red);
    printAt(pic, fromMaximum ? 92 : -7, 112, QStringLiteral("Magnitude"), Red);
    pic.line(CanvasPoint{axis, -1}, CanvasPoint{axis, -10}, Blue);

    const QString highText = QStringLiteral("(") + fmt(high) + QStringLiteral(")");
    const QString lowText = QStringLiteral("(") + fmt(low) + QStringLiteral(")");
    printAt(pic, 100 - widthOf(pic, highText) / 2, -10, highText, Blue);
    printAt(pic, -widthOf(pic, lowText) / 2, -10, lowText, Blue);

    // Outlines come after fills and legend texts so that neither covers them; the inner box, x -8
    // to 12, has its middle at 2, where the words below are centred.
    pic.line(CanvasPoint{-8, -20}, CanvasPoint{108, -88}, Black, LineForm::Box);
    pic.line(CanvasPoint{-8, -20}, CanvasPoint{12, -88}, Black, LineForm::Box);
    const QString titleWords[5] = {QString::fromLatin1(texts.title), QStringLiteral("LEVELS"), QStringLiteral("&"),
                                   QStringLiteral("CATEGORY"), QStringLiteral("LABELS")};
    for (int i = 0; i < 5; ++i)
        printAt(pic, 2 - widthOf(pic, titleWords[i]) / 2, -24 - 12 * i, titleWords[i], Teal);
}

} // namespace

void DrawBenefitCatScale(platform::Canvas& pic, int orientationFlag, const QString& title, int levelNum,
                         const QStringList& levelLabels, double highScore, double lowScore, float step)
{
    drawCatScale(pic, BenefitTexts, orientationFlag, title, levelNum, levelLabels, highScore, lowScore, step);
}

void DrawCostCatScale(platform::Canvas& pic, int orientationFlag, const QString& title, int levelNum,
                      const QStringList& levelLabels, double highScore, double lowScore, float step)
{
    drawCatScale(pic, CostTexts, orientationFlag, title, levelNum, levelLabels, highScore, lowScore, step);
}

void DrawCatCurve(platform::Canvas& pic, int nPts, int nSeries, const platform::VariantArray& data, double yTop)
{
    const common::SavedCanvas saved(pic, true);
    pic.setFillColor(Black);
    pic.setDrawWidth(1);
    // A point missing from the array, or an array without two dimensions, counts as 0. With yTop 5
    // a value of 3 is drawn at 60; yTop must not be 0.
    const auto height = [&](int k, int s) {
        const double v = data.dims() == 2 && data.contains(k, s) ? platform::CDbl(data(k, s)) : 0;
        return static_cast<float>(v * 100 / yTop);
    };
    for (int s = 1; s <= nSeries; ++s) {
        double px = 0;
        double py = height(0, s);
        for (int k = 1; k <= nPts; ++k) {
            // Points are 100 / nPts apart: 4 gives x 0, 25, 50, 75 and 100.
            const double nx = px + 100.0 / nPts;
            const double ny = height(k, s);
            pic.setDrawWidth(2);
            pic.line(CanvasPoint{px, py}, CanvasPoint{nx, ny}, CurveColour);
            px = nx;
            py = ny;
        }
    }
}

} // namespace curvana

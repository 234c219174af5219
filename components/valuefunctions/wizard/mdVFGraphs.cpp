#include "mdVFGraphs.h"

#include <platform/drawing/Canvas.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <analysis/valuefunctions/Gnspl.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <decision/StripTrailingPoint.h>
#include <platform/core/Strings.h>
#include <widgets/ChartHelpers.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace curvana {

using platform::CanvasPoint;

namespace {

// The hourglass while the chart is drawn, the previous pointer again afterwards.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

QString scoreLabel(double score)
{
    return common::StripTrailingPoint(platform::Format(Variant(score), QStringLiteral("#,##0.###")));
}

// Text is placed by the top-left corner of its box; sizes are lengths whatever way the scale runs.
using common::chart::heightOf;
using common::chart::printAt;
using common::chart::widthOf;

} // namespace

void Display_VFGraphMain(platform::Canvas& pic, const CvnMainData& data, int att, const Variant& valueScale)
{
    const WaitPointer wait;
    const WorkingVFunData& w = data.working;
    const QString name = data.decision.AttName.contains(att) ? platform::CStr(data.decision.AttName(att)) : QString();
    const QString title = QStringLiteral("Value Function Curve on ") + platform::Trim(name);

    const double scale = CDbl(valueScale);
    QStringList valueLabels;
    for (int i = 0; i <= 4; ++i) {
        const Variant v(i * scale / 4);
        valueLabels << ((scale == 10 || scale == 100) ? platform::CStr(v) : platform::Format(v, QStringLiteral("0.00")));
    }

    const int n = workingSmpSize(data, att);
    const std::vector<double> x = workingNodesX(data, att, n);
    const std::vector<double> y = workingNodesY(data, att, n);
    const double lo = w.ScoreMinimum.contains(att) ? CDbl(w.ScoreMinimum(att)) : 0;
    const double hi = w.ScoreMaximum.contains(att) ? CDbl(w.ScoreMaximum(att)) : 0;
    constexpr int points = 32;
    const double step = (hi - lo) / points;
    VariantArray curve(0, points, 1, 1);
    for (int k = 0; k <= points; ++k) {
        const double v = common::gnspl(x, y, static_cast<int>(x.size()), -1, lo + k * step)[4];
        curve(k, 1) = Variant(static_cast<float>(std::clamp(v, 0.0, 1.0)));
    }

    pic.setFontBold(false);
    Display_VFGrid(pic, title, 4, valueLabels, points, Variant(hi), Variant(lo));
    Draw_VFSeries(pic, points, 1, curve, Variant(std::int16_t{1}));
}

void Display_VFGrid(platform::Canvas& pic, const QString& title, int nv, const QStringList& valueLabels, int ns,
                    const Variant& maxScore, const Variant& minScore)
{
    using platform::PrintEnd;
    nv = std::max(nv, 1);
    ns = std::max(ns, 1);
    // Persistent drawing first, so the cleared image is the one that is kept.
    if (auto* box = dynamic_cast<platform::PictureBox*>(&pic))
        box->setAutoRedraw(true);
    pic.cls();
    pic.setDrawWidth(1);
    pic.scale(-14, 120, 110, -14);

    printAt(pic, (100 - widthOf(pic, title)) / 2, 110 + heightOf(pic, title), title, PrintEnd::NewLine);

    const double lo = CDbl(minScore);
    const double hi = CDbl(maxScore);
    for (int i = 0; i <= ns; ++i) {
        const double x = 100.0 * i / ns;
        pic.setDrawStyle(platform::DrawStyle::Solid);
        pic.line(CanvasPoint{x, 0}, CanvasPoint{x, 100}, platform::vbButtonFace);
        QString label;
        if (i == 0)
            label = scoreLabel(lo);
        else if (i == ns / 2)
            label = scoreLabel((hi + lo) / 2);
        else if (i == ns)
            label = scoreLabel(hi);
        printAt(pic, x - widthOf(pic, label) / 2, -10 + heightOf(pic, label), label, PrintEnd::Keep);
    }
    // The caption's lower edge on y = -2: 8 units above the top of the score labels.
    printAt(pic, 105, pic.currentY() + 8, QStringLiteral("S."), PrintEnd::NewLine);

    for (int i = 1; i <= nv; ++i) {
        const double y = 100.0 * i / nv;
        pic.setDrawStyle(platform::DrawStyle::Solid);
        pic.line(CanvasPoint{0, y}, CanvasPoint{100, y}, platform::vbButtonFace);
    }
    for (int i = 0; i <= nv; ++i) {
        const double y = 100.0 * i / nv;
        pic.setDrawStyle(platform::DrawStyle::Solid);
        pic.line(CanvasPoint{-1, y}, CanvasPoint{2, y});
        const QString label = i < valueLabels.size() ? valueLabels[i] : QString();
        printAt(pic, -2 - widthOf(pic, label), y + 12 - 50.0 / nv + heightOf(pic, label) / 2, label,
                PrintEnd::NewLine);
    }
    // 13 units above the line below the last value label and 2 units left of x = 0, where the caption
    // stands just left of the value axis; the picture's left edge (-14) would put it outside the picture.
    // Where the picture's font is tall for its scale, the caption goes higher, so that its lower edge
    // stays on or above the top of the last value label instead of running into it.
    const QString caption = QStringLiteral("V(s)");
    const QString lastLabel = nv < valueLabels.size() ? valueLabels[nv] : QString();
    const double rise = std::max(13.0, heightOf(pic, lastLabel) + heightOf(pic, caption));
    printAt(pic, -2, pic.currentY() + rise, caption, PrintEnd::NewLine);

    // The axes last, so they lie over the grid lines at x = 0 and y = 100.
    pic.line(CanvasPoint{0, 0}, CanvasPoint{0, 100});
    pic.line(CanvasPoint{0, 0}, CanvasPoint{100, 0});
    pic.line(CanvasPoint{100, 100}, CanvasPoint{100, 0}, platform::RGB(0, 0, 0));
    pic.line(CanvasPoint{100, 100}, CanvasPoint{0, 100}, platform::RGB(0, 0, 0));
}

void Draw_VFSeries(platform::Canvas& pic, int np, int m, const VariantArray& data, const Variant& scaleMax)
{
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setDrawWidth(1);
    if (np < 1)
        return;
    const double top = CDbl(scaleMax);
    const auto height = [&](int i, int j) {
        return (data.dims() == 2 && data.contains(i, j) ? CDbl(data(i, j)) : 0) * 100 / top;
    };
    for (int j = 1; j <= m; ++j) {
        double px = 0;
        double py = height(0, j);
        for (int i = 1; i <= np; ++i) {
            const double ex = px + 100.0 / np;
            const double ey = height(i, j);
            pic.setDrawWidth(2);
            pic.line(CanvasPoint{px, py}, CanvasPoint{ex, ey}, platform::QBColor(j + 8));
            px = ex;
            py = ey;
        }
    }
}

} // namespace curvana

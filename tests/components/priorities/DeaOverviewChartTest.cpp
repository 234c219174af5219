// The robustness test's overview chart on a shown page, pixel by pixel: every paint while a test runs and
// the complete chart at its end look exactly as the chart module draws the same scores verb by verb, a
// painter each (the reference kept here), from a few wide bars to thousands of bars in a few hundred
// pixels with their labels thinned.
#include "DeaPageFixture.h"

#include <HangGuard.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/drawing/PictureBox.h>
#include <widgets/mdPlvGraphs.h>

#include <QTest>

namespace prilvane::testing {
namespace {

// The overview as the chart module draws it on a new white picture of the page's picture's size.
QImage ReferenceOverview(QSize size, int MaxVal, const EffChart& chart)
{
    platform::PictureBox pic;
    pic.resize(size);
    pic.setBackColor(platform::RGB(255, 255, 255));
    common::mdPlvGraphs charts;
    charts.MaxVal = static_cast<common::Integer>(MaxVal);
    charts.GridLineColor = 9;
    charts.GridFullFrame = true;
    const int n = static_cast<int>(chart.Data.size());
    QStringList names{QString()};
    platform::VariantArray data(0, n, 0, 1);
    for (int j = 1; j <= n; ++j) {
        names << chart.ItemNames[static_cast<std::size_t>(j - 1)];
        data(j, 1) = platform::Variant(chart.Data[static_cast<std::size_t>(j - 1)]);
    }
    charts.Display_VBarGraphCMain(pic, chart.Caption, static_cast<common::Integer>(n), names, 1,
                                  {QString(), chart.SeriesName}, data);
    return pic.image();
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// What the picture showed at one of its paints, and the scores then.
struct Shown {
    QImage image;
    EffChart overview;
};

// Records every paint of a picture from `recording` on.
class PaintRecorder : public QObject {
public:
    PaintRecorder(platform::PictureBox& pic, frmPlvDEA& page) : pic_(pic), page_(page)
    {
        pic_.installEventFilter(this);
    }
    ~PaintRecorder() override { pic_.removeEventFilter(this); }
    bool recording = false;
    std::vector<Shown> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (recording && event->type() == QEvent::Paint)
            paints.push_back({pic_.image(), page_.core().EffOverview()});
        return false;
    }

private:
    platform::PictureBox& pic_;
    frmPlvDEA& page_;
};

struct OverviewCase {
    const char* name;
    DeaDecision decision;
    int pairs;
};

void PrintTo(const OverviewCase& c, std::ostream* os) { *os << c.name; }

class DeaOverviewChart : public DeaPage, public ::testing::WithParamInterface<OverviewCase> {
protected:
    DeaOverviewChart() : DeaPage(GetParam().decision) {}
};

TEST_P(DeaOverviewChart, EveryPaintOfAVariableReturnsTestIsTheChartDrawnBarByBar)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    next();
    choose(page->optVRTS);
    next();
    next();
    choose(page->optAppRobustness);
    QCoreApplication::processEvents();

    PaintRecorder recorder(*page->picRobstDist, *page);
    sink.onMessage = [&](const QString& msg) {
        if (msg.startsWith(QStringLiteral("Testing efficiency robustness of the alternative: ")))
            recorder.recording = true;
    };
    {
        const orvex::test::HangGuard guard("the robustness test");
        next();
    }
    sink.onMessage = nullptr;
    ASSERT_EQ(page->state().CurStep, 5);
    const int pairs = GetParam().pairs;
    ASSERT_EQ(page->state().NBVert * page->state().NCVert, pairs);

    // The first paint comes at the first pair, the last shows every pair; in between, seldom.
    ASSERT_GE(recorder.paints.size(), 2u);
    EXPECT_EQ(recorder.paints.front().overview.Data.size(), static_cast<std::size_t>(pairs));
    if (pairs >= 512) {
        EXPECT_LT(recorder.paints.size(), static_cast<std::size_t>(pairs / 4));
    }
    const EffChart complete = page->core().EffOverview();
    EXPECT_EQ(recorder.paints.back().overview.Data, complete.Data);
    for (std::size_t k = 0; k < recorder.paints.size(); ++k) {
        const Shown& shown = recorder.paints[k];
        const QImage reference =
            ReferenceOverview(page->picRobstDist->size(), data->DocValueFunctions.MaxVal, shown.overview);
        EXPECT_EQ(DifferentPixels(shown.image, reference), 0) << "paint " << k + 1 << " of " << recorder.paints.size();
    }
    EXPECT_EQ(DifferentPixels(page->picRobstDist->image(),
                              ReferenceOverview(page->picRobstDist->size(), data->DocValueFunctions.MaxVal, complete)),
              0);

    // Back from the frequency chart, the overview is drawn whole again, as it was.
    const QImage atTheEnd = page->picRobstDist->image();
    page->cmdDistType->setValue(true);
    EXPECT_GT(DifferentPixels(page->picRobstDist->image(), atTheEnd), 0);
    page->cmdDistType->setValue(true);
    EXPECT_EQ(DifferentPixels(page->picRobstDist->image(), atTheEnd), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PairCounts, DeaOverviewChart,
    ::testing::Values(OverviewCase{"FourWideBarsEachNamed", FixtureA(), 4},
                      OverviewCase{"AboutABarPerPixel", FixtureC(), 512},
                      OverviewCase{"ManyBarsPerPixelLabelsThinned", OpenGroups(7, 7, 2), 4096}),
    [](const ::testing::TestParamInfo<OverviewCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace prilvane::testing

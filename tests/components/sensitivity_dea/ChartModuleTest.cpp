// This wizard's own chart members, recorded on a canvas: the scatter grid's labels, the value-efficiency
// bars' places and fills, and the envelopment frontier's start on the value scale.
#include <mdGraphs.h>

#include <platform/core/Variant.h>
#include <platform/testing/RecordingCanvas.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace snddea::test {
namespace {

using platform::CanvasCall;
using platform::Variant;
using platform::VariantArray;

QStringList Printed(const platform::RecordingCanvas& pic)
{
    QStringList texts;
    for (const CanvasCall& c : pic.calls())
        if (c.kind == CanvasCall::Kind::Print)
            texts << c.text;
    return texts;
}

TEST(SensChartModule, ScatterGridLabelsHaveTwoDecimals)
{
    for (const auto& [max, labels] :
         {std::pair{1, QStringList{"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}},
          std::pair{100, QStringList{"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}}}) {
        SCOPED_TRACE(max);
        mdGraphs charts;
        charts.MaxVal = static_cast<common::Integer>(max);
        platform::RecordingCanvas pic;
        charts.Display_ScatterGrid(pic, QString(), QStringList{QString(), "Agg.C.", "Agg.B."}, 5, Variant(max),
                                   Variant(max));
        const QStringList printed = Printed(pic);
        for (const QString& label : labels)
            EXPECT_EQ(printed.count(label), 2) << label.toStdString(); // on both axes
        EXPECT_TRUE(printed.contains("Agg.C."));
        EXPECT_TRUE(printed.contains("Agg.B."));
    }
}

TEST(SensChartModule, ValueEfficiencyBarsFillThreeQuartersOfTheirBandInTheStackedStyles)
{
    mdGraphs charts;
    platform::RecordingCanvas pic;
    VariantArray data(0, 4, 0, 3);
    for (int i = 1; i <= 4; ++i)
        for (int s = 1; s <= 3; ++s)
            data(i, s) = Variant(0.5);
    charts.Display_VBarGraphDMain(pic, QStringLiteral("Value-efficiency Scores"), 4,
                                  QStringList{QString(), "1", "2", "3", "4"}, 3, QStringList(), data);
    std::vector<const CanvasCall*> boxes;
    for (const CanvasCall& c : pic.calls())
        if (c.kind == CanvasCall::Kind::Box && c.fillStyle != platform::FillStyle::Transparent)
            boxes.push_back(&c);
    ASSERT_GE(boxes.size(), 12u);
    const double left[3] = {3.125, 9.375, 15.625};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_NEAR(std::min(boxes[s]->from.x(), boxes[s]->to.x()), left[s], 1e-9);
        EXPECT_NEAR(std::abs(boxes[s]->to.x() - boxes[s]->from.x()), 6.25, 1e-9);
        EXPECT_NEAR(std::max(boxes[s]->from.y(), boxes[s]->to.y()), 50, 1e-9);
        EXPECT_EQ(boxes[s]->fillColor, common::mdPlvGraphs::ChartPalette(9 + s));
        EXPECT_EQ(boxes[s]->fillStyle, platform::FillStyle::Solid);
    }
    // The value labels run 0.00 to 1.00 whatever the data: the maximum is 1.
    const QStringList printed = Printed(pic);
    for (const char* label : {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(label))) << label;
}

} // namespace
} // namespace snddea::test

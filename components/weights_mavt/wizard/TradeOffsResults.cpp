// The results step of the trade-off page: the weight estimates per attribute and the regression's
// statistics with the comment on the consistency of the answers. A failed regression shows the names
// with empty values.
#include "frmTradeOffsA.h"

#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Format.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

#include <QPainter>

#include <array>
#include <cmath>

namespace tolvane {

namespace {

constexpr int flexAlignCenterCenter = 4;

// The chart toolbar's pictures: bars, high-low-close ticks, ranges.
QPixmap chartPicture(const QString& key)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    if (key == QStringLiteral("WeightBars")) {
        painter.fillRect(2, 8, 3, 7, QColor(80, 80, 255));
        painter.fillRect(7, 3, 3, 12, QColor(80, 80, 255));
        painter.fillRect(12, 6, 3, 9, QColor(80, 80, 255));
    } else {
        // Every key but WeightBars comes here, and HLCb alone gets filled ranges in place of thin
        // lines.
        const bool ranges = key == QStringLiteral("HLCb");
        // Each entry holds the column's middle and the rows of its top, bottom and close; rows
        // count downwards, so lo is the upper end. The first draws from row 8 to row 14 with its
        // red close tick at row 11, from x = 1 to x = 5.
        for (const auto& [x, lo, hi, close] : {std::array<int, 4>{3, 8, 14, 11}, {8, 2, 10, 6}, {13, 5, 12, 8}}) {
            if (ranges) {
                painter.fillRect(x - 1, lo, 3, hi - lo, QColor(80, 255, 80));
            } else {
                painter.setPen(Qt::black);
                painter.drawLine(x, lo, x, hi);
            }
            painter.setPen(QPen(QColor(255, 80, 80), 2));
            painter.drawLine(x - 2, close, x + 2, close);
        }
    }
    return p;
}

} // namespace

void frmTradeOffsA::buildResultsStep()
{
    using platform::moveControl;
    QWidget* panel = picTabs[1];
    tsTabsW = new platform::TabStrip(panel);
    tsTabsW->addTab(QStringLiteral("Weights estimations"), QStringLiteral("WeightEst"));
    tsTabsW->addTab(QStringLiteral("Regression status"), QStringLiteral("RegStatus"));
    moveControl(*tsTabsW, 120, 120, 9315, 5400);
    // Both panels take the same place inside the tab strip, and tsTabsW_Click shows one and hides
    // the other. Going through the members' addresses lets one loop create both.
    for (platform::PictureBox** p : {&picWeightEst, &picRegStatus}) {
        *p = new platform::PictureBox(panel);
        (*p)->setBackColor(platform::vbButtonFace);
        moveControl(**p, 240, 540, 9075, 4860);
    }
    tbWeightCharts = new platform::Toolbar(picWeightEst);
    // A key has three uses that must agree: it picks the drawing in chartPicture, names the image
    // for addButton and comes back in the click for tbWeightCharts_ButtonClick.
    for (const char* key : {"WeightBars", "HLCa", "HLCb"})
        weightChartImages.add(QString::fromLatin1(key), chartPicture(QString::fromLatin1(key)));
    tbWeightCharts->setImageList(&weightChartImages);
    tbWeightCharts->setIconSize(QSize(16, 16));
    tbWeightCharts->addButton(QStringLiteral("WeightBars"), QString(), QStringLiteral("WeightBars"),
                              platform::Toolbar::ButtonGroup, QStringLiteral("Weights"));
    tbWeightCharts->addButton(QStringLiteral("HLCa"), QString(), QStringLiteral("HLCa"), platform::Toolbar::ButtonGroup,
                              QStringLiteral("High, low and close estimates"));
    tbWeightCharts->addButton(QStringLiteral("HLCb"), QString(), QStringLiteral("HLCb"), platform::Toolbar::ButtonGroup,
                              QStringLiteral("Ranges and close estimates"));
    moveControl(*tbWeightCharts, 120, 60, 1500, 390);
    picWGraphPanel = new platform::PictureBox(picWeightEst);
    picWGraphPanel->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picWGraphPanel, 120, 480, 4800, 4260);
    gridWeights = new platform::FlexGrid(picWeightEst);
    moveControl(*gridWeights, 5040, 480, 3915, 4260);
    connect(tbWeightCharts, &platform::Toolbar::ButtonClick, this,
            [this](const QString& key) { tbWeightCharts_ButtonClick(key); });
    lbls[0] = new platform::Label(QStringLiteral("Comments on the value judgments:"), picRegStatus);
    moveControl(*lbls[0], 120, 120, 4000, 255);
    txtComments = new platform::MultiLineTextBox(picRegStatus);
    txtComments->setLocked(true);
    moveControl(*txtComments, 120, 420, 8835, 1200);
    lbls[1] = new platform::Label(QStringLiteral("Overall  status of the regression:"), picRegStatus);
    moveControl(*lbls[1], 120, 1860, 4000, 255);
    gridOverallRegression = new platform::FlexGrid(picRegStatus);
    moveControl(*gridOverallRegression, 120, 2160, 6000, 2100);
    connect(tsTabsW, &platform::TabStrip::Click, this, [this] { tsTabsW_Click(); });
}

// Lays out the weight table with a header row and one row per attribute, attribute i - 1 in row i.
// It sets the rows and columns that FillWeightData writes into, so it has to run first.
void frmTradeOffsA::SetgirdWeights()
{
    const TlvMainData& d = data();
    QFont plain = gridWeights->font();
    plain.setBold(false);
    gridWeights->setFont(plain);
    gridWeights->setCols(4);
    gridWeights->setRows(d.AttNum() + 1);
    // A third of the width goes to the names, 300 is held back and the rest is shared by the three
    // number columns. At 3915 that is 1305 for the names and (3915 - 1305 - 300) / 3 = 770 for
    // each number column.
    const long width = std::lround(platform::controlWidth(*gridWeights));
    gridWeights->setColWidth(0, width / 3);
    const long rest = std::lround(width - gridWeights->colWidth(0) - 300) / 3;
    for (int c = 1; c < 4; ++c)
        gridWeights->setColWidth(c, rest);
    const std::array<QString, 4> headers{QStringLiteral("Attributes"), QStringLiteral("Weights"), QStringLiteral("Est.High"),
                                         QStringLiteral("Est.Low")};
    for (int c = 0; c < 4; ++c)
        gridWeights->setTextMatrix(0, c, headers[c]);
    for (int i = 1; i <= d.AttNum(); ++i)
        gridWeights->setTextMatrix(i, 0, d.AttName(i - 1).trimmed());
}

// The row numbers here and in FillRegressionData are matched by hand: a statistic moved within
// items must move there too. Only captions and layout are set here, no values.
void frmTradeOffsA::SetgridOverallRegression()
{
    QFont plain = gridOverallRegression->font();
    plain.setBold(false);
    gridOverallRegression->setFont(plain);
    gridOverallRegression->setCols(2);
    gridOverallRegression->setRows(6);
    const double width = std::round((platform::controlWidth(*gridOverallRegression) - 80) / 2);
    gridOverallRegression->setColWidth(0, width);
    gridOverallRegression->setColWidth(1, width);
    const std::array<QString, 6> items{QStringLiteral("Items"), QStringLiteral("Constant"), QStringLiteral("Std Err of Actual Est"),
                                       QStringLiteral("R Squared"), QStringLiteral("No of Obs.(Protoocl)"),
                                       QStringLiteral("Degree of Freedom")};
    for (int r = 0; r < 6; ++r)
        gridOverallRegression->setTextMatrix(r, 0, items[r]);
    gridOverallRegression->setTextMatrix(0, 1, QStringLiteral("Values"));
    gridOverallRegression->setColAlignment(1, flexAlignCenterCenter);
}

// Writes the estimates in the order of the headers, close, high, low, which differs from the
// column order used in chartData.
void frmTradeOffsA::FillWeightData()
{
    const TlvMainData& d = data();
    const auto four = [](double v) { return platform::Format(Variant(v), QStringLiteral("0.0000")); };
    for (int i = 1; i <= d.AttNum(); ++i) {
        // After a failed regression the estimate lists are not read at all, and empty text
        // replaces whatever an earlier run left in the cells. When it succeeded, each list needs
        // an entry for every attribute.
        const bool shown = Regression.succeeded();
        gridWeights->setTextMatrix(i, 1, shown ? four(Regression.weights.close[i - 1]) : QString());
        gridWeights->setTextMatrix(i, 2, shown ? four(Regression.weights.high[i - 1]) : QString());
        gridWeights->setTextMatrix(i, 3, shown ? four(Regression.weights.low[i - 1]) : QString());
    }
}

void frmTradeOffsA::FillRegressionData()
{
    if (!Regression.succeeded()) {
        for (int r = 1; r < 6; ++r)
            gridOverallRegression->setTextMatrix(r, 1, QString());
        txtComments->setText(QString());
        return;
    }
    const MultiRegressionData& m = Regression.data;
    // The constant is written with up to six significant digits, the default of QString::number,
    // and not with four fixed decimals as the two statistics below. A constant of 0.00001234 would
    // read 0.0000 in their format and reads 1.234e-05 here.
    gridOverallRegression->setTextMatrix(1, 1, QString::number(m.Constant));
    gridOverallRegression->setTextMatrix(2, 1, platform::Format(Variant(m.StdErr), QStringLiteral("0.0000")));
    gridOverallRegression->setTextMatrix(3, 1, platform::Format(Variant(m.RSquared), QStringLiteral("0.0000")));
    gridOverallRegression->setTextMatrix(4, 1, platform::Format(Variant(m.NoOfObs), QStringLiteral("###")));
    gridOverallRegression->setTextMatrix(5, 1, platform::Format(Variant(m.DF), QStringLiteral("###")));
    // The comment's text is kept in the main data and not in the regression result, so it has to
    // be there before this method runs.
    txtComments->setText(data().RegressionComment.trimmed());
}

void frmTradeOffsA::tsTabsW_Click()
{
    // Tabs count from 1 in the order of the addTab calls; another number leaves the panels as they
    // are.
    const int tab = tsTabsW->selectedItem();
    if (tab == 1) {
        picWeightEst->setVisible(true);
        picRegStatus->setVisible(false);
    } else if (tab == 2) {
        picWeightEst->setVisible(false);
        picRegStatus->setVisible(true);
    }
}

} // namespace tolvane

namespace tolvane {

namespace {

// The chart's items and series from the estimates: series 1 high, 2 low, 3 close (the bar chart reads
// series 1 as the weights).
platform::VariantArray chartData(const Estimates& w, bool barsOnly)
{
    const int n = static_cast<int>(w.close.size());
    // Both bounds are inclusive. Row 0 and column 0 stay unfilled, because items and series count
    // from 1: the estimate at index 0 goes to row 1.
    platform::VariantArray data(0, n, 0, 3);
    for (int i = 1; i <= n; ++i) {
        if (barsOnly) {
            data(i, 1) = Variant(w.close[i - 1]);
        } else {
            data(i, 1) = Variant(w.high[i - 1]);
            data(i, 2) = Variant(w.low[i - 1]);
            data(i, 3) = Variant(w.close[i - 1]);
        }
    }
    return data;
}

const QString ChartTitle = QStringLiteral("Attribute Weights and Their Ranges");

// The charts' item names: attribute k - 1 names item k; element 0 is not used.
QStringList attributeNames(const TlvMainData& d)
{
    QStringList names{QString()};
    for (int i = 0; i < d.AttNum(); ++i)
        names << d.AttName(i);
    return names;
}

} // namespace

void frmTradeOffsA::Display_VerticalWeightBars()
{
    // These two settings stay in Graphs after the call. The other two chart methods do not set
    // them, so they draw with whatever Graphs holds at that time.
    Graphs.GridLineColor = 9;
    Graphs.ChartFrameOn = true;
    const QStringList names = attributeNames(data());
    picWGraphPanel->setFontBold(false);
    // The series count is 1 here, and the series names begin with an empty element so that series
    // 1 finds its name at index 1.
    Graphs.Display_VBarGraphMain(*picWGraphPanel, ChartTitle, static_cast<std::int16_t>(data().AttNum()), names, 1,
                                 {QString(), QStringLiteral("Weights")}, chartData(Regression.weights, true));
}

void frmTradeOffsA::Display_WeightsHLCGraphA()
{
    const QStringList names = attributeNames(data());
    picWGraphPanel->setFontBold(false);
    // The names follow the column order of chartData, high, low, close; changing one calls for
    // changing the other.
    Graphs.Display_HLCGraphAMain(*picWGraphPanel, ChartTitle, static_cast<std::int16_t>(data().AttNum()), names, 3,
                                 {QString(), QStringLiteral("High Est."), QStringLiteral("Low Est."), QStringLiteral("Close Est.")},
                                 chartData(Regression.weights, false));
}

void frmTradeOffsA::Display_WeightsHLCGraphB()
{
    const QStringList names = attributeNames(data());
    picWGraphPanel->setFontBold(false);
    // The data are the same three columns as in the high-low-close chart, but the names do not
    // match them one by one: the first stands for the range, the second for the close, and the
    // third is empty.
    Graphs.Display_HLCGraphBMain(*picWGraphPanel, ChartTitle, static_cast<std::int16_t>(data().AttNum()), names, 3,
                                 {QString(), QStringLiteral("Ranges"), QStringLiteral("Close Est."), QString()},
                                 chartData(Regression.weights, false));
}

// The charts share picWGraphPanel, and a click builds the chosen one anew from Regression; a key
// that matches none leaves the panel alone.
void frmTradeOffsA::tbWeightCharts_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("WeightBars"))
        Display_VerticalWeightBars();
    else if (key == QStringLiteral("HLCa"))
        Display_WeightsHLCGraphA();
    else if (key == QStringLiteral("HLCb"))
        Display_WeightsHLCGraphB();
}

} // namespace tolvane

/*
 * Builds the parts both wizard forms share and passes their events out. The constructor stacks the
 * pages in one rectangle and connects Help, Cancel and Close, while Back and Next are left
 * unconnected here. A derived form puts controls on the pages, fills the monetary list and turns
 * pages with showPage; a click in the list records the choice in MonetaryAtt. FillWTPGrid lays out
 * a grid in group order and fillColumn then writes the results, so the texts must come in that
 * same order. Cancel and Close do not hide the form themselves: they raise an event and leave the
 * ending to its receiver.
 */
#include "WtpForm.h"

#include <widgets/PanelControls.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Help.h>
#include <platform/ui/MsgBox.h>

#include <QDir>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace paywick {

namespace {

constexpr double PageWidth = 6840;
constexpr double PageHeight = 4200;

// The markers of the result grids, 18 by 16 pixels: an arrow up for more is better, down for less.
QPixmap marker(bool benefit)
{
    QPixmap pixmap(18, 16);
    // A new pixmap starts with undefined contents, so it is cleared before the arrow is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(benefit ? QColor(0, 160, 0) : QColor(200, 0, 0));
    const QPolygon arrow = benefit ? QPolygon({QPoint(9, 1), QPoint(16, 14), QPoint(2, 14)})
                                   : QPolygon({QPoint(2, 2), QPoint(16, 2), QPoint(9, 15)});
    p.drawPolygon(arrow);
    return pixmap;
}

} // namespace

WtpForm::WtpForm(std::shared_ptr<WtpMainData> data, int pages)
    : data_(std::move(data)), benefitMark_(marker(true)), costMark_(marker(false))
{
    setCaption(QStringLiteral("Willingness To Pay"));
    setClientSize(PageWidth + 240, PageHeight + 1080);
    // All pages get the same rectangle, so which one the user sees depends on showPage alone.
    for (int k = 0; k < pages; ++k) {
        picContainer.push_back(common::NewPicture(this, 120, 120, PageWidth, PageHeight, platform::vbButtonFace));
        picContainer.back()->setObjectName(QStringLiteral("picContainer%1").arg(k));
    }
    auto* frame1 = new platform::Frame(QString(), this);
    platform::moveControl(*frame1, 120, PageHeight + 180, PageWidth, 60);
    const double y = PageHeight + 420;
    cmdWTPBack = common::NewButton(this, QStringLiteral("< &Back"), 1560, y, 1095, 375);
    cmdWTPNext = common::NewButton(this, QStringLiteral("&Next >"), 2700, y, 1095, 375);
    cmdWTPHelp = common::NewButton(this, QStringLiteral("&Help"), 120, y, 1095, 375);
    cmdWTPCancel = common::NewButton(this, QStringLiteral("Cance&l"), 4500, y, 1095, 375);
    cmdWTPClose = common::NewButton(this, QStringLiteral("&Close"), 5700, y, 1095, 375);
    cmdWTPNext->setDefaultButton(true);
    cmdWTPCancel->setCancelButton(true);
    // The help path is put together at each click from the shared data, so it follows the program
    // folder set last.
    connect(cmdWTPHelp, &platform::CommandButton::Click, this, [this] {
        platform::ShowHelp(QDir(data_->OrvexDir).filePath(QStringLiteral("Orvex.HLP")), 5005015);
    });
    connect(cmdWTPCancel, &platform::CommandButton::Click, this, [this] { cmdWTPCancel_Click(); });
    // Close raises only the unload event; Cancel also sends the status text first.
    connect(cmdWTPClose, &platform::CommandButton::Click, this, [this] { raiseUnload(); });
}

void WtpForm::raiseMessage(const QString& Msg)
{
    raise([&Msg](WtpFormEvents& e) { e.SendMasseges(Msg); });
}

void WtpForm::raiseUnload()
{
    raise([](WtpFormEvents& e) { e.UnloadPaywick(); });
}

void WtpForm::cmdWTPCancel_Click()
{
    // The status text goes out before the unload event, because that event tells the host to end
    // the wizard.
    raiseMessage(QStringLiteral(" Ready."));
    raiseUnload();
}

void WtpForm::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // Only a close from the title bar is turned into Cancel. Other modes pass with cancel
    // untouched, so an unload made by the program is not held up here.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    // This unload is refused and the form stays loaded; the event raised by the Cancel handler
    // lets the host end the wizard instead.
    cancel = true;
    cmdWTPCancel_Click();
}

void WtpForm::showPage(int page)
{
    // Exactly one page is left visible. The page number must be a valid index into picContainer,
    // since the lines after the loop use it unchecked.
    for (int k = 0; k < static_cast<int>(picContainer.size()); ++k)
        picContainer[k]->setVisible(k == page);
    platform::zOrder(*picContainer[page], 0);
    picContainer[page]->repaint();
    CurPage = page;
}

// The new buttons are handed back through the reference parameters, so the calling form can keep
// the pointers and read the choice later. The tradeoff weights start as the selected source.
void WtpForm::addWeightSource(platform::PictureBox& page, platform::OptionButton*& byTradeoffs,
                              platform::OptionButton*& byAnalysis)
{
    auto* frame3 = new platform::Frame(QStringLiteral("Attribute weights"), &page);
    platform::moveControl(*frame3, 480, 480, 5400, 1560);
    byTradeoffs = new platform::OptionButton(QStringLiteral("obtained from value tradeoffs"), frame3);
    platform::moveControl(*byTradeoffs, 360, 480, 4800, 300);
    byAnalysis = new platform::OptionButton(QStringLiteral("obtained from the final analysis"), frame3);
    platform::moveControl(*byAnalysis, 360, 960, 4800, 300);
    byTradeoffs->setValue(true);
    byTradeoffs->setObjectName(QStringLiteral("optAttW1"));
    byAnalysis->setObjectName(QStringLiteral("optAttW2"));
}

void WtpForm::addMonetaryList(platform::PictureBox& page, double listLeft, double infoLeft)
{
    lstWTPCriteria = new platform::ListBox(&page);
    platform::moveControl(*lstWTPCriteria, listLeft, 120, 2400, 3900);
    // The right-hand column takes what the list leaves, less a margin of 120: an infoLeft of 2760
    // gives 6840 - 2760 - 120 = 3960.
    const double infoWidth = PageWidth - infoLeft - 120;
    auto* label1 = common::NewLabel(&page, QStringLiteral("Selected &monetary attribute:"), infoLeft, 120, infoWidth, 255);
    lblSelAtt = common::NewLabel(&page, QString(), infoLeft, 400, infoWidth, 300);
    platform::setControlForeColor(*lblSelAtt, platform::RGB(0, 0, 255));
    auto* info = new platform::Frame(QStringLiteral("On the selected attribute"), &page);
    platform::moveControl(*info, infoLeft, 780, infoWidth, 1380);
    labWTPCriterionDef = new platform::TextBox(info);
    platform::moveControl(*labWTPCriterionDef, 120, 300, infoWidth - 240, 960);
    labWTPCriterionDef->setLocked(true);
    // The definition box takes no typing.
    connect(&labWTPCriterionDef->events(), &platform::ControlEvents::KeyPress, this, [](int& key) { key = 0; });
    platform::SetTabOrder({label1, lstWTPCriteria});
    common::NameControls({{lstWTPCriteria, "lstWTPCriteria"}, {lblSelAtt, "lblSelAtt"},
                          {labWTPCriterionDef, "labWTPCriterionDef"}});
    connect(lstWTPCriteria, &platform::ListBox::Click, this, [this] { lstWTPCriteria_Click(); });
}

platform::FlexGrid* WtpForm::addResultGrid(platform::PictureBox& page, double top)
{
    auto* title = common::NewLabel(&page, QStringLiteral("Willingness to pays for the attributes:"), 120, 120, 5000, 255);
    title->setObjectName(QStringLiteral("lblWTP"));
    auto* grid = new platform::FlexGrid(&page);
    platform::moveControl(*grid, 120, top, PageWidth - 240, PageHeight - top - 120);
    return grid;
}

void WtpForm::fillMonetaryList(const std::vector<int>& attributes)
{
    // While the flag is 1 the click handler returns at once, so clearing and adding entries cannot
    // change the chosen attribute.
    FillingList = 1;
    listed_ = attributes;
    lstWTPCriteria->clearItems();
    for (int a : attributes)
        lstWTPCriteria->addItem(data_->DocAttributes.AttName[a].trimmed());
    // The flag is dropped before the first entry is selected, so a click raised by that selection
    // is handled and shows its name and definition. With an empty list nothing is selected and
    // MonetaryAtt keeps its earlier value.
    FillingList = 0;
    if (!attributes.empty())
        lstWTPCriteria->setListIndex(0);
}

void WtpForm::lstWTPCriteria_Click()
{
    if (FillingList == 1)
        return;
    const int k = lstWTPCriteria->listIndex();
    if (k < 0 || k >= static_cast<int>(listed_.size()))
        return;
    const int a = listed_[k];
    // Only trailing spaces go here, so leading ones stay in the name and definition, whereas the
    // list entries are trimmed at both ends.
    const auto trailingTrimmed = [](QString s) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    lblSelAtt->setCaption(trailingTrimmed(data_->DocAttributes.AttName[a]));
    labWTPCriterionDef->setText(trailingTrimmed(data_->DocAttributes.AttDefinition[a]));
    // This is the position in the list, not the attribute index. If the list stands for attributes
    // {1, 3} and the second entry is clicked, MonetaryAtt becomes 1 while the attribute shown is
    // 3.
    MonetaryAtt = k;
}

// BuildAttGroupLists must have run on the data: with both counts still 0 the grid gets its
// headings but no attribute rows.
void WtpForm::FillWTPGrid(platform::FlexGrid& grid)
{
    const WtpMainData& d = *data_;
    const int n = std::clamp(d.AttNum(), 0, common::MaxAttributes);
    grid.setCols(2);
    grid.setRows(n + 1);
    int longest = 0;
    for (int i = 0; i < n; ++i)
        longest = std::max(longest, static_cast<int>(d.DocAttributes.AttName[i].trimmed().size()));
    // The first column grows with the longest name but not below 2000: 20 characters give 60 x 20
    // + 1200 = 2400, while 13 give 1980 and are raised to 2000.
    grid.setColWidth(0, std::max(60 * longest + 1200, 2000));
    grid.setColWidth(1, 3000);
    grid.setFixedAlignment(0, 4);
    grid.setFixedAlignment(1, 4);
    grid.setColAlignment(1, 4);
    for (int r = 0; r <= n; ++r)
        grid.setRowHeight(r, 300);
    grid.setTextMatrix(0, 0, QStringLiteral("Attributes"));
    grid.setTextMatrix(0, 1, QStringLiteral("Intervals of WTPs"));
    for (int p = 0; p < d.BAttCount + d.CAttCount; ++p) {
        const int a = AttOfPosition(d, p);
        // The picture goes into the current cell, so row and column are set first; the text calls
        // name their cell themselves.
        grid.setRow(p + 1);
        grid.setCol(0);
        grid.setCellPicture(p < d.BAttCount ? benefitMark_ : costMark_);
        grid.setTextMatrix(p + 1, 0, QStringLiteral("        ") + d.DocAttributes.AttName[a]);
        // Clearing the result column keeps figures from an earlier monetary attribute from staying
        // visible when the grid is laid out again.
        grid.setTextMatrix(p + 1, 1, QString());
    }
}

void WtpForm::fillColumn(platform::FlexGrid& grid, const std::vector<QString>& texts)
{
    // Writing stops at the shorter of the two: five texts for a grid of four rows fill rows 1 to
    // 3, and row 0 keeps its headings.
    for (int p = 0; p < static_cast<int>(texts.size()) && p + 1 < grid.rows(); ++p)
        grid.setTextMatrix(p + 1, 1, texts[p]);
}

ScoreRanges WtpForm::ranges() const
{
    // The copies span the whole stored arrays, not just the first AttNum entries.
    const auto& f = data_->DocValueFunctions;
    return {{f.ScoreMinimum.begin(), f.ScoreMinimum.end()}, {f.ScoreMaximum.begin(), f.ScoreMaximum.end()}};
}

void WtpForm::refuseNearZero()
{
    // This only informs the user and changes no state, so the caller must itself stop before
    // computing or turning the page.
    platform::Beep();
    platform::MsgBox(QStringLiteral("The weight value of the selected monetary attribute is (almost) equal to zero.")
                         + QChar(13) + QStringLiteral(" Please make other choice."),
                     platform::vbInformation, QStringLiteral("Orvex"));
}

} // namespace paywick

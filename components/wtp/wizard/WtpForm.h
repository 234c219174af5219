// What the two willingness-to-pay forms share: the wizard's data, pages stacked in one place, the buttons
// under them, the result grids with their benefit and cost markers, the definition box that takes no
// typing, Help, Cancel and Close, and a title-bar close that is Cancel.
#pragma once

#include <mdWTPMain.h>
#include <WtpCalc.h>

#include <widgets/EventForm.h>

#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class ListBox;
class OptionButton;
class PictureBox;
class TextBox;
}

namespace paywick {

struct WtpFormEvents {
    virtual ~WtpFormEvents() = default;
    virtual void UnloadPaywick() = 0;
    virtual void SendMasseges(const QString& Msg) = 0;
};

class WtpForm : public common::EventForm<WtpFormEvents> {
public:
    WtpForm(std::shared_ptr<WtpMainData> data, int pages);

    std::vector<platform::PictureBox*> picContainer;
    platform::CommandButton* cmdWTPBack = nullptr;
    platform::CommandButton* cmdWTPNext = nullptr;
    platform::CommandButton* cmdWTPHelp = nullptr;
    platform::CommandButton* cmdWTPCancel = nullptr;
    platform::CommandButton* cmdWTPClose = nullptr;

    int currentPage() const { return CurPage; }

protected:
    WtpMainData& data() const { return *data_; }
    void raiseMessage(const QString& Msg);
    void raiseUnload();

    void showPage(int page);
    // The weight-source frame of the first page.
    void addWeightSource(platform::PictureBox& page, platform::OptionButton*& byTradeoffs,
                         platform::OptionButton*& byAnalysis);
    // The monetary attribute's list, its name and its definition, at (left, top) of the page.
    void addMonetaryList(platform::PictureBox& page, double listLeft, double infoLeft);
    platform::FlexGrid* addResultGrid(platform::PictureBox& page, double top);
    // Lays out a result grid: headings, then every benefit attribute and every cost attribute with its
    // marker, so row p + 1 is group position p.
    void FillWTPGrid(platform::FlexGrid& grid);
    // Column 1 of a result grid, row p + 1 for text p.
    static void fillColumn(platform::FlexGrid& grid, const std::vector<QString>& texts);
    // The list entries and the attribute each stands for; a click shows that attribute.
    void fillMonetaryList(const std::vector<int>& attributes);

    ScoreRanges ranges() const;
    // Beeps and tells that the monetary weight is (almost) zero.
    void refuseNearZero();

    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

    platform::ListBox* lstWTPCriteria = nullptr;
    platform::Label* lblSelAtt = nullptr;
    platform::TextBox* labWTPCriterionDef = nullptr;
    int CurPage = 0;
    int FillingList = 1;
    int MonetaryAtt = 0;

private:
    void lstWTPCriteria_Click();
    void cmdWTPCancel_Click();

    std::shared_ptr<WtpMainData> data_;
    std::vector<int> listed_;
    QPixmap benefitMark_;
    QPixmap costMark_;
};

} // namespace paywick

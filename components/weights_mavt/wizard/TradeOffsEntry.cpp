// The trade-off step: the criteria pair (chosen by the page or picked by hand), the proposed scores of A
// and B in four boxes with their key filter, range checks and score changers, the numerical or verbal
// answer, and Enter, which stores one trade-off for the regression.
#include "frmTradeOffsA.h"

#include <SingleAttValue.h>

#include <widgets/ScoreBoxKeys.h>
#include <widgets/TradeOffPoints.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/KeyCodes.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>


namespace tolvane {

namespace {

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width, double height)
{
    auto* l = new platform::Label(caption, parent);
    platform::moveControl(*l, left, top, width, height);
    return l;
}

QString scoreText(double v) { return platform::Format(Variant(v), QStringLiteral("0.0#")); }

QString shortest(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

const std::array<QString, 7> VerbalCaptions{
    QStringLiteral("Strongly the opposite"), QStringLiteral("Moderately the opposite"), QStringLiteral("Slightly the opposite"),
    QStringLiteral("Indifference"), QStringLiteral("Slightly"), QStringLiteral("Moderately"), QStringLiteral("Strongly")};

} // namespace

void frmTradeOffsA::buildEntryStep()
{
    using platform::moveControl;
    QWidget* panel = picTabs[0];
    tsComparisonApproaches = new platform::TabStrip(panel);
    tsComparisonApproaches->addTab(QStringLiteral("Numerical"));
    tsComparisonApproaches->addTab(QStringLiteral("Verbal"));
    moveControl(*tsComparisonApproaches, 5400, 120, 4095, 3255);
    framePCVerbalC = new platform::Frame(QString(), panel);
    framePCVerbalC->setAutoFillBackground(true);
    moveControl(*framePCVerbalC, 5520, 480, 3855, 2700);
    label(QStringLiteral("Do you prefer A over B:"), framePCVerbalC, 240, 120, 3000, 255);
    for (int i = 0; i < 7; ++i) {
        const double top = 480 + (6 - i) * 300;
        optPCVerbal[i] = new platform::OptionButton(VerbalCaptions[i], framePCVerbalC);
        moveControl(*optPCVerbal[i], 360, top, 2655, 285);
        label(QString::number(i - 3), framePCVerbalC, 3120, top + 15, 400, 255)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    optPCVerbal[3]->setChecked(true);
    framePCNumericalC = new platform::Frame(QString(), panel);
    framePCNumericalC->setAutoFillBackground(true);
    moveControl(*framePCNumericalC, 5520, 480, 3855, 2700);
    auto* how = label(QStringLiteral("Change the scores of A and B (type them, use the arrows beside the boxes or drag "
                                     "the points on the graph) until the two alternatives are equally attractive to "
                                     "you."),
                      framePCNumericalC, 240, 240, 3375, 2200);
    how->setWordWrap(true);
    how->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* modes = new platform::PictureBox(panel);
    modes->setBackColor(platform::vbButtonFace);
    moveControl(*modes, 120, 4860, 4335, 315);
    optPCAutomatic = new platform::OptionButton(QStringLiteral("Automatic"), modes);
    moveControl(*optPCAutomatic, 0, 0, 1800, 315);
    optPCManual = new platform::OptionButton(QStringLiteral("Manual"), modes);
    moveControl(*optPCManual, 2100, 0, 1800, 315);
    lstTradeOffFirstC = new platform::ComboBox(platform::ComboBox::DropdownList, panel);
    moveControl(*lstTradeOffFirstC, 5700, 3420, 1740, 315);
    lstTradeOffSecondC = new platform::ComboBox(platform::ComboBox::DropdownList, panel);
    moveControl(*lstTradeOffSecondC, 7680, 3420, 1740, 315);
    labPCCriterion1 = label(QString(), panel, 5700, 3780, 1740, 255);
    labPCCriterion2 = label(QString(), panel, 7680, 3780, 1740, 255);
    label(QStringLiteral("A:"), panel, 5400, 4110, 300, 255);
    label(QStringLiteral("B:"), panel, 5400, 4470, 300, 255);
    txtTradeOffAFirstScore = new platform::TextBox(panel);
    txtTradeOffASecondScore = new platform::TextBox(panel);
    txtTradeOffBFirstScore = new platform::TextBox(panel);
    txtTradeOffBSecondScore = new platform::TextBox(panel);
    common::AddScoreChangerImages(scoreChangerImages);
    for (int b = 0; b < 4; ++b) {
        const double left = b % 2 == 0 ? 5700 : 7680;
        const double top = b < 2 ? 4080 : 4440;
        platform::TextBox& box = this->box(b);
        moveControl(box, left, top, 1260, 315);
        tbScoreChanger[b] = common::NewScoreChanger(panel, scoreChangerImages, left + 1290, top - 30);
        connect(tbScoreChanger[b], &platform::Toolbar::ButtonClick, this,
                [this, b](const QString& key) { tbScoreChanger_ButtonClick(b, key); });
        platform::ControlEvents& events = box.events();
        connect(&events, &platform::ControlEvents::KeyDown, this, [this](int& keyCode, int shift) {
            ScoreTyped = true;
            common::FilterScoreKeyDown(keyCode, shift);
        });
        connect(&events, &platform::ControlEvents::KeyPress, this, [this, &box](int& keyAscii) {
            if (common::FilterScoreKeyPress(box, keyAscii)) {
                PositioningAandB();
                cmdTradeOffEnter->setFocus();
                keyAscii = 0;
            }
        });
        connect(&box, &platform::TextBox::Change, this, [this, b] { scoreBox_Change(b); });
    }
    label(QStringLiteral("(1)-(3):"), panel, 5700, 4830, 660, 255);
    labTradeOffDiff1 = label(QString(), panel, 6360, 4830, 1080, 255);
    label(QStringLiteral("(2)-(4):"), panel, 7680, 4830, 660, 255);
    labTradeOffDiff2 = label(QString(), panel, 8340, 4830, 1080, 255);

    label(QStringLiteral("Current Tradeoff:"), panel, 120, 5280, 1380, 255);
    labPCThisNum = label(QString(), panel, 1500, 5280, 500, 255);
    label(QStringLiteral("Tradeoffs needed:"), panel, 2100, 5280, 1380, 255);
    labPCNeccesaryNum = label(QString(), panel, 3480, 5280, 500, 255);
    cmdTradeOffEnter = new platform::CommandButton(QStringLiteral("&Enter"), panel);
    moveControl(*cmdTradeOffEnter, 6240, 5160, 1215, 315);
    cmdTradeOffClearAll = new platform::CommandButton(QStringLiteral("Clear &All"), panel);
    moveControl(*cmdTradeOffClearAll, 7560, 5160, 1215, 315);

    connect(cmdTradeOffEnter, &platform::CommandButton::Click, this, [this] { cmdTradeOffEnter_Click(); });
    connect(lstTradeOffFirstC, &platform::ComboBox::Click, this, [this] { lstTradeOffFirstC_Click(); });
    connect(lstTradeOffSecondC, &platform::ComboBox::Click, this, [this] { lstTradeOffSecondC_Click(); });
    connect(optPCAutomatic, &platform::OptionButton::Click, this, [this] { optPCAutomatic_Click(); });
    connect(optPCManual, &platform::OptionButton::Click, this, [this] { optPCManual_Click(); });
    connect(tsComparisonApproaches, &platform::TabStrip::Click, this, [this] { tsComparisonApproaches_Click(); });
}

platform::TextBox& frmTradeOffsA::box(int index) const
{
    const std::array<platform::TextBox*, 4> boxes{txtTradeOffAFirstScore, txtTradeOffASecondScore, txtTradeOffBFirstScore,
                                                  txtTradeOffBSecondScore};
    return *boxes[index];
}

void frmTradeOffsA::showPair(int first, int second)
{
    const TlvMainData& d = data();
    labPCCriterion1->setCaption(d.AttName(first).trimmed());
    labPCCriterion2->setCaption(d.AttName(second).trimmed());
    DisplayChart(first, second);
    DisplayScoresInTxtBox(first, second);
    showDifferences();
    PositioningAandB();
}

void frmTradeOffsA::showDifferences()
{
    const auto diff = [](const platform::TextBox& a, const platform::TextBox& b) {
        const double v = platform::Currency::fromDouble(platform::Val(a.text()) - platform::Val(b.text())).toDouble();
        return QString::number(v, 'g', 15);
    };
    labTradeOffDiff1->setCaption(diff(*txtTradeOffAFirstScore, *txtTradeOffBFirstScore));
    labTradeOffDiff2->setCaption(diff(*txtTradeOffASecondScore, *txtTradeOffBSecondScore));
}

double frmTradeOffsA::RandomScore(int att)
{
    const TlvMainData& d = data();
    return tolvane::RandomScore(static_cast<float>(d.WorstScore(att)), static_cast<float>(d.BestScore(att)), uniform_());
}

void frmTradeOffsA::DisplayScoresInTxtBox(int first, int second)
{
    const TlvMainData& d = data();
    double a1 = RandomScore(first);
    double b1 = RandomScore(first);
    const double a2 = RandomScore(second);
    const double b2 = RandomScore(second);
    KeepNeitherDominant(a1, b1, a2, b2, d.IsBenefit(first) == d.IsBenefit(second));
    txtTradeOffAFirstScore->setText(scoreText(a1));
    txtTradeOffBFirstScore->setText(scoreText(b1));
    txtTradeOffASecondScore->setText(scoreText(a2));
    txtTradeOffBSecondScore->setText(scoreText(b2));
}

void frmTradeOffsA::scoreBox_Change(int)
{
    showDifferences();
    if (!ScoreTyped)
        return;
    CheckData();
    if (!ScoreCheckFailed)
        PositioningAandB();
}

bool frmTradeOffsA::checkBox(platform::TextBox& box, bool first)
{
    const float low = first ? XScoreLow : YScoreLow;
    const float high = first ? XScoreHigh : YScoreHigh;
    const double v = platform::Val(box.text().trimmed());
    if (v < low || v > high) {
        platform::Beep();
        box.setFocus();
        box.setSelLength(static_cast<int>(box.text().size()));
        platform::MsgBox(QStringLiteral("The data you entered should be in the relevant score range [") + shortest(low) +
                             QStringLiteral(", ") + shortest(high) + QStringLiteral("]!"),
                         platform::vbExclamation, QStringLiteral("Orvex"));
        return false;
    }
    return true;
}

void frmTradeOffsA::CheckData()
{
    ScoreCheckFailed = !(checkBox(*txtTradeOffAFirstScore, true) && checkBox(*txtTradeOffBFirstScore, true) &&
                         checkBox(*txtTradeOffASecondScore, false) && checkBox(*txtTradeOffBSecondScore, false));
}

void frmTradeOffsA::cmdTradeOffEnter_Click()
{
    TlvMainData& d = data();
    const platform::Hourglass busy;
    ScoreCheckFailed = false;
    if (TradeOffCount + 1 > TradeOffsNeeded) {
        TradeOffCount = static_cast<std::int16_t>(TradeOffCount + 1);
        platform::Beep();
        platform::MsgBox(QStringLiteral("You have finished all tradeoffs.") + QChar(13) +
                             QStringLiteral(" The next step is to process multiple linear regression analysis."),
                         platform::vbInformation, QStringLiteral("Orvex"));
        cmdTradeOffEnter->setEnabled(false);
        cmdNext->setEnabled(true);
        return;
    }
    // A score outside its range would be stored as another one (values are clamped): it is refused.
    CheckData();
    if (ScoreCheckFailed)
        return;
    const int t = ++TradeOffCount;
    TradeOffNo = static_cast<std::int16_t>(t);
    TradeOffAFirstScore[t] = platform::Val(txtTradeOffAFirstScore->text());
    TradeOffASecondScore[t] = platform::Val(txtTradeOffASecondScore->text());
    TradeOffBFirstScore[t] = platform::Val(txtTradeOffBFirstScore->text());
    TradeOffBSecondScore[t] = platform::Val(txtTradeOffBSecondScore->text());
    int answer = -3;
    if (framePCNumericalC->isVisible()) {
        answer = 0;
    } else {
        for (int i = 0; i < 7; ++i)
            if (optPCVerbal[i]->isChecked())
                answer = i - 3;
    }
    TradeOffY[t] = answer;
    const auto difference = [&](int att, double a, double b) {
        return (SingleAttValue(d, att, a) - SingleAttValue(d, att, b)).toDouble();
    };
    for (int j = 0; j < d.AttNum(); ++j)
        TradeOffX[j][t] = 0;
    TradeOffX[FirstCriterion][t] = difference(FirstCriterion, TradeOffAFirstScore[t], TradeOffBFirstScore[t]);
    TradeOffX[SecondCriterion][t] = difference(SecondCriterion, TradeOffASecondScore[t], TradeOffBSecondScore[t]);
    labPCThisNum->setCaption(QString::number(t + 1));
    if (AutomaticMode != 0) {
        ScoreTyped = false;
        const auto [first, second] = NextAutomaticPair(SecondCriterion, d.AttNum());
        FirstCriterion = static_cast<std::int16_t>(first);
        SecondCriterion = static_cast<std::int16_t>(second);
        lstTradeOffSecondC->setListIndex(SecondCriterion);
        lstTradeOffFirstC->setListIndex(FirstCriterion);
        showPair(FirstCriterion, SecondCriterion);
    } else {
        cmdTradeOffEnter->setEnabled(false);
    }
}

void frmTradeOffsA::optPCManual_Click()
{
    optPCManual->setChecked(true);
    AutomaticMode = 0;
    optPCAutomatic->setChecked(false);
}

void frmTradeOffsA::optPCAutomatic_Click()
{
    optPCAutomatic->setChecked(true);
    AutomaticMode = 1;
    FirstCriterion = 0;
    SecondCriterion = 1;
    optPCManual->setChecked(false);
    cmdTradeOffEnter->setEnabled(TradeOffCount <= TradeOffsNeeded);
    // New random scores fill the boxes: no range check of the previous pair's scores meanwhile.
    ScoreTyped = false;
    lstTradeOffFirstC->setListIndex(0);
    lstTradeOffSecondC->setListIndex(1);
    showPair(FirstCriterion, SecondCriterion);
}

void frmTradeOffsA::tsComparisonApproaches_Click()
{
    if (tsComparisonApproaches->selectedItem() == 1) {
        framePCNumericalC->setVisible(true);
        platform::zOrder(*framePCNumericalC, 0);
    } else if (tsComparisonApproaches->selectedItem() == 2) {
        framePCNumericalC->setVisible(false);
        platform::zOrder(*framePCVerbalC, 0);
    }
}

namespace {

// The list clicked shows the criterion next to the other list's one.
int neighbourOf(int other) { return other == 0 ? 1 : other - 1; }

} // namespace

void frmTradeOffsA::lstTradeOffFirstC_Click()
{
    if (FormLoading == 1)
        return;
    ScoreTyped = false;
    if (AutomaticMode == 1)
        return;
    int f = lstTradeOffFirstC->listIndex();
    const int s = lstTradeOffSecondC->listIndex();
    if (f == s) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Please choose different criteria to make pairwise comparisons!"), platform::vbExclamation,
                         QStringLiteral("Orvex"));
        f = neighbourOf(s);
        lstTradeOffFirstC->setListIndex(f);
    }
    showPair(f, s);
    FirstCriterion = static_cast<std::int16_t>(f);
    SecondCriterion = static_cast<std::int16_t>(s);
    cmdTradeOffEnter->setEnabled(true);
}

void frmTradeOffsA::lstTradeOffSecondC_Click()
{
    if (FormLoading == 1)
        return;
    ScoreTyped = false;
    if (AutomaticMode == 1)
        return;
    const int f = lstTradeOffFirstC->listIndex();
    int s = lstTradeOffSecondC->listIndex();
    if (f == s) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Please choose different attributes to compare!"), platform::vbExclamation,
                         QStringLiteral("Orvex"));
        s = neighbourOf(f);
        lstTradeOffSecondC->setListIndex(s);
    }
    showPair(f, s);
    FirstCriterion = static_cast<std::int16_t>(f);
    SecondCriterion = static_cast<std::int16_t>(s);
    cmdTradeOffEnter->setEnabled(true);
}

void frmTradeOffsA::tbScoreChanger_ButtonClick(int Index, const QString& key)
{
    if (key != QStringLiteral("Up") && key != QStringLiteral("Down"))
        return;
    ScoreTyped = true;
    const bool first = Index == 0 || Index == 2;
    const double step = first ? (XScoreHigh - XScoreLow) / 100.0 : (YScoreHigh - YScoreLow) / 100.0;
    platform::TextBox& b = box(Index); // toolbar i stands beside box (i + 1)
    const double v = platform::Val(b.text());
    b.setText(scoreText(key == QStringLiteral("Up") ? v + step : v - step));
}

} // namespace tolvane

/*
 * Lets the user choose how the weight ratios are elicited and whether inconsistency control is on.
 * The constructor builds the controls and pictures, loading fills the list and preselects a
 * method, and each list click brings the description and picture into line with the selection.
 * Next writes both choices to the shared data and raises the event for the ranking page. List
 * position, description, picture and SelectedMethod all use the same numbering, 0 for direct and 1
 * for trade-off, so they must be kept in step.
 */
#include "frmTlvSelMethod.h"

#include "MethodPictures.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

#include <initializer_list>
#include <utility>

namespace tlvdea {

namespace {

// Indexed by list position, so the order must match the items added in onLoad. The text is read as
// Latin-1, which rules out characters beyond that set.
constexpr std::array<const char*, 2> Descriptions{
    "Give attribute weights by directly presenting ranges of the weight ratios ",
    "Elict attribute weights by numerical trade-off between two random alternatives. The weight will be infered "
    "by ratio value judgments.",
};

} // namespace

// Builds the page with an empty list; the methods and the initial selection come in onLoad.
frmTlvSelMethod::frmTlvSelMethod(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      Label1(new platform::Label(QStringLiteral("Elicitation approaches:"), this)),
      lstMethods(new platform::ListBox(this)),
      lblDescription(new platform::Label(QString(), this)),
      picPicture(new platform::PictureBox(this)),
      chkIncnsistCtrl(new platform::CheckBox(QStringLiteral("Inconsistency control"), this)),
      Frame1(new platform::Frame(QString(), this)),
      cmdHelp(new platform::CommandButton(QStringLiteral("&Help"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this)),
      cmdNext(new platform::CommandButton(QStringLiteral("&Next >"), this)),
      cmdFinish(new platform::CommandButton(QStringLiteral("&Finish"), this))
{
    using platform::moveControl;
    setCaption(QStringLiteral("Value Judgment Wizard: Select an approach to elicit attribute weights"));
    // Wide enough for the caption in the window's title bar.
    setClientSize(9015, 4095);

    moveControl(*Label1, 120, 120, 3375, 255);
    moveControl(*lstMethods, 120, 420, 3375, 855);
    moveControl(*lblDescription, 120, 1380, 3375, 1455);
    // The descriptions are longer than one line of the label, so they wrap and start at its top.
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    moveControl(*chkIncnsistCtrl, 120, 2940, 3375, 315);
    moveControl(*picPicture, 3660, 420, 5235, 2835);
    moveControl(*Frame1, 60, 3360, 8895, 140);
    moveControl(*cmdHelp, 120, 3660, 975, 315);
    moveControl(*cmdCancel, 4500, 3660, 975, 315);
    moveControl(*cmdBack, 5580, 3660, 975, 315);
    moveControl(*cmdNext, 6660, 3660, 975, 315);
    moveControl(*cmdFinish, 7920, 3660, 975, 315);

    setObjectName(QStringLiteral("frmTlvSelMethod"));
    for (auto [control, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {lstMethods, "lstMethods"}, {chkIncnsistCtrl, "chkIncnsistCtrl"}, {lblDescription, "lblDescription"},
             {picPicture, "picPicture"}, {cmdHelp, "cmdHelp"}, {cmdCancel, "cmdCancel"}, {cmdBack, "cmdBack"},
             {cmdNext, "cmdNext"}, {cmdFinish, "cmdFinish"}})
        control->setObjectName(QString::fromLatin1(name));

    // The pictures are made for the size of the picture box, so this has to follow its moveControl
    // call. A later resize of the box would not redraw them.
    const QSize pictureSize = picPicture->size();
    imgPicture = {DirectMethodPicture(pictureSize), TradeOffMethodPicture(pictureSize)};

    // Connected before onLoad runs, so a selection made there can already reach the handler.
    connect(lstMethods, &platform::ListBox::Click, this, [this] { lstMethods_Click(); });
    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
}

void frmTlvSelMethod::DisplaySelMethodDescrip(std::int16_t Index)
{
    // The check guards the array access: a position of -1 cast to size_t would become a huge
    // index. For such a position the previous text stays.
    if (Index == 0 || Index == 1)
        lblDescription->setCaption(QString::fromLatin1(Descriptions[static_cast<std::size_t>(Index)]));
}

// Keeps text and picture on the same method. With no valid selection both keep what they showed
// before.
void frmTlvSelMethod::lstMethods_Click()
{
    const int index = lstMethods->listIndex();
    DisplaySelMethodDescrip(static_cast<std::int16_t>(index));
    if (index == 0 || index == 1)
        picPicture->setPicture(imgPicture[static_cast<std::size_t>(index)]);
}

// Fills the list before selecting in it, then sets picture, description and consistency choice to
// match the selection.
void frmTlvSelMethod::onLoad()
{
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
    lstMethods->addItem(QStringLiteral("Direct Pairwise Comparisons"));
    lstMethods->addItem(QStringLiteral("Numerial Pairwise TradeOffs"));
    // The list's Click shows the description and the picture of the preselected item.
    const bool tradeOffs = data().storedWeights().VJType == QLatin1String("DEA_TRADEOFFS");
    // Only the exact stored type DEA_TRADEOFFS selects position 1; an empty or different type
    // falls back to the direct method.
    lstMethods->setListIndex(tradeOffs ? 1 : 0);
    // Picture and description are also set directly, so the page is right even if selecting the
    // item raised no Click.
    picPicture->setPicture(imgPicture[tradeOffs ? 1 : 0]);
    DisplaySelMethodDescrip(static_cast<std::int16_t>(lstMethods->listIndex()));
    // The box starts checked on every load, and the data is given the same value at once instead
    // of waiting for Next.
    chkIncnsistCtrl->setValue(1);
    data().InconsistencyControl = 1;
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral("Select a method to make value judgments between the attributes."));
    });
}

void frmTlvSelMethod::onActivate()
{
    // Applied again on each activation, so both buttons are disabled whenever the user returns to
    // this page, not just after loading.
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
}

// Commits the page. The consistency choice is stored even when no method is selected; in that case
// the page stays open and SelectedMethod keeps its value.
void frmTlvSelMethod::cmdNext_Click()
{
    // A greyed box counts as unchecked.
    data().InconsistencyControl = chkIncnsistCtrl->value() == 1 ? 1 : 0;
    const int index = lstMethods->listIndex();
    if (index != 0 && index != 1)
        return;
    // Stored before the event because the ranking form's Next later reads it to pick the judgement
    // page: 0 raises ShowTlvDirectB, 1 raises ShowTlvTradeOffsB.
    data().SelectedMethod = static_cast<std::int16_t>(index);
    raise([](TlvPageEvents& e) { e.ShowTlvIniImpOrder(); });
}

} // namespace tlvdea

/*
 * Offers the choice between two ways of eliciting weights and passes control to the page of the
 * chosen one. Loading fills the list, preselects the entry that fits the stored judgement type and
 * shows its text; Next reads the list position afresh and raises the matching event instead of
 * opening a page itself. The list position ties the parts together: it picks the item, the entry
 * of Methods and the case in cmdNext_Click, so a new order or a further method must be entered in
 * all three places.
 */
#include "frmTlvSelMethod.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/MsgBox.h>

#include <QFont>

namespace tolvane {

namespace {

struct MethodDescription {
    const char* name;
    const char* description;
};

// Indexed by list position, in the order in which onLoad adds the items: 0 is the direct method, 1
// the trade-off method. The names are display text for the description box and are not compared
// with anything.
constexpr std::array<MethodDescription, 2> Methods{{
    {"Direct:", "Give attribute weights directly"},
    {"TradeOffs_A:", "Elict attribute weights by numerical trade-off between two random alternatives. The weights "
                     "will be infered by multi-linear regression."},
}};

} // namespace

// Members are initialised in the order of their declaration in the header, so picDescription must
// stay declared above the two labels that take it as parent; otherwise they would receive a
// pointer not yet set.
frmTlvSelMethod::frmTlvSelMethod(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      lstMethods(new platform::ListBox(this)),
      picDescription(new platform::PictureBox(this)),
      lblSelectedMethodName(new platform::Label(QStringLiteral("Selected method:"), picDescription)),
      lblDescription(new platform::Label(QStringLiteral("Description contents"), picDescription)),
      Frame1(new platform::Frame(QString(), this)),
      cmdHelp(new platform::CommandButton(QStringLiteral("&Help"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this)),
      cmdNext(new platform::CommandButton(QStringLiteral("&Next >"), this)),
      cmdFinish(new platform::CommandButton(QStringLiteral("&Finish"), this))
{
    using platform::moveControl;
    setCaption(QStringLiteral("Value Judgment Wizard"));
    setClientSize(6495, 3315);

    Label1[0] = new platform::Label(QStringLiteral("Elicitation methods:"), this);
    Label1[1] = new platform::Label(QStringLiteral("Description:"), this);
    moveControl(*Label1[0], 120, 120, 1455, 255);
    moveControl(*lstMethods, 120, 420, 3075, 2205);
    moveControl(*Label1[1], 3240, 120, 1455, 255);
    moveControl(*picDescription, 3240, 420, 3075, 2205);
    // Both labels are children of picDescription, so their positions count from its corner: 60 +
    // 2955 = 3015 keeps the description within the box's width of 3075.
    moveControl(*lblSelectedMethodName, 60, 60, 2835, 255);
    moveControl(*lblDescription, 60, 360, 2955, 1755);
    QFont bold = font();
    bold.setBold(true);
    lblSelectedMethodName->setFont(bold);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    moveControl(*Frame1, 60, 2640, 6315, 140);

    moveControl(*cmdHelp, 120, 2880, 975, 315);
    moveControl(*cmdCancel, 1980, 2880, 975, 315);
    moveControl(*cmdBack, 3060, 2880, 975, 315);
    moveControl(*cmdNext, 4080, 2880, 975, 315);
    moveControl(*cmdFinish, 5160, 2880, 975, 315);

    connect(cmdNext, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &platform::CommandButton::Click, this, [this] { cmdHelp_Click(); });
}

void frmTlvSelMethod::DisplaySelMethodDescrip(std::int16_t index)
{
    if (index < 0 || index >= static_cast<std::int16_t>(Methods.size()))
        return;
    lblSelectedMethodName->setCaption(QString::fromLatin1(Methods[index].name));
    lblDescription->setCaption(QString::fromLatin1(Methods[index].description));
}

void frmTlvSelMethod::onLoad()
{
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
    lstMethods->addItem(QStringLiteral("Direct"));
    lstMethods->addItem(QStringLiteral("TradeOffs"));
    const QString& stored = data().storedWeights().VJType;
    // A stored type other than the trade-off one, an empty one included, selects position 0. The
    // string is the one the trade-off page exports on Finish, so the two must change together.
    lstMethods->setListIndex(stored == QLatin1String("MAVT_TRADEOFFS") ? 1 : 0);
    DisplaySelMethodDescrip(static_cast<std::int16_t>(lstMethods->listIndex()));
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral("Select a method to make value judgments between the attributes."));
    });
}

// Repeats the two settings of onLoad on activation: this first page has nothing to go back to and
// nothing to finish yet.
void frmTlvSelMethod::onActivate()
{
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);
}

void frmTlvSelMethod::cmdNext_Click()
{
    switch (lstMethods->listIndex()) {
    case 0:
        raise([](TlvPageEvents& e) { e.ShowTlvDirect(); });
        break;
    case 1:
        // With two attributes the regression has no degrees of freedom left: its spreads and consistency
        // would mean nothing whatever the answers.
        if (data().AttNum() < 3) {
            platform::Beep();
            platform::MsgBox(
                QStringLiteral("The trade-off method needs at least three attributes. Please use the direct method."),
                platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Orvex"));
            // Leaves the user on this page with the selection unchanged: two attributes stop here,
            // three go on to the event.
            break;
        }
        raise([](TlvPageEvents& e) { e.ShowTlvTradeOffsA(); });
        break;
    default:
        break;
    }
}

} // namespace tolvane

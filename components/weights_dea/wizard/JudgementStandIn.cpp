/*
 * Shows a notice in place of a judgement page and keeps the wizard's flow working around it. The
 * method fixed at construction selects the notice, the object name and the events that Back and
 * Finish raise. The constructor connects the clicks to the handlers, which pass everything on
 * through raise and work on the page data shared with the wizard.
 */
#include "JudgementStandIn.h"

#include <ABPoints.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>

namespace tlvdea {

// The data parameter is moved into the base class, so it is empty in the body and the handlers use
// data(). The controls have this page as parent, and Qt deletes them with it.
JudgementStandIn::JudgementStandIn(std::shared_ptr<TlvMainData> data, Method method)
    : TlvPage(std::move(data)),
      method(method),
      lblNotBuilt(new platform::Label(method == Method::Direct
                                          ? QStringLiteral("The page of direct judgements is not built yet.")
                                          : QStringLiteral("The page of trade-off judgements is not built yet."),
                                      this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdFinish(new platform::CommandButton(QStringLiteral("&Finish"), this))
{
    using platform::moveControl;
    setCaption(QStringLiteral("Value Judgment Wizard"));
    setClientSize(5400, 1200);
    moveControl(*lblNotBuilt, 120, 120, 5160, 315);
    moveControl(*cmdCancel, 1980, 720, 975, 315);
    moveControl(*cmdBack, 3060, 720, 975, 315);
    moveControl(*cmdFinish, 4200, 720, 975, 315);
    setObjectName(method == Method::Direct ? QStringLiteral("frmDirectB") : QStringLiteral("frmTradeOffsB"));
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdFinish, &platform::CommandButton::Click, this, [this] { cmdFinish_Click(); });
}

void JudgementStandIn::cmdBack_Click()
{
    if (method == Method::Direct)
        raise([](TlvPageEvents& e) { e.UnloadDirectB(); });
    else
        raise([](TlvPageEvents& e) { e.UnloadTlvTradeOffsB(); });
}

// The exports come before the unload event, so the results are handed over while the page still
// stands. The trade-off method also sends its nine arrays of points.
void JudgementStandIn::cmdFinish_Click()
{
    TlvMainData& d = data();
    if (method == Method::Direct) {
        raise([&d](TlvPageEvents& e) {
            e.ExportDirectBW(QStringLiteral("DEA_DIRECT"), d.BRefAttID, d.CRefAttID, d.RefAttWR, d.Weights, d.WeightsH,
                             d.WeightsL);
        });
    } else {
        raise([&d](TlvPageEvents& e) {
            e.ExportTradeOffsBW(QStringLiteral("DEA_TRADEOFFS"), d.BRefAttID, d.CRefAttID, d.RefAttWR, d.Weights,
                                d.WeightsH, d.WeightsL);
        });
        // A local that outlives the raise below, whose lambda refers to it.
        ABArrays p = ExportABPoints(d);
        raise([&p](TlvPageEvents& e) { e.ExportABScores(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]); });
    }
    // Copied out first, and captured by value, so that the unload event does not depend on the
    // page's data while the wizard is being taken down.
    const std::int16_t fIndex = d.FileIndex;
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, true); });
}

} // namespace tlvdea

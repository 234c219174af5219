#include "frmTradeOffsA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>

namespace tolvane {

frmTradeOffsA::frmTradeOffsA(std::shared_ptr<TlvMainData> data)
    : TlvPage(std::move(data)),
      lblNotBuilt(new platform::Label(QStringLiteral("The trade-off method is not available in this version yet."), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdBack(new platform::CommandButton(QStringLiteral("< &Back"), this))
{
    setCaption(QStringLiteral("Value Judgment Wizard"));
    setClientSize(6495, 1300);
    platform::moveControl(*lblNotBuilt, 120, 240, 6255, 315);
    platform::moveControl(*cmdCancel, 4080, 840, 975, 315);
    platform::moveControl(*cmdBack, 5160, 840, 975, 315);
    connect(cmdBack, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
}

void frmTradeOffsA::onLoad()
{
    raise([](TlvPageEvents& e) { e.SendMasseges(QStringLiteral(" Give your preference between the two selected criteria.")); });
}

void frmTradeOffsA::cmdBack_Click()
{
    raise([](TlvPageEvents& e) { e.ShowTlvSelMethod(); });
}

} // namespace tolvane

#include "TlvPage.h"

#include <platform/ui/Help.h>

#include <QFont>

namespace tlvdea {

TlvPage::TlvPage(std::shared_ptr<TlvMainData> data, QWidget* parent) : EventForm(parent), data_(std::move(data))
{
    // The design's font, so that the captions fit the boxes they were sized for.
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
}

void TlvPage::cmdCancel_Click()
{
    const std::int16_t fIndex = data().FileIndex;
    raise([fIndex](TlvPageEvents& e) { e.UnloadTolvane(fIndex, false); });
}

void TlvPage::cmdHelp_Click() { platform::ShowHelp(data().OrvexDir + QStringLiteral("/Orvex.HLP"), TlvHelpContext); }

void TlvPage::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    cancel = true;
    cmdCancel_Click();
}

} // namespace tlvdea

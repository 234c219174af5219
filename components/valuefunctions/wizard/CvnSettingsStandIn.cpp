/*
 * A minimal settings page: loading it prepares the working data from what the host passed, and its
 * buttons either finish the wizard with those functions or end it without results.
 */
#include "CvnSettingsStandIn.h"

#include <platform/controls/Buttons.h>

#include <QHBoxLayout>

namespace curvana {

CvnSettingsStandIn::CvnSettingsStandIn(std::shared_ptr<CvnMainData> data)
    : CvnPage(std::move(data)),
      finish_(new platform::CommandButton(QStringLiteral("&Finish"), this)),
      cancel_(new platform::CommandButton(QStringLiteral("&Cancel"), this))
{
    setCaption(QStringLiteral("Value Function Wizard"));
    cancel_->setCancelButton(true);
    auto* row = new QHBoxLayout(this);
    row->addStretch();
    row->addWidget(finish_);
    row->addWidget(cancel_);
    connect(finish_, &platform::CommandButton::Click, this, [this] { finishWizard(); });
    connect(cancel_, &platform::CommandButton::Click, this,
            [this] { raise([](CvnPageEvents& e) { e.UnloadCurvana(); }); });
}

void CvnSettingsStandIn::onLoad()
{
    CvnMainData& d = data();
    LoadWorkingRanges(d);
    InitVFunWorkData(d);
    // finishWizard computes with this maximum and exports it, so it has to be set before Finish
    // can be pressed.
    d.working.MaxVal = d.received.MaxVal;
    raise([](CvnPageEvents& e) { e.SendMasseges(QStringLiteral("Specify single-attribute value functions.")); });
}

// The cancel argument is left untouched, so the close is not refused here, unlike in
// closeBoxCancelsWizard.
void CvnSettingsStandIn::onUnload(bool&)
{
    // Closing the window ends the wizard, as Cancel does.
    raise([](CvnPageEvents& e) { e.UnloadCurvana(); });
}

} // namespace curvana

// Step 1 of the DEA page: constant or variable returns to scale, with the animated picture of the
// frontier chosen.
#include "DeaPageLayout.h"
#include "PlvChartPictures.h"
#include "frmPlvDEA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

namespace prilvane {

using namespace dea_layout;

// Lays out the step on picTabs[1], so that panel has to exist before the call. The handlers are
// connected last: setting optCRTS here runs none of them, so the first picture stands still and no
// setRTSType call is made.
void frmPlvDEA::buildReturnsToScaleStep()
{
    using platform::moveControl;
    platform::PictureBox& step = *picTabs[1];
    lblStep2 = new platform::Label(QString(), &step);
    moveControl(*lblStep2, 240, 240, PageWidth - 480, 495);
    lblStep2->setWordWrap(true);
    frameRTS = new platform::Frame(QStringLiteral("Value-Focused Models"), &step);
    moveControl(*frameRTS, 240, 960, 5040, 1500);
    optVRTS = new platform::OptionButton(QStringLiteral("For variable returns to scale (VRTS)"), frameRTS);
    moveControl(*optVRTS, 240, 420, 4560, 315);
    optCRTS = new platform::OptionButton(QStringLiteral("For constant returns to scale (CRTS)"), frameRTS);
    moveControl(*optCRTS, 240, 900, 4560, 315);
    picRTS = new platform::PictureBox(&step);
    picRTS->setBackColor(platform::RGB(255, 255, 255));
    moveControl(*picRTS, 5640, 960, 2250, 1800);
    Timer1 = new platform::Timer(this);
    // The interval stays at 0 until an option handler sets 200, which starts the switching of
    // pictures.
    Timer1->setInterval(0);
    imgListRTS = ReturnsToScalePictures();
    // Constant returns until the user chooses.
    optCRTS->setValue(true);
    showRTSPicture(1);
    connect(optCRTS, &platform::OptionButton::Click, this, [this] { optCRTS_Click(); });
    connect(optVRTS, &platform::OptionButton::Click, this, [this] { optVRTS_Click(); });
    connect(Timer1, &platform::Timer::Tick, this, [this] { Timer1_Timer(); });
}

void frmPlvDEA::showRTSPicture(int index)
{
    // The index is kept because Timer1_Timer works out the next picture from the one showing.
    rtsPicture_ = index;
    picRTS->setPicture(imgListRTS.image(index));
}

void frmPlvDEA::optCRTS_Click()
{
    optCRTS->setValue(true);
    optVRTS->setValue(false);
    // Timer1_Timer reads the type from state() at each tick, so the type is set along with the
    // first picture of its pair.
    core_.setRTSType(ReturnsToScale::Constant);
    showRTSPicture(1);
    Timer1->setInterval(200);
}

void frmPlvDEA::optVRTS_Click()
{
    optCRTS->setValue(false);
    optVRTS->setValue(true);
    core_.setRTSType(ReturnsToScale::Variable);
    showRTSPicture(3);
    Timer1->setInterval(200);
}

void frmPlvDEA::Timer1_Timer()
{
    // Each tick shows the other picture of the pair of the returns to scale chosen.
    const int first = state().RTSType == ReturnsToScale::Constant ? 1 : 3;
    // Constant returns alternate pictures 1 and 2, variable returns 3 and 4. With first = 3,
    // picture 3 gives 4, and 4 or a picture of the other pair gives 3.
    showRTSPicture(rtsPicture_ == first ? first + 1 : first);
}

} // namespace prilvane

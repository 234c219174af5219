/*
 * Builds the lamp panel and turns a judgement's verdict into what the user sees and may do next.
 * build must run before the other methods, because they use the control pointers it fills. show
 * sets the Enter button and the timer and leaves the colours to showLamp, while
 * setInconsistencyControl changes only which lamps are visible.
 */
#include "JudgmentLamps.h"

#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

namespace common {

namespace {

// Indexed like the names in build: 0 consistent, 1 invalid, 2 inconsistent. The calls in show and
// setInconsistencyControl rely on this order.
constexpr std::array<platform::OleColor, 3> LitColours{platform::RGB(0, 255, 0), platform::RGB(8, 8, 0),
                                                       platform::RGB(128, 64, 0)};
constexpr platform::OleColor Grey = platform::RGB(128, 128, 128);

} // namespace

void JudgmentLamps::build(QWidget* parent, double left, double top, double width, double height)
{
    // The controls are created with a parent, and this class deletes none of them itself.
    picJudgmentState = new platform::PictureBox(parent);
    picJudgmentState->setBackColor(platform::RGB(160, 160, 160));
    platform::moveControl(*picJudgmentState, left, top, width, height);
    const std::array<QString, 3> names{QStringLiteral("Consistent"), QStringLiteral("Invalid"),
                                       QStringLiteral("Inconsistent")};
    for (int k = 0; k < 3; ++k) {
        shpAlarm[k] = new platform::Shape(picJudgmentState);
        shpAlarm[k]->setShape(3);
        shpAlarm[k]->setFillStyle(0);
        shpAlarm[k]->setFillColor(Grey);
        shpAlarm[k]->setBorderColor(platform::RGB(0, 0, 0));
        // Rows are 270 apart, so the lamps start at 45, 315 and 585, each 15 below the top of its
        // label.
        shpAlarm[k]->move(180, 45 + k * 270, 225, 225);
        lblAlarm[k] = new platform::Label(names[k], picJudgmentState);
        platform::moveControl(*lblAlarm[k], 540, 30 + k * 270, 2700, 255);
    }
}

void JudgmentLamps::showLamp(int lit)
{
    // All three lamps are set on each call, so the one lit before goes out without being
    // remembered.
    for (int k = 0; k < 3; ++k) {
        shpAlarm[k]->setFillColor(k == lit ? LitColours[k] : Grey);
        platform::setControlForeColor(*lblAlarm[k], k == lit ? platform::vbHighlightText : platform::RGB(0, 0, 0));
    }
}

void JudgmentLamps::show(weightratios::JudgmentDisplay display, QWidget& enter, platform::Timer& timer)
{
    using weightratios::JudgmentDisplay;
    switch (display) {
    case JudgmentDisplay::Invalid:
        enter.setEnabled(false);
        timer.setInterval(300);
        showLamp(1);
        break;
    case JudgmentDisplay::Accepted:
        enter.setEnabled(true);
        timer.setInterval(0);
        showLamp(0);
        break;
    case JudgmentDisplay::Inconsistent:
        enter.setEnabled(false);
        timer.setInterval(100);
        showLamp(2);
        break;
    }
}

void JudgmentLamps::setInconsistencyControl(bool on)
{
    // Lamp 1 is left alone because an invalid entry can still occur; colours are not touched, so a
    // lamp shown again has the last one it was given.
    for (const int k : {0, 2}) {
        shpAlarm[k]->setVisible(on);
        lblAlarm[k]->setVisible(on);
    }
}

} // namespace common

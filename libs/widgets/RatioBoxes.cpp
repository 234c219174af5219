#include "RatioBoxes.h"

#include "CheckPeriod.h"

#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/KeyCodes.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/MsgBox.h>

#include <QScopedValueRollback>
#include <QTimer>

namespace common {

namespace {

void label(const QString& caption, QWidget& frame, double left, double width)
{
    platform::moveControl(*new platform::Label(caption, &frame), left, 420, width, 255);
}

} // namespace

RatioBoxes::RatioBoxes(QWidget& parent, double left, double top, RatioChart& chart, std::int16_t& ratioTextOK)
    : QObject(),
      Frame3(new platform::Frame(QStringLiteral("Relative importance (weight ratio Wj/Wr)"), &parent)),
      txtWRLower(new platform::TextBox(Frame3)),
      txtWRUpper(new platform::TextBox(Frame3)),
      chart_(chart),
      ratioTextOK_(ratioTextOK)
{
    using platform::moveControl;
    moveControl(*Frame3, left, top, 3375, 855);
    label(QStringLiteral("From:"), *Frame3, 120, 495);
    moveControl(*txtWRLower, 600, 360, 735, 315);
    label(QStringLiteral("/1"), *Frame3, 1380, 255);
    label(QStringLiteral("To:"), *Frame3, 1740, 375);
    moveControl(*txtWRUpper, 2100, 360, 735, 315);
    label(QStringLiteral("/1"), *Frame3, 2880, 255);
    for (int which = 0; which < 2; ++which) {
        platform::TextBox* box = which == 0 ? txtWRLower : txtWRUpper;
        platform::ControlEvents& events = box->events();
        connect(&events, &platform::ControlEvents::KeyDown, this, [](int& keyCode, int shift) {
            // Nothing can be pasted: Shift+Insert and Ctrl+V (whatever character the key carries).
            if ((keyCode == platform::vbKey::Insert && (shift & platform::ShiftMask)) ||
                (keyCode == 'V' && (shift & platform::CtrlMask)))
                keyCode = 0;
        });
        connect(&events, &platform::ControlEvents::KeyPress, this, [this, box, which](int& keyAscii) {
            if (keyAscii == 22)
                keyAscii = 0;
            DoKeyPress(*box, which, keyAscii);
        });
        connect(&events, &platform::ControlEvents::KeyUp, this, [box](int&, int) { CheckPeriod(*box); });
        connect(&events, &platform::ControlEvents::LostFocus, this, [this, which] { check(which); });
        // What code writes (the page's bounds, a refusal's restore) is accepted; what the user types is not
        // until its check passes.
        connect(box, &QLineEdit::textChanged, this, [this, box, which](const QString& text) {
            if (!box->isModified())
                accepted_[which] = text;
        });
        accepted_[which] = box->text();
    }
}

platform::TextBox& RatioBoxes::box(int which) const { return which == 0 ? *txtWRLower : *txtWRUpper; }

void RatioBoxes::refuse(platform::TextBox& box, const QString& message)
{
    // Giving the box the focus back takes it from the box it went to, whose own check would refuse in
    // turn and take it back: no check runs while a refusal is being shown.
    const QScopedValueRollback refusing(refusing_, true);
    const int which = &box == txtWRLower ? 0 : 1;
    platform::Beep();
    box.setText(accepted_[which]);
    box.setFocus();
    platform::MsgBox(message, platform::vbExclamation, QStringLiteral("Orvex"));
    // Selected once the focus has settled: a box that was being left drops its selection when its own
    // leaving ends, after this check.
    QTimer::singleShot(0, &box, [&box] {
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.text().size()));
    });
}

void RatioBoxes::check(int which)
{
    if (refusing_)
        return;
    ++checks_;
    if (which == 0)
        CheckLowerWeightRatio(*txtWRLower);
    else
        CheckUpperWeightRatio(*txtWRUpper);
    if (ratioTextOK_ != 1)
        return;
    accepted_[which] = box(which).text();
    DisplayPrefCone(which);
}

void RatioBoxes::DoKeyPress(platform::TextBox& box, int which, int& keyAscii)
{
    const QString t = box.text().trimmed();
    if (keyAscii != 13) {
        if (keyAscii >= 32) {
            CheckPeriod(box);
            if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != '.')
                keyAscii = 0;
        }
        return;
    }
    keyAscii = 0;
    {
        // The trimmed text is still the user's, not accepted before its check.
        const QScopedValueRollback keep(accepted_[which]);
        box.setText(t);
    }
    // Leaving the box runs its check; where the focus cannot leave, the check runs here, once either way
    // (a refusal's message is not shown twice).
    const int checked = checks_;
    if (enterFocus != nullptr && enterFocus->isEnabled())
        enterFocus->setFocus();
    if (checks_ == checked)
        check(which);
}

void RatioBoxes::CheckLowerWeightRatio(platform::TextBox& box)
{
    const double v = platform::Val(box.text().trimmed());
    const double u = platform::Val(txtWRUpper->text());
    if (v <= 0 || v > u) {
        ratioTextOK_ = 0;
        refuse(box, QStringLiteral("The weight ratio you entered should be greater than zero and less than or equal to ") +
                        platform::CStr(platform::Variant(u)) + u'!');
    } else {
        ratioTextOK_ = 1;
    }
}

void RatioBoxes::CheckUpperWeightRatio(platform::TextBox& box)
{
    const double v = platform::Val(box.text().trimmed());
    const double l = platform::Val(txtWRLower->text());
    if (v < l) {
        ratioTextOK_ = 0;
        refuse(box, QStringLiteral("The weight ratio you entered should be greater than or equal to ") +
                        platform::CStr(platform::Variant(l)) + u'!');
    } else {
        ratioTextOK_ = 1;
    }
}

void RatioBoxes::DisplayPrefCone(int which)
{
    const std::array<ChartPoint, 2>& c = chart_.centres();
    const weightratios::RatioPair r = weightratios::OrderedRatios(c[0], c[1], chart_.ChartSize);
    const int lowerHandle = r.firstIsLower ? 0 : 1;
    const double lower = platform::Val(txtWRLower->text());
    const double upper = platform::Val(txtWRUpper->text());
    const int edited = which == 0 ? lowerHandle : 1 - lowerHandle;
    if (lower == upper)
        chart_.setHandle(edited, c[1 - edited]);
    else
        chart_.setHandle(edited, weightratios::RatioToPosition(which == 0 ? lower : upper, chart_.ChartSize));
    chart_.Draw_PreferenceCone(c[0], c[1]);
    if (placed)
        placed();
}

} // namespace common

// The two boxes beside a ratio chart in which the user types the lower and the upper bound of the weight
// ratio: keys other than digits and one point are dropped and nothing can be pasted; leaving a box, or
// the Enter key in it, checks the bound against the other box and moves the edited bound's handle; the
// page then checks the interval as after a drag.
#pragma once

#include "RatioChart.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace platform {
class Frame;
class TextBox;
} // namespace platform

namespace common {

class RatioBoxes : public QObject {
    Q_OBJECT
public:
    // Builds the frame "Relative importance (weight ratio Wj/Wr)" with the boxes "From:" and "To:" at
    // (left, top) twips of `parent` and takes their key and focus events; `ratioTextOK` is the page's
    // result of the last check.
    RatioBoxes(QWidget& parent, double left, double top, RatioChart& chart, std::int16_t& ratioTextOK);

    platform::Frame* Frame3;
    platform::TextBox* txtWRLower;
    platform::TextBox* txtWRUpper;

    // Where the Enter key in a box sends the focus, so that the box's own check runs once on leaving it;
    // when it cannot take the focus (disabled) the box keeps it and the check runs in place.
    QWidget* enterFocus = nullptr;
    // After a typed bound moved its handle and the cone was redrawn.
    std::function<void()> placed;

    // The key filter; box 0 is the lower, 1 the upper.
    void DoKeyPress(platform::TextBox& box, int which, int& keyAscii);
    // A lower bound above 0 and at most the upper box's value; an upper bound at least the lower's. A
    // refusal beeps, gives the box its last accepted text back, selected, with the focus, and says why,
    // once: no check runs while it is shown.
    void CheckLowerWeightRatio(platform::TextBox& box);
    void CheckUpperWeightRatio(platform::TextBox& box);
    // Moves the handle that carries the edited bound to it (onto the other handle when both boxes agree).
    void DisplayPrefCone(int which);

private:
    void check(int which);
    void refuse(platform::TextBox& box, const QString& message);
    platform::TextBox& box(int which) const;

    int checks_ = 0; // the checks run so far
    bool refusing_ = false;
    // Per box the text last written by code or accepted by its check.
    std::array<QString, 2> accepted_;
    RatioChart& chart_;
    std::int16_t& ratioTextOK_;
};

} // namespace common

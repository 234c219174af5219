// The frame of the direct pages' "Performance range" tab: the target's and the reference's names with
// the ends of their score ranges, both lines in the target's direction (worst to best for a benefit
// target, best to worst for a cost target).
#pragma once

class QString;
class QWidget;

namespace platform {
class Frame;
class Label;
} // namespace platform

namespace common {

class PerformanceRanges {
public:
    // Builds the frame on `parent` (twips); it covers what lies under it when its tab is chosen.
    void build(QWidget* parent, double left, double top, double width, double height);
    // The names and the ends: worst and best score of the target and of the reference.
    void show(const QString& target, const QString& reference, bool benefitTarget, double targetWorst,
              double targetBest, double referenceWorst, double referenceBest);

    platform::Frame* framePerfRange = nullptr;
    platform::Label* lblTargetAtt = nullptr;
    platform::Label* lblTarRangeLow = nullptr;
    platform::Label* lblTarRangeHigh = nullptr;
    platform::Label* lblRefAtt = nullptr;
    platform::Label* lblRefRangeLow = nullptr;
    platform::Label* lblRefRangeHigh = nullptr;
};

} // namespace common

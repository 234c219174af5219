// The three status lamps of a weight-ratio judgement, "Consistent", "Invalid" and "Inconsistent", on their
// own panel, and what a verdict's display does to them, to the page's Enter button and to its blink timer.
// Both weights wizards' judgement pages show them; each page keeps its own blink handler.
#pragma once

#include <analysis/weightratios/RatioJudgment.h>

#include <array>

class QWidget;

namespace platform {
class Label;
class PictureBox;
class Shape;
class Timer;
} // namespace platform

namespace common {

class JudgmentLamps {
public:
    // Builds the panel on `parent` (left, top, width, height in twips), all lamps unlit.
    void build(QWidget* parent, double left, double top, double width, double height);

    // Lamp k lit in its colour with its label in the highlight-text colour, the others grey with black
    // labels; k outside 0 .. 2 greys them all.
    void showLamp(int lit);
    // Invalid: lamp 1, Enter off, the timer at 300 ms; Accepted: lamp 0, Enter on, the timer stopped;
    // Inconsistent: lamp 2, Enter off, the timer at 100 ms.
    void show(weightratios::JudgmentDisplay display, QWidget& enter, platform::Timer& timer);
    // Without the inconsistency control there is no verdict to show but "Invalid": lamps 0 and 2 and their
    // labels are hidden.
    void setInconsistencyControl(bool on);

    platform::PictureBox* picJudgmentState = nullptr;
    std::array<platform::Shape*, 3> shpAlarm{};
    std::array<platform::Label*, 3> lblAlarm{};
};

} // namespace common

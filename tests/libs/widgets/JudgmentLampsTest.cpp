// The status lamps on a small page with an Enter button and a blink timer: what each display lights, and
// what the inconsistency control hides.
#include <widgets/JudgmentLamps.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

#include <QWidget>

#include <gtest/gtest.h>

using weightratios::JudgmentDisplay;

namespace {

// The page is declared first because the button and the timer take it as their parent. Members are
// destroyed in reverse order, so these two leave the page before it goes, and it does not delete
// them a second time.
struct TestPage {
    QWidget page;
    platform::CommandButton enter{QStringLiteral("&Enter"), &page};
    platform::Timer timer{&page};
    common::JudgmentLamps lamps;

    TestPage()
    {
        page.resize(400, 200);
        // The lamps are made here, on the finished page; the tests use their labels and shapes
        // straight after construction.
        lamps.build(&page, 60, 60, 3375, 855);
    }
};

} // namespace

TEST(JudgmentLamps, EachDisplayLightsItsLampAndSetsEnterAndTheTimer)
{
    const platform::OleColor grey = platform::RGB(128, 128, 128);
    struct Case {
        JudgmentDisplay display;
        int lit;
        platform::OleColor colour;
        bool enter;
        int interval;
    };
    TestPage p;
    EXPECT_EQ(p.lamps.lblAlarm[0]->text(), "Consistent");
    EXPECT_EQ(p.lamps.lblAlarm[1]->text(), "Invalid");
    EXPECT_EQ(p.lamps.lblAlarm[2]->text(), "Inconsistent");
    // The lamp's direct parent is the picture box, not the page.
    EXPECT_EQ(p.lamps.shpAlarm[1]->parentWidget(), p.lamps.picJudgmentState);
    // Accepted comes after each of the other two states on the same page, so this also checks that
    // a display undoes what the last one set: the lamp goes grey, Enter is enabled again and the
    // interval returns to 0.
    for (const Case& c : {Case{JudgmentDisplay::Invalid, 1, 0x808, false, 300}, Case{JudgmentDisplay::Accepted, 0, 0xFF00, true, 0},
                          Case{JudgmentDisplay::Inconsistent, 2, 0x4080, false, 100},
                          Case{JudgmentDisplay::Accepted, 0, 0xFF00, true, 0}}) {
        SCOPED_TRACE(c.lit);
        p.lamps.show(c.display, p.enter, p.timer);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(p.lamps.shpAlarm[k]->fillColor(), k == c.lit ? c.colour : grey);
            // Both sides are turned into real colours first, so a system colour such as
            // vbHighlightText is compared by what it looks like and not by its code.
            EXPECT_EQ(platform::oleToQColor(platform::controlForeColor(*p.lamps.lblAlarm[k])),
                      platform::oleToQColor(k == c.lit ? platform::vbHighlightText : platform::RGB(0, 0, 0)));
        }
        EXPECT_EQ(p.enter.isEnabled(), c.enter);
        EXPECT_EQ(p.timer.interval(), c.interval);
    }
}

TEST(JudgmentLamps, WithoutTheControlOnlyTheInvalidLampShows)
{
    TestPage p;
    // Qt reports a child as visible only when its window is shown, so without this the checks for
    // visible lamps would fail.
    p.page.show();
    p.lamps.setInconsistencyControl(false);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.lamps.shpAlarm[k]->isVisible(), k == 1);
        EXPECT_EQ(p.lamps.lblAlarm[k]->isVisible(), k == 1);
    }
    // Switching the control back on must bring back what was hidden, so the setting can be changed
    // repeatedly.
    p.lamps.setInconsistencyControl(true);
    EXPECT_TRUE(p.lamps.shpAlarm[2]->isVisible());
    EXPECT_TRUE(p.lamps.lblAlarm[0]->isVisible());
}

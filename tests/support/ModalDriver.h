// Driving a wizard from a test: steps run one at a time from a polling timer, each when the window it acts
// on is the topmost modal window (or, for a step on a modeless window, when that window is visible and no
// modal window is open), as a person would act on what is in front of them. A watchdog hides every window
// when a step waits 10 s for its window, so a hang ends the test instead of blocking it; it is armed again
// for each step, so a long but sound run on a slow machine (two cores, the sanitizers) is never taken for
// one.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace orvex::test {

class WizardDriver {
public:
    struct Step {
        std::string name;
        std::function<QWidget*()> window; // the window the step acts on (null: not there yet)
        std::function<void()> act;
        bool modeless = false;
    };

    WizardDriver()
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
        poll_.start();
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(10000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { giveUp(); });
        watchdog_.start();
    }

    void add(std::string name, std::function<QWidget*()> window, std::function<void()> act)
    {
        steps_.push_back({std::move(name), std::move(window), std::move(act)});
    }
    // A step on a modeless window: it runs while no modal window is open.
    void addModeless(std::string name, std::function<QWidget*()> window, std::function<void()> act)
    {
        steps_.push_back({std::move(name), std::move(window), std::move(act), true});
    }

    // True when every step ran and nothing hung.
    bool finished() const { return steps_.empty() && !gaveUp_; }
    std::string pending() const { return steps_.empty() ? std::string() : steps_.front().name; }

private:
    void tick()
    {
        if (steps_.empty() || starting_)
            return;
        QWidget* target = steps_.front().window();
        if (!target || !target->isVisible())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != target && !(steps_.front().modeless && !modal))
            return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        watchdog_.start();
        // A step may open a modal window, and the steps for that window must run inside it. A timer does
        // not fire again while its own handler runs, so the step runs from a timer of its own.
        starting_ = true;
        QTimer::singleShot(0, [this, act = std::move(step.act)] {
            starting_ = false;
            act();
        });
    }

    void giveUp()
    {
        gaveUp_ = true;
        ADD_FAILURE() << "the wizard hung before step \"" << pending() << "\"";
        steps_.clear();
        // Hiding ends every modal display, so the calls on the stack return.
        for (int round = 0; round < 20; ++round) {
            for (QWidget* w : QApplication::topLevelWidgets())
                w->hide();
            QApplication::processEvents();
        }
    }

    std::deque<Step> steps_;
    QTimer poll_;
    QTimer watchdog_;
    bool gaveUp_ = false;
    bool starting_ = false;
};

// Lets the events queued by a run take their turn, deferred deletions included, so that the windows a
// run closed are gone when the test looks.
inline void flushEvents()
{
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Waits in the event loop until every step of the driver has run (or its watchdog gave up), then
// flushes; a step left over fails the test.
inline void runSteps(WizardDriver& driver)
{
    while (!driver.pending().empty())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    flushEvents();
    EXPECT_TRUE(driver.finished());
}

} // namespace orvex::test

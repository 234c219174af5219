// Driving a form of the real wizard object from a test: the decision written with the codec and read by
// the object, the form shown modally through the object with the steps of a WizardDriver acting on it,
// and the mouse on a mark: presses, moves and releases sent to the mark widget at fractional pixels,
// worked out from the mark's place in its picture's scale.
#pragma once

#include "SensFixtures.h"
#include "SensHost.h"

#include <ModalDriver.h>

#include <clsSnd_DEAObject.h>

#include <platform/drawing/PictureBox.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace snddea::test {

// One mouse event on the widget at a position in its own pixels.
inline void SendMouse(QWidget& w, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, w.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The pointer's X, in the mark's pixels, that puts the centre of a mark pressed at `down` on `target` of
// its picture's scale, with twipsPerUnit twips per unit of that scale.
inline double PixelXFor(const platform::PictureBox& pic, const platform::PictureBox& mark, QPointF down,
                        double twipsPerUnit, double target)
{
    const double tpp = mark.twipsPerPixel();
    const double left = pic.childPosition(mark).x();
    const double width = pic.childSize(mark).width();
    return (down.x() * tpp + (target - left - width / 2) * twipsPerUnit) / tpp;
}

// A drag of a mark with the given button: pressed at its middle as the window system delivers a press
// (so that the mark takes the focus by its policy), moved onto each target in turn (scale units of its
// picture), released on the last.
inline void DragMark(platform::PictureBox& pic, platform::PictureBox& mark, double twipsPerUnit,
                     std::vector<double> targets, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint pressed(mark.width() / 2, mark.height() / 2);
    QTest::mousePress(&mark, button, {}, pressed);
    const QPointF down(pressed);
    QPointF at = down;
    for (const double target : targets) {
        // Worked out from where the mark stands now: the mark follows the pointer, the press stays the
        // anchor.
        at = QPointF(PixelXFor(pic, mark, down, twipsPerUnit, target), down.y());
        SendMouse(mark, QEvent::MouseMove, at, Qt::NoButton, button);
    }
    SendMouse(mark, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// A wizard object made by the real class (its own form table), read from SENS6 or another decision,
// with the test's host; show(n) shows form n modally while the driver's steps run.
class FormHarness {
public:
    void launch(const DecisionRecords& r)
    {
        auto made = std::make_shared<clsSnd_DEAObject>();
        object = made;
        host.mSendora_DEA.set(made, host);
        Variant dir(tmp.path());
        made->GetCurFileData(dir, 1, WriteDecision(tmp, "Sens.ORX", r));
    }
    void show(std::int16_t n)
    {
        std::shared_ptr<clsSnd_DEA> launching = host.mSendora_DEA.get();
        launching->ShowSendora_DEA(n);
        EXPECT_TRUE(driver.finished()) << "not run: " << driver.pending();
    }
    clsSnd_DEAObject* wizard() const { return static_cast<clsSnd_DEAObject*>(object.lock().get()); }
    template <class Form>
    Form& form(clsSnd_DEAObject::Reference n) const
    {
        return *static_cast<Form*>(wizard()->window(n));
    }
    std::function<QWidget*()> window(clsSnd_DEAObject::Reference n)
    {
        return [this, n]() -> QWidget* { return wizard() ? wizard()->window(n) : nullptr; };
    }
    std::vector<double> exportedScores() const
    {
        std::vector<double> s;
        for (int k = 0; k < 6; ++k)
            s.push_back(host.exported.at(3)(k).numberOrZero());
        return s;
    }
    std::vector<int> exportedRanks() const
    {
        std::vector<int> r;
        for (int k = 0; k < 6; ++k)
            r.push_back(host.exported.at(4)(k).integerValue());
        return r;
    }

    QTemporaryDir tmp;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    std::weak_ptr<clsSnd_DEA> object;
    orvex::test::WizardDriver driver;
};

} // namespace snddea::test

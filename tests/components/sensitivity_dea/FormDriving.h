// Driving a form of the real wizard object from a test: the decision written with the codec and read by
// the object, the form shown modally through the object with the steps of a WizardDriver acting on it.
#pragma once

#include "MarkMouse.h"
#include "SensFixtures.h"
#include "SensHost.h"

#include <ModalDriver.h>

#include <clsSnd_DEAObject.h>

#include <QApplication>

namespace snddea::test {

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

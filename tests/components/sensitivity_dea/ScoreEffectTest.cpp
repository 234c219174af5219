// The score-effect form (form 3) through the class on SENS6: the efficiencies at load, another
// alternative shown by a click on its bar, a score dragged with the mouse and only that alternative
// re-evaluated.
#include "SensFixtures.h"
#include "SensHost.h"

#include <ModalDriver.h>

#include <clsSnd_DEAObject.h>
#include <frmDEASEA.h>

#include <widgets/ScoreEffectPanels.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/StaticControls.h>

#include <QApplication>
#include <QMouseEvent>

namespace snddea::test {
namespace {

using orvex::test::WizardDriver;

// A left-button mouse event at (x, y) twips of the widget.
void mouse(QWidget& target, QEvent::Type type, double x, double y)
{
    const QPointF local(x / 15.0, y / 15.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

QStringList Percentages(common::ScoreEffectPanels& p, int count)
{
    QStringList texts;
    for (int r = 0; r < count; ++r)
        texts << p.labAltPerf[r]->caption();
    return texts;
}

struct Case {
    const char* name;
    bool variableReturns;
    QStringList atLoad;
    QString afterDrag;
};

TEST(SensScoreEffect, ADraggedScoreReEvaluatesTheShownAlternativeOnly)
{
    const Case cases[] = {
        {"constant returns", false, {"100.00%", "100.00%", "85.90%", "52.34%", "55.70%", "41.81%"}, "77.83%"},
        {"variable returns", true, {"100.00%", "100.00%", "100.00%", "63.64%", "72.00%", "90.91%"}, "100.00%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope{ui};
        Host host;
        auto made = std::make_shared<clsSnd_DEAObject>();
        clsSnd_DEAObject* object = made.get();
        host.mSendora_DEA.set(made, host);
        made.reset();
        Variant dir(tmp.path());
        host.mSendora_DEA->GetCurFileData(dir, 1, WriteDecision(tmp, "Sens6.ORX", Sens6(c.variableReturns)));
        WizardDriver driver;
        const auto form = [object]() -> QWidget* { return object->window(clsSnd_DEAObject::mScores); };
        driver.add("score effect: A3's bar, Service to 90, Close", form, [&] {
            auto& f = *static_cast<frmDEASEA*>(object->window(clsSnd_DEAObject::mScores));
            common::ScoreEffectPanels& p = f.panels();
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Uncertainty Analtsis: Score Effect Analysis"));
            EXPECT_EQ(Percentages(p, 6), c.atLoad);
            // The shown alternative's row is marked, the others not.
            EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[0]), platform::RGB(255, 0, 0));
            EXPECT_EQ(platform::controlBackColor(*p.labPerformanceBar[1]), platform::RGB(0, 255, 0));
            mouse(*p.labPerformanceBar[3], QEvent::MouseButtonPress, 30, 30);
            mouse(*p.labPerformanceBar[3], QEvent::MouseButtonRelease, 30, 30);
            EXPECT_EQ(p.SelAltIndex, 3);
            EXPECT_EQ(p.labCURScore[1]->caption(), QStringLiteral("30"));
            host.messages.clear();
            QWidget& service = *p.labScoreBar[1];
            mouse(service, QEvent::MouseButtonPress, 800, 60);
            mouse(service, QEvent::MouseMove, 2713.5, 60);
            mouse(service, QEvent::MouseButtonRelease, 2713.5, 60);
            EXPECT_EQ(host.messages.value(0),
                      QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: A3 ..."));
            QStringList expected = c.atLoad;
            expected[3] = c.afterDrag;
            EXPECT_EQ(Percentages(p, 6), expected);
            f.cmdSEAClose->click();
        });
        {
            std::shared_ptr<clsSnd_DEA> launching = host.mSendora_DEA.get();
            std::int16_t n = 3;
            launching->ShowSendora_DEA(n);
        }
        EXPECT_TRUE(driver.finished()) << driver.pending();
        EXPECT_EQ(host.events.back(), "UnloadSndDEA(3)");
        EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "ExportData"), 0);
    }
}

// Costs all 0: the program has no optimum; the efficiency shows 0 and the status bar says why.
TEST(SensScoreEffect, AProgramWithoutOptimumShowsZeroAndNamesTheAlternative)
{
    QTemporaryDir tmp;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope{ui};
    Host host;
    auto made = std::make_shared<clsSnd_DEAObject>();
    clsSnd_DEAObject* object = made.get();
    host.mSendora_DEA.set(made, host);
    made.reset();
    Variant dir(tmp.path());
    host.mSendora_DEA->GetCurFileData(dir, 1, WriteDecision(tmp, "Sens6.ORX", Sens6()));
    WizardDriver driver;
    const auto form = [object]() -> QWidget* { return object->window(clsSnd_DEAObject::mScores); };
    driver.add("score effect: A3's Price, then Upkeep, to 0; Cancel", form, [&] {
        auto& f = *static_cast<frmDEASEA*>(object->window(clsSnd_DEAObject::mScores));
        common::ScoreEffectPanels& p = f.panels();
        mouse(*p.labPerformanceBar[3], QEvent::MouseButtonPress, 30, 30);
        mouse(*p.labPerformanceBar[3], QEvent::MouseButtonRelease, 30, 30);
        for (int row : {2, 4}) {
            QWidget& bar = *p.labScoreBar[row];
            mouse(bar, QEvent::MouseButtonPress, 200, 60);
            mouse(bar, QEvent::MouseMove, 0, 60);
            mouse(bar, QEvent::MouseButtonRelease, 0, 60);
            if (row == 2)
                EXPECT_EQ(p.labAltPerf[3]->caption(), QStringLiteral("100.00%"));
        }
        EXPECT_EQ(p.labAltPerf[3]->caption(), QStringLiteral("0.00%"));
        EXPECT_EQ(host.messages.back(),
                  QStringLiteral("The DEA model has no optimal solution for: A3. Their scores are shown as 0."));
        EXPECT_TRUE(ui.messages().empty());
        f.cmdSEACancel->click();
    });
    {
        std::shared_ptr<clsSnd_DEA> launching = host.mSendora_DEA.get();
        std::int16_t n = 3;
        launching->ShowSendora_DEA(n);
    }
    EXPECT_TRUE(driver.finished()) << driver.pending();
}

} // namespace
} // namespace snddea::test

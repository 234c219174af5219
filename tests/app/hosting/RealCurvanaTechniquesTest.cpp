// A new user's two runs of the real value-function component from the document window's Process menu, on a
// decision of a cost and two benefit attributes at stage 40 with linear functions: the difference standard
// sequence with Quality's middle point dragged 20 pixels left, then variable probabilities with Price's
// middle point set by two clicks in the slider's track. The values reach the value table and the file the
// program saves. Akima values are scipy's (1.10.1); the dragged score is 10 + 30 x 0.4409669 (Single).
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <MarkerDrag.h>
#include <ModalDriver.h>

#include <state/Program.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>

#include <decision/DecisionFile.h>
#include <platform/controls/ListControls.h>
#include <platform/core/Conversions.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using platform::Variant;
using namespace hosting::test;

namespace {

// Price (cost; 10, 25, 40), Quality (benefit; 10, 20, 40), Speed (benefit; 1, 2, 3), with the linear
// functions of five points the value table's build gives them on the scale 1, and that table shown.
document::frmTemplate& offersDocument(harness::MainWindowHarness& app)
{
    document::frmTemplate& window = app.newDocument();
    auto& r = state::docSlot(window.slot()).records;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelMAVT;
    r.DecisionFileHeader.AltNum = 3;
    r.DecisionFileHeader.AttNum = 3;
    const char* names[3] = {"Price", "Quality", "Speed"};
    const char* properties[3] = {"1", "0", "0"};
    const double scores[3][3] = {{10, 25, 40}, {10, 20, 40}, {1, 2, 3}}; // (attribute, alternative)
    auto& vf = r.DocValueFunctions;
    vf.MaxVal = 1;
    for (int j = 0; j < 3; ++j) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(names[j]);
        r.DocAttributes.AttProperty[j] = QString::fromLatin1(properties[j]);
        const bool benefit = properties[j][0] == '0';
        const double lo = scores[j][0], hi = scores[j][2];
        vf.ScoreMinimum[j] = lo;
        vf.ScoreMaximum[j] = hi;
        vf.ScoreMiddle[j] = (lo + hi) / 2;
        vf.SmpSize[j] = 5;
        for (int k = 0; k < 5; ++k) {
            vf.SmpX(j, k) = Variant(static_cast<float>(lo + k * (hi - lo) / 4));
            vf.SmpY(j, k) = Variant(static_cast<float>(benefit ? k / 4.0 : 1 - k / 4.0));
        }
        for (int i = 0; i < 3; ++i) {
            r.DocScores.AltPScore(i, j) = Variant(scores[j][i]);
            const double v = (scores[j][i] - lo) / (hi - lo);
            r.DocValues.AttVData(i, j) = benefit ? v : 1 - v;
        }
    }
    state::SetWorkflowStage(window, 40);
    tables::FormatValueTable(window);
    tables::RefreshValueTable(window, r.DocStatus.TableArrangement);
    return window;
}

QWidget* inFront(const char* caption)
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->windowTitle().endsWith(QString::fromLatin1(caption)) ? w : nullptr;
}

void press(const QString& caption)
{
    platform::CommandButton* b = button(caption);
    ASSERT_NE(b, nullptr) << caption.toStdString();
    b->setValue(true);
}

// The settings window's three steps: ranges kept, the value scale 100, a technique of the indifference tab.
void toTechnique(orvex::test::WizardDriver& driver, const char* option)
{
    driver.add("ranges", [] { return inFront("Specify Potential Performance Ranges"); },
               [] { press(QStringLiteral("&Next >")); });
    driver.add("scale 100", [] { return inFront("Determine Value Range for Value Measurement"); }, [] {
        QApplication::activeModalWidget()->findChild<platform::ComboBox*>(QStringLiteral("cmbMaxVal"))->setListIndex(1);
        press(QStringLiteral("&Next >"));
    });
    driver.add(option, [] { return inFront("Select a Technique to Construct Value Functions"); }, [option] {
        QWidget* w = QApplication::activeModalWidget();
        w->findChild<platform::TabStrip*>()->setSelectedItem(2);
        bool chosen = false;
        for (auto* o : w->findChildren<platform::OptionButton*>())
            if (o->text() == QString::fromLatin1(option)) {
                o->setValue(true);
                chosen = true;
            }
        EXPECT_TRUE(chosen) << option;
        press(QStringLiteral("&Next >"));
    });
}

QWidget& marker(QWidget& page, int index)
{
    for (auto* m : page.findChildren<platform::PictureBox*>())
        if (m->property("Index").isValid() && m->property("Index").toInt() == index)
            return *m;
    ADD_FAILURE() << "no marker " << index;
    return page;
}

QString label(QWidget& page, const char* name)
{
    auto* l = page.findChild<platform::Label*>(QString::fromLatin1(name));
    return l ? l->text() : QString();
}

// A left click in the slider's groove near its right end, as a user pages it up by one.
void clickTrackRight(platform::Slider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.value();
    option.tickPosition = slider.tickPosition();
    option.subControls = QStyle::SC_All;
    const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QPoint at(groove.right() - 2, groove.center().y());
    QTest::mousePress(&slider, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
}

} // namespace

TEST(RealCurvanaTechniques, SequenceAndProbabilityRunsReachTheValueTableAndTheFile)
{
    harness::MainWindowHarness app;
    CountedFiles files;
    document::frmTemplate& window = offersDocument(app);
    ASSERT_EQ(valueCells(window), "1.00 | 0.50 | 0.00 | 0.00 | 0.33 | 1.00 | 0.00 | 0.50 | 1.00");
    // The first launch saves the untitled document under the name the user gives.
    const QString path = state::MyDecisionsFolder() + QStringLiteral("Offers.ORX");
    app.ui.answerSave(path);

    {
        orvex::test::WizardDriver driver;
        toTechnique(driver, "Difference standard sequence");
        driver.add("Quality's point 2 dragged 20 px left", [] { return inFront("Difference Standard Sequences"); }, [] {
            QWidget& p = *QApplication::activeModalWidget();
            auto* list = p.findChild<platform::ComboBox*>(QStringLiteral("cmbAttributes"));
            EXPECT_EQ(list->listIndex(), 0) << "Price first";
            list->setListIndex(1);
            QTest::mouseClick(&marker(p, 2), Qt::LeftButton);
            EXPECT_EQ(label(p, "lblScoreDiff"), "[7.50] : [7.50]");
            curvana::test::dragMarker(marker(p, 2), -20, 0);
            EXPECT_EQ(label(p, "lblCurScore"), "23.23");
            EXPECT_EQ(label(p, "lblScoreDiff"), "[5.73] : [9.27]");
            EXPECT_EQ(list->list(1), QStringLiteral(" \u00A4 Quality"));
            press(QStringLiteral("&Finish"));
        });
        window.menus.click(QStringLiteral("mnuPCreateAttFun"));
        ASSERT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(valueCells(window), "100.00 | 50.00 | 0.00 | 0.00 | 36.04 | 100.00 | 0.00 | 50.00 | 100.00");

    {
        orvex::test::WizardDriver driver;
        toTechnique(driver, "Variable probability judgment *");
        driver.add("Price's point 2 paged up twice", [] { return inFront("Variable Probability"); }, [] {
            QWidget& p = *QApplication::activeModalWidget();
            auto* slider = p.findChild<platform::Slider*>(QStringLiteral("sldProbability"));
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->value(), 5);
            clickTrackRight(*slider);
            clickTrackRight(*slider);
            EXPECT_EQ(slider->value(), 7);
            press(QStringLiteral("&Finish"));
        });
        window.menus.click(QStringLiteral("mnuPCreateAttFun"));
        ASSERT_TRUE(driver.finished()) << driver.pending();
    }
    EXPECT_EQ(valueCells(window), "100.00 | 59.80 | 0.00 | 0.00 | 36.04 | 100.00 | 0.00 | 50.00 | 100.00");
    EXPECT_EQ(state::docSlot(window.slot()).records.DocStatus.WorkflowStage, 50);

    // The file the program saved after each run.
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    const auto& vf = saved.DocValueFunctions;
    EXPECT_EQ(vf.MaxVal, 100);
    EXPECT_EQ(vf.VFTechniqueID[1], 4);
    EXPECT_EQ(vf.VFunType[1], 1);
    EXPECT_EQ(vf.SmpX(1, 2).type(), platform::VarType::Double);
    EXPECT_NEAR(platform::CDbl(vf.SmpX(1, 2)), 23.2290071, 1e-7);
    EXPECT_EQ(vf.SmpY(1, 2), Variant(0.5f)) << "the sequence judges scores only";
    EXPECT_EQ(vf.VFTechniqueID[0], 6);
    EXPECT_EQ(vf.VFunType[0], 1);
    EXPECT_EQ(vf.SmpY(0, 2), Variant(0.598f));
    EXPECT_DOUBLE_EQ(platform::CDbl(vf.SmpX(0, 2)), 25);
    EXPECT_NEAR(saved.DocValues.AttVData(1, 0), 59.8, 1e-5);
    EXPECT_NEAR(saved.DocValues.AttVData(1, 1), 36.04, 0.005);
    EXPECT_EQ(vf.VFTechniqueID[2], 0) << "Speed was never judged";
    EXPECT_EQ(saved, state::docSlot(window.slot()).records);
}

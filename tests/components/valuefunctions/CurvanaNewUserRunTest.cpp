// A new user's run through the real component: a decision with a cost and two benefit attributes, the
// value scale 100 chosen from the list, the mid-point technique with two attributes set, a printout,
// the frmVFS window, Finish. The values are those of the exponential points through
// (1 - e^(c t)) / (1 - e^c) with c = +-3 ln((1 + sqrt 5) / 2), read by Akima's interpolation (scipy).
//
// With ORVEX_SCREENSHOT_DIR set, every window is saved there as a PNG and the printout as a PDF.
#include <CaptionFit.h>

#include "MarkerDrag.h"
#include "WizardHarness.h"

#include <valuefunctions/CurvanaDll.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using platform::Variant;
using platform::VariantArray;

namespace {

// Plays the main program's part: it holds the wizard, answers its events and keeps what
// ExportResults brought, so the tests can check the results after the wizard is gone.
struct Host : CurvanaDllEvents {
    // The reference that run() fills and UnloadCurvana() empties. An empty one after the run
    // therefore shows that the wizard asked to be unloaded.
    platform::WithEvents<CurvanaDll, CurvanaDllEvents> mCurvana;
    VariantArray values, techniques, type, parA, parB;
    std::int16_t maxVal = 0;
    int exports = 0;

    void ExportResults(VariantArray& AttVData, VariantArray&, VariantArray&, VariantArray&, std::int16_t MaxVal,
                       Variant& VFTechniqueID, VariantArray&, VariantArray&, VariantArray&, VariantArray& VFunParA,
                       VariantArray& VFunParB, VariantArray&, VariantArray&, VariantArray& VFunType) override
    {
        // Counted rather than flagged, so a second export would fail the tests as surely as a
        // missing one. The arrays are lent by reference and belong to the wizard, hence the copies
        // below.
        ++exports;
        values = AttVData;
        maxVal = MaxVal;
        // The technique numbers come as one Variant holding an array, unlike the other results,
        // and have to be unpacked first.
        techniques = VFTechniqueID.arrayValue();
        type = VFunType;
        parA = VFunParA;
        parB = VFunParB;
    }
    void SendMasseges(const QString&) override {}
    void UnloadCurvana() override
    {
        // The method goes first because it is called through the reference that the next line
        // drops. The wizard is still inside ShowCurvana at this point; the copy held in run()
        // keeps it alive.
        mCurvana->UnloadCurvana();
        mCurvana.reset();
    }
    // The event is only a request: the host has to answer with the method of the same name, which
    // makes the wizard let go of its specification window.
    void UnloadCvnVFS() override { mCurvana->UnloadCvnVFS(); }
};

// Price (cost; 10, 25, 40), Quality (benefit; 10, 20, 40), Speed (benefit; 1, 2, 3), as the value table's
// build leaves them: middles 25, 25, 2, five linear points, scale 1.
void transferDecision(CurvanaDll& wizard)
{
    const char* names[3] = {"Price", "Quality", "Speed"};
    // "1" marks a cost attribute, "0" a benefit attribute; the direction of the linear points
    // below follows from it.
    const char* properties[3] = {"1", "0", "0"};
    // Listed by attribute, then alternative, while the wizard takes alternative first; the loop
    // below swaps the two indices.
    const double scores[3][3] = {{10, 25, 40}, {10, 20, 40}, {1, 2, 3}};
    // Lowest, middle and highest score. The middle is the half of the range, not the middle
    // alternative: Quality has 25 here although its second alternative scores 20.
    const double ranges[3][3] = {{10, 25, 40}, {10, 25, 40}, {1, 2, 3}};
    // Bounds are inclusive pairs, so (0, 2, 0, 2) makes three by three places.
    VariantArray altScores(0, 2, 0, 2), values(0, 2, 0, 2), name(0, 2), definition(0, 2), property(0, 2);
    // The point arrays have eleven places per attribute, 0 to 10. Only the first five are filled
    // below, and size tells the wizard so. The parameters a to d stay unset, as the functions
    // handed over are linear (type 0).
    VariantArray lo(0, 2), mid(0, 2), hi(0, 2), technique(0, 2), size(0, 2), a(0, 2), b(0, 2), c(0, 2), d(0, 2),
        type(0, 2), x(0, 2, 0, 10), y(0, 2, 0, 10);
    for (int j = 0; j < 3; ++j) {
        name(j) = Variant(names[j]);
        definition(j) = Variant(QStringLiteral("How the offer does on %1.").arg(names[j]));
        property(j) = Variant(properties[j]);
        for (int i = 0; i < 3; ++i)
            altScores(i, j) = Variant(scores[j][i]);
        lo(j) = Variant(ranges[j][0]);
        mid(j) = Variant(ranges[j][1]);
        hi(j) = Variant(ranges[j][2]);
        technique(j) = Variant(std::int16_t{0});
        size(j) = Variant(std::int16_t{5});
        type(j) = Variant(std::int16_t{0});
        const bool benefit = properties[j][0] == '0';
        for (int k = 0; k < 5; ++k) {
            // Five evenly spaced scores: Price and Quality get 10, 17.5, 25, 32.5 and 40, Speed
            // gets 1, 1.5, 2, 2.5 and 3.
            x(j, k) = Variant(static_cast<float>(ranges[j][0] + k * (ranges[j][2] - ranges[j][0]) / 4));
            // A benefit rises 0, 0.25, 0.5, 0.75, 1 over these points and a cost falls 1, 0.75,
            // 0.5, 0.25, 0, so Price's cheapest offer gets the full value.
            y(j, k) = Variant(static_cast<float>(benefit ? k / 4.0 : 1 - k / 4.0));
        }
    }
    wizard.TransferData(Variant("/opt/orvex"), 0, 3, 3, altScores, values, name, definition, property);
    wizard.TransferVFunData(lo, mid, hi, 1, technique, size, x, y, a, b, c, d, type);
}

// The topmost modal window if its title ends with the caption, else null. Matching the end lets a
// title carry something before the step's name. The steps use this both to wait for their window
// and to reach it.
QWidget* inFront(const QString& caption)
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->windowTitle().endsWith(caption) ? w : nullptr;
}

// Clicks the first visible button with exactly this caption, the mnemonic's ampersand included.
// Hidden buttons of the same caption are passed over.
void press(QWidget& window, const QString& caption)
{
    for (auto* b : window.findChildren<platform::CommandButton*>())
        if (b->text() == caption && b->isVisible()) {
            // The click may open further windows or end the wizard before it returns, so the
            // function leaves at once and reads nothing more of the window.
            b->setValue(true);
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// Every window the run shows is looked at: its designed captions show whole, and with a screenshot
// folder given its picture is kept.
void shot(QWidget& window, const char* name)
{
    EXPECT_EQ(captionfit::Clipped(window), "") << name;
    const QString dir = qEnvironmentVariable("ORVEX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
}

// The left button pressed on the thumb, the thumb dragged to `to` and released there.
void releaseAt(QWidget& page, int to)
{
    auto* slider = page.findChild<platform::Slider*>(QStringLiteral("sldMidVal"));
    // A failed ASSERT leaves this helper only; the calling step goes on with its next line.
    ASSERT_NE(slider, nullptr);
    // Moving a slider from code sends no mouse events, so the press and the release are raised by
    // hand around the move.
    emit slider->events().MouseDown(platform::LeftButton, 0, 0, 0);
    slider->setSliderDown(true);
    slider->setSliderPosition(to);
    // Raised while the slider still counts as held, with the thumb already at its new place, so
    // the page's release handler meets the final position.
    emit slider->events().MouseUp(platform::LeftButton, 0, 0, 0);
    slider->setSliderDown(false);
}

// Runs a whole wizard session. The driver's steps must be added beforehand, because ShowCurvana
// returns only when the wizard has ended.
void run(Host& host, curvana::test::WizardDriver& driver)
{
    host.mCurvana.set(platform::CreateObject<CurvanaDll>(QString::fromLatin1(CurvanaClassId)), host);
    ASSERT_TRUE(host.mCurvana);
    transferDecision(*host.mCurvana);
    {
        // A second reference for the length of the call: the host drops its own inside
        // UnloadCurvana, and without this one the wizard would be destroyed while its ShowCurvana
        // is still running. The block ends it before the checks.
        const std::shared_ptr<CurvanaDll> launch = host.mCurvana.get();
        launch->ShowCurvana();
    }
    EXPECT_TRUE(driver.finished());
    EXPECT_FALSE(host.mCurvana);
}

// The option of the technique step whose caption is `caption`, chosen.
void chooseTechnique(QWidget& window, const QString& caption)
{
    // Visibility is not tested here, unlike in press(); toIndifferenceTechnique() selects the
    // option's tab before it calls this.
    for (auto* option : window.findChildren<platform::OptionButton*>())
        if (option->text() == caption) {
            option->setValue(true);
            return;
        }
    ADD_FAILURE() << "no option " << caption.toStdString();
}

// Marker `index` of a technique page (the markers carry their index).
QWidget& markerOf(QWidget& page, int index)
{
    // The validity test matters for marker 0: a picture box without the property would read as
    // index 0 and be taken for it.
    for (auto* m : page.findChildren<platform::PictureBox*>())
        if (m->property("Index").isValid() && m->property("Index").toInt() == index)
            return *m;
    ADD_FAILURE() << "no marker " << index;
    // A reference has to be returned, so the page stands in for the marker; the failure is already
    // recorded.
    return page;
}

QString labelText(QWidget& page, const char* name)
{
    // A missing label gives an empty text, which fails the caller's comparison instead of
    // dereferencing null.
    auto* l = page.findChild<platform::Label*>(QString::fromLatin1(name));
    return l ? l->text() : QString();
}

// The export is indexed by alternative, then attribute, whereas the tests' expected tables list
// attributes first.
double value(const Host& host, int alt, int att) { return platform::CDbl(host.values(alt, att)); }

} // namespace

// Judges Price and Quality with the mid-point slider and leaves Speed alone, so one export shows
// both exponential and untouched linear functions.
TEST(CurvanaNewUserRun, MidPointOnTwoAttributesWithScale100)
{
    Host host;
    curvana::test::WizardDriver driver;
    const auto ranges = [] { return inFront("Specify Potential Performance Ranges"); };
    const auto scale = [] { return inFront("Determine Value Range for Value Measurement"); };
    const auto technique = [] { return inFront("Select a Technique to Construct Value Functions"); };
    const auto midPoint = [] { return inFront("Middle Point Setting"); };
    const auto specification = [] { return inFront("Specification"); };
    driver.add("ranges", ranges, [&] {
        shot(*ranges(), "1-ranges");
        press(*ranges(), "&Next >");
    });
    driver.add("scale", scale, [&] {
        // Entry 1 of the list is the scale 100, as the exported maxVal confirms below.
        scale()->findChild<platform::ComboBox*>(QStringLiteral("cmbMaxVal"))->setListIndex(1);
        shot(*scale(), "2-scale");
        press(*scale(), "&Next >");
    });
    driver.add("technique", technique, [&] {
        shot(*technique(), "3-technique");
        // No option is chosen: the mid-point technique is already selected when the step opens,
        // and Next leads to its page.
        press(*technique(), "&Next >");
    });
    driver.add("mid-point", midPoint, [&] {
        QWidget& page = *midPoint();
        releaseAt(page, 10); // Price, shown first
        page.findChild<platform::ComboBox*>(QStringLiteral("cmbAttributes"))->setListIndex(1);
        releaseAt(page, 10); // Quality
        shot(page, "4-midpoint");
        const QString dir = qEnvironmentVariable("ORVEX_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            // The printer is shared with the page, so the path set here decides where the page's
            // Print goes. It is taken back right after the press so that later printing does not
            // land in this file.
            platform::Printer().setOutputFile(QDir(dir).filePath(QStringLiteral("midpoint.pdf")));
            press(page, "&Print");
            platform::Printer().setOutputFile(QString());
        }
        press(page, "&Specification");
    });
    driver.add("specification", specification, [&] {
        QWidget& window = *specification();
        shot(window, "5-specification-attribute");
        window.findChild<platform::TabStrip*>(QStringLiteral("tsPanel"))->setSelectedItem(2);
        shot(window, "6-specification-formula");
        press(window, "OK");
    });
    // Uses the same finder as the mid-point step: inFront() sees the page again only once the
    // specification window is no longer the modal window in front.
    driver.add("finish", midPoint, [&] { press(*midPoint(), "&Finish"); });
    run(host, driver);

    // Stops here without an export, since the arrays read below would then be empty.
    ASSERT_EQ(host.exports, 1);
    EXPECT_EQ(host.maxVal, 100);
    // Price at 25 is halfway: (1 - e^0.7218) / (1 - e^1.4436) = 0.3270. Quality at 20 gives 0.5000
    // by the formula, but 20 lies between the points 17.5 and 25, and the curve interpolated
    // through them reads 0.5002. The tolerance of 0.005 tells the two apart.
    const double expected[3][3] = {{100, 32.70, 0}, {0, 50.02, 100}, {0, 50, 100}};
    for (int att = 0; att < 3; ++att)
        for (int alt = 0; alt < 3; ++alt)
            EXPECT_NEAR(value(host, alt, att), expected[att][alt], 0.005) << "attribute " << att << " alternative " << alt;
    // Mid-point is technique 0, the number also handed over at the start, so this cannot show
    // which attributes were judged. The types below do: 1 for the two exponentials, 0 for Speed's
    // linear function.
    for (int att = 0; att < 3; ++att)
        EXPECT_EQ(platform::CInt(host.techniques(att)), 0) << att;
    EXPECT_EQ(platform::CInt(host.type(0)), 1);
    EXPECT_EQ(platform::CInt(host.type(1)), 1);
    EXPECT_EQ(platform::CInt(host.type(2)), 0);
    // Parameter A is 1 / (1 - e^c) and B is c. With e^1.443635 = 4.236068, Price gets 1 /
    // -3.236068 = -0.309017; Quality has the opposite sign of c and gets 1 / (1 - 0.236068) =
    // 1.309017.
    EXPECT_EQ(host.parA(0), Variant("-0.309017"));
    EXPECT_EQ(host.parB(0), Variant("1.443635"));
    EXPECT_EQ(host.parA(1), Variant("1.309017"));
    EXPECT_EQ(host.parB(1), Variant("-1.443635"));
}

// Changes only a range and finishes before the technique step, which must still recompute the
// values of the attribute concerned.
TEST(CurvanaNewUserRun, WidenedRangeFinishedInTheValueScaleStep)
{
    Host host;
    curvana::test::WizardDriver driver;
    const auto ranges = [] { return inFront("Specify Potential Performance Ranges"); };
    const auto scale = [] { return inFront("Determine Value Range for Value Measurement"); };
    driver.add("ranges", ranges, [&] {
        QWidget& window = *ranges();
        window.findChild<platform::ComboBox*>(QStringLiteral("cmbSelAtt"))->setListIndex(1);
        for (const auto& [box, text] : {std::pair{"txtMinScore", "0"}, std::pair{"txtMaxScore", "50"}}) {
            auto* t = window.findChild<platform::TextBox*>(QString::fromLatin1(box));
            t->setText(QString());
            // Typed key by key into the emptied box and closed with Return, so the box sees the
            // same input as from a user rather than just a changed text.
            QTest::keyClicks(t, QString::fromLatin1(text));
            QTest::keyClick(t, Qt::Key_Return);
        }
        shot(window, "0-ranges-widened");
        press(window, "&Next >");
    });
    driver.add("scale", scale, [&] { press(*scale(), "&Finish"); });
    run(host, driver);

    ASSERT_EQ(host.exports, 1);
    // The scale step was finished without a choice, so the scale 1 from transferDecision() stays.
    EXPECT_EQ(host.maxVal, 1);
    // The scores 10, 20 and 40 divided by 50. Over the old range 10 to 40 they would give 0, 0.333
    // and 1, so a range that was not taken over shows at once.
    const double quality[3] = {0.2, 0.4, 0.8}; // linear over 0..50
    for (int alt = 0; alt < 3; ++alt)
        EXPECT_NEAR(value(host, alt, 1), quality[alt], 1e-6) << alt;
    EXPECT_NEAR(value(host, 1, 0), 0.5, 1e-6) << "the other attributes keep their functions";
}

// Judges two attributes on two different pages of one session, to show that going back keeps the
// first judgement and that each attribute is exported with the technique it was judged by.
TEST(CurvanaNewUserRun, CurveDrawingThenDirectRatingWithScale100)
{
    Host host;
    curvana::test::WizardDriver driver;
    const auto ranges = [] { return inFront("Specify Potential Performance Ranges"); };
    const auto scale = [] { return inFront("Determine Value Range for Value Measurement"); };
    const auto technique = [] { return inFront("Select a Technique to Construct Value Functions"); };
    const auto curve = [] { return inFront("Curve Drawing"); };
    const auto rating = [] { return inFront("Direct Rating"); };
    const auto list = [](QWidget& page) {
        return page.findChild<platform::ComboBox*>(QStringLiteral("cmbAttributes"));
    };
    // Filled by the curve drawing step and compared in the next one; it lives out here because
    // both steps need it.
    QPoint curvePlace;
    driver.add("ranges", ranges, [&] { press(*ranges(), "&Next >"); });
    driver.add("scale", scale, [&] {
        scale()->findChild<platform::ComboBox*>(QStringLiteral("cmbMaxVal"))->setListIndex(1);
        press(*scale(), "&Next >");
    });
    driver.add("technique: curve drawing", technique, [&] {
        chooseTechnique(*technique(), "Curve drawing");
        press(*technique(), "&Next >");
    });
    driver.add("curve drawing: Quality's point 2 up by 52 px", curve, [&] {
        QWidget& page = *curve();
        list(page)->setListIndex(1);
        // On this page the value runs vertically. The point rises from 0.5 to 0.6996561, about 20
        // of 100 for 52 px, and the label rounds it to 70.
        curvana::test::dragMarker(markerOf(page, 2), 0, -52);
        EXPECT_EQ(labelText(page, "lblCurValue"), "70");
        // A judged attribute gets this mark before its name in the list.
        EXPECT_EQ(list(page)->list(1), QStringLiteral(" \u00A4 Quality"));
        shot(page, "7-curve-drawing");
        // Read before Back, which takes the page away.
        curvePlace = page.pos();
        press(page, "< &Back");
    });
    driver.add("technique: direct rating", technique, [&] {
        EXPECT_EQ(technique()->pos(), curvePlace) << "the settings window stands where the page stood";
        chooseTechnique(*technique(), "Direct rating");
        press(*technique(), "&Next >");
    });
    driver.add("direct rating: Speed's point 2 right by 20 px", rating, [&] {
        QWidget& page = *rating();
        EXPECT_EQ(list(page)->listIndex(), 1) << "the attribute last shown";
        // Quality keeps the drawn point: pressing it shows its value.
        QTest::mouseClick(&markerOf(page, 2), Qt::LeftButton);
        EXPECT_EQ(labelText(page, "lblCurValue"), "70");
        list(page)->setListIndex(2);
        // Here the value runs horizontally: 20 px to the right take the point from 0.5 to
        // 0.5590331, shown as 56.
        curvana::test::dragMarker(markerOf(page, 2), 20, 0);
        EXPECT_EQ(labelText(page, "lblCurValue"), "56");
        shot(page, "8-direct-rating");
        press(page, "&Finish");
    });
    run(host, driver);

    ASSERT_EQ(host.exports, 1);
    EXPECT_EQ(host.maxVal, 100);
    // Akima's curves through the judged points (scipy): Quality (10, 17.5, 25, 32.5, 40; 0, .25, .6996561,
    // .75, 1) at 20, Speed (1, 1.5, 2, 2.5, 3; 0, .25, .5590331, .75, 1) at 2.
    const double expected[3][3] = {{100, 50, 0}, {0, 39.50, 100}, {0, 55.90, 100}};
    // Speed's 2 is the moved point's own score, so its value comes out directly as 55.90.
    // Quality's 20 lies between 17.5 and 25, where a straight line would give 39.99 and the curve
    // gives 39.50.
    for (int att = 0; att < 3; ++att)
        for (int alt = 0; alt < 3; ++alt)
            EXPECT_NEAR(value(host, alt, att), expected[att][alt], 0.005) << "attribute " << att << " alternative " << alt;
    EXPECT_EQ(platform::CInt(host.techniques(0)), 0);
    // Quality keeps 2, curve drawing, although its marker was clicked on the direct rating page:
    // showing a point's value is no new judgement.
    EXPECT_EQ(platform::CInt(host.techniques(1)), 2);
    EXPECT_EQ(platform::CInt(host.techniques(2)), 1);
    EXPECT_EQ(platform::CInt(host.type(0)), 0);
    EXPECT_EQ(platform::CInt(host.type(1)), 1);
    EXPECT_EQ(platform::CInt(host.type(2)), 1);
}

TEST(CurvanaNewUserRun, CategoryIdentificationWithScale100)
{
    Host host;
    curvana::test::WizardDriver driver;
    const auto ranges = [] { return inFront("Specify Potential Performance Ranges"); };
    const auto scale = [] { return inFront("Determine Value Range for Value Measurement"); };
    const auto technique = [] { return inFront("Select a Technique to Construct Value Functions"); };
    const auto category = [] { return inFront("Category Identification"); };
    driver.add("ranges", ranges, [&] { press(*ranges(), "&Next >"); });
    driver.add("scale", scale, [&] {
        scale()->findChild<platform::ComboBox*>(QStringLiteral("cmbMaxVal"))->setListIndex(1);
        press(*scale(), "&Next >");
    });
    driver.add("technique: category identification", technique, [&] {
        chooseTechnique(*technique(), "Category identification");
        press(*technique(), "&Next >");
    });
    driver.add("category identification: Quality's category 4 up by 10 px", category, [&] {
        QWidget& page = *category();
        auto* list = page.findChild<platform::ComboBox*>(QStringLiteral("cmbAttributes"));
        EXPECT_EQ(list->listIndex(), 0) << "Price first";
        EXPECT_EQ(list->list(0), "Price");
        list->setListIndex(1);
        auto* fromMinimum = page.findChild<platform::OptionButton*>(QStringLiteral("optMinToMax"));
        // Leaves only this step when it fails, not the test; the checks after run() are still
        // reached.
        ASSERT_NE(fromMinimum, nullptr);
        // The page opens with this option set, and the drag below relies on it being left so.
        EXPECT_TRUE(fromMinimum->isChecked());
        curvana::test::dragMarker(markerOf(page, 4), 0, -10);
        EXPECT_EQ(list->list(1), QStringLiteral(" \u00A4 Quality"));
        shot(page, "9-category-identification");
        press(page, "&Finish");
    });
    run(host, driver);

    ASSERT_EQ(host.exports, 1);
    // Quality's 20 stood at (20 - 10) / 30 = 33.33 on the linear function; raising one category
    // lifts it to 40.62. The other two keep their linear 50 in the middle.
    const double expected[3][3] = {{100, 50, 0}, {0, 40.62, 100}, {0, 50, 100}};
    for (int att = 0; att < 3; ++att)
        for (int alt = 0; alt < 3; ++alt)
            EXPECT_NEAR(value(host, alt, att), expected[att][alt], 0.005) << "attribute " << att << " alternative " << alt;
    EXPECT_EQ(platform::CInt(host.techniques(0)), 0) << "shown, never judged: the old technique";
    EXPECT_EQ(platform::CInt(host.type(0)), 0);
    EXPECT_EQ(platform::CInt(host.techniques(1)), 3);
    EXPECT_EQ(platform::CInt(host.type(1)), 1);
}

namespace {

// The ranges and the value scale "100", then the technique of the indifference tab named `option`.
void toIndifferenceTechnique(curvana::test::WizardDriver& driver, const char* option)
{
    const auto ranges = [] { return inFront("Specify Potential Performance Ranges"); };
    const auto scale = [] { return inFront("Determine Value Range for Value Measurement"); };
    const auto technique = [] { return inFront("Select a Technique to Construct Value Functions"); };
    // The steps run long after this function has returned, so they capture by value: references to
    // the finders above or to the parameter would dangle. Only the pointer in option is copied, so
    // callers have to pass a string that outlives the run, such as a literal.
    driver.add("ranges", ranges, [=] { press(*ranges(), "&Next >"); });
    driver.add("scale", scale, [=] {
        scale()->findChild<platform::ComboBox*>(QStringLiteral("cmbMaxVal"))->setListIndex(1);
        press(*scale(), "&Next >");
    });
    driver.add("technique", technique, [=] {
        // The tab is selected before the option, in the order a user would need to reach it.
        technique()->findChild<platform::TabStrip*>()->setSelectedItem(2);
        chooseTechnique(*technique(), QString::fromLatin1(option));
        press(*technique(), "&Next >");
    });
}

} // namespace

// In this technique the point's value stays and its score moves, the reverse of the curve drawing
// test.
TEST(CurvanaNewUserRun, DifferenceStandardSequenceOnQuality)
{
    Host host;
    curvana::test::WizardDriver driver;
    toIndifferenceTechnique(driver, "Difference standard sequence");
    const auto page = [] { return inFront("Difference Standard Sequences"); };
    driver.add("difference standard sequence: Quality's point 2 left by 20 px", page, [&] {
        QWidget& p = *page();
        auto* list = p.findChild<platform::ComboBox*>(QStringLiteral("cmbAttributes"));
        EXPECT_EQ(list->listIndex(), 0) << "Price first";
        list->setListIndex(1);
        QTest::mouseClick(&markerOf(p, 2), Qt::LeftButton);
        EXPECT_EQ(labelText(p, "lblCurScore"), "25.00");
        // The distances to the neighbouring points at 17.5 and 32.5. After the drag to 23.23 they
        // are 5.73 and 9.27; their sum stays 15.
        EXPECT_EQ(labelText(p, "lblScoreDiff"), "[7.50] : [7.50]");
        curvana::test::dragMarker(markerOf(p, 2), -20, 0);
        EXPECT_EQ(labelText(p, "lblCurScore"), "23.23");
        EXPECT_EQ(labelText(p, "lblScoreDiff"), "[5.73] : [9.27]");
        EXPECT_EQ(list->list(1), QStringLiteral(" \u00A4 Quality"));
        shot(p, "10-difference-standard-sequence");
        press(p, "&Finish");
    });
    run(host, driver);
    ASSERT_EQ(host.exports, 1);
    // Value 50 now belongs to the score 23.23 instead of 25, so Quality's 20 gains: a straight
    // line between 17.5 and 23.23 would give about 35.9, the curve gives 36.04.
    const double expected[3][3] = {{100, 50, 0}, {0, 36.04, 100}, {0, 50, 100}};
    for (int att = 0; att < 3; ++att)
        for (int alt = 0; alt < 3; ++alt)
            EXPECT_NEAR(value(host, alt, att), expected[att][alt], 0.005) << "attribute " << att << " alternative " << alt;
    EXPECT_EQ(platform::CInt(host.techniques(1)), 4);
    EXPECT_EQ(platform::CInt(host.type(1)), 1);
}

TEST(CurvanaNewUserRun, VariableProbabilityOnPrice)
{
    Host host;
    curvana::test::WizardDriver driver;
    // The asterisk is part of the option's caption, and chooseTechnique() compares the whole text.
    toIndifferenceTechnique(driver, "Variable probability judgment *");
    const auto page = [] { return inFront("Variable Probability"); };
    driver.add("variable probability: Price's point 2 to position 7", page, [&] {
        QWidget& p = *page();
        auto* slider = p.findChild<platform::Slider*>(QStringLiteral("sldProbability"));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->value(), 5);
        // Two presses in the track right of the thumb, each released where it went down.
        for (int step = 6; step <= 7; ++step) {
            // Unlike releaseAt(), the thumb is not held here: a press in the track changes the
            // value at once, so setValue() stands between the two mouse events. Each pass is a
            // complete judgement, the second starting from the result of the first.
            emit slider->events().MouseDown(platform::LeftButton, 0, 0, 0);
            slider->setValue(step);
            emit slider->events().MouseUp(platform::LeftButton, 0, 0, 0);
        }
        shot(p, "11-variable-probability");
        press(p, "&Finish");
    });
    run(host, driver);
    ASSERT_EQ(host.exports, 1);
    // Price's 25 rises from the linear 50 to 59.80. Quality's 20 stays at 10 / 30 and Speed's 2 at
    // 1 / 2 of their ranges, untouched by the judgement on Price.
    const double expected[3][3] = {{100, 59.80, 0}, {0, 33.33, 100}, {0, 50, 100}}; // Quality and Speed linear
    for (int att = 0; att < 3; ++att)
        for (int alt = 0; alt < 3; ++alt)
            EXPECT_NEAR(value(host, alt, att), expected[att][alt], 0.005) << "attribute " << att << " alternative " << alt;
    EXPECT_EQ(platform::CInt(host.techniques(0)), 6);
    EXPECT_EQ(platform::CInt(host.type(0)), 1);
}

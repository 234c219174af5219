// Property get/put of the shape-label box by name, as a host copying properties in a loop uses them.
#include <labelcontrol/Ovalis.h>

#include <platform/drawing/OleColor.h>

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

using kontura::Ovalis;
using platform::Variant;

namespace {

// Sets the box's properties by name through Qt's property system and checks the value, type and
// notification that come back. The small helpers wrap values in the types the properties use, and
// a table of puts runs each row on a fresh box, where a refused value leaves the design value
// readable. Further tests cover rounding of the font size, geometry kept in twips beside its
// whole-pixel placement, and members a host adds. The last one runs a box beside a twin whose
// label is set directly, and compares both labels after every step.
QVariant colour(const Variant& v)
{
    return QVariant::fromValue(v);
}

// Narrowed to 16 bits because expectReads compares metatypes, and a plain int would not match a
// property of type qint16.
QVariant integer(int v)
{
    return QVariant::fromValue(static_cast<qint16>(v));
}

// One put and what must be readable afterwards. For a refused put, read holds the design value:
// Shape put as 6 reads 0.
struct PutCase {
    const char* property;
    QVariant put;
    QVariant read;
    const char* notification; // nullptr: none
};

// Reads back what a fresh box holds after one put: the value in the property's own type.
void expectReads(const Ovalis& box, const PutCase& c)
{
    // The metatype is checked first because QVariant compares numbers across types, so an int 8
    // would equal a qint16 8. The ASSERT leaves only this helper; the calling loop goes on.
    const QVariant got = box.property(c.property);
    ASSERT_EQ(got.metaType(), c.read.metaType()) << c.property;
    if (c.read.metaType() == QMetaType::fromType<Variant>()) {
        const Variant expected = c.read.value<Variant>();
        const Variant actual = got.value<Variant>();
        // A colour reads back as Long whatever type was put: Integer 255 and the text "255" both
        // become Long 255.
        EXPECT_EQ(actual.type(), platform::VarType::Long) << c.property;
        EXPECT_TRUE(actual == expected) << c.property << " read " << actual.numberOrZero() << " expected "
                                        << expected.numberOrZero();
    } else {
        EXPECT_EQ(got, c.read) << c.property;
    }
}

} // namespace

TEST(OvalisProperties, NewlyPlacedBoxShowsItsInstanceNameAndDesignValues)
{
    Ovalis box;
    box.setObjectName("ovslCrit");
    // Takes the caption from the object name, so the name has to be set before this call.
    box.InitProperties();

    EXPECT_EQ(box.property("Caption").toString(), "ovslCrit");
    EXPECT_TRUE(box.property("BorderColor").value<Variant>() == Variant(std::int32_t(0x80000008)));
    EXPECT_EQ(box.property("BorderStyle"), integer(1));
    EXPECT_EQ(box.property("BorderWidth"), integer(1));
    EXPECT_EQ(box.property("Shape"), integer(0));
    EXPECT_TRUE(box.property("FillFrameColor").value<Variant>() == Variant(std::int32_t(0x8000000F)));
    // The same bits as 0x8000000F: -2147483648 + 15.
    EXPECT_TRUE(box.property("BackColor").value<Variant>() == Variant(std::int32_t(-2147483633)));

    const auto* label = box.findChild<QLabel*>("lblCaption");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label->autoFillBackground()); // opaque: the fill shows only as a frame
}

TEST(OvalisProperties, EachPutReadsBackInItsTypeAndOnlyCaptionAndBackColorNotify)
{
    // What BackColor and FillFrameColor hold on a fresh box, and so what a refused put to either
    // must leave. windowText plays that part for BorderColor.
    const QVariant buttonFace = colour(Variant(std::int32_t(-2147483633)));
    const QVariant windowText = colour(Variant(std::int32_t(0x80000008)));
    // The rows sit at the edges of what is accepted. BorderStyle takes 0 and 6 but not -1 or 7,
    // Shape takes 5 but not -1 or 6, and a BorderWidth or FontSize of 0 is refused. A fractional
    // colour is rounded with ties to even, so 254.5 gives 254.
    const PutCase cases[] = {
        {"Caption", QString("Cost"), QString("Cost"), "Caption"},
        {"Caption", QString(), QString(), "Caption"},
        {"BackColor", colour(Variant(std::int32_t(0x00FFFF00))), colour(Variant(std::int32_t(0x00FFFF00))),
         "BackColor"},
        {"BackColor", colour(Variant(std::int32_t(0x80000008))), windowText, "BackColor"},
        {"BackColor", colour(Variant(std::int16_t(255))), colour(Variant(std::int32_t(255))), "BackColor"},
        {"BackColor", colour(Variant("255")), colour(Variant(std::int32_t(255))), "BackColor"},
        {"BackColor", colour(Variant(254.5)), colour(Variant(std::int32_t(254))), "BackColor"},
        // Refused: no number, no value, not an OLE colour.
        {"BackColor", colour(Variant("red")), buttonFace, nullptr},
        {"BackColor", colour(Variant::null()), buttonFace, nullptr},
        {"BackColor", colour(Variant(std::int32_t(-1))), buttonFace, nullptr},
        {"BackColor", colour(Variant(std::int32_t(0x12345678))), buttonFace, nullptr},
        {"BackColor", colour(Variant(std::int32_t(0x80000019))), buttonFace, nullptr},
        {"Font", QString("Arial"), QString("Arial"), nullptr},
        {"Font", QString("MS Sans Serif"), QString("MS Sans Serif"), nullptr},
        {"Font", QString("No Such Face 3"), QString("No Such Face 3"), nullptr},
        {"Font", QString(""), QString("MS Sans Serif"), nullptr},
        {"FontSize", integer(12), integer(12), nullptr},
        {"FontSize", integer(0), integer(8), nullptr},
        {"FontSize", integer(-4), integer(8), nullptr},
        {"BorderColor", colour(Variant(std::int32_t(255))), colour(Variant(std::int32_t(255))), nullptr},
        {"BorderColor", colour(Variant("blue")), windowText, nullptr},
        {"BorderStyle", integer(6), integer(6), nullptr},
        {"BorderStyle", integer(0), integer(0), nullptr},
        {"BorderStyle", integer(7), integer(1), nullptr},
        {"BorderStyle", integer(-1), integer(1), nullptr},
        {"BorderWidth", integer(3), integer(3), nullptr},
        {"BorderWidth", integer(0), integer(1), nullptr},
        {"Shape", integer(5), integer(5), nullptr},
        {"Shape", integer(6), integer(0), nullptr},
        {"Shape", integer(-1), integer(0), nullptr},
        {"FillFrameColor", colour(Variant(std::int32_t(255))), colour(Variant(std::int32_t(255))), nullptr},
        {"FillFrameColor", colour(Variant("abc")), buttonFace, nullptr},
    };
    for (const PutCase& c : cases) {
        // A fresh box per row keeps an earlier put from leaking into the value a refusal must
        // leave.
        Ovalis box;
        // Has to exist before the put, since a spy records only what is emitted after its
        // construction.
        QSignalSpy changed(&box, &Ovalis::PropertyChanged);
        box.setProperty(c.property, c.put);
        expectReads(box, c);
        if (c.notification) {
            // Stops the test before at(0) would reach into an empty spy.
            ASSERT_EQ(changed.count(), 1) << c.property;
            EXPECT_EQ(changed.at(0).at(0).toString(), c.notification);
        } else {
            EXPECT_EQ(changed.count(), 0) << c.property;
        }
    }
}

TEST(OvalisProperties, FontSizeReportsThePointSizeRoundedHalfToEven)
{
    // Ties go to the even neighbour: 10.5 gives 10, while 11.5 gives 12 and 9.5 gives 10. Values
    // off the tie go to the nearest number, as 12.49 to 12 and 12.51 to 13.
    const struct {
        double points;
        int reported;
    } cases[] = {{8.25, 8}, {10.5, 10}, {11.5, 12}, {9.5, 10}, {12.49, 12}, {12.51, 13}, {1, 1}};
    for (const auto& c : cases) {
        Ovalis box;
        // The fraction is set on the label itself because the 16-bit FontSize property cannot
        // carry one. It also shows that FontSize is read from the label's current font.
        auto* label = box.findChild<QLabel*>("lblCaption");
        QFont font = label->font();
        font.setPointSizeF(c.points);
        label->setFont(font);
        EXPECT_EQ(box.property("FontSize"), integer(c.reported)) << c.points;
    }
}

TEST(OvalisProperties, ResizingPlacesShapeAndCaptionAreaWithoutNegativeSizes)
{
    // The caption area loses 30 twips on each side, so 1000 x 500 leaves 940 x 440. A width of 50
    // would leave -10 and is held at 0, while a height of 61 leaves 1.
    const struct {
        double width, height;
        double labelWidth, labelHeight;
    } cases[] = {
        {1000, 500, 940, 440},
        {50, 40, 0, 0},
        {60, 61, 0, 1},
        {1455, 315, 1395, 255},
    };
    for (const auto& c : cases) {
        Ovalis box;
        box.setProperty("Width", c.width);
        box.setProperty("Height", c.height);
        // Both parts are looked up by object name and read through their own twip properties,
        // independent of pixels.
        const QObject* shape = box.findChild<QObject*>("shpBack");
        const QObject* label = box.findChild<QObject*>("lblCaption");
        ASSERT_NE(shape, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(shape->property("Left").toDouble(), 0);
        EXPECT_EQ(shape->property("Top").toDouble(), 0);
        EXPECT_EQ(shape->property("Width").toDouble(), c.width);
        EXPECT_EQ(shape->property("Height").toDouble(), c.height);
        // The margin stays 30 twips even when the box is smaller than the two margins together.
        EXPECT_EQ(label->property("Left").toDouble(), 30);
        EXPECT_EQ(label->property("Top").toDouble(), 30);
        EXPECT_EQ(label->property("Width").toDouble(), c.labelWidth) << c.width;
        EXPECT_EQ(label->property("Height").toDouble(), c.labelHeight) << c.height;
    }
}

TEST(OvalisProperties, GeometryReadsBackExactlyTheTwipsItWasGiven)
{
    // Declared before the box so that it is destroyed after it. The other way round, the host
    // would try to delete a child that lives on the stack.
    QWidget host;
    Ovalis box(&host);
    box.setProperty("Width", 727.5);
    box.setProperty("Height", 532.0);
    // Without size arguments the width and height set above stay as they are.
    box.moveTwips(15000, 532);
    EXPECT_EQ(box.property("Width").toDouble(), 727.5);
    EXPECT_EQ(box.property("Height").toDouble(), 532.0);
    EXPECT_EQ(box.property("Left").toDouble(), 15000.0);
    EXPECT_EQ(box.property("Top").toDouble(), 532.0);
    // On screen at 15 twips per pixel: 1000 x 35.47 pixels, 48.5 and 35.47 rounded.
    EXPECT_EQ(box.geometry(), QRect(1000, 35, 49, 35));

    // 380 twips are 25.33 pixels, drawn as 25. Were the size taken back from the pixels, it would
    // read 25 x 15 = 375.
    box.moveTwips(13408.75, 1349, 1455, 380);
    EXPECT_EQ(box.property("Left").toDouble(), 13408.75);
    EXPECT_EQ(box.property("Height").toDouble(), 380.0); // not 375, the nearest whole pixel
    // Derived from the exact twips, 380 - 60, not from the rounded pixel height.
    EXPECT_EQ(box.findChild<QObject*>("lblCaption")->property("Height").toDouble(), 320.0);
}

TEST(OvalisProperties, GeometryThatCannotBePlacedIsRefused)
{
    // Negative sizes, values that are not finite, and a finite position whose pixel value, about
    // 6.7e10, does not fit an int.
    const struct {
        const char* property;
        double value;
    } cases[] = {{"Width", -1}, {"Height", -0.5}, {"Left", std::nan("")}, {"Top", INFINITY}, {"Left", 1e12}};
    for (const auto& c : cases) {
        QWidget host;
        Ovalis box(&host);
        // Gives a known placement to compare with: 300 / 15 = 20, 450 / 15 = 30, 1455 / 15 = 97
        // and 315 / 15 = 21 pixels.
        box.moveTwips(300, 450, 1455, 315);
        box.setProperty(c.property, c.value);
        // All four values are checked on every row, so a refused put must not disturb the other
        // three either.
        EXPECT_EQ(box.property("Left").toDouble(), 300) << c.property;
        EXPECT_EQ(box.property("Top").toDouble(), 450) << c.property;
        EXPECT_EQ(box.property("Width").toDouble(), 1455) << c.property;
        EXPECT_EQ(box.property("Height").toDouble(), 315) << c.property;
        EXPECT_EQ(box.geometry(), QRect(20, 30, 97, 21)) << c.property;
    }
}

TEST(OvalisProperties, HostSideMembersAreReachableByName)
{
    QWidget host;
    Ovalis box(&host);
    box.setProperty("Tag", QString("101201"));
    box.setProperty("Index", 3);
    box.setProperty("ToolTipText", QString("Cost of ownership"));
    // Set to false first, so that the later true is a real change and not just the starting state.
    box.setProperty("Visible", false);
    EXPECT_EQ(box.property("Tag").toString(), "101201");
    EXPECT_EQ(box.property("Index").toInt(), 3);
    EXPECT_EQ(box.property("ToolTipText").toString(), "Cost of ownership");
    EXPECT_FALSE(box.property("Visible").toBool());
    box.setProperty("Visible", true);
    // Visible as set, although the host window is not on screen.
    EXPECT_TRUE(box.property("Visible").toBool());
}

// A put of the colour or font the caption area already has is skipped; the area must still end as the
// same put through the label's own setPalette and setFont leaves it, in value, in what counts as its own
// (resolve masks, WA_SetPalette, WA_SetFont) and in what it inherits when the window's palette or font
// changes afterwards.
TEST(OvalisProperties, PuttingTheColourOrFontABoxHasLeavesItAsAnyPutWould)
{
    QWidget host;
    // Both boxes share one parent, so their labels inherit the same palette and font changes.
    auto* box = new Ovalis(&host);
    auto* twin = new Ovalis(&host);
    auto* label = box->findChild<QLabel*>("lblCaption");
    auto* reference = twin->findChild<QLabel*>("lblCaption");
    // The twin's label gets every put as the label's own setters make it, never skipped.
    const auto putColour = [&](std::int32_t color) {
        box->setProperty("BackColor", colour(Variant(color)));
        // Copies the label's current palette and changes one role, so the label's earlier own
        // entries survive the put.
        QPalette pal = reference->palette();
        pal.setColor(QPalette::Window, platform::oleToQColor(static_cast<platform::OleColor>(color)));
        reference->setPalette(pal);
    };
    const auto putFont = [&](const QString& family, int size) {
        box->setProperty("Font", family);
        box->setProperty("FontSize", integer(size));
        QFont font = reference->font();
        font.setFamily(family);
        // Set twice, once for the family and once for the size, because the box also receives them
        // as two separate puts.
        reference->setFont(font);
        font.setPointSizeF(size);
        reference->setFont(font);
    };
    // Base takes the text colour as well. No put ever touches that role on the labels, so it shows
    // whether they still inherit from the window.
    const auto windowPalette = [&](const QColor& window, const QColor& text) {
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, window);
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Base, text);
        host.setPalette(pal);
    };
    const auto windowFont = [&](const QString& family, int size) { host.setFont(QFont(family, size)); };
    // The order matters. The first two steps put what a fresh box already has, then the window
    // changes underneath. Later steps repeat a put at once (5 and 6, 7 and 8) and again after
    // another window change (11 and 12), where a wrongly skipped put would leave the labels
    // different.
    const std::function<void()> steps[] = {
        [&] { putColour(std::int32_t(platform::vbButtonFace)); },
        [&] { putFont(box->fontName(), box->fontSize()); },
        [&] { windowPalette(Qt::yellow, Qt::blue); },
        [&] { windowFont("DejaVu Serif", 14); },
        [&] { putColour(std::int32_t(platform::vbButtonFace)); },
        [&] { putColour(0x00FFFF00); },
        [&] { putColour(0x00FFFF00); },
        [&] { putFont("DejaVu Sans", 10); },
        [&] { putFont("DejaVu Sans", 10); },
        [&] { windowPalette(Qt::red, Qt::green); },
        [&] { windowFont("DejaVu Sans Mono", 9); },
        [&] { putColour(0x00FFFF00); },
        [&] { putFont("DejaVu Sans", 10); },
        [&] { putColour(std::int32_t(platform::vbButtonFace)); },
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        steps[k]();
        EXPECT_EQ(label->palette(), reference->palette()) << "step " << k;
        // Palette equality ignores the resolve mask, and so does font equality, so which entries
        // count as the label's own is compared separately.
        EXPECT_EQ(label->palette().resolveMask(), reference->palette().resolveMask()) << "step " << k;
        EXPECT_EQ(label->font(), reference->font()) << "step " << k;
        EXPECT_EQ(label->font().resolveMask(), reference->font().resolveMask()) << "step " << k;
        EXPECT_EQ(label->testAttribute(Qt::WA_SetPalette), reference->testAttribute(Qt::WA_SetPalette));
        EXPECT_EQ(label->testAttribute(Qt::WA_SetFont), reference->testAttribute(Qt::WA_SetFont));
    }
    // The steps did reach the label: its own colour and font over what it inherits from the window.
    EXPECT_EQ(label->palette().color(QPalette::Window), platform::oleToQColor(platform::vbButtonFace));
    // Green comes from the second window palette change, which shows that inheritance still works
    // after the label got its own colour.
    EXPECT_EQ(label->palette().color(QPalette::Base), QColor(Qt::green));
    EXPECT_EQ(label->font().family(), "DejaVu Sans");
    EXPECT_EQ(label->font().pointSize(), 10);
}

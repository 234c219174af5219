// Saving and loading a placed box's persistent properties through a property bag.
#include <labelcontrol/Ovalis.h>
#include <labelcontrol/PropertyBag.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using kontura::Ovalis;
using kontura::PropertyBag;
using platform::Variant;

namespace {

// Checks what a box writes into a property bag and what it takes back from one. The two helpers
// build 32-bit and 16-bit variants, since a variant's type counts in comparisons. The object name
// matters in both directions: a caption equal to it is left out on writing, and a bag without a
// caption gives the name back as caption. The background colour is not written, yet it is read
// when a bag holds it. The last test exercises the bag alone.
Variant Long(std::int32_t v)
{
    return Variant(v);
}

Variant Integer(int v)
{
    return Variant(static_cast<std::int16_t>(v));
}

} // namespace

TEST(OvalisPersistence, WritesEveryKeyButBackColorAndACaptionEqualToTheInstanceName)
{
    Ovalis box;
    // The name comes before InitProperties, which takes the caption from it; equal to the name,
    // that caption stays out of the bag.
    box.setObjectName("ovslCrit");
    box.InitProperties();
    PropertyBag bag;
    box.WriteProperties(bag);
    // List equality includes the order, so this fixes the sequence of the writes as well as the
    // set of keys.
    EXPECT_EQ(bag.keys(), QStringList({"Font", "FontSize", "BorderColor", "BorderStyle", "BorderWidth", "Shape",
                                       "FillFrameColor"}));
    EXPECT_TRUE(bag.ReadProperty("Font") == Variant("MS Sans Serif"));
    EXPECT_TRUE(bag.ReadProperty("FontSize") == Integer(8)); // the 8.25-point design font
    // The literal does not fit a signed 32-bit value; the cast keeps its bits and gives
    // -2147483640.
    EXPECT_TRUE(bag.ReadProperty("BorderColor") == Long(std::int32_t(0x80000008)));
    EXPECT_TRUE(bag.ReadProperty("BorderStyle") == Integer(1));
    EXPECT_TRUE(bag.ReadProperty("BorderWidth") == Integer(1));
    EXPECT_TRUE(bag.ReadProperty("Shape") == Integer(0));
    EXPECT_TRUE(bag.ReadProperty("FillFrameColor") == Long(std::int32_t(0x8000000F)));

    box.setCaption("Cost");
    PropertyBag named;
    box.WriteProperties(named);
    EXPECT_EQ(named.keys().first(), "Caption");
    EXPECT_TRUE(named.ReadProperty("Caption") == Variant("Cost"));
}

TEST(OvalisPersistence, RoundTripRestoresEveryWrittenPropertyButNotTheBackColor)
{
    Ovalis saved;
    saved.setObjectName("ovslAlt");
    // This and the following values differ from the design ones (style 3 against 1, shape 4
    // against 0), so a property that failed to load would show.
    saved.setCaption("Budget");
    saved.setFontName("Arial");
    saved.setFontSize(12);
    saved.setBorderColor(Long(255));
    saved.setBorderStyle(3);
    saved.setBorderWidth(2);
    saved.setShape(4);
    saved.setFillFrameColor(Long(0x00FF00FF));
    saved.setBackColor(Long(0x00FFFF00));
    PropertyBag bag;
    saved.WriteProperties(bag);

    Ovalis loaded;
    loaded.setObjectName("ovslAlt");
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.caption(), "Budget");
    EXPECT_EQ(loaded.fontName(), "Arial");
    EXPECT_EQ(loaded.fontSize(), 12);
    EXPECT_TRUE(loaded.borderColor() == Long(255));
    EXPECT_EQ(loaded.borderStyle(), 3);
    EXPECT_EQ(loaded.borderWidth(), 2);
    EXPECT_EQ(loaded.shape(), 4);
    EXPECT_TRUE(loaded.fillFrameColor() == Long(0x00FF00FF));
    EXPECT_TRUE(loaded.backColor() == Long(std::int32_t(0x8000000F))); // never written, so the design value
}

TEST(OvalisPersistence, ReadingKeepsWhatTheBagLacksAndRestoresTheInstanceNameAsCaption)
{
    Ovalis box;
    box.setObjectName("ovslCrit");
    // Caption, width and size are moved off their design values first, so keeping the current
    // value can be told apart from a reset.
    box.setCaption("Goal");
    box.setBorderWidth(2);
    box.setFontSize(10);
    PropertyBag bag;
    bag.WriteProperty("Shape", Integer(3));
    bag.WriteProperty("BackColor", Long(0x0000FF00));
    // Values a damaged file could hold: refused by the puts, so the box keeps what it had.
    bag.WriteProperty("BorderStyle", Integer(9));
    bag.WriteProperty("FontSize", Variant("big"));
    bag.WriteProperty("FillFrameColor", Variant::null());

    // Created after the setup puts, so only notifications from the load are counted.
    QSignalSpy changed(&box, &Ovalis::PropertyChanged);
    box.ReadProperties(bag);
    EXPECT_EQ(box.caption(), "ovslCrit");
    EXPECT_TRUE(box.backColor() == Long(0x0000FF00));
    EXPECT_EQ(box.shape(), 3);
    EXPECT_EQ(box.borderWidth(), 2);
    EXPECT_EQ(box.borderStyle(), 1);
    EXPECT_EQ(box.fontSize(), 10);
    EXPECT_TRUE(box.fillFrameColor() == Long(std::int32_t(0x8000000F)));
    // Shape changes too but does not notify. The order is the box's own, since the bag received
    // Shape first and no Caption at all.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), "Caption");
    EXPECT_EQ(changed.at(1).at(0).toString(), "BackColor");
}

TEST(PropertyBag, AValueEqualToItsDefaultIsNotStored)
{
    PropertyBag bag;
    bag.WriteProperty("Caption", Variant("Cost"), Variant("ovslCrit"));
    EXPECT_TRUE(bag.ReadProperty("Caption", Variant("x")) == Variant("Cost"));
    // Writing the default over a stored value removes the key; otherwise the old "Cost" would come
    // back on the next read.
    bag.WriteProperty("Caption", Variant("ovslCrit"), Variant("ovslCrit"));
    EXPECT_FALSE(bag.contains("Caption"));
    EXPECT_TRUE(bag.ReadProperty("Caption", Variant("ovslCrit")) == Variant("ovslCrit"));
    // Without a default every value is stored, of its own type: Integer 0 is not Long 0.
    bag.WriteProperty("Shape", Integer(0));
    EXPECT_TRUE(bag.ReadProperty("Shape") == Integer(0));
    EXPECT_FALSE(bag.ReadProperty("Shape") == Long(0));
}

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(Fonts, DesignFacesDrawWithMetricCompatibleFacesButKeepTheirNames)
{
    // The test main installs the substitutions, as the program's main does.
    const QFont sans("MS Sans Serif", 8);
    EXPECT_EQ(sans.family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(sans).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Times New Roman", 10)).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QFont("Arial", 10)).family(), "Liberation Sans");
}

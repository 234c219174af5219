#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/drawing/OleColor.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

TEST(Fonts, DesignFacesDrawWithMetricCompatibleFacesButKeepTheirNames)
{
    // The test main installs the design's fonts, as the program's main does.
    const QFont sans("MS Sans Serif", 8);
    EXPECT_EQ(sans.family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(sans).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Times New Roman", 10)).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QFont("Arial", 10)).family(), "Liberation Sans");
}

TEST(Fonts, ControlsDrawInTheDesignsScreenFontAndItsCaptionsFitTheirDesignedWidths)
{
    const QFontInfo shown(QApplication::font());
    EXPECT_EQ(shown.family(), "Liberation Sans");
    EXPECT_EQ(shown.pixelSize(), 11) << "8.25 points at 96 dots per inch";

    // Designed captions in their designed boxes (twips) that the desktop's default face clipped.
    enum Kind { Button, Check, Caption };
    struct Row {
        Kind kind;
        const char* caption;
        double width, height;
    };
    const Row rows[] = {
        {Button, "&View Legends", 1275, 315},      {Button, " >>", 375, 300},
        {Check, "With the report cover", 2175, 255}, {Check, "Match &Case", 1335, 495},
        {Caption, "Consistency ratio:", 1515, 255}, {Caption, "Overall Values", 1330, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        std::unique_ptr<QWidget> control;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        switch (row.kind) {
        case Button: control = std::make_unique<platform::CommandButton>(row.caption); break;
        case Check:
            control = std::make_unique<platform::CheckBox>(row.caption);
            contents = QStyle::SE_CheckBoxContents;
            break;
        case Caption: control = std::make_unique<platform::Label>(row.caption); break;
        }
        platform::moveControl(*control, 0, 0, row.width, row.height);
        QRect room = control->contentsRect();
        if (auto* button = qobject_cast<QAbstractButton*>(control.get())) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            room = control->style()->subElementRect(contents, &option, button);
        }
        const QFontMetrics metrics(control->font());
        const QString text = QString(row.caption).remove('&');
        EXPECT_LE(metrics.horizontalAdvance(text), room.width());
        EXPECT_LE(metrics.height(), room.height());
    }
}

TEST(DesignLook, DisabledCaptionsReadOnTheClassicButtonFace)
{
    // A wizard page is painted in the classic button face; Fusion's own grey for a disabled caption lies two
    // shades from it, so a disabled option showed an empty row. Each control is drawn disabled on that face
    // and its darkest caption pixel must stand clearly apart from the face.
    QWidget page;
    platform::setControlBackColor(page, platform::vbButtonFace);
    page.resize(300, 90);
    auto* option = new platform::OptionButton(QStringLiteral("obtained from the final analysis"), &page);
    auto* check = new platform::CheckBox(QStringLiteral("With the report cover"), &page);
    auto* label = new platform::Label(QStringLiteral("Selected monetary attribute:"), &page);
    int top = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{option, check, label}) {
        control->setGeometry(0, top, 300, 24);
        control->setEnabled(false);
        top += 30;
    }
    page.show();
    const QColor face = platform::oleToQColor(platform::vbButtonFace);
    for (QWidget* control : std::initializer_list<QWidget*>{option, check, label}) {
        const QImage image = control->grab().toImage();
        int darkest = 255;
        // The caption lies right of the option's and the check box's indicator.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 24; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        EXPECT_LT(darkest, qGray(face.rgb()) - 40) << control->metaObject()->className();
    }
}

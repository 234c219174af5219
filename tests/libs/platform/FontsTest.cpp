#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/drawing/OleColor.h>
#include <platform/ui/Fonts.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolButton>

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

TEST(Fonts, TextDrawnInTheSubstituteNamedDirectlyHasTheDesignFacesPixels)
{
    // Pictures name the face that stands in for a design face, which the font database finds without
    // first gathering fallbacks for a name no installed face carries; what they draw must not change.
    struct Row {
        const char* family;
        const char* expectedFace;
        int pixelSize;
        bool bold;
        bool merging;
        const char* text;
    };
    const Row rows[] = {
        {"Times New Roman", "Liberation Serif", 14, true, false, "?"},
        {"Times New Roman", "Liberation Serif", 14, false, false, "I x"},
        {"Times New Roman", "Liberation Serif", 40, true, true, "Orvex"},
        {"Arial", "Liberation Sans", 14, false, true, "Multi-criteria decision analysis"},
        {"Liberation Mono", "Liberation Mono", 12, false, true, "no substitute: itself"},
    };
    const auto draw = [](QFont font, const Row& row) {
        font.setPixelSize(row.pixelSize);
        font.setBold(row.bold);
        if (!row.merging)
            font.setStyleStrategy(QFont::NoFontMerging);
        QImage image(260, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(row.text));
        return image;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const QFont substitute = platform::substituteFont(QString::fromLatin1(row.family));
        // Qt keeps substitutions in lower case; faces match whatever the case.
        EXPECT_EQ(substitute.family().toLower(), QString::fromLatin1(row.expectedFace).toLower());
        const QImage direct = draw(substitute, row);
        EXPECT_EQ(direct, draw(QFont(QString::fromLatin1(row.family)), row));
        EXPECT_NE(direct, draw(QFont(QStringLiteral("DejaVu Sans")), row)) << "another face draws other pixels";
    }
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

TEST(DesignLook, ToolbarsShareOneExtensionArrowPerDirectionAsFusionDrawsIt)
{
    // Every toolbar and menu bar asks the style for its extension arrow as it is made; the arrow's images
    // are read once per arrow and direction, and look as Fusion's own.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* style = QApplication::style();
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        QImage leftToRight;
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << "arrow " << arrow << ", direction " << direction);
            QStyleOption option;
            option.direction = direction;
            const QIcon first = style->standardIcon(arrow, &option);
            EXPECT_EQ(style->standardIcon(arrow, &option).cacheKey(), first.cacheKey());
            EXPECT_EQ(image(first), image(fusion->standardIcon(arrow, &option)));
            if (direction == Qt::LeftToRight) {
                leftToRight = image(first);
            } else if (arrow == QStyle::SP_ToolBarHorizontalExtensionButton) {
                EXPECT_NE(image(first), leftToRight) << "the arrow points left right to left";
            }
        }
    }

    QToolBar one;
    QToolBar two;
    const auto arrowOf = [](const QToolBar& bar) {
        const auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        return button ? button->icon().cacheKey() : 0;
    };
    ASSERT_NE(arrowOf(one), 0);
    EXPECT_EQ(arrowOf(one), arrowOf(two));
}

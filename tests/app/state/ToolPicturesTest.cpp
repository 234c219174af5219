// The program's pictures where they are not drawn from their own shapes.
#include <state/ToolPictures.h>

#include <platform/ui/Fonts.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(ToolPictures, TheHelpPictureIsTheBoldSerifQuestionMarkDrawnWithTheFace)
{
    // The Help button's "?" is kept as pixels; they must be those the face draws, as the other letters of
    // the pictures are drawn: 14 pixels, bold, centred, in navy.
    QImage drawn(16, 16, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        QFont font = platform::substituteFont(QStringLiteral("Times New Roman"));
        font.setPixelSize(14);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoFontMerging);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    }
    const QImage kept = state::ToolPicture(QStringLiteral("Help")).toImage();
    ASSERT_EQ(kept.format(), drawn.format());
    EXPECT_EQ(kept, drawn);
    QImage blank(16, 16, drawn.format());
    blank.fill(Qt::transparent);
    EXPECT_NE(drawn, blank) << "the face drew the mark";
}

// The drop shadow painted behind a control, read back from the painted form.
#include <state/Draw3DBorder.h>

#include <platform/forms/Form.h>

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A form with one blue label, whose painting draws the shadow in the given style. On the white
// background a shadow pixel cannot be mistaken for an unpainted one.
class ShadowDialog : public platform::Form {
public:
    explicit ShadowDialog(int style) : style_(style)
    {
        setPalette(QPalette(Qt::white));
        setAutoFillBackground(true);
        resize(120, 100);
        control = new QLabel(this);
        control->setAutoFillBackground(true);
        control->setPalette(QPalette(Qt::blue));
        control->setGeometry(20, 30, 40, 20);
        load();
    }
    // Owned by the form as its Qt parent, so it is not deleted here.
    QLabel* control;

protected:
    void onPaint() override { state::Draw3DBorder(*this, *control, style_); }

private:
    int style_;
};

const QRgb Grey = qRgb(0xC0, 0xC0, 0xC0);
const QRgb White = qRgb(255, 255, 255);

TEST(Draw3DBorder, StylesZeroAndOneShadeBelowRightStyleTwoNothing)
{
    // The points sit on both sides of an edge: for style 0, (62, 33) is the shadow's top right
    // pixel and (62, 32) lies one row above it.
    struct Case {
        int style;
        QPoint at;
        QRgb colour;
    };
    // The control covers (20, 30) to (59, 49). Style 0 shades (23, 33) to (62, 52); style 1 from row 39 on.
    const Case cases[] = {
        {0, {62, 33}, Grey},  {0, {62, 32}, White}, {0, {63, 40}, White}, {0, {23, 52}, Grey},
        {0, {22, 52}, White}, {0, {40, 53}, White}, {1, {62, 38}, White}, {1, {62, 39}, Grey},
        {1, {62, 52}, Grey},  {1, {62, 53}, White}, {1, {23, 52}, Grey},  {2, {62, 40}, White},
        {2, {40, 52}, White},
    };
    for (const Case& c : cases) {
        ShadowDialog dialog(c.style);
        // grab() renders the form, and so runs onPaint, without showing it on screen.
        const QImage image = dialog.grab().toImage();
        EXPECT_EQ(image.pixel(c.at), c.colour) << "style " << c.style << " at " << c.at.x() << ", " << c.at.y();
    }
}

} // namespace

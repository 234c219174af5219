#include <platform/controls/Buttons.h>
#include <platform/controls/ControlArray.h>

#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

TEST(ControlArray, LoadCopiesElementZeroHiddenAndHandlersGetTheIndex)
{
    QWidget form;
    auto* template0 = new CommandButton("&Attribute", &form);
    setControlTag(*template0, "B0");
    moveControl(*template0, 770, 300, 2800, 315);
    template0->setEnabled(false);
    ControlArray<CommandButton> buttons(template0);

    std::vector<int> clicked;
    buttons.on(&CommandButton::Click, [&](int index) { clicked.push_back(index); });
    CommandButton* second = buttons.load(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parentWidget(), &form);
    EXPECT_FALSE(second->isVisibleTo(&form)) << "a loaded element starts hidden";
    EXPECT_EQ(second->text(), "&Attribute");
    EXPECT_EQ(controlTag(*second), "B0");
    // Positions snap to whole pixels: 770 twips is 51.33 pixels, 51, read back as 765.
    EXPECT_DOUBLE_EQ(controlLeft(*second), 765);
    EXPECT_DOUBLE_EQ(controlWidth(*second), 2805) << "2800 twips is 186.67 pixels, shown as 187";
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(buttons.load(2), second) << "loading a loaded element keeps it";
    EXPECT_EQ(buttons.upperBound(), 2);
    EXPECT_EQ(buttons.count(), 2);
    EXPECT_FALSE(buttons.isLoaded(1));

    second->setEnabled(true);
    template0->setEnabled(true);
    second->setValue(true);
    buttons[0]->setValue(true);
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));

    std::vector<int> downs;
    buttons.onEvent(&ControlEvents::MouseDown, [&](int index, int button, int, double, double) { downs.push_back(index * 10 + button); });
    form.show();
    second->show();
    QTest::mousePress(second, Qt::RightButton);
    QTest::mouseRelease(second, Qt::RightButton);
    EXPECT_EQ(downs, std::vector<int>{22});

    buttons.unload(2);
    buttons.unload(0);
    EXPECT_FALSE(buttons.isLoaded(2));
    EXPECT_TRUE(buttons.isLoaded(0)) << "the design-time element stays";
    EXPECT_EQ(buttons.upperBound(), 0);
}

TEST(ControlProperties, MousePointerCodesAndTheDefaultThatInherits)
{
    struct Case { int code; Qt::CursorShape shape; };
    for (const Case& c : {Case{11, Qt::WaitCursor}, Case{12, Qt::ForbiddenCursor}, Case{3, Qt::IBeamCursor},
                          Case{7, Qt::SizeVerCursor}, Case{9, Qt::SizeHorCursor}, Case{1, Qt::ArrowCursor},
                          Case{99, Qt::ArrowCursor}})
        EXPECT_EQ(cursorShapeOf(c.code), c.shape) << c.code;

    QWidget form;
    auto* button = new CommandButton("Drag me", &form);
    setMousePointer(form, 11);
    EXPECT_EQ(button->cursor().shape(), Qt::WaitCursor) << "a control shows its container's pointer";
    setMousePointer(*button, 12);
    EXPECT_EQ(mousePointer(*button), 12);
    EXPECT_EQ(button->cursor().shape(), Qt::ForbiddenCursor);
    setMousePointer(*button, 0);
    EXPECT_EQ(button->cursor().shape(), Qt::WaitCursor);
    setMousePointer(form, 0);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

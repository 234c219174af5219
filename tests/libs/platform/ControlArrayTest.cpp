#include <platform/controls/Buttons.h>
#include <platform/controls/ControlArray.h>
#include <platform/controls/Line.h>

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

// A loaded element shows element 0's font and palette, what element 0 set explicitly set explicitly on the copy
// too (so that it stays when the form's font or palette changes later). Each load copies element 0 as it is
// then, not as it was at the first load.
TEST(ControlArray, LoadedElementsResolveFontAndPaletteAsElementZero)
{
    struct Case {
        const char* what;
        bool setFont;
        bool setPalette;
    };
    for (const Case& c : {Case{"inherited font and palette", false, false}, Case{"explicit font", true, false},
                          Case{"explicit palette", false, true}, Case{"explicit both", true, true}}) {
        SCOPED_TRACE(c.what);
        QWidget form;
        QFont formFont = form.font();
        formFont.setItalic(true);
        form.setFont(formFont);
        auto* template0 = new CommandButton("Box", &form);
        if (c.setFont) {
            QFont bold = template0->font();
            bold.setBold(true);
            template0->setFont(bold);
        }
        if (c.setPalette) {
            QPalette palette = template0->palette();
            palette.setColor(QPalette::Button, Qt::darkCyan);
            template0->setPalette(palette);
        }
        ControlArray<CommandButton> boxes(template0);
        CommandButton* first = boxes.load(1);
        template0->setText("Changed");
        CommandButton* second = boxes.load(2);
        EXPECT_EQ(first->text(), "Box");
        EXPECT_EQ(second->text(), "Changed");

        for (CommandButton* element : {first, second}) {
            EXPECT_EQ(element->font(), template0->font());
            EXPECT_EQ(element->palette(), template0->palette());
            EXPECT_TRUE(element->testAttribute(Qt::WA_SetFont) || !template0->testAttribute(Qt::WA_SetFont));
            EXPECT_TRUE(element->testAttribute(Qt::WA_SetPalette) || !template0->testAttribute(Qt::WA_SetPalette));
        }
        // The form's later palette reaches element 0's inherited colours; an explicit one stays on every element.
        QPalette formPalette = form.palette();
        formPalette.setColor(QPalette::Button, Qt::darkMagenta);
        form.setPalette(formPalette);
        for (CommandButton* element : {first, second})
            EXPECT_EQ(element->palette().color(QPalette::Button) == QColor(Qt::darkCyan), c.setPalette);
        EXPECT_TRUE(first->font().italic()) << "the form's font, inherited or copied";
        EXPECT_EQ(template0->font().bold(), c.setFont);
        EXPECT_EQ(template0->palette().color(QPalette::Button) == QColor(Qt::darkCyan), c.setPalette);
        EXPECT_EQ(first->font().bold(), c.setFont);
    }
}

// A control of its own with a Visible property (a line): Load copies everything else of element 0 but not
// its visibility, so an element loaded from a shown element 0 in a shown form never shows, not even for a
// moment before Load hides it, and one loaded from a hidden element 0 is as hidden.
TEST(ControlArray, AnElementIsLoadedHiddenWithoutShowingOnTheWay)
{
    // Watches every child added to the form from its birth on.
    struct Watcher : QObject {
        explicit Watcher(QObject& form) : form_(form) { form.installEventFilter(this); }
        ~Watcher() override { form_.removeEventFilter(this); }
        std::vector<QEvent::Type> shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == &form_ && event->type() == QEvent::ChildAdded)
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            else if (watched != &form_ && (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent))
                shown.push_back(event->type());
            return false;
        }
        QObject& form_;
    };
    for (const bool elementZeroShown : {true, false}) {
        SCOPED_TRACE(elementZeroShown ? "element 0 shown" : "element 0 hidden");
        QWidget form;
        auto* template0 = new Line(&form);
        template0->setEnds(100, 200, 900, 1200);
        template0->setBorderWidth(3);
        template0->setTag("L0");
        template0->setVisible(elementZeroShown);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ControlArray<Line> lines(template0);
        Watcher watcher(form);
        Line* loaded = lines.load(1);
        EXPECT_TRUE(watcher.shown.empty()) << watcher.shown.size() << " show events";
        EXPECT_TRUE(loaded->isHidden());
        EXPECT_FALSE(loaded->property("Visible").toBool());
        EXPECT_EQ(loaded->tag(), "L0");
        EXPECT_EQ(loaded->borderWidth(), 3);
        EXPECT_EQ(loaded->geometry(), template0->geometry());
        EXPECT_EQ(template0->isVisible(), elementZeroShown);
    }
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

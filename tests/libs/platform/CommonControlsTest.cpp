// Keyed toolbars, the status bar's two modes, the tab strip's programmatic selection and client area,
// named menus with help contexts and pop-up menus at a point of the form.
#include <platform/controls/ControlProperties.h>
#include <platform/forms/Menus.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/Toolbar.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test builds real controls on the stack, drives them through code calls and simulated mouse
// or key input, and counts their signals with QSignalSpy to tell user actions from programmatic
// ones. The coloured pixmaps made here let a test recognise an image by reading back one pixel.
// Indexes passed to the controls count from 1, with 0 for nothing found or selected, while Qt's
// own calls count from 0. Positions are in twips, 15 to a pixel. Spies are cumulative, so an
// expected count includes the clicks of the earlier steps in the same test.
QPixmap swatch(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

TEST(ToolbarButtons, AddressedByKeyAndClickCarriesTheKey)
{
    QWidget form;
    ImageList images;
    images.add("New", swatch(Qt::red));
    images.add("Open", swatch(Qt::blue));
    // The position follows the order of adding, so 2 is the blue "Open" image; an unknown key
    // gives a null pixmap instead of failing.
    EXPECT_EQ(images.image(2).toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(images.image("Missing").isNull());

    Toolbar bar(&form);
    bar.setImageList(&images);
    bar.addButton("NewFile", "", "New", Toolbar::Default, "New decision");
    // A separator takes an index like any button, which is why the count below is 5 and HArrange,
    // added third, has index 3.
    bar.addButton("", "", "", Toolbar::Separator);
    bar.addButton("HArrange", "", "Open", Toolbar::ButtonGroup);
    bar.addButton("VArrange", "", "New", Toolbar::ButtonGroup);
    bar.addButton("Bold", "B", "", Toolbar::Check);
    EXPECT_EQ(bar.buttonCount(), 5);
    EXPECT_EQ(bar.buttonKey(3), "HArrange");
    EXPECT_EQ(bar.buttonToolTip("NewFile"), "New decision");

    // 1500 twips are exactly 100 pixels, so the position reads back without rounding.
    moveControl(bar, 1500, 300);
    EXPECT_DOUBLE_EQ(controlLeft(bar), 1500);
    form.show();
    QSignalSpy clicks(&bar, &Toolbar::ButtonClick);
    QTest::mouseClick(bar.buttonWidget("NewFile"), Qt::LeftButton);
    // An assertion that ends the test, because the next line reads the first recorded signal and
    // there must be one.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), "NewFile");

    bar.setButtonEnabled("NewFile", false);
    QTest::mouseClick(bar.buttonWidget("NewFile"), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1) << "a disabled button is not clicked";

    QTest::mouseClick(bar.buttonWidget("HArrange"), Qt::LeftButton);
    EXPECT_TRUE(bar.buttonValue("HArrange"));
    QTest::mouseClick(bar.buttonWidget("VArrange"), Qt::LeftButton);
    EXPECT_TRUE(bar.buttonValue("VArrange"));
    EXPECT_FALSE(bar.buttonValue("HArrange")) << "pressing one group button releases the other";
    // One click each from NewFile, HArrange and VArrange; the click on the disabled button added
    // none.
    EXPECT_EQ(clicks.count(), 3);

    // Setting a group button from code releases its neighbour just as a mouse press does, but the
    // count further down must stay at 3.
    bar.setButtonValue("HArrange", true);
    EXPECT_FALSE(bar.buttonValue("VArrange"));
    bar.setButtonValue("HArrange", false);
    EXPECT_FALSE(bar.buttonValue("HArrange")) << "code may release every button of a group";
    bar.setButtonValue("Bold", true);
    EXPECT_TRUE(bar.buttonValue("Bold"));
    EXPECT_EQ(clicks.count(), 3) << "Value from code raises no ButtonClick";
    bar.setButtonVisible("Bold", false);
    EXPECT_FALSE(bar.buttonVisible("Bold"));
}

TEST(ToolbarButtons, AddedTogetherTheyAreTheSameButtonsFittedOnceAsAddedOneByOne)
{
    QWidget form;
    ImageList images;
    images.add("New", swatch(Qt::red));
    images.add("Open", swatch(Qt::blue));
    // The same mix of styles goes to both toolbars, so a difference in size, keys or picture can
    // only come from the way the buttons were added.
    const std::vector<Toolbar::Button> buttons = {
        {"NewFile", "", "New", Toolbar::Default, "New decision"},
        {"", "", "", Toolbar::Separator, ""},
        {"HArrange", "", "Open", Toolbar::ButtonGroup, ""},
        {"VArrange", "", "New", Toolbar::ButtonGroup, ""},
        {"Bold", "B", "", Toolbar::Check, "Bold"},
    };
    Toolbar together(&form);
    together.setImageList(&images);
    together.addButtons(buttons);
    Toolbar oneByOne(&form);
    oneByOne.setImageList(&images);
    for (const Toolbar::Button& button : buttons)
        oneByOne.addButton(button.key, button.caption, button.image, button.style, button.toolTip);

    EXPECT_EQ(together.size(), oneByOne.size()) << "fitted to all its buttons";
    // Equal sizes alone would also hold for two bars that were never fitted; three buttons carry
    // 16-pixel images, so a fitted bar is wider than 48 pixels.
    EXPECT_GT(together.width(), 3 * 16);
    ASSERT_EQ(together.buttonCount(), oneByOne.buttonCount());
    for (int k = 1; k <= together.buttonCount(); ++k)
        EXPECT_EQ(together.buttonKey(k), oneByOne.buttonKey(k)) << k;
    EXPECT_EQ(together.buttonToolTip("Bold"), "Bold");
    form.show();
    // Compares the bars pixel by pixel, which also covers images, captions and separators that the
    // key loop does not look at.
    EXPECT_EQ(together.grab().toImage(), oneByOne.grab().toImage());
    QTest::mouseClick(together.buttonWidget("HArrange"), Qt::LeftButton);
    QTest::mouseClick(together.buttonWidget("VArrange"), Qt::LeftButton);
    EXPECT_FALSE(together.buttonValue("HArrange")) << "the two group buttons form one group";
}

TEST(StatusBarModes, PanelsAndSimpleText)
{
    StatusBar bar;
    bar.resize(600, 22);
    // addPanel returns the new panel's index, counted from 1, and the later calls address panels
    // by it.
    EXPECT_EQ(bar.addPanel("Ready", 3000, StatusBar::TextPanel, true), 1);
    EXPECT_EQ(bar.addPanel("SelMethod", 1200), 2);
    bar.addPanel({}, 1200, StatusBar::DatePanel);
    bar.show();
    bar.setPanelText(2, "MAVT");
    EXPECT_EQ(bar.panelText(2), "MAVT");
    EXPECT_DOUBLE_EQ(bar.panelWidth(2), 1200);
    // The date panel was added without text and fills in the current day itself, month first and
    // without leading zeros, as in 3/5/2024.
    EXPECT_EQ(bar.panelText(3), QLocale::c().toString(QDate::currentDate(), "M/d/yyyy"));

    // The leading blank is part of the text and must come back unchanged.
    bar.setSimpleText(" Opening a selected file ...");
    bar.setSimple(true);
    EXPECT_EQ(bar.shownText(), " Opening a selected file ...");
    bar.setSimple(false);
    // The panels keep their texts while the simple text is shown. Only the start is compared,
    // since the third panel's date follows the last separator.
    EXPECT_TRUE(bar.shownText().startsWith("Ready | MAVT | "));
    // An index beyond the three panels reads as empty text.
    EXPECT_EQ(bar.panelText(9), "");
}

TEST(TabStripSelection, CodeSelectionRunsClickAndTheClientAreaLiesBelowTheTabs)
{
    QWidget form;
    TabStrip tabs(&form);
    moveControl(tabs, 300, 600, 6000, 3000);
    QSignalSpy clicks(&tabs, &TabStrip::Click);
    tabs.addTab("About the attribute", "AboutAtt");
    tabs.addTab("Function formula", "VFunFormula");
    EXPECT_EQ(clicks.count(), 0) << "adding tabs is no click";
    // The first tab added becomes the selected one by itself, yet without a Click.
    EXPECT_EQ(tabs.selectedItem(), 1);
    EXPECT_EQ(tabs.tabIndex("VFunFormula"), 2);
    EXPECT_EQ(tabs.tabKey(1), "AboutAtt");

    tabs.setSelectedItem(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(tabs.selectedItem(), 2);
    tabs.setSelectedKey("VFunFormula");
    EXPECT_EQ(clicks.count(), 2) << "selecting the selected tab from code still runs Click";
    // There are only two tabs, so index 7 is ignored and raises nothing.
    tabs.setSelectedItem(7);
    EXPECT_EQ(clicks.count(), 2);

    // The client area lies inside the strip, in the container's twips, below the row of tabs.
    EXPECT_GT(tabs.clientLeft(), 300);
    // The strip's top is 600, and the row of tabs must take more than 200 twips, about 13 pixels,
    // of its height.
    EXPECT_GT(tabs.clientTop(), 600 + 200);
    // The right and bottom limits are the strip's own edges: 300 + 6000 = 6300 and 600 + 3000 =
    // 3600.
    EXPECT_LE(tabs.clientLeft() + tabs.clientWidth(), 6300);
    EXPECT_LE(tabs.clientTop() + tabs.clientHeight(), 3600);
    EXPECT_GT(tabs.clientHeight(), 2000);

    // The strip reaches 420 pixels across and 240 down, so the form is made large enough to hold
    // all of it before the mouse is used.
    form.resize(600, 400);
    form.show();
    auto* bar = tabs.findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(tabs.selectedItem(), 1);
    EXPECT_EQ(clicks.count(), 3);
    // QTabBar's currentChanged stays silent when the current tab is clicked again, so Click cannot
    // depend on that signal alone.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(clicks.count(), 4) << "a click on the selected tab is a Click too";
}

TEST(MenusByName, PropertiesHelpContextsAndShortcuts)
{
    QWidget form;
    Menus menus(&form);
    menus.addMenu("mnuFile", "&File", {}, 103100);
    menus.addItem("mnuFile", "mnuFNew", "&New", QKeySequence("Ctrl+N"), 103101);
    menus.addSeparator("mnuFile", "mnuFSep1");
    menus.addItem("mnuFile", "mnuFExit", "E&xit", {}, 103110);
    EXPECT_EQ(menus.caption("mnuFNew"), "&New");
    EXPECT_EQ(menus.shortcut("mnuFNew"), QKeySequence("Ctrl+N"));
    EXPECT_EQ(menus.helpContext("mnuFNew"), 103101);
    EXPECT_EQ(menus.helpContext("mnuFile"), 103100);
    menus.setChecked("mnuFExit", true);
    EXPECT_TRUE(menus.isChecked("mnuFExit"));
    menus.setEnabled("mnuFNew", false);
    QSignalSpy clicks(&menus, &Menus::Click);
    menus.click("mnuFNew");
    EXPECT_EQ(clicks.count(), 0) << "a disabled item does nothing";
    menus.setEnabled("mnuFNew", true);
    menus.click("mnuFNew");
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), "mnuFNew");

    QSignalSpy help(&menus, &Menus::HelpRequested);
    QMenu* file = menus.menu("mnuFile");
    // F1 asks for help on the highlighted item, so mnuFExit is made active first; the expected
    // context is its own 103110, not the menu's 103100.
    file->setActiveAction(menus.action("mnuFExit"));
    QTest::keyClick(file, Qt::Key_F1);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 103110);
}

TEST(MenusByName, HiddenMenuShowsAsPopupAtTheFormPoint)
{
    QWidget form;
    form.resize(400, 300);
    // Away from the screen's corner, a popup placed without mapping the form's point to the screen
    // would miss the expected position.
    form.move(100, 50);
    Menus menus(&form);
    menus.addMenu("mnuCBMPopUp", "EditCritBoxMenu");
    menus.addItem("mnuCBMPopUp", "mnuCBMPopUp_CrtSubcrit", "Create &Sub-criteria");
    menus.addItem("mnuCBMPopUp", "mnuCBMPopUp_Delete", "&Delete");
    // Hiding takes the menu off the form but must not keep popup from showing it.
    menus.setVisible("mnuCBMPopUp", false);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QPoint shownAt;
    // Scheduled before popup is called, because popup returns only after a choice. The timer fires
    // while the menu is open; the first Down highlights the first item, the second Down reaches
    // Delete and Return chooses it. The position is saved here since the menu is closed
    // afterwards.
    QTimer::singleShot(50, [&] {
        QMenu* popup = menus.menu("mnuCBMPopUp");
        shownAt = popup->pos();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QSignalSpy clicks(&menus, &Menus::Click);
    menus.popup("mnuCBMPopUp", &form, 1500, 750);
    ASSERT_EQ(clicks.count(), 1) << "the chosen item has run when popup returns";
    EXPECT_EQ(clicks.at(0).at(0).toString(), "mnuCBMPopUp_Delete");
    // 1500 and 750 twips are 100 and 50 pixels from the form's client corner.
    EXPECT_EQ(shownAt, form.mapToGlobal(QPoint(100, 50)));
}

TEST(ImageComboItems, KeyedItemsSelectedImageAndClickOnlyFromTheUser)
{
    ImageList images;
    images.add("Smiling", swatch(Qt::yellow));
    images.add("Smiling1", swatch(Qt::green));
    images.add("Crying", swatch(Qt::blue));
    ImageCombo combo;
    combo.setImageList(&images);
    combo.addItem(1, "Benefit1", "Price", "Smiling", "Smiling1");
    combo.addItem(2, "Cost1", "Upkeep", "Crying");
    // The first argument is the position to insert at, so this item pushes Benefit1 to 2 and Cost1
    // to 3.
    combo.addItem(1, "Benefit2", "Comfort", "Smiling", "Smiling1");
    EXPECT_EQ(combo.selectedItem(), 0) << "no item is selected after filling";
    EXPECT_EQ(combo.itemText(2), "Price");
    EXPECT_EQ(combo.indexOfKey("Cost1"), 3);
    EXPECT_EQ(combo.indexOfKey("None"), 0);

    QSignalSpy clicks(&combo, &ImageCombo::Click);
    combo.setSelectedItem(2);
    EXPECT_EQ(combo.selectedItem(), 2);
    EXPECT_EQ(clicks.count(), 0) << "code selects without Click";
    // itemIcon is Qt's and counts from 0, hence the minus one. The centre pixel of the 16-pixel
    // icon tells which swatch is shown.
    const auto colour = [&](int index) { return combo.itemIcon(index - 1).pixmap(16, 16).toImage().pixelColor(8, 8); };
    EXPECT_EQ(colour(2), QColor(Qt::green)) << "the selected item shows its selected image";
    EXPECT_EQ(colour(1), QColor(Qt::yellow));

    combo.setItemText(3, QString(" \u00A4 ") + "Upkeep");
    EXPECT_EQ(combo.itemText(3), " \u00A4 Upkeep");
    combo.show();
    combo.setFocus();
    // The arrow key moves the selection from 2 to 3 as a user would, and this is the only step
    // that may raise Click.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.selectedItem(), 3);
    EXPECT_EQ(clicks.count(), 1) << "the user's choice clicks";
}

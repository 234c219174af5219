// The classic event rules where they differ from Qt's own: Click on programmatic ListIndex and Value,
// Change on programmatic Text, Scroll versus Change, keys swallowed or replaced by handlers.
#include <platform/controls/Buttons.h>
#include <platform/core/KeyCodes.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test sets up one kind of control, attaches spies or handlers after any setup that should
// not count, then mixes code calls with simulated input and checks the signals raised. Signal
// counts run on through a test, so inserting a step shifts the later expectations. Key handlers
// get the key by reference and change what the control receives by writing to it. Tests of
// shortcuts and access keys first wait for an active window, because the keys depend on focus. The
// row helper here gives the point to click in a list.
QPoint rowCentre(QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }

} // namespace

TEST(ListBoxRules, ClickOnProgrammaticIndexOnlyWhenItChanges)
{
    ListBox list;
    QSignalSpy clicks(&list, &ListBox::Click);
    for (const char* text : {"a", "b", "c"})
        list.addItem(text);
    // Clearing belongs to the filling that must stay silent, so it runs under the same spy as the
    // additions.
    list.clearItems();
    list.addItem("x");
    list.addItem("z");
    // Inserting at 1 gives x, y, z, and newIndex reports where the latest item went rather than
    // the last row.
    list.addItem("y", 1);
    EXPECT_EQ(clicks.count(), 0) << "filling a list raises no Click";
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.newIndex(), 1);
    EXPECT_EQ(list.list(1), "y");

    list.setListIndex(2);
    EXPECT_EQ(clicks.count(), 1);
    list.setListIndex(2);
    EXPECT_EQ(clicks.count(), 1) << "the same index again is no change";
    // Dropping the selection is a change of index too and clicks; with nothing selected the text
    // is empty.
    list.setListIndex(-1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.text(), "");
}

TEST(ListBoxRules, UserClickRaisesClickAndItemDataFollowsItems)
{
    ListBox list;
    list.resize(200, 200);
    list.show();
    list.addItem("first");
    list.setItemData(0, 5);
    list.addItem("second");
    list.setItemData(1, 3);
    // Inserting at the top shifts first to row 1 and second to row 2, so their data 5 and 3 must
    // be found there.
    list.addItem("zeroth", 0);
    EXPECT_EQ(list.itemData(1), 5) << "ItemData moves with its item";
    QSignalSpy clicks(&list, &ListBox::Click);
    // Mouse input goes to the viewport, the child widget in which a Qt item view receives it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(list.itemData(list.listIndex()), 3);
    // The selected item clicked again clicks again; code setting the same index and the right button do not.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    EXPECT_EQ(clicks.count(), 2);
    list.setListIndex(2);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, rowCentre(list, 2));
    EXPECT_EQ(clicks.count(), 2);
    // Row 2 is the selected one, so the index is lost here, but unlike setListIndex(-1) this is
    // not reported.
    list.removeItem(2);
    EXPECT_EQ(clicks.count(), 2) << "removing the selected item raises no Click";
}

TEST(ComboBoxRules, ProgrammaticIndexAlwaysClicksAndChoosingIsNoChange)
{
    ComboBox combo(ComboBox::DropdownCombo);
    QSignalSpy clicks(&combo, &ComboBox::Click);
    QSignalSpy changes(&combo, &ComboBox::Change);
    combo.addItem("1");
    combo.addItem("100");
    // A plain QComboBox makes the first item added to an empty box current, so the control has to
    // undo or prevent that.
    EXPECT_EQ(combo.listIndex(), -1) << "adding to an empty combo selects nothing";
    EXPECT_EQ(combo.text(), "");

    combo.setListIndex(1);
    // The repeated index is deliberate: a ListBox stays silent here, a ComboBox does not.
    combo.setListIndex(1);
    EXPECT_EQ(clicks.count(), 2) << "the combo clicks on every assignment";
    EXPECT_EQ(combo.text(), "100");
    EXPECT_EQ(changes.count(), 0) << "a choice from the list is no Change";

    combo.setText("42");
    // Text set from code is a Change only when it differs, so the two calls count once.
    combo.setText("42");
    EXPECT_EQ(changes.count(), 1);
    combo.show();
    combo.lineEdit()->setFocus();
    // Typed at the end of 42, the digit makes 427 and one more Change.
    QTest::keyClicks(combo.lineEdit(), "7");
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(combo.text(), "427");
}

TEST(OptionButtonRules, ValueFromCodeClicksAndGroupsFollowContainers)
{
    // The order of declaration matters: locals are destroyed in reverse, so the buttons go before
    // their frames and the frames before the form. The other way round a parent would delete
    // children that live on the stack.
    QWidget form;
    Frame left("left", &form);
    Frame right("right", &form);
    OptionButton a("a", &left), b("b", &left), c("c", &right);
    QSignalSpy aClicks(&a, &OptionButton::Click);
    QSignalSpy bClicks(&b, &OptionButton::Click);

    a.setValue(true);
    // Were all buttons of the form one group, this would turn a off again.
    c.setValue(true);
    EXPECT_EQ(aClicks.count(), 1);
    EXPECT_TRUE(a.value());
    EXPECT_TRUE(c.value()) << "another frame is another group";

    b.setValue(true);
    EXPECT_EQ(bClicks.count(), 1);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(c.value());
    b.setValue(true);
    EXPECT_EQ(bClicks.count(), 1) << "already on: no Click";

    // Qt's setChecked(false) refuses to turn off the checked button of an exclusive group, so the
    // control has to get round that rule.
    b.setValue(false);
    EXPECT_FALSE(a.value() || b.value()) << "code may leave a group with none on";
}

TEST(CheckBoxRules, ValueFromCodeClicksWhenItChanges)
{
    CheckBox box("check");
    QSignalSpy clicks(&box, &CheckBox::Click);
    struct Step { int value; int clicks; };
    // Clicks are running totals: the second 1 adds nothing, while the steps to 2 and to 0 add one
    // each.
    for (const Step& step : {Step{1, 1}, Step{1, 1}, Step{2, 2}, Step{0, 3}}) {
        box.setValue(step.value);
        EXPECT_EQ(box.value(), step.value);
        EXPECT_EQ(clicks.count(), step.clicks) << "after Value = " << step.value;
    }
    // Here 2 is greyed and 1 is on, whereas Qt::CheckState has PartiallyChecked as 1 and Checked
    // as 2, so the values cannot simply be cast.
    box.setValue(2);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(box.value(), 1) << "the user turns a greyed box on";
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(box.value(), 0);
}

TEST(CommandButtonRules, ValueTrueRunsClick)
{
    CommandButton button("&Cancel");
    QSignalSpy clicks(&button, &CommandButton::Click);
    // Setting the value presses the button: Click has been raised by the time the call returns.
    button.setValue(true);
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    button.setValue(true);
    EXPECT_EQ(clicks.count(), 1) << "a disabled button cannot be pressed";
}

TEST(TextBoxRules, ChangeOnProgrammaticTextAndSelectionProperties)
{
    TextBox box;
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText("Hello");
    box.setText("Hello");
    EXPECT_EQ(changes.count(), 1);

    // The selection starts after the H and takes three characters, the "ell" of Hello.
    box.setSelStart(1);
    box.setSelLength(3);
    EXPECT_EQ(box.selText(), "ell");
    EXPECT_EQ(box.selStart(), 1);
    box.setSelText("ipp");
    EXPECT_EQ(box.text(), "Hippo");
    // The caret ends behind the inserted text, 1 + 3 = 4, with nothing selected; the replacement
    // counts as a single Change.
    EXPECT_EQ(box.selStart(), 4);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_EQ(changes.count(), 2);

    // A start beyond the text is clamped to its length, 5, which also puts the caret where the
    // next insertion is expected.
    box.setSelStart(99);
    EXPECT_EQ(box.selStart(), 5);
    box.setLocked(true);
    box.setSelText("!");
    EXPECT_EQ(box.text(), "Hippo!") << "code writes into a locked box";
    box.setMaxLengthClassic(0);
    EXPECT_EQ(box.maxLengthClassic(), 0);
    box.setMaxLengthClassic(3);
    EXPECT_EQ(box.maxLengthClassic(), 3);
}

TEST(TextBoxRules, KeyHandlersSwallowOrReplaceKeys)
{
    TextBox box;
    box.show();
    box.setFocus();
    std::vector<int> downs;
    // The code is recorded before it is zeroed, so swallowed keys still appear in the list
    // compared at the end.
    QObject::connect(&box.events(), &ControlEvents::KeyDown, [&](int& keyCode, int shift) {
        downs.push_back(keyCode);
        if (keyCode == vbKey::Delete)
            keyCode = 0;
    });
    // KeyPress deals in characters: 'a' is 97 and becomes 65, 'A', while a zero drops the
    // character. Digits pass through unchanged.
    QObject::connect(&box.events(), &ControlEvents::KeyPress, [](int& keyAscii) {
        if (keyAscii == '.')
            keyAscii = 0;
        else if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii -= 32;
    });
    QTest::keyClicks(&box, "a.b1");
    EXPECT_EQ(box.text(), "AB1");
    // With the caret in front of the A, a Delete that got through would visibly remove it.
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "AB1") << "Delete swallowed in KeyDown";
    QTest::keyClick(&box, Qt::Key_Backspace);
    // KeyDown reports keys, not characters: the letters come as capitals although typed small, and
    // the full stop comes as 190 instead of its character code 46.
    const std::vector<int> expected = {'A', 190, 'B', '1', vbKey::Delete, vbKey::Back};
    EXPECT_EQ(downs, expected);
}

TEST(TextBoxRules, MenuShortcutWinsOverTheBoxsOwnPaste)
{
    QMainWindow window;
    auto* box = new TextBox;
    window.setCentralWidget(box);
    QMenu* edit = window.menuBar()->addMenu("&Edit");
    QAction* paste = edit->addAction("&Paste");
    paste->setShortcut(QKeySequence::Paste);
    QSignalSpy pasted(paste, &QAction::triggered);
    QApplication::clipboard()->setText("clip");
    window.show();
    window.activateWindow();
    box->setFocus();
    // Shortcuts fire only in the active window, so the test stops here if the window does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Qt first offers a shortcut to the focused widget, and a QLineEdit claims Paste for itself;
    // the box has to let it go for the menu action to trigger.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pasted.count(), 1);
    EXPECT_EQ(box->text(), "") << "the box did not paste by itself";
    // A disabled action gives up its shortcut, so the same key now reaches the box and pastes
    // once.
    paste->setEnabled(false);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "clip") << "without the command the box pastes as usual";
}

TEST(RangeRules, ChangeFromCodeScrollWhileDraggingChangeOnRelease)
{
    ScrollBar bar(Qt::Vertical);
    bar.setMin(0);
    bar.setMax(100);
    QSignalSpy changes(&bar, &ScrollBar::Change);
    QSignalSpy scrolls(&bar, &ScrollBar::Scroll);
    bar.setValue(10);
    bar.setValue(10);
    EXPECT_EQ(changes.count(), 1);

    // Holding the slider down stands in for a drag. Each new position raises Scroll, and the
    // single Change is put off until the release.
    bar.setSliderDown(true);
    bar.setSliderPosition(20);
    bar.setSliderPosition(30);
    EXPECT_EQ(scrolls.count(), 2);
    EXPECT_EQ(changes.count(), 1) << "no Change while the thumb is held";
    bar.setSliderDown(false);
    EXPECT_EQ(changes.count(), 2);

    // Change on release depends on comparing the value with the one at the start of the drag, not
    // on the release itself.
    bar.setSliderDown(true);
    bar.setSliderDown(false);
    EXPECT_EQ(changes.count(), 2) << "a thumb let go where it was taken changes nothing";
}

TEST(RangeRules, MinAboveMaxRunsTheOtherWay)
{
    Slider slider;
    // A Qt slider needs its minimum not above its maximum, so the reversed ends are kept by the
    // control and shown through the inverted appearance.
    slider.setMin(100);
    slider.setMax(0);
    EXPECT_EQ(slider.min(), 100);
    EXPECT_EQ(slider.max(), 0);
    slider.setValue(70);
    EXPECT_EQ(slider.value(), 70);
    // 100 is the upper limit here although it was set as Min, so clamping must go by the larger
    // end.
    slider.setValue(150);
    EXPECT_EQ(slider.value(), 100) << "clamped to the range";
    EXPECT_TRUE(slider.invertedAppearance());
}

TEST(SliderSelection, SelStartStaysInTheRangeAndTheDragTipIsKept)
{
    Slider slider;
    slider.setMin(0);
    slider.setMax(30);
    QSignalSpy changes(&slider, &Slider::Change);
    slider.setSelStart(15);
    EXPECT_EQ(slider.selStart(), 15);
    slider.setSelStart(45);
    EXPECT_EQ(slider.selStart(), 30);
    slider.setSelStart(-3);
    EXPECT_EQ(slider.selStart(), 0);
    slider.setSelStart(20);
    // The mark stood at 20, inside the old range of 0 to 30, and has to follow when the range
    // shrinks to 10.
    slider.setMax(10);
    EXPECT_EQ(slider.selStart(), 10) << "a narrower range pulls the mark in";
    EXPECT_EQ(changes.count(), 0) << "the mark is no value";
    slider.setDragToolTip(QStringLiteral("0.2333"));
    EXPECT_EQ(slider.dragToolTip(), "0.2333");

    // The mark is drawn only while SelectRange is on.
    Slider shown;
    shown.resize(200, 40);
    shown.setMin(0);
    shown.setMax(10);
    shown.setValue(5);
    shown.setSelStart(2);
    // Setting a start does not switch the range on by itself.
    EXPECT_FALSE(shown.selectRange());
    shown.grab(); // the first picture polishes the control
    const QImage without = shown.grab().toImage();
    shown.setSelectRange(true);
    const QImage with = shown.grab().toImage();
    EXPECT_NE(with, without);
    shown.setSelectRange(false);
    // Switching it off must restore the earlier picture exactly, which also shows that the
    // difference came from the mark alone.
    EXPECT_EQ(shown.grab().toImage(), without);
}

TEST(RangeRules, MouseDownAndUpCarryButtonShiftAndTwips)
{
    Slider slider;
    slider.resize(200, 40);
    slider.show();
    // All four values are stored as doubles so that the button and shift numbers fit in one array
    // with the coordinates.
    std::vector<std::array<double, 4>> seen;
    QObject::connect(&slider.events(), &ControlEvents::MouseDown,
                     [&](int button, int shift, double x, double y) { seen.push_back({double(button), double(shift), x, y}); });
    QObject::connect(&slider.events(), &ControlEvents::MouseUp,
                     [&](int button, int shift, double x, double y) { seen.push_back({double(button), double(shift), x, y}); });
    QTest::mouseClick(&slider, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
    // One entry from the press and one from the release; both must carry the same values.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& event : seen) {
        EXPECT_EQ(event[0], 2);
        EXPECT_EQ(event[1], 1);
        // The click at pixel (10, 4) arrives in twips, 10 * 15 = 150 and 4 * 15 = 60.
        EXPECT_EQ(event[2], 150);
        EXPECT_EQ(event[3], 60);
    }
}

TEST(TimerRules, IntervalZeroStops)
{
    Timer timer;
    EXPECT_FALSE(timer.isRunning()) << "no interval, no ticks";
    timer.setInterval(5);
    EXPECT_TRUE(timer.isRunning());
    QSignalSpy ticks(&timer, &Timer::Tick);
    // Waits for the first tick and returns as soon as it comes; one second is ample for an
    // interval of 5 milliseconds.
    EXPECT_TRUE(ticks.wait(1000));
    timer.setInterval(0);
    EXPECT_FALSE(timer.isRunning());
    // The timer needs both an interval and to be enabled, so a valid interval does not keep a
    // disabled one running.
    timer.setInterval(5);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
}

TEST(LabelRules, AccessKeysAreNotShownAndClickNeedsPressAndReleaseInside)
{
    struct Case { const char* caption; const char* shown; };
    // A doubled ampersand stands for one shown character, and a single one at the end, with
    // nothing to mark, is dropped.
    for (const Case& c : {Case{"&Open", "Open"}, Case{"A && B", "A & B"}, Case{"End&", "End"}, Case{"plain", "plain"}})
        EXPECT_EQ(withoutAccessKeys(c.caption), c.shown) << c.caption;

    Label label("&Name");
    label.resize(100, 20);
    label.show();
    EXPECT_EQ(label.text(), "Name");
    QSignalSpy clicks(&label, &Label::Click);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The label is 100 pixels wide, so x = 150 lies outside it.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(clicks.count(), 1) << "released outside: no Click";
}

TEST(LabelRules, AccessKeyMovesTheFocusToTheNextControlInTheTabOrder)
{
    EXPECT_EQ(accessKeyOf("&Name:"), QChar('N'));
    EXPECT_EQ(accessKeyOf("A&lternative:"), QChar('l'));
    // The escaped pair is skipped as a whole, so the key is the D and not the blank after it.
    EXPECT_EQ(accessKeyOf("R && &D"), QChar('D'));
    EXPECT_TRUE(accessKeyOf("A && B").isNull());
    EXPECT_TRUE(accessKeyOf("End&").isNull());

    // Created out of the tab order on purpose: the order given, not the creation, decides.
    QWidget form;
    auto* description = new TextBox(&form);
    auto* help = new CommandButton("Help", &form);
    auto* name = new TextBox(&form);
    auto* nameLabel = new Label("&Name:", &form);
    auto* descriptionLabel = new Label("&Description:", &form);
    auto* listLabel = new Label("A&lternative:", &form);
    auto* hidden = new TextBox(&form);
    auto* disabled = new TextBox(&form);
    auto* last = new TextBox(&form);
    // Behind listLabel come a hidden and a disabled box, so Alt+L has to pass both and land on
    // help.
    SetTabOrder({nameLabel, name, descriptionLabel, description, listLabel, hidden, disabled, help, last});
    // A label given a buddy after its caption, and one in no tab order with no buddy (a document's text).
    auto* buddyLabel = new Label("&Buddy", &form);
    buddyLabel->setBuddy(description);
    // This text contains an &D as well. If it took part, it would compete with the Description
    // label for Alt+D.
    new Label("R&D plans", &form);
    auto* after = new TextBox(&form);
    hidden->hide();
    disabled->setEnabled(false);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    last->setFocus();

    const struct {
        Qt::Key key;
        QWidget* focused;
    } cases[] = {{Qt::Key_N, name}, {Qt::Key_D, description}, {Qt::Key_L, help}, {Qt::Key_B, description}};
    for (const auto& c : cases) {
        // Focus goes back to a control that no case expects; otherwise a key that did nothing
        // could pass on the focus left by the case before.
        last->setFocus();
        QTest::keyClick(&form, c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), c.focused) << "Alt+" << QKeySequence(c.key).toString().toStdString();
    }
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), description) << "Tab walks past the labels";
    // The next stop skips a label, the hidden box and the disabled one, the same way the access
    // key did.
    QTest::keyClick(description, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), help);

    // This box is not in the given tab order and was created right after the document's text, so a
    // search by creation order or from the current focus would go wrong here.
    after->setFocus();
    QTest::keyClick(&form, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), description) << "only the labels in the tab order take keys";

    nameLabel->hide();
    last->setFocus();
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), last) << "a hidden label's access key does nothing";
}

TEST(ComboBoxRules, KeysTypedIntoTheTextFieldReachTheHandlersOnce)
{
    ComboBox combo(ComboBox::DropdownCombo);
    combo.show();
    std::vector<int> presses, downs;
    QObject::connect(&combo.events(), &ControlEvents::KeyDown, [&](int& keyCode, int) { downs.push_back(keyCode); });
    QObject::connect(&combo.events(), &ControlEvents::KeyPress, [&](int& keyAscii) {
        // Recording comes first, so x is listed among the presses although it never reaches the
        // text. It is also among the key downs, since only KeyPress drops it.
        presses.push_back(keyAscii);
        if (keyAscii == 'x')
            keyAscii = 0;
    });
    // The combo has the focus and hands keys to its text field; keys may also reach the field directly.
    QTest::keyClicks(&combo, "ax");
    QTest::keyClicks(combo.lineEdit(), "b");
    // Handing a key from the combo to its field passes through two widgets, and hooking both
    // without care would list a and x twice.
    EXPECT_EQ(presses, (std::vector<int>{'a', 'x', 'b'}));
    EXPECT_EQ(downs, (std::vector<int>{'A', 'X', 'B'}));
    EXPECT_EQ(combo.text(), "ab");
}

TEST(ComboBoxRules, TheTextFieldKeepsWhatIsTypedWhereAnItemBeginsWithIt)
{
    ComboBox combo(ComboBox::DropdownCombo);
    combo.addItem("0.001");
    combo.addItem("1E-12");
    combo.show();
    combo.activateWindow();
    // Without an active window the focus request below would not take effect, and completion works
    // on the focused field.
    QApplication::setActiveWindow(&combo);
    combo.setFocus();
    // An editable QComboBox completes inline by default and would turn this into 0.001, and the 1
    // further down into 1E-12.
    QTest::keyClicks(&combo, "0");
    EXPECT_EQ(combo.text(), "0");
    // Emptied so that the second digit is again the whole beginning of an item.
    combo.setText({});
    QTest::keyClicks(&combo, "1");
    EXPECT_EQ(combo.text(), "1");
}

TEST(MultiLineTextBoxRules, LineBreaksAreCarriageReturnLineFeedAndCountTwice)
{
    MultiLineTextBox box;
    QSignalSpy changes(&box, &MultiLineTextBox::Change);
    box.setText("ab\r\ncd");
    box.setText("ab\r\ncd");
    EXPECT_EQ(changes.count(), 1);
    // The document itself holds a single line feed per break, so the text is converted on the way
    // in and out, and comparing for a change must use the same form.
    EXPECT_EQ(box.text(), "ab\r\ncd");
    EXPECT_EQ(box.toPlainText(), "ab\ncd");

    // Caret before the carriage return: selecting two characters takes the whole line break.
    box.setSelStart(2);
    box.setSelLength(2);
    EXPECT_EQ(box.selText(), "\r\n");
    // Replacing the break with nothing joins the lines; half a break must not stay behind.
    box.setSelText("");
    EXPECT_EQ(box.text(), "abcd");

    box.setText("ab\r\ncd");
    // With two characters for the break, c is at 4 and d at 5; Qt counts the break once and has
    // the same caret at 4.
    box.setSelStart(5);
    EXPECT_EQ(box.selStart(), 5) << "after the c of the second line";
    box.setSelLength(1);
    EXPECT_EQ(box.selText(), "d");

    struct Case { const char* qt; int classic; int qtPos; };
    // Position 3 falls between carriage return and line feed and is moved back before the break,
    // Qt position 2. In "\n\n" the four classic characters map to 2, and a position past the end,
    // 9 in "ab", is cut to the length.
    for (const Case& c : {Case{"ab\ncd", 0, 0}, Case{"ab\ncd", 2, 2}, Case{"ab\ncd", 3, 2}, Case{"ab\ncd", 4, 3},
                          Case{"\n\n", 4, 2}, Case{"ab", 9, 2}})
        EXPECT_EQ(classicToQtPosition(c.qt, c.classic), c.qtPos) << c.qt << " at " << c.classic;
}

TEST(MultiLineTextBoxRules, MaxLengthStopsTypingButNotCode)
{
    MultiLineTextBox box;
    box.setMaxLength(5);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, "abc");
    // The break needs two places, and 3 + 2 fills the limit of 5 exactly, so d and e are refused.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "de");
    EXPECT_EQ(box.text(), "abc\r\n") << "the line break counts two; nothing more fits";
    // One Backspace removes the whole break and frees two places, enough for x and y but not z.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "xyz");
    EXPECT_EQ(box.text(), "abcxy");
    // The text has 25 characters, five times the limit, and must not be cut.
    box.setText("a longer text set by code");
    EXPECT_EQ(box.text(), "a longer text set by code");
}

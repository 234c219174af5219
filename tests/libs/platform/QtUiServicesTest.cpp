// The program's own message box and file dialogs, driven as a user would: a timer finds the modal
// window once it is up, checks what it shows and presses a button.
#include <platform/ui/MsgBox.h>
#include <platform/ui/QtUiServices.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Runs `act` on the modal window of type W as soon as it is shown.
template <class W>
void whenShown(std::function<void(W&)> act)
{
    // The timer lives on the heap because this function returns before the dialog exists. The
    // ticks arrive in the event loop that the blocking dialog call runs, so whenShown has to be
    // called first and messageBox, openFile or saveFile after it.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // While no modal window is up, or one of another type, the cast gives null and the next
        // tick 10 ms later looks again.
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs, so that one call serves one window and a later tick
            // cannot act on the next. deleteLater is used since the timer is still emitting its
            // signal here.
            timer->stop();
            timer->deleteLater();
            act(*window);
        }
    });
    timer->start();
}

} // namespace

TEST(QtUiServices, MessageBoxShowsTextIconAndButtonsAndReturnsThePressedOne)
{
    QtUiServices services;
    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon{};
    QStringList buttons;
    QString defaultButton;
    // The captures by reference hold because messageBox returns only once the box is closed, while
    // these locals are still alive.
    whenShown<QMessageBox>([&](QMessageBox& box) {
        shownText = box.text();
        shownTitle = box.windowTitle();
        shownIcon = box.icon();
        // The '&' that marks a button's shortcut key is removed, so "&Yes" would compare as "Yes".
        for (QAbstractButton* button : box.buttons())
            buttons.append(button->text().remove('&'));
        defaultButton = box.defaultButton()->text().remove('&');
        box.button(QMessageBox::No)->click();
    });

    // The lone \r in the prompt has to be shown as a line break, which the text check below
    // expects as \n. vbDefaultButton2 means the second of Yes and No, so No.
    const int answer = services.messageBox({"You have to rebuild the decision table.\r Do you want to continue?",
                                            "Orvex", vbYesNo, vbQuestion, vbDefaultButton2, QString()});

    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(shownText, "You have to rebuild the decision table.\n Do you want to continue?");
    EXPECT_EQ(shownTitle, "Orvex");
    EXPECT_EQ(shownIcon, QMessageBox::Question);
    // Sorted so that the check does not depend on the order in which the box lists its buttons.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"No", "Yes"}));
    EXPECT_EQ(defaultButton, "No");
}

TEST(QtUiServices, EscapeAnswersCancelOrTheAnswerThatChangesNothing)
{
    QtUiServices services;
    const auto pressEscape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    // Each whenShown handles a single box, so it is armed again before every messageBox call.
    whenShown<QMessageBox>(pressEscape);
    EXPECT_EQ(services.messageBox({"Save?", "Orvex", vbYesNoCancel, vbExclamation, vbDefaultButton1, QString()}),
              vbCancel);
    whenShown<QMessageBox>(pressEscape);
    EXPECT_EQ(services.messageBox({"Done", "Orvex", vbOKOnly, 0, 0, QString()}), vbOK);
    // Without Cancel, Escape gives the answer that changes nothing.
    whenShown<QMessageBox>(pressEscape);
    // Yes is the default button here, so vbNo proves that Escape does not simply press the
    // default.
    EXPECT_EQ(services.messageBox({"Continue?", "Orvex", vbYesNo, vbQuestion, vbDefaultButton1, QString()}), vbNo);
}

TEST(QtUiServices, AShortMessageLeavesRoomForItsTitleBesideTheFrameButtons)
{
    // The window manager draws the title beside an icon and three buttons; a box as narrow as its
    // text alone showed no title at all.
    QtUiServices services;
    const QString title = QStringLiteral("Orvex Decision Manager");
    int shownWidth = 0;
    int needed = 0;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        bold.setBold(true);
        // One title bar height is allowed for the icon and for each of the three buttons. With a
        // title 150 pixels wide and a bar of 30, the box needs 150 + 4 * 30 = 270.
        needed = QFontMetrics(bold).horizontalAdvance(title) +
                 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
        shownWidth = box.width();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(services.messageBox({"x", title, vbOKOnly, 0, 0, QString()}), vbOK);
    EXPECT_GE(shownWidth, needed);
}

TEST(QtUiServices, OpenDialogStartsInTheFolderWithTheFilterAndReportsChoiceOrCancel)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("plan.ORX");
    {
        // The request below asks for an existing file, so an empty one is created; the inner block
        // closes it before the dialog opens.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QtUiServices services;
    const FileDialogRequest request{"Open a template", "Orvex Files (*.ORX)|*.ORX", dir.path(), {}, 1,
                                    cdlOFNHideReadOnly | cdlOFNFileMustExist};
    QString shownTitle;
    QString shownDir;
    QStringList shownFilters;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        shownTitle = dialog.windowTitle();
        shownDir = dialog.directory().absolutePath();
        shownFilters = dialog.nameFilters();
        dialog.selectFile(file);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // through the base still runs QFileDialog's version.
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, as its Open button
    });
    const FileDialogResult chosen = services.openFile(request);
    EXPECT_FALSE(chosen.cancelled);
    EXPECT_EQ(chosen.fileName, file);
    EXPECT_EQ(shownTitle, "Open a template");
    EXPECT_EQ(shownDir, QDir(dir.path()).absolutePath());
    // The "description|pattern" filter becomes a Qt name filter, with the pattern in lower case
    // added so that plan.orx is listed too where file names are case-sensitive.
    EXPECT_EQ(shownFilters, QStringList{"Orvex Files (*.ORX *.orx)"});

    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(services.openFile(request).cancelled);
}

TEST(QtUiServices, SaveDialogProposesTheFileName)
{
    QTemporaryDir dir;
    QtUiServices services;
    QString proposed;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        // "fileNameEdit" is the object name of the line edit in Qt's own dialog. If it is not
        // found, the empty string fails the comparison below instead of a null pointer being used.
        proposed = dialog.findChild<QLineEdit*>("fileNameEdit") ? dialog.findChild<QLineEdit*>("fileNameEdit")->text()
                                                                  : QString();
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, as its Open button
    });
    // The temporary folder is empty, so cdlOFNOverwritePrompt has nothing to ask about and
    // accept() ends the dialog at once.
    const FileDialogResult saved =
        services.saveFile({"Save As", "Orvex Files (*.ORX)|*.ORX", dir.path(), "Untitled1.ORX", 1, cdlOFNOverwritePrompt});
    EXPECT_EQ(proposed, "Untitled1.ORX");
    EXPECT_FALSE(saved.cancelled);
    EXPECT_EQ(saved.fileName, dir.filePath("Untitled1.ORX"));
}

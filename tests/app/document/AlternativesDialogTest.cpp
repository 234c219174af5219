// The alternatives dialog as the document window opens it: list mode from the Process menu and the main
// toolbar, single mode from a double click or the boxes' Describe; the working copy, the Enter walk,
// the duplicate and completeness checks, OK and Cancel, the keys, and the tables refilled by stage.
#include <MainWindowHarness.h>

#include <document/DocumentState.h>
#include <document/frmALT.h>
#include <shell/StatusText.h>
#include <shell/WorkflowStage.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Units.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using document::frmALT;
using document::frmTemplate;
using harness::MainWindowHarness;

namespace {

// Runs `act` on the alternatives dialog once it shows; a dialog the script leaves open is cancelled, so
// a faulty script ends the test instead of blocking it.
class DialogScript final : public QObject {
public:
    explicit DialogScript(std::function<void(frmALT&)> act) : act_(std::move(act)) { qApp->installEventFilter(this); }
    ~DialogScript() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool leftOpen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<frmALT*>(watched)) {
                ++shown;
                const QPointer<frmALT> open = dialog;
                QTimer::singleShot(0, dialog, [this, open] {
                    if (open)
                        act_(*open);
                    if (open && open->isVisible()) {
                        leftOpen = true;
                        open->CmdCancel_Click();
                    }
                });
            }
        return false;
    }

private:
    std::function<void(frmALT&)> act_;
};

common::DecisionRecords& recordsOf(frmTemplate& window) { return shell::docSlot(window.slot()).records; }

QStringList listed(const frmALT& dialog)
{
    QStringList entries;
    for (int i = 0; i < dialog.lstAIAlternatives->listCount(); ++i)
        entries << dialog.lstAIAlternatives->list(i);
    return entries;
}

QString statusText(MainWindowHarness& app) { return app.main->sbStatusBar->panelText(1); }

TEST(AlternativesDialog, ListModeOnANewDocumentStoresTheBoxesAtOK)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    shell::DocSlot& doc = shell::docSlot(window.slot());
    doc.state.IsModified = 0;
    QStringList shownList;
    QString statusWhileOpen, caption;
    double height = 0;
    DialogScript script([&](frmALT& dialog) {
        shownList = listed(dialog);
        statusWhileOpen = statusText(app);
        caption = dialog.caption();
        height = dialog.scaleHeight();
        EXPECT_EQ(dialog.lstAIAlternatives->listIndex(), 0);
        EXPECT_EQ(dialog.txtAIName->text(), "Alt.1");
        EXPECT_EQ(dialog.txtAIName->selectedText(), "Alt.1");
        EXPECT_TRUE(dialog.cmdEnter->isVisible());
        dialog.txtAIName->setText("Volvo");
        dialog.txtAIDescription->setText("estate car");
        dialog.CmdOK_Click();
    });
    window.menus.click("mnuPDescribeAlt");

    EXPECT_EQ(script.shown, 1);
    EXPECT_FALSE(script.leftOpen);
    EXPECT_EQ(shownList, QStringList({"Alt.1", "Alt.2"}));
    EXPECT_EQ(statusWhileOpen, " Press Enter button to save the name and decription for each alternative.");
    EXPECT_EQ(caption, "Describing Alternatives");
    EXPECT_DOUBLE_EQ(height, 3615) << "the designed client area";
    EXPECT_EQ(doc.records.DocAlternatives.AltName[0], "Volvo");
    EXPECT_EQ(doc.records.DocAlternatives.AltDescription[0], "estate car");
    EXPECT_EQ(window.hierarchy().ovslAlt[1]->toolTipText(), "Volvo");
    EXPECT_EQ(window.hierarchy().ovslAlt[2]->toolTipText(), "Alt.2");
    EXPECT_EQ(doc.state.IsModified, -1);
    EXPECT_EQ(doc.records.DocStatus.WorkflowStage, 10);
    EXPECT_EQ(statusText(app), " Ready.");
}

} // namespace

// The real Prilvane component, created by its class identifier from the components folder, reading a saved
// decision and showing the page of its model: the MAVT and AHP pages run to Finish, the DEA page is still
// a stand-in.
#include "PlvFixture.h"
#include "PlvHost.h"
#include "PriorityFixtures.h"

#include <ModalDriver.h>

#include <priorities/PrilvaneDll.h>

#include <platform/controls/Buttons.h>
#include <platform/forms/Form.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace prilvane::test;

namespace {

QWidget* modal() { return QApplication::activeModalWidget(); }

platform::CommandButton* button(const QString& caption)
{
    if (QWidget* page = modal())
        for (auto* b : page->findChildren<platform::CommandButton*>())
            if (b->text() == caption)
                return b;
    return nullptr;
}

// Presses the page's button; a missing one fails the test and closes the page, which ends the wizard.
bool press(QWidget& page, const QString& caption)
{
    platform::CommandButton* b = button(caption);
    if (!b) {
        ADD_FAILURE() << "no button " << caption.toStdString();
        page.close();
        return false;
    }
    b->setValue(true);
    return true;
}

struct Seen {
    QString caption;
    QString text;
    bool centred = false;
};

// Launches the wizard for the decision at path as the host does and ends the page with `end`.
Seen run(LoggingHost& host, const QString& path, const std::function<void(QWidget&)>& end)
{
    Seen seen;
    host.mPrilvane.set(platform::CreateObject<PrilvaneDll>(QString::fromLatin1(PrilvaneClassId)), host);
    EXPECT_TRUE(host.mPrilvane);
    if (!host.mPrilvane)
        return seen;
    std::weak_ptr<PrilvaneDll> wizard = host.mPrilvane.get();
    host.mPrilvane->GetCurFileData(Variant("/opt/orvex"), 1, path);
    if (host.beforeShow)
        host.beforeShow(*host.mPrilvane.get());
    orvex::test::WizardDriver driver;
    driver.add("the page", modal, [&] {
        QWidget& page = *modal();
        seen.caption = page.windowTitle();
        if (auto* label = page.findChild<QLabel*>())
            seen.text = label->text();
        const QPoint offset = page.frameGeometry().center() - page.screen()->availableGeometry().center();
        seen.centred = std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
        // The page as the user sees it, beside the decision in the test's own folder.
        page.grab().save(QFileInfo(path).dir().filePath(seen.caption.section(QLatin1Char(' '), -1) + QStringLiteral(".png")));
        end(page);
    });
    {
        const std::shared_ptr<PrilvaneDll> launch = host.mPrilvane.get();
        launch->ShowPrilvane();
    }
    EXPECT_TRUE(driver.finished());
    EXPECT_TRUE(wizard.expired());
    return seen;
}

} // namespace

TEST(PrilvaneEndToEnd, CancelOnTheDEAPageEndsTheWizard)
{
    QTemporaryDir dir;
    common::DecisionRecords records = mavtDecision();
    records.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    const QString path = writeDecision(dir, QStringLiteral("Decision.ORX"), records);
    LoggingHost host;
    const Seen seen = run(host, path, [](QWidget&) {
        platform::CommandButton* cancel = button(QStringLiteral("&Cancel"));
        ASSERT_NE(cancel, nullptr);
        cancel->setValue(true);
    });
    EXPECT_EQ(seen.caption, "Priority Computation Wizard: DEA");
    EXPECT_TRUE(seen.centred);
    // The load's status text, then the end; nothing is exported.
    EXPECT_EQ(host.events, (std::vector<std::string>{"SendMasseges", "UnloadPrilvane"}));
}

TEST(PrilvaneEndToEnd, TheMAVTAndAHPPagesRunToFinish)
{
    QTemporaryDir dir;
    struct Case {
        const char* caption;
        common::DecisionRecords records;
        const char* exportEvent;
        double priority2; // of the third alternative
    };
    const Case cases[] = {{"Priority Computation Wizard: MAVT", FixtureM(), "ExportMAVTData", 0.45},
                          {"Priority Computation Wizard: AHP", FixtureA(0), "ExportAHPData", 0.348906093853}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString path = writeDecision(dir, QStringLiteral("Decision.ORX"), c.records);
        LoggingHost host;
        if (c.records.DecisionFileHeader.SelMCDAMethod == common::ModelAHP)
            host.beforeShow = [&](PrilvaneDll& wizard) { TransferHierarchy(wizard, c.records); };
        const Seen seen = run(host, path, [&dir](QWidget& page) {
            if (!press(page, QStringLiteral("&Next >")))
                return;
            page.grab().save(dir.filePath(page.windowTitle().section(QLatin1Char(' '), -1) + QStringLiteral("-results.png")));
            press(page, QStringLiteral("&Finish"));
        });
        EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption));
        EXPECT_TRUE(seen.centred);
        EXPECT_EQ(host.events, (std::vector<std::string>{"SendMasseges", "SendMasseges", c.exportEvent,
                                                         "UnloadPrilvane"}));
        EXPECT_NEAR(host.priority2.doubleValue(), c.priority2, 1E-12);
    }
}

TEST(PrilvaneEndToEnd, TheCloseBoxEndsTheWizardAsCancelDoes)
{
    QTemporaryDir dir;
    const QString path = writeDecision(dir, QStringLiteral("Housing.ORX"), mavtDecision());
    LoggingHost host;
    run(host, path, [](QWidget& page) { page.close(); });
    EXPECT_EQ(host.events, (std::vector<std::string>{"SendMasseges", "UnloadPrilvane"}));
    EXPECT_FALSE(host.mPrilvane);
}

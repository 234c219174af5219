// The real Prilvane component, created by its class identifier from the components folder, reading a saved
// decision and showing the page of its model until that page's own issue replaces the stand-in.
#include "PlvFixture.h"
#include "PlvHost.h"

#include <ModalDriver.h>

#include <priorities/PrilvaneDll.h>

#include <platform/controls/Buttons.h>
#include <platform/forms/Form.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>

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
    orvex::test::WizardDriver driver;
    driver.add("the page", modal, [&] {
        QWidget& page = *modal();
        seen.caption = page.windowTitle();
        if (auto* label = page.findChild<QLabel*>())
            seen.text = label->text();
        const QPoint offset = page.frameGeometry().center() - page.screen()->availableGeometry().center();
        seen.centred = std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3;
        // Kept for a look at the page as the user sees it.
        const QString folder = QDir::current().absoluteFilePath(QStringLiteral("screenshots/priorities"));
        QDir().mkpath(folder);
        page.grab().save(folder + QLatin1Char('/') + seen.caption.section(QLatin1Char(' '), -1) + QStringLiteral(".png"));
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

TEST(PrilvaneEndToEnd, CancelOnTheStandInPageEndsTheWizard)
{
    QTemporaryDir dir;
    struct Case {
        common::Integer model;
        const char* caption;
    };
    const Case cases[] = {{common::ModelMAVT, "Priority Computation Wizard: MAVT"},
                          {common::ModelAHP, "Priority Computation Wizard: AHP"},
                          {common::ModelDEA, "Priority Computation Wizard: DEA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        common::DecisionRecords records = mavtDecision();
        records.DecisionFileHeader.SelMCDAMethod = c.model;
        const QString path = writeDecision(dir, QStringLiteral("Decision%1.ORX").arg(c.model), records);
        LoggingHost host;
        const Seen seen = run(host, path, [](QWidget&) {
            platform::CommandButton* cancel = button(QStringLiteral("&Cancel"));
            ASSERT_NE(cancel, nullptr);
            cancel->setValue(true);
        });
        EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption));
        EXPECT_TRUE(seen.text.contains(QStringLiteral("not built yet"))) << seen.text.toStdString();
        EXPECT_TRUE(seen.centred);
        EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadPrilvane"}));
    }
}

TEST(PrilvaneEndToEnd, TheCloseBoxEndsTheWizardAsCancelDoes)
{
    QTemporaryDir dir;
    const QString path = writeDecision(dir, QStringLiteral("Housing.ORX"), mavtDecision());
    LoggingHost host;
    run(host, path, [](QWidget& page) { page.close(); });
    EXPECT_EQ(host.events, (std::vector<std::string>{"UnloadPrilvane"}));
    EXPECT_FALSE(host.mPrilvane);
}

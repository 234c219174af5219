/*
 * Checks that ShowHelp, with or without a help context, names the file and topic in an information
 * box, which the ScriptedUi in scope records.
 */
#include <platform/ui/Help.h>
#include <platform/ui/MsgBox.h>
#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

using namespace platform;

TEST(Help, SaysInAMessageThatTheHelpFileCannotBeShownNamingFileAndTopic)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    // Both calls below show one box each, so two answers are queued beforehand.
    ui.answerMessage(vbOK);
    ui.answerMessage(vbOK);

    ShowHelp("/opt/orvex/Orvex.HLP", 4005025);
    ShowHelp("/opt/orvex/Orvex.HLP");

    ASSERT_EQ(ui.messages().size(), 2u);
    const QString& context = ui.messages()[0].text;
    EXPECT_TRUE(context.contains("\"/opt/orvex/Orvex.HLP\"")) << context.toStdString();
    EXPECT_TRUE(context.contains("help context 4005025")) << context.toStdString();
    EXPECT_TRUE(ui.messages()[1].text.contains("contents and index"));
    EXPECT_EQ(ui.messages()[0].icon, vbInformation);
    EXPECT_EQ(ui.messages()[0].buttons, vbOKOnly);
}

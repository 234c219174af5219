// Reading the decision: good, missing, damaged, short and one-attribute files, and two wizard objects
// reading two files apart.
#include "TlvFixture.h"

#include <Tlv_MAVTObject.h>

#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

using namespace tolvane;
using platform::ScriptedUi;
using platform::Variant;

namespace {

// Passes every question on to the scripted responder and notes whether a busy pointer was showing.
class PointerWatch final : public platform::UiServices {
public:
    explicit PointerWatch(ScriptedUi& ui) : ui_(ui) {}
    // Once true it stays true, so the three files checked through one watch in a single test share
    // it: a busy pointer at any of their messages fails that check and the ones after it.
    bool busyAtMessage = false;
    int messageBox(const platform::MessageBoxRequest& request) override
    {
        // The pointer is noted before the request is passed on, so the flag tells its state when
        // the message was asked for. QApplication::overrideCursor() is null as long as no override
        // is set.
        busyAtMessage = busyAtMessage || QApplication::overrideCursor() != nullptr;
        return ui_.messageBox(request);
    }
    void beep() override { ui_.beep(); }
    platform::FileDialogResult openFile(const platform::FileDialogRequest& r) override { return ui_.openFile(r); }
    platform::FileDialogResult saveFile(const platform::FileDialogRequest& r) override { return ui_.saveFile(r); }
    std::optional<QColor> chooseColor(const platform::ColorDialogRequest& r) override { return ui_.chooseColor(r); }
    std::optional<QFont> chooseFont(const platform::FontDialogRequest& r) override { return ui_.chooseFont(r); }

private:
    // Held by reference, so the responder has to outlive the watch.
    ScriptedUi& ui_;
};

// The host's answers to the events: the unload handshake only.
struct UnloadLog : Tlv_MAVTEvents {
    // One pair for each UnloadTolvane event, as (fIndex, WeightsDone), so a repeated event shows
    // up as an extra entry.
    std::vector<std::pair<std::int16_t, bool>> unloads;
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override { unloads.emplace_back(fIndex, WeightsDone); }
    void ExportDirectAW(const QString&, std::int16_t, platform::VariantArray&, platform::VariantArray&,
                        platform::VariantArray&) override
    {
    }
    void ExportTradeOffsW(const QString&, platform::VariantArray&, platform::VariantArray&,
                          platform::VariantArray&) override
    {
    }
    void SendMasseges(const QString&) override {}
};

// The byte offset of AttNum in the header: six strings (16-bit length, then the bytes), model, criteria count.
int attNumOffset(const common::DecisionRecords& r)
{
    const common::DecisionFileHeader& h = r.DecisionFileHeader;
    int offset = 0;
    // An empty string still takes its 2 length bytes, while "2000" takes 2 + 4 = 6. Latin-1 gives
    // one byte per character, so the size is the character count.
    for (const QString* s : {&h.FormatTag, &h.Reserved1, &h.Reserved2, &h.DecisionTitle, &h.DecisionGoal,
                             &h.SituationText})
        offset += 2 + static_cast<int>(s->toLatin1().size());
    // The 4 bytes passed over are the model and the criteria count; the result points at the low
    // byte of AttNum.
    return offset + 4;
}

class Reader : public ::testing::Test {
protected:
    // The order of the members matters: watch refers to ui and scope refers to watch. They are
    // destroyed in reverse, so the scope ends before the objects it refers to are gone.
    QTemporaryDir dir;
    ScriptedUi ui;
    PointerWatch watch{ui};
    platform::ScopedUiServices scope{watch};
};

// A file that cannot be read: one beep, one message, default pointer; the object keeps what it held and
// the following ShowTolvane shows nothing and ends the wizard once.
void expectUnreadable(ScriptedUi& ui, PointerWatch& watch, const QString& path, const char* what)
{
    SCOPED_TRACE(what);
    // The answer is queued before the read, because the message box is opened from inside
    // GetCurFileData.
    ui.answerMessage(platform::vbOK);
    Tlv_MAVTObject wizard;
    UnloadLog log;
    // Connected before the read and declared after the wizard and the log, so the connection is
    // the first of the three to be destroyed.
    const platform::EventConnection connection = wizard.Advise(log);
    // Beeps and messages are counted as differences, since one responder serves several calls of
    // this helper within a test.
    const int beepsBefore = ui.beeps();
    const std::size_t messagesBefore = ui.messages().size();
    wizard.GetCurFileData(Variant("/opt/orvex"), 4, path);
    EXPECT_EQ(ui.beeps() - beepsBefore, 1);
    // A failure here leaves only this helper. It keeps back() from being called on a list that may
    // be empty.
    ASSERT_EQ(ui.messages().size() - messagesBefore, 1u);
    const auto& shown = ui.messages().back();
    EXPECT_EQ(shown.text, "There are problems in accessing the relevant data.");
    EXPECT_EQ(shown.icon, platform::vbInformation);
    EXPECT_EQ(shown.buttons, platform::vbOKOnly);
    EXPECT_EQ(shown.title, "Orvex");
    EXPECT_FALSE(watch.busyAtMessage);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(wizard.data().DecisionRead);
    // The wizard is new, so what it held before is no attributes at all. The file index 4 is taken
    // over even though the read failed, and it is needed below for the unload event.
    EXPECT_EQ(wizard.data().AttNum(), 0);
    EXPECT_EQ(wizard.data().FileIndex, 4);

    wizard.ShowTolvane();
    EXPECT_EQ(wizard.mSelMethod(), nullptr);
    // The event carries the index given to GetCurFileData, and False because no weights were made.
    EXPECT_EQ(log.unloads, (std::vector<std::pair<std::int16_t, bool>>{{4, false}}));
}

} // namespace

TEST_F(Reader, ReadsTheRecordsThroughTheWeights)
{
    common::DecisionRecords records = tlvtest::decision(3, tlvtest::storedDirect());
    // Attribute 2 gets a worst score of 80 and a best of 10 in place of the fixture's 0 and 100.
    // WorstScore thus has to come from ScoreSpare1 and BestScore from ScoreSpare2, even when the
    // worst is the higher number.
    records.DocValueFunctions.ScoreSpare1[2] = 80;
    records.DocValueFunctions.ScoreSpare2[2] = 10;
    const QString path = tlvtest::writeDecision(dir, "three.orx", records);

    Tlv_MAVTObject wizard;
    wizard.GetCurFileData(Variant("/opt/orvex"), 2, path);
    const TlvMainData& d = wizard.data();
    EXPECT_TRUE(d.DecisionRead);
    EXPECT_EQ(d.OrvexDir, "/opt/orvex");
    EXPECT_EQ(d.FileIndex, 2);
    EXPECT_EQ(d.PathAndFileName, path);
    EXPECT_EQ(d.AttNum(), 3);
    EXPECT_EQ(d.AttName(1), "Attribute 2");
    EXPECT_EQ(d.WorstScore(2), 80);
    EXPECT_EQ(d.BestScore(2), 10);
    EXPECT_EQ(d.storedWeights().VJType, "MAVT_DIRECT");
    // Compared exactly: the double has to come through writing and reading without losing a bit.
    EXPECT_EQ(d.storedWeights().Weights[2], 22.0 / 35);
    EXPECT_EQ(d.records.DocValueFunctions.SmpSize[0], 2);
    EXPECT_EQ(ui.messages().size(), 0u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Reader, TwoObjectsKeepTheirOwnDecisions)
{
    const QString three = tlvtest::writeDecision(dir, "three.orx", tlvtest::decision(3, tlvtest::storedDirect()));
    common::DecisionRecords fiveRecords = tlvtest::decision(5);
    // Renaming the first attribute gives the two files different names at the same index, so a
    // mix-up between the objects would show.
    fiveRecords.DocAttributes.AttName[0] = QStringLiteral("Rent");
    const QString five = tlvtest::writeDecision(dir, "five.orx", fiveRecords);

    Tlv_MAVTObject first;
    Tlv_MAVTObject second;
    // Both reads come before the first check, so anything the second read changed in the first
    // object would be seen.
    first.GetCurFileData(Variant("/opt/orvex"), 1, three);
    second.GetCurFileData(Variant("/usr/share/orvex"), 6, five);
    EXPECT_EQ(first.data().AttNum(), 3);
    EXPECT_EQ(first.data().FileIndex, 1);
    EXPECT_EQ(first.data().OrvexDir, "/opt/orvex");
    EXPECT_EQ(first.data().AttName(0), "Attribute 1");
    EXPECT_EQ(first.data().storedWeights().VJType, "MAVT_DIRECT");
    EXPECT_EQ(second.data().AttNum(), 5);
    EXPECT_EQ(second.data().FileIndex, 6);
    EXPECT_EQ(second.data().AttName(0), "Rent");
    EXPECT_EQ(second.data().storedWeights().VJType, "No approach used");
}

TEST_F(Reader, UnreadableFilesAreReportedOnceAndEndTheWizard)
{
    expectUnreadable(ui, watch, dir.filePath("missing.orx"), "a file that does not exist");

    const common::DecisionRecords records = tlvtest::decision(3);
    QByteArray damaged = tlvtest::bytesOf(records);
    const int at = attNumOffset(records);
    // Confirms that the computed offset really hits the attribute count before the byte is
    // changed. If the header's layout moves, the test stops here instead of damaging some other
    // field.
    ASSERT_EQ(damaged.at(at), 3);
    // Only the low byte of the 16-bit count changes, which turns 3 into 40.
    damaged[at] = 40;
    common::DecisionRecords probe;
    // The decoder has to refuse these bytes by itself, so that the wizard's message below is known
    // to come from the damaged count.
    ASSERT_EQ(common::decodeDecisionFile(damaged, probe, common::DecisionFileGroups::ThroughWeights).status,
              common::DecisionFileResult::Status::Damaged);
    expectUnreadable(ui, watch, tlvtest::writeFile(dir, "damaged.orx", damaged), "40 attributes");

    // This file is written without an error by the codec; the wizard still treats a decision with
    // a single attribute as unreadable.
    expectUnreadable(ui, watch, tlvtest::writeDecision(dir, "one.orx", tlvtest::decision(1)), "one attribute");
}

TEST_F(Reader, AFailedReadKeepsWhatTheObjectHeld)
{
    const QString good = tlvtest::writeDecision(dir, "three.orx", tlvtest::decision(3, tlvtest::storedDirect()));
    Tlv_MAVTObject wizard;
    wizard.GetCurFileData(Variant("/opt/orvex"), 1, good);
    ui.answerMessage(platform::vbOK);
    wizard.GetCurFileData(Variant("/opt/orvex"), 1, dir.filePath("gone.orx"));
    // DecisionRead turns False while the earlier records stay in place, so a filled AttNum alone
    // does not tell that the last read succeeded.
    EXPECT_FALSE(wizard.data().DecisionRead);
    EXPECT_EQ(wizard.data().AttNum(), 3);
    EXPECT_EQ(wizard.data().storedWeights().VJType, "MAVT_DIRECT");
}

TEST_F(Reader, AShortFileIsReadAsFarAsItGoes)
{
    const QByteArray whole = tlvtest::bytesOf(tlvtest::decision(3, tlvtest::storedDirect()));
    // The key as it stands in the file: the length 11 as a 16-bit number, low byte first, then the
    // 11 characters. The explicit size 2 is needed because the literal contains a zero byte, at
    // which a plain C string would end.
    const QByteArray key = QByteArray("\x0b\x00", 2) + "MAVT_DIRECT";
    const int at = static_cast<int>(whole.lastIndexOf(key));
    // lastIndexOf gives -1 when the key is not found, and the cut below would then be made at a
    // meaningless place.
    ASSERT_GT(at, 0);
    // The cut falls right behind the key's last character, so the reference and all weights are
    // absent from the file.
    const QString path = tlvtest::writeFile(dir, "short.orx", whole.left(at + key.size()));

    Tlv_MAVTObject wizard;
    wizard.GetCurFileData(Variant("/opt/orvex"), 1, path);
    // Ending early is not an error, unlike a damaged count: the fields beyond the end read as
    // Empty and 0, and no message is shown.
    EXPECT_TRUE(wizard.data().DecisionRead);
    EXPECT_EQ(wizard.data().AttNum(), 3);
    EXPECT_EQ(wizard.data().storedWeights().VJType, "MAVT_DIRECT");
    EXPECT_TRUE(wizard.data().storedWeights().RefAttID().isEmpty());
    EXPECT_EQ(wizard.data().storedWeights().Weights[0], 0);
    EXPECT_EQ(ui.messages().size(), 0u);
}

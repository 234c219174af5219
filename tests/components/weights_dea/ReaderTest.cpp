// Reading the decision and the points: good, missing, damaged and short files, a decision with an empty
// attribute group, two wizard objects apart, the host's trade-off points.
#include "DeaFixture.h"
#include "DeaHost.h"

#include <Tlv_DEAObject.h>

#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

using namespace tlvdea;
using platform::ScriptedUi;
using platform::Variant;
using platform::VariantArray;

namespace {

// Each test gets a fresh temporary directory and its own scripted user interface. ui is declared
// before scope because scope is built from it; being destroyed first, scope lets go of ui while ui
// still exists.
class Reader : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedUi ui;
    platform::ScopedUiServices scope{ui};

    // GetCurFileData, then ShowTolvane: one beep and one message, no page, the run ended once.
    void expectRefused(const QString& path, const QString& text, int icon)
    {
        // The answer is supplied before ShowTolvane runs, since the message box needs its reply as
        // soon as it opens.
        ui.answerMessage(platform::vbOK);
        // This shared pointer keeps the wizard alive after the host has dropped its own reference,
        // so mSelMethod can still be asked at the end.
        auto wizard = std::make_shared<Tlv_DEAObject>();
        deatest::Host host;
        host.mTolvaneDEA.set(wizard, host);
        Variant folder("/opt/orvex");
        // One test calls this helper several times on the same ui, so beeps and messages are
        // checked as differences from the counts taken here.
        const int beeps = ui.beeps();
        const std::size_t messages = ui.messages().size();
        wizard->GetCurFileData(folder, 4, path);
        wizard->ShowTolvane();
        EXPECT_EQ(ui.beeps() - beeps, 1);
        // An assertion rather than an expectation, because back() on an empty list is undefined.
        // It leaves just this helper; the calling test goes on with its next case.
        ASSERT_EQ(ui.messages().size() - messages, 1u);
        const auto& shown = ui.messages().back();
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.icon, icon);
        EXPECT_EQ(shown.buttons, platform::vbOKOnly);
        EXPECT_EQ(shown.title, "Orvex");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Comparing the whole list catches a second unload as well as a missing one. The 4 is the
        // index passed to GetCurFileData.
        EXPECT_EQ(host.events, std::vector<std::string>{"UnloadTolvane(4, False)"});
        EXPECT_FALSE(host.mTolvaneDEA);
        EXPECT_EQ(wizard->mSelMethod(), nullptr);
    }
};

// The byte offset of AttNum in the header: six strings (16-bit length, then the bytes), model, criteria count.
int attNumOffset(const common::DecisionRecords& r)
{
    const common::DecisionFileHeader& h = r.DecisionFileHeader;
    int offset = 0;
    // A string of 5 characters takes 7 bytes here, and with six empty strings AttNum would sit at
    // 12 + 4 = 16. The list has to name every string stored ahead of AttNum, or the offset falls
    // short.
    for (const QString* s : {&h.FormatTag, &h.Reserved1, &h.Reserved2, &h.DecisionTitle, &h.DecisionGoal,
                             &h.SituationText})
        offset += 2 + static_cast<int>(s->toLatin1().size());
    return offset + 4;
}

const QString ReadFailure = QStringLiteral("There are problems in accessing the relevant data.");

} // namespace

TEST_F(Reader, ReadsTheRecordsAndStartsWithZeroPoints)
{
    common::DecisionRecords records = deatest::decision(deatest::fiveAttributes(), deatest::storedDirect());
    // The worst score is put above the best, 80 against 10, so that exchanging the two fields
    // would show in WorstScore and BestScore below.
    records.DocValueFunctions.ScoreSpare1[2] = 80;
    records.DocValueFunctions.ScoreSpare2[2] = 10;
    // A non-zero coordinate in the file gives the later check for zero records something to catch.
    records.DocABCoords[1].AX = Variant(7.0f);
    const QString path = deatest::writeDecision(dir, "five.orx", records);

    Tlv_DEAObject wizard;
    Variant folder("/opt/orvex");
    wizard.GetCurFileData(folder, 2, path);
    // d refers to the wizard's own data and is read again after the transfer and after the second
    // reading, so those checks see the current state and not a copy.
    const TlvMainData& d = wizard.data();
    EXPECT_TRUE(d.DecisionRead);
    EXPECT_EQ(d.OrvexDir, "/opt/orvex");
    EXPECT_EQ(d.FileIndex, 2);
    EXPECT_EQ(d.PathAndFileName, path);
    EXPECT_EQ(d.AttNum(), 5);
    EXPECT_EQ(d.AttProperty(3), "1");
    EXPECT_EQ(d.WorstScore(2), 80);
    EXPECT_EQ(d.BestScore(2), 10);
    EXPECT_EQ(d.storedWeights().VJType, "DEA_DIRECT");
    EXPECT_EQ(d.storedWeights().CRefAttID, Variant(std::int16_t{3}));
    EXPECT_EQ(d.storedWeights().RefAttWR, Variant(2.0));
    EXPECT_EQ(d.storedWeights().WeightsL[4], 0.5);
    // The file's points are the host's to hand over, not read here.
    EXPECT_EQ(d.ABPoints, std::vector<ABPointRec>(5));
    EXPECT_EQ(d.ABPointsSaved, d.ABPoints);
    EXPECT_FALSE(d.ABPointsHandedOver);
    EXPECT_FALSE(d.OrdersChanged);
    EXPECT_TRUE(ui.messages().empty());

    // One array for each of the nine fields of ABPointRec, with one element per attribute. Element
    // 1 starts as 1.5 in all of them, which is what the orientation check below relies on.
    std::array<VariantArray, 9> points;
    for (VariantArray& a : points) {
        a = VariantArray(0, 4);
        for (int i = 0; i < 5; ++i)
            a(i) = Variant(1.5f * i);
    }
    // A coordinate may arrive as text and has to be converted: this one must end up as the number
    // 12.5 in AX.
    points[0](1) = Variant(QStringLiteral("12.5"));
    wizard.TranferABCoordinates(points[0], points[1], points[2], points[3], points[4], points[5], points[6],
                                points[7], points[8]);
    EXPECT_TRUE(d.ABPointsHandedOver);
    EXPECT_EQ(d.ABPoints[1].AX, 12.5f);
    EXPECT_EQ(d.ABPoints[1].AOrientation, 2) << "1.5 as an Integer";
    // The transfer renews the saved copy too, so points just handed over do not look like a change
    // against it.
    EXPECT_EQ(d.ABPointsSaved, d.ABPoints);
    // Read again (a new run): the points are zero records once more.
    wizard.GetCurFileData(folder, 2, path);
    EXPECT_FALSE(d.ABPointsHandedOver);
    EXPECT_EQ(d.ABPoints, std::vector<ABPointRec>(5));
}

TEST_F(Reader, UnreadableDecisionsAndAnEmptyGroupEndTheRun)
{
    expectRefused(dir.filePath("missing.orx"), ReadFailure, platform::vbInformation);
    const common::DecisionRecords records = deatest::decision(deatest::fiveAttributes());
    QByteArray damaged = deatest::bytesOf(records);
    const int at = attNumOffset(records);
    // Proves that the offset lands on the attribute count before the byte is overwritten. If the
    // header layout changed, the test would stop here instead of damaging some other field.
    ASSERT_EQ(damaged.at(at), 5);
    damaged[at] = 40; // beyond the 31 attributes a decision holds
    expectRefused(deatest::writeFile(dir, "damaged.orx", damaged), ReadFailure, platform::vbInformation);
    // A decision that can be read but lacks one group gets this text with the exclamation icon,
    // while the read failures above carry the information icon.
    const QString group = QStringLiteral(
        "Weight elicitation for DEA needs at least one benefit-oriented attribute and one cost-oriented attribute.");
    expectRefused(deatest::writeDecision(dir, "benefit.orx",
                                         deatest::decision({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")})),
                  group, platform::vbExclamation);
    // Neither "1" nor "2" counts as benefit-oriented, so two attributes with different properties
    // are still refused.
    expectRefused(deatest::writeDecision(dir, "cost.orx", deatest::decision({QStringLiteral("1"), QStringLiteral("2")})),
                  group, platform::vbExclamation);
}

TEST_F(Reader, AShortFileIsReadAsFarAsItGoes)
{
    const QByteArray whole = deatest::bytesOf(deatest::decision(deatest::fiveAttributes(), deatest::storedDirect()));
    // A stored string is its length in two bytes, low byte first, then its characters; DEA_DIRECT
    // has 10. The explicit size 2 is needed because the second byte is zero and would end a plain
    // C string.
    const QByteArray key = QByteArray("\x0a\x00", 2) + "DEA_DIRECT";
    const int at = static_cast<int>(whole.lastIndexOf(key));
    // lastIndexOf gives -1 when the key is not found, and the cut below would then fall at a
    // meaningless place.
    ASSERT_GT(at, 0);
    const QString path = deatest::writeFile(dir, "short.orx", whole.left(at + key.size()));

    Tlv_DEAObject wizard;
    Variant folder("/opt/orvex");
    wizard.GetCurFileData(folder, 1, path);
    EXPECT_TRUE(wizard.data().DecisionRead);
    EXPECT_EQ(wizard.data().AttNum(), 5);
    EXPECT_EQ(wizard.data().storedWeights().VJType, "DEA_DIRECT");
    // What lies past the cut stays empty, and the reading neither fails nor shows a message.
    EXPECT_TRUE(wizard.data().storedWeights().BRefAttID.isEmpty());
    EXPECT_EQ(wizard.data().ABPoints.size(), 5u);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Reader, TwoObjectsKeepTheirOwnDecisionsAndPoints)
{
    const QString five = deatest::writeDecision(dir, "five.orx", deatest::decision(deatest::fiveAttributes(), deatest::storedDirect()));
    common::DecisionRecords threeRecords = deatest::decision({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")});
    threeRecords.DocAttributes.AttName[0] = QStringLiteral("Staff");
    const QString three = deatest::writeDecision(dir, "three.orx", threeRecords);

    Tlv_DEAObject first;
    Tlv_DEAObject second;
    Variant folder("/opt/orvex");
    first.GetCurFileData(folder, 1, five);
    // Both decisions are read before any points are handed over, so second already holds its three
    // zero records when first receives its points. Storage shared between the objects would show
    // in the checks on second.
    second.GetCurFileData(folder, 6, three);
    VariantArray ax(0, 4);
    for (int i = 0; i < 5; ++i)
        ax(i) = Variant(3.0);
    // Empty arrays take the place of the eight fields not handed over; the transfer has to accept
    // them beside a filled one.
    VariantArray none;
    first.TranferABCoordinates(ax, none, none, none, none, none, none, none, none);
    EXPECT_EQ(first.data().AttNum(), 5);
    EXPECT_EQ(first.data().storedWeights().VJType, "DEA_DIRECT");
    EXPECT_EQ(first.data().ABPoints[4].AX, 3.0f);
    EXPECT_EQ(second.data().AttNum(), 3);
    EXPECT_EQ(second.data().FileIndex, 6);
    EXPECT_EQ(second.data().AttName(0), "Staff");
    EXPECT_EQ(second.data().storedWeights().VJType, "No approach used");
    EXPECT_FALSE(second.data().ABPointsHandedOver);
    EXPECT_EQ(second.data().ABPoints, std::vector<ABPointRec>(3));
}

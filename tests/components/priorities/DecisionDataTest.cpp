// The wizard object's decision data: the decision file read by GetCurFileData, a file that cannot be read,
// and the hierarchy and pairwise-comparison records the host hands over for an AHP document.
#include "PlvFixture.h"
#include "PlvHost.h"

#include <PrilvaneDllObject.h>

#include <decision/CountBenefitAtts.h>

#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace prilvane;
using namespace prilvane::test;

namespace {

// The scripted user, with the order of beeps and messages and the pointer shown at each message.
class OrderedUi final : public platform::UiServices {
public:
    OrderedUi() : scripted(platform::ScriptedUi::Mode::Strict) {}

    // The entry is logged before the call is passed on, so the log keeps the order in which things
    // reached the user. A non-null override cursor means the hourglass was still set when the
    // message appeared.
    int messageBox(const platform::MessageBoxRequest& request) override
    {
        log.push_back(QGuiApplication::overrideCursor() ? "message under the hourglass" : "message");
        return scripted.messageBox(request);
    }
    void beep() override
    {
        log.push_back("beep");
        scripted.beep();
    }
    // The file, colour and font dialogs are passed on without a log entry, so the log holds beeps
    // and messages only.
    platform::FileDialogResult openFile(const platform::FileDialogRequest& r) override { return scripted.openFile(r); }
    platform::FileDialogResult saveFile(const platform::FileDialogRequest& r) override { return scripted.saveFile(r); }
    std::optional<QColor> chooseColor(const platform::ColorDialogRequest& r) override { return scripted.chooseColor(r); }
    std::optional<QFont> chooseFont(const platform::FontDialogRequest& r) override { return scripted.chooseFont(r); }

    // Public, so that a test can queue its answers here and afterwards look at the messages shown.
    platform::ScriptedUi scripted;
    std::vector<std::string> log;
};

const QString ReadFailure = QStringLiteral("There are problems in accessing the relevant data.");

} // namespace

TEST(PrilvaneReader, ReadsTheNineRecordsOfTheSavedDecision)
{
    QTemporaryDir dir;
    const QString path = writeDecision(dir, QStringLiteral("Housing.ORX"), mavtDecision());
    PrilvaneDllObject wizard;
    // The three arguments are the program's folder, the file's index and its path. Each is kept in
    // the data and checked below.
    wizard.GetCurFileData(Variant("/opt/orvex"), 3, path);

    const PCMainData& d = wizard.data();
    EXPECT_TRUE(d.ReadSucceeded);
    EXPECT_EQ(d.OrvexDir, QStringLiteral("/opt/orvex"));
    EXPECT_EQ(d.FileIndex, 3);
    EXPECT_EQ(d.PathAndFileName, path);
    EXPECT_EQ(d.DecisionFileHeader.SelMCDAMethod, common::ModelMAVT);
    EXPECT_EQ(d.DecisionFileHeader.AttNum, 3);
    EXPECT_EQ(d.DecisionFileHeader.AltNum, 4);
    EXPECT_EQ(d.DocStatus.WorkflowStage, 60);
    EXPECT_EQ(d.DocStatus.SimplexSettings.IterationTimes, 150);
    EXPECT_EQ(d.DocStatus.SimplexSettings.ZeroApproxVal, 1E-10);
    EXPECT_EQ(d.DocAlternatives.AltName[3], QStringLiteral("Flat D"));
    EXPECT_EQ(d.DocAttributes.AttName[1], QStringLiteral("Floor space"));
    // Each of the 4 x 3 cells is compared, so values stored with rows and columns exchanged would
    // show.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(d.DocValues.AttVData(i, j), fixtureValue(i, j)) << i << "," << j;
    EXPECT_EQ(d.DocValueFunctions.MaxVal, 100);
    // The read also passes the top of the value scale on to the charts, which keep their own copy
    // of it.
    EXPECT_EQ(wizard.charts().MaxVal, 100);
    EXPECT_EQ(d.DocWeights.VJType, QStringLiteral("MAVT_DIRECT"));
    EXPECT_EQ(d.DocWeights.Weights[0], 0.5);
    EXPECT_EQ(d.DocWeights.Weights[2], 0.2);
    EXPECT_EQ(d.DocResults.ResultModel, QStringLiteral("MAVT"));
    EXPECT_EQ(d.DocResults.AltPriorityVal[1], Variant(0.2));
    EXPECT_EQ(d.DocResults.AltPriOrder[0], Variant(common::Integer{4}));
    // Both overloads must agree: one takes the attribute record and the number of attributes, the
    // other the whole data. One of the three attributes is a benefit.
    EXPECT_EQ(common::CountBenefitAtts(d.DocAttributes, 3), 1);
    EXPECT_EQ(CountBenefitAtts(d), 1);
}

TEST(PrilvaneReader, ASecondReadReplacesEveryRecordAndTwoObjectsKeepTheirOwn)
{
    QTemporaryDir dir;
    // The second decision is smaller and its last two names are empty, so anything left over from
    // the first read would be visible. Its results are cleared for the same reason.
    common::DecisionRecords other = mavtDecision();
    other.DecisionFileHeader.AltNum = 2;
    other.DocAlternatives.AltName[0] = QStringLiteral("Cottage");
    other.DocAlternatives.AltName[2] = QString();
    other.DocAlternatives.AltName[3] = QString();
    other.DocValues.AttVData(0, 0) = 77;
    other.DocValueFunctions.MaxVal = 1;
    other.DocResults = {};
    const QString first = writeDecision(dir, QStringLiteral("Housing.ORX"), mavtDecision());
    const QString second = writeDecision(dir, QStringLiteral("Cottage.ORX"), other);

    PrilvaneDllObject wizard;
    wizard.GetCurFileData(Variant("/opt/orvex"), 1, first);
    // A page wrote its priorities into the results record.
    const_cast<PCMainData&>(wizard.data()).DocResults.AltPriorityVal[0] = Variant(0.9);
    wizard.GetCurFileData(Variant("/opt/orvex"), 1, second);
    EXPECT_EQ(wizard.data().DecisionFileHeader.AltNum, 2);
    EXPECT_EQ(wizard.data().DocAlternatives.AltName[0], QStringLiteral("Cottage"));
    EXPECT_EQ(wizard.data().DocAlternatives.AltName[3], QString());
    EXPECT_EQ(wizard.data().DocValues.AttVData(0, 0), 77);
    // The 0.9 written above must be gone. The second file holds no priority here, so the read has
    // to overwrite the entry with Empty and not skip it.
    EXPECT_EQ(wizard.data().DocResults.AltPriorityVal[0], Variant());
    EXPECT_EQ(wizard.charts().MaxVal, 1);

    // The second object reads the first file while the first object still holds the second one. If
    // the records or the chart scale were shared, the last two checks on the first object would
    // find 4 and 100 instead of 2 and 1.
    PrilvaneDllObject another;
    another.GetCurFileData(Variant("/opt/orvex"), 2, first);
    EXPECT_EQ(another.data().DecisionFileHeader.AltNum, 4);
    EXPECT_EQ(another.data().DocValues.AttVData(0, 0), fixtureValue(0, 0));
    EXPECT_EQ(another.charts().MaxVal, 100);
    EXPECT_EQ(wizard.data().DecisionFileHeader.AltNum, 2);
    EXPECT_EQ(wizard.charts().MaxVal, 1);
}

TEST(PrilvaneReader, AFileThatCannotBeReadIsToldOnceAndEndsTheWizard)
{
    QTemporaryDir dir;
    const common::DecisionRecords good = mavtDecision();
    const QByteArray bytes = encoded(good);
    QByteArray manyAlternatives = bytes;
    // One byte is replaced, turning the 4 alternatives into 200. The length of the file stays the
    // same, so the count alone is the reason for the refusal.
    manyAlternatives[altNumOffset(good)] = char(200);
    // Inside the weighting method's text, the first field of record 8: its length runs past the end.
    const qsizetype method = bytes.indexOf("MAVT_DIRECT");
    // indexOf gives -1 when the text is not found, and the cut below would then fall at byte 4
    // instead of inside record 8.
    ASSERT_GT(method, 0);
    struct Case {
        const char* what;
        QString path;
    };
    // Four ways to fail: no file at all, a count out of range, a text cut after "MAVT_", five of
    // its eleven characters, and a path that exists but is a folder.
    const Case cases[] = {
        {"missing", dir.filePath(QStringLiteral("Missing.ORX"))},
        {"AltNum 200", writeFile(dir, QStringLiteral("Many.ORX"), manyAlternatives)},
        {"cut in record 8", writeFile(dir, QStringLiteral("Cut.ORX"), bytes.left(method + 5))},
        {"a folder", dir.path()},
    };
    const QString goodPath = writeFile(dir, QStringLiteral("Good.ORX"), bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderedUi ui;
        // The scope is declared after the user it installs, so it ends first and the services
        // never point to a destroyed object.
        const platform::ScopedUiServices scope(ui);
        // The answer is queued before the read, because the message box is answered from the
        // script while GetCurFileData is still running.
        ui.scripted.answerMessage(platform::vbOK);
        auto wizard = std::make_shared<PrilvaneDllObject>();
        LoggingHost sink;
        // The connection is held to the end of the loop body so that the sink goes on receiving
        // events. It is declared after the wizard and the sink and is therefore released before
        // them.
        const platform::EventConnection connection = wizard->Advise(sink);
        // A good read comes first, so that the failing one has records it could damage and a
        // ReadSucceeded it has to take back.
        wizard->GetCurFileData(Variant("/opt/orvex"), 0, goodPath);
        ASSERT_TRUE(wizard->data().ReadSucceeded);

        wizard->GetCurFileData(Variant("/opt/orvex"), 0, c.path);
        // Exactly one beep, then one message, and the hourglass is already off when the message
        // appears. Otherwise the entry would read "message under the hourglass".
        EXPECT_EQ(ui.log, (std::vector<std::string>{"beep", "message"}));
        ASSERT_EQ(ui.scripted.messages().size(), 1u);
        const platform::ScriptedUi::ShownMessage& shown = ui.scripted.messages()[0];
        EXPECT_EQ(shown.text, ReadFailure);
        EXPECT_EQ(shown.title, QStringLiteral("Orvex"));
        EXPECT_EQ(shown.icon, platform::vbInformation);
        EXPECT_EQ(shown.buttons, platform::vbOKOnly);
        // No override cursor may be left behind, or the pointer would stay an hourglass for the
        // whole application.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The earlier good read stays, but nothing is shown from it.
        EXPECT_FALSE(wizard->data().ReadSucceeded);
        EXPECT_EQ(wizard->data().DecisionFileHeader.AltNum, 4);
        EXPECT_EQ(wizard->data().DocValues.AttVData(3, 2), fixtureValue(3, 2));

        // After a failed read, showing the wizard opens no window and only tells the host to
        // unload. The exact list also proves that neither read raised an event.
        wizard->ShowPrilvane();
        EXPECT_EQ(wizard->window(PrilvaneDllObject::mPlvMAVT), nullptr);
        EXPECT_EQ(sink.events, (std::vector<std::string>{"UnloadPrilvane"}));
    }
}

// This is the counterpart of the cut in record 8 above: there a text is cut short and the read
// fails, here the file ends among the priorities of record 9 and the read succeeds without a
// message.
TEST(PrilvaneReader, AFileThatEndsEarlyIsReadAsFarAsItGoes)
{
    QTemporaryDir dir;
    const QByteArray bytes = encoded(mavtDecision());
    // Inside the priorities of record 9: what is missing reads as Empty.
    const qsizetype results = bytes.indexOf("MAVT", bytes.indexOf("MAVT_DIRECT") + 11);
    ASSERT_GT(results, 0);
    // What remains ends ten bytes after the four letters of the result model, before the priority
    // of the last alternative.
    const QString path = writeFile(dir, QStringLiteral("Short.ORX"), bytes.left(results + 4 + 10));
    platform::ScriptedUi ui;
    const platform::ScopedUiServices scope(ui);
    PrilvaneDllObject wizard;
    wizard.GetCurFileData(Variant("/opt/orvex"), 0, path);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_TRUE(wizard.data().ReadSucceeded);
    EXPECT_EQ(wizard.data().DocWeights.VJType, QStringLiteral("MAVT_DIRECT"));
    // The fourth priority lies beyond the cut and must be Empty, not zero.
    EXPECT_EQ(wizard.data().DocResults.AltPriorityVal[3], Variant());
}

// ---- the hierarchy and the pairwise-comparison records ----

namespace {

// The bounds are 0 to n, but nodes are numbered from 1, so element 0 stays Empty. With the prefix
// "1" the texts are numbers, "11" for the first node, and can serve as sub-criterion counts.
VariantArray nodes(int n, const QString& prefix)
{
    VariantArray a(0, n);
    for (int k = 1; k <= n; ++k)
        a(k) = Variant(prefix + QString::number(k));
    return a;
}

// A matrix (0 .. n, 0 .. n) whose entry (a, b) is a Variant of the given kind telling its place.
VariantArray matrix(int n, double base)
{
    VariantArray m(0, n, 0, n);
    // The value is base + 10a + b, so it tells its place: with base 100 the entry (2, 1) is 121.
    // An odd a + b gives a Double and an even one a Single, so a copy that turned everything into
    // one kind would be noticed.
    for (int a = 0; a <= n; ++a)
        for (int b = 0; b <= n; ++b)
            m(a, b) = (a + b) % 2 ? Variant(base + 10 * a + b) : Variant(static_cast<float>(base + 10 * a + b));
    // The text adds a third kind. It needs n to be at least 1.
    m(0, 1) = Variant("3");
    return m;
}

void transferHierarchy(PrilvaneDllObject& wizard, int n)
{
    VariantArray sub(0, n);
    // The counts come in mixed kinds, a Double for the first node and texts for the others, and
    // the transfer has to turn them into the numbers 2, 3 and 0.
    for (int k = 1; k <= n; ++k)
        sub(k) = k == 1 ? Variant(2.0) : Variant(k == 2 ? "3" : "0");
    wizard.TransferCritInfo(static_cast<std::int16_t>(n), nodes(n, "Criterion "), nodes(n, "P"), nodes(n, "D"),
                            nodes(n, "T"), sub);
}

} // namespace

TEST(PrilvaneTransfers, TheHierarchyAsTheHostHandsItOver)
{
    PrilvaneDllObject wizard;
    // A hierarchy without nodes is valid. PCData has one record more than there are nodes, because
    // index 0 exists too: 1 record here, 8 for the seven nodes below.
    transferHierarchy(wizard, 0);
    EXPECT_EQ(wizard.data().TotalCritNum, 0);
    EXPECT_EQ(wizard.data().PCData.size(), 1u);

    transferHierarchy(wizard, 7);
    const PCMainData& d = wizard.data();
    EXPECT_EQ(d.TotalCritNum, 7);
    EXPECT_EQ(d.CritName[7], QStringLiteral("Criterion 7"));
    EXPECT_EQ(d.CritProperty[3], QStringLiteral("P3"));
    EXPECT_EQ(d.CritDefinition[1], QStringLiteral("D1"));
    EXPECT_EQ(d.CritTag[6], QStringLiteral("T6"));
    EXPECT_EQ(d.SubCritNum[1], 2);
    EXPECT_EQ(d.SubCritNum[2], 3);
    EXPECT_EQ(d.SubCritNum[3], 0);
    // Element 0 was handed over as Empty and becomes an empty text.
    EXPECT_EQ(d.CritName[0], QString());
    EXPECT_EQ(d.PCData.size(), 8u);
}

TEST(PrilvaneTransfers, PairwiseRecordsCopyTheCornerOfEachMatrix)
{
    PrilvaneDllObject wizard;
    // The hierarchy has to be handed over first, because it sets how many pairwise records there
    // are.
    transferHierarchy(wizard, 7);
    // The bases 0, 100 and 200 keep the three matrices apart, so an exchange of low and high would
    // fail.
    const VariantArray element = matrix(9, 0), low = matrix(9, 100), high = matrix(9, 200);
    wizard.TranferPairCompData(2, true, 2, 3, element, low, high);

    // This reference stays in use across the next two transfers, which change the record in place.
    // After the new hierarchy at the end the record is fetched again, since the list may have been
    // rebuilt.
    const common::DocPCData& r = wizard.data().PCData[2];
    // Created is kept as a number: true is stored as -1 and false as 0.
    EXPECT_EQ(r.Created, -1);
    EXPECT_EQ(r.CritNum, 2);
    EXPECT_EQ(r.SelScaleType, 3);
    for (int a = 0; a < common::PCMatrixOrder; ++a) {
        for (int b = 0; b < common::PCMatrixOrder; ++b) {
            // The corner includes the index CritNum itself. For 2 it runs from 0 to 2, which is
            // nine entries of the hundred handed over.
            const bool inside = a <= 2 && b <= 2;
            // The same values of the same kinds inside the corner, Empty outside it.
            EXPECT_EQ(r.Element(a, b), inside ? element(a, b) : Variant()) << a << "," << b;
            EXPECT_EQ(r.ElementLow(a, b), inside ? low(a, b) : Variant()) << a << "," << b;
            EXPECT_EQ(r.ElementHigh(a, b), inside ? high(a, b) : Variant()) << a << "," << b;
        }
    }
    // These three entries cover each kind: the text at (0, 1), a Single where a + b is 2 and a
    // Double where it is 3.
    EXPECT_EQ(r.Element(0, 1).type(), platform::VarType::String);
    EXPECT_EQ(r.Element(1, 1).type(), platform::VarType::Single);
    EXPECT_EQ(r.Element(1, 2).type(), platform::VarType::Double);

    // A later, smaller record leaves the entries beyond its corner as they were.
    wizard.TranferPairCompData(2, false, 1, 0, matrix(1, 50), matrix(1, 150), matrix(1, 250));
    EXPECT_EQ(r.Created, 0);
    // 50 + 10 + 1 = 61, a Single because 1 + 1 is even. The entry (2, 2) lies outside the new
    // corner of 0 to 1 and keeps its earlier value.
    EXPECT_EQ(r.Element(1, 1), Variant(61.0f));
    EXPECT_EQ(r.Element(2, 2), element(2, 2));

    // A negative CritNum sets the three fields and copies nothing.
    wizard.TranferPairCompData(2, true, -1, 1, VariantArray(), VariantArray(), VariantArray());
    EXPECT_EQ(r.Created, -1);
    EXPECT_EQ(r.CritNum, -1);
    EXPECT_EQ(r.SelScaleType, 1);
    EXPECT_EQ(r.Element(2, 2), element(2, 2));

    // A new hierarchy empties every record.
    transferHierarchy(wizard, 7);
    EXPECT_EQ(wizard.data().PCData[2], common::DocPCData{});
}

TEST(PrilvaneTransfers, TransfersOutsideTheLimitsChangeNothing)
{
    PrilvaneDllObject wizard;
    transferHierarchy(wizard, 7);
    const VariantArray element = matrix(9, 0);
    // Node 3 gets a valid record first, so a refused transfer aimed at it has something it could
    // overwrite.
    wizard.TranferPairCompData(3, true, 2, 0, element, element, element);
    // This is a copy and not a reference, otherwise the comparison below would hold the data
    // against itself.
    const PCMainData before = wizard.data();

    struct Case {
        const char* what;
        std::int16_t node;
        std::int16_t critNum;
        VariantArray m;
    };
    // Each case breaks one limit and keeps the others. The matrix for CritNum 10 is large enough,
    // so only the number is refused. The one for CritNum 4 ends at index 3. The last has enough
    // elements, but in a single dimension.
    const Case refused[] = {
        {"node beyond TotalCritNum", 8, 2, element},
        {"negative node", -1, 2, element},
        {"CritNum above 9", 3, 10, matrix(10, 0)},
        {"matrix smaller than the corner", 3, 4, matrix(3, 0)},
        {"matrix of one dimension", 3, 1, VariantArray(0, 9)},
    };
    for (const Case& c : refused) {
        // The flag false and the scale type 2 differ from the stored true and 0, so even a
        // transfer that set only the fields and copied no matrix would be noticed.
        wizard.TranferPairCompData(c.node, false, c.critNum, 2, c.m, c.m, c.m);
        EXPECT_TRUE(wizard.data().PCData == before.PCData) << c.what;
    }

    // A hierarchy the store cannot hold empties the store instead of writing beyond it.
    const VariantArray short3 = nodes(3, "N");
    // All five arrays really hold 51 nodes, so the count alone causes the refusal. The seven nodes
    // held before must be gone afterwards, not kept.
    wizard.TransferCritInfo(51, nodes(51, "N"), nodes(51, "N"), nodes(51, "N"), nodes(51, "N"), nodes(51, "1"));
    EXPECT_EQ(wizard.data().TotalCritNum, 0);
    EXPECT_EQ(wizard.data().PCData.size(), 1u);
    EXPECT_EQ(wizard.data().CritName[1], QString());
    // The store is filled again so that the next refusal has something to empty.
    transferHierarchy(wizard, 7);
    // One array that is too short is enough: the second ends at 3 while five nodes are announced.
    wizard.TransferCritInfo(5, nodes(5, "N"), short3, nodes(5, "N"), nodes(5, "N"), nodes(5, "1"));
    EXPECT_EQ(wizard.data().TotalCritNum, 0);
    EXPECT_EQ(wizard.data().CritName[1], QString());
    // A negative count must not be stored as it is. The total stays 0 and the one record at index
    // 0 remains.
    wizard.TransferCritInfo(-1, short3, short3, short3, short3, short3);
    EXPECT_EQ(wizard.data().TotalCritNum, 0);
    EXPECT_EQ(wizard.data().PCData.size(), 1u);
}

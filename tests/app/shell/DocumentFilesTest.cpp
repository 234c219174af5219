// Reading the decision table back, writing a document's two files with their failures, and reading a
// decision file for opening, on the window's parts without the window.
#include <state/DocSlots.h>
#include <state/ErrorMessages.h>
#include <tables/DecisionTableCells.h>
#include <shell/DocumentOpen.h>
#include <shell/DocumentSave.h>
#include <shell/FileCommands.h>

#include <document/DefaultHierarchy.h>

#include <decision/DecisionFile.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace shell;
using namespace state;
using platform::Variant;

namespace {

// The parts of a document window that a save reads, holding a new document's default hierarchy.
struct Parts {
    // canvas and altPanel stand before hierarchy because members are built in declaration order
    // and hierarchy's initialiser takes both widgets.
    QWidget canvas;
    QWidget altPanel;
    document::HierarchyControls hierarchy{canvas, altPanel};
    platform::FlexGrid grid;
    platform::RichTextBox situation;
    int slot = 0;

    // The slots must be set up before a free one is asked for, and slot must hold that index
    // before docSlot(slot) is used. Everything a test changes through records() lives in that
    // shared slot, not in this struct.
    Parts()
    {
        InitDocSlots();
        slot = GetFreeDocIndex();
        common::DecisionRecords& records = docSlot(slot).records;
        records.DocStatus.SimplexSettings = {100, 1E-09};
        records.DocStatus.SpareValue = 0.001;
        document::DrawDefaultHierarchy(hierarchy, records, 30000, 9000);
        InitNewDocumentData(slot, 50, 30);
        // The length of this text matters: its 18 characters and the 3 that a save appends make
        // the 21 bytes counted in the offset of AttNum in the ReadDecisionFileForOpen test.
        situation.setText("Decision Context: ");
    }
    DocumentViews views() { return {grid, situation, hierarchy}; }
    common::DecisionRecords& records() { return docSlot(slot).records; }
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a search in the
// result simply finds nothing.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so a shorter content fully replaces a longer one under the
// same name. The file is closed when the function returns, before a reader opens it. A failed
// ASSERT leaves only this helper; the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The text of a score names its own place, such as "2.1" for alternative 2 and attribute 1, so a
// score read into the wrong place shows up as a wrong text.
TEST(CollectDocumentData, EveryScoreLandsAtItsAlternativeAndAttributeInEachArrangement)
{
    // Three alternatives, two attributes; attribute 0 is cost-oriented, so grouping puts attribute 1 first.
    struct Case {
        int arrangement;
        // Both counts include the heading row or column: with attributes as rows, 2 + 1 rows and 3
        // + 1 columns.
        int rows, cols;
        // The attribute at table position 0 and 1, and whether attributes are the rows.
        int first, second;
        bool attributeRows;
    };
    // Arrangements 0 and 1 keep the attributes in document order, 2 and 3 group them; 1 and 3 have
    // the alternatives as rows.
    const Case cases[] = {{0, 3, 4, 0, 1, true}, {1, 4, 3, 0, 1, false}, {2, 3, 4, 1, 0, true}, {3, 4, 3, 1, 0, false}};
    for (const Case& c : cases) {
        Parts parts;
        common::DecisionRecords& r = parts.records();
        r.DecisionFileHeader.AltNum = 3;
        r.DocAttributes.AttProperty[0] = "1";
        r.DocAttributes.AttProperty[1] = "0";
        r.DocStatus.TableArrangement = static_cast<common::Integer>(c.arrangement);
        parts.grid.setRows(c.rows);
        parts.grid.setCols(c.cols);
        for (int a = 0; a < 3; ++a)
            for (int position = 0; position < 2; ++position) {
                // In arrangement 2, position 0 holds attribute 1, so alternative 2 gets the text
                // "2.1" in row 1, column 3, and it must come back as AltPScore(2, 1).
                const int j = position == 0 ? c.first : c.second;
                const QString text = QString("%1.%2").arg(a).arg(j);
                if (c.attributeRows)
                    parts.grid.setTextMatrix(position + 1, a + 1, text);
                else
                    parts.grid.setTextMatrix(a + 1, position + 1, text);
            }
        // The current cell starts away from (1, 1), so the check after the call shows that the
        // reading itself leaves it there.
        parts.grid.setRow(2);
        parts.grid.setCol(2);

        tables::CollectDocumentData(parts.slot, parts.grid);
        for (int a = 0; a < 3; ++a)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(r.DocScores.AltPScore(a, j), Variant(QString("%1.%2").arg(a).arg(j)))
                    << "arrangement " << c.arrangement << ", alternative " << a << ", attribute " << j;
        EXPECT_EQ(parts.grid.row(), 1);
        EXPECT_EQ(parts.grid.col(), 1);
    }
}

// The row count and the arrangement are tried one after the other; for both the scores must stay
// Empty, although cell (1, 1) holds a text.
TEST(CollectDocumentData, ATableNotLaidOutForTheDocumentIsNotRead)
{
    Parts parts;
    parts.grid.setRows(5); // not 2 attributes + 1
    parts.grid.setCols(3);
    parts.grid.setTextMatrix(1, 1, "7");
    tables::CollectDocumentData(parts.slot, parts.grid);
    EXPECT_TRUE(parts.records().DocScores.AltPScore(0, 0).isEmpty());

    // Three rows now fit the two attributes, which leaves the arrangement as the only reason not
    // to read the table.
    parts.grid.setRows(3);
    parts.records().DocStatus.TableArrangement = 4; // no such arrangement
    tables::CollectDocumentData(parts.slot, parts.grid);
    EXPECT_TRUE(parts.records().DocScores.AltPScore(0, 0).isEmpty());
}

TEST(WriteDocumentFiles, WritesBothFilesAndReadsTheTableBackOnlyFromStage30)
{
    QTemporaryDir dir;
    Parts parts;
    parts.grid.setRows(3);
    parts.grid.setCols(3);
    parts.grid.setTextMatrix(1, 1, "12.5"); // typed, never committed
    parts.situation.setText("Car\r\nVan");
    const QString path = dir.filePath("plan.orx");

    // Below stage 30 the save must succeed yet leave the typed cell out of the records.
    parts.records().DocStatus.WorkflowStage = 10;
    ASSERT_TRUE(WriteDocumentFiles(parts.slot, parts.views(), path));
    common::DecisionRecords read;
    ASSERT_TRUE(common::readDecisionFile(path, read).succeeded());
    EXPECT_TRUE(read.DocScores.AltPScore(0, 0).isEmpty()) << "at stage 10 the table is not read";
    EXPECT_EQ(read.DecisionFileHeader.FormatTag, "2000");
    // The header's copy of the situation ends with a blank, the sign U+00A4 and a blank: 8
    // characters of text and 3 appended make 11.
    EXPECT_EQ(read.DecisionFileHeader.SituationText, QString("Car\r\nVan \u00A4 "));
    EXPECT_EQ(read.DecisionFileHeader.SituationText.size(), 11);
    EXPECT_EQ(read.DocHierarchyShapes.CritBox[2].Caption, "Untitled Criterion");
    // The second file takes the base name of the first and the extension RTF in capitals, even
    // when the decision file's own extension is in small letters.
    EXPECT_TRUE(QFile::exists(dir.filePath("plan.RTF")));

    // Only the stage changes before the second save to the same path, so the score that now
    // appears comes from reading the table.
    parts.records().DocStatus.WorkflowStage = 30;
    ASSERT_TRUE(WriteDocumentFiles(parts.slot, parts.views(), path));
    ASSERT_TRUE(common::readDecisionFile(path, read).succeeded());
    EXPECT_EQ(read.DocScores.AltPScore(0, 0), Variant(QString("12.5")));
    EXPECT_EQ(read.DocScores.AltPScore(1, 0), Variant(QString(""))) << "an empty cell is an empty text, not Empty";
    // The literal is split because a hex escape takes in all hex digits that follow it: unsplit,
    // the last \x00 would swallow the "12" of the score. The explicit length 8 is needed because
    // the zero bytes would otherwise end the array early.
    const QByteArray stored("\x08\x00\x04\x00" "12.5", 8); // type String, length 4, the four bytes
    EXPECT_TRUE(fileBytes(path).contains(stored));

    // The rich text gives back the situation as it was set, without the ending that the header's
    // copy carries.
    platform::RichTextBox reread;
    ASSERT_TRUE(reread.loadFile(dir.filePath("plan.RTF")));
    EXPECT_EQ(reread.text(), "Car\r\nVan");
}

TEST(WriteDocumentFiles, ALongSituationIsWholeInTheRichTextAndCutInTheHeader)
{
    QTemporaryDir dir;
    Parts parts;
    // With 5000 characters the text is over the header's limit: 4096 are kept and "..." follows,
    // 4099 in all, without the U+00A4 ending of a short text. The rich text file keeps all 5000.
    const QString text(5000, QChar('x'));
    parts.situation.setText(text);
    const QString path = dir.filePath("long.ORX");
    ASSERT_TRUE(WriteDocumentFiles(parts.slot, parts.views(), path));
    common::DecisionRecords read;
    ASSERT_TRUE(common::readDecisionFile(path, read).succeeded());
    EXPECT_EQ(read.DecisionFileHeader.SituationText, QString(4096, QChar('x')) + "...");
    platform::RichTextBox reread;
    ASSERT_TRUE(reread.loadFile(dir.filePath("long.RTF")));
    EXPECT_EQ(reread.text(), text);
}

TEST(WriteDocumentFiles, AFolderAsTargetGivesOneMessageAndWritesNothing)
{
    QTemporaryDir dir;
    Parts parts;
    const QString path = dir.filePath("plan.orx");
    // A folder with the target's own name makes opening the decision file for writing fail,
    // whatever the user's rights are.
    ASSERT_TRUE(QDir(dir.path()).mkdir("plan.orx"));
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    // The answer is queued before the save, since the message box comes up inside the call.
    ui.answerMessage(platform::vbOK);
    EXPECT_FALSE(WriteDocumentFiles(parts.slot, parts.views(), path));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The file " + QDir::toNativeSeparators(path) + " cannot be saved: is a directory.");
    EXPECT_FALSE(QFile::exists(dir.filePath("plan.RTF")));
    // The filter QDir::Files leaves the folder plan.orx itself out of the count, so zero means
    // that no file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST(WriteDocumentFiles, AReadOnlyFolderGivesPermissionDeniedAndWritesNothing)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    QTemporaryDir dir;
    Parts parts;
    // Reading and entering stay allowed, so the folder can still be listed below, but no file can
    // be created in it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    EXPECT_FALSE(WriteDocumentFiles(parts.slot, parts.views(), dir.filePath("plan.ORX")));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              "The file " + QDir::toNativeSeparators(dir.filePath("plan.ORX")) + " cannot be saved: permission denied.");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    // Writing is allowed again before the destructor of QTemporaryDir removes the folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(WriteDocumentFiles, RecordsTheFormatCannotHoldAreRefusedWithTheCodecsMessage)
{
    QTemporaryDir dir;
    Parts parts;
    // The target folder is writable here, so the refusal comes from the records alone, and it must
    // come before either file exists.
    parts.records().DecisionFileHeader.AltNum = 60;
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    EXPECT_FALSE(WriteDocumentFiles(parts.slot, parts.views(), dir.filePath("plan.ORX")));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.startsWith("The decision cannot be saved")) << ui.messages()[0].text.toStdString();
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(ReadDecisionFileForOpen, RefusesWhatCannotBeOpenedAndOpensAShortFile)
{
    QTemporaryDir dir;
    Parts parts;
    const QString good = dir.filePath("good.ORX");
    ASSERT_TRUE(WriteDocumentFiles(parts.slot, parts.views(), good));
    const QByteArray bytes = fileBytes(good);

    // Node 2's line record ends with its tag "101201" (written before in the hierarchy and on box 2),
    // Visible and the four end points.
    const qsizetype inHierarchy = bytes.indexOf("101201");
    const qsizetype onBox2 = bytes.indexOf("101201", inHierarchy + 1);
    const qsizetype onLine2 = bytes.indexOf("101201", onBox2 + 1);
    // Both checks are needed. A search that fails gives -1, and the next one then starts again at
    // 0: without the tag on box 2, onLine2 would find the one in the hierarchy and pass the first
    // check, and only the second would fail.
    ASSERT_GT(onLine2, onBox2);
    ASSERT_GT(onBox2, inHierarchy);
    // Past the tag's 6 bytes come 2 for Visible and 4 for each of the four end points, so the cut
    // falls exactly between two records.
    const qsizetype afterLine2 = onLine2 + 6 + 2 + 16;

    struct Case {
        const char* what;
        QByteArray content;
        bool opens;
        QString message;
    };
    QByteArray damaged = bytes;
    // AttNum of the header: after the six texts ("2000", "", "", "[unknown]", the goal, the situation),
    // the model code and the criteria count.
    const qsizetype attNumAt = 6 + 2 + 2 + 11 + 2 + 82 + 2 + 21 + 2 + 2;
    // The sum is 132, each text counting 2 length bytes and its characters. Finding the document's
    // 2 attributes there guards the offset: if the header's texts change, the test stops here and
    // does not damage some other field.
    ASSERT_EQ(damaged.at(attNumAt), 2);
    damaged[attNumAt] = 40;
    // The third case cuts 2 bytes before the first "101202", which drops that text's length as
    // well and ends the file inside the hierarchy. The second case ends later, after the
    // hierarchy, and must still open.
    const Case cases[] = {
        {"complete", bytes, true, {}},
        {"ends after node 2's line", bytes.left(afterLine2), true, {}},
        {"ends inside the hierarchy", bytes.left(bytes.indexOf("101202") - 2), false,
         "The decision file is damaged: it ends before its criteria hierarchy is complete."},
        {"40 attributes", damaged, false, "The decision file is damaged: there are 40 attributes, where 0 to 31 are possible."},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("case.ORX");
        writeBytes(path, c.content);
        platform::ScriptedUi ui;
        platform::ScopedUiServices scope(ui);
        // An answer is queued only where a message is expected; a file that opens must show none.
        if (!c.opens)
            ui.answerMessage(platform::vbOK);
        common::DecisionRecords records;
        // The title marks the records, so a refused file can be shown to have left the caller's
        // records as they were.
        records.DecisionFileHeader.DecisionTitle = "untouched";
        EXPECT_EQ(ReadDecisionFileForOpen(path, records), c.opens) << c.what;
        if (c.opens) {
            EXPECT_TRUE(ui.messages().empty()) << c.what;
            EXPECT_EQ(records.DocHierarchy.TotalCritNum, 3) << c.what;
        } else {
            ASSERT_EQ(ui.messages().size(), 1u) << c.what;
            EXPECT_EQ(ui.messages()[0].text, c.message) << c.what;
            EXPECT_EQ(ui.messages()[0].icon, platform::vbInformation);
            EXPECT_EQ(ui.beeps(), 1);
            EXPECT_EQ(records.DecisionFileHeader.DecisionTitle, "untouched") << c.what;
        }
    }
    // The short file: node 3's box and line read as empty.
    common::DecisionRecords records;
    writeBytes(dir.filePath("short.ORX"), bytes.left(afterLine2));
    ASSERT_TRUE(ReadDecisionFileForOpen(dir.filePath("short.ORX"), records));
    // Node 2's line is the last whole record before the cut and must arrive complete, while what
    // follows it takes empty values.
    EXPECT_EQ(records.DocHierarchyShapes.CritLine[2].Tag, "101201");
    EXPECT_FLOAT_EQ(records.DocHierarchyShapes.CritLine[2].Y2, 1349);
    EXPECT_EQ(records.DocHierarchyShapes.CritBox[3].Caption, "");
    EXPECT_FLOAT_EQ(records.DocHierarchyShapes.CritBox[3].Width, 0);

    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    ui.answerMessage(platform::vbOK);
    EXPECT_FALSE(ReadDecisionFileForOpen(dir.filePath("missing.ORX"), records));
    ASSERT_EQ(ui.messages().size(), 1u);
    // The message is compared letter for letter, with a lone carriage return between its two
    // sentences.
    EXPECT_EQ(ui.messages()[0].text, "Exit the file open.\rYour can open other Orvex file or establish a new templet.");
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
}

TEST(FindSituationFile, TheExactNameElseOneInAnotherLetterCase)
{
    QTemporaryDir dir;
    // The decision file is not created in this test: the name of the situation file is worked out
    // from the path alone.
    const QString orx = dir.filePath("car.orx");
    EXPECT_EQ(SituationFilePath(orx), dir.filePath("car.RTF"));
    EXPECT_EQ(FindSituationFile(orx), dir.filePath("car.RTF")) << "none there: the designed name";
    writeBytes(dir.filePath("car.rtf"), "{\\rtf1 x}");
    EXPECT_EQ(FindSituationFile(orx), dir.filePath("car.rtf"));
    // Now both spellings exist side by side and the exact one must win. This needs a file system
    // that tells capital from small letters.
    writeBytes(dir.filePath("car.RTF"), "{\\rtf1 y}");
    EXPECT_EQ(FindSituationFile(orx), dir.filePath("car.RTF"));
}

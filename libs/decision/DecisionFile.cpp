/*
 * Converts decision records to and from the bytes of a decision file. One layout function per
 * record lists its fields, and readRecord and writeRecord walk it with an In or an Out transfer.
 * decodeDecisionFile reads the groups in sequence and checks counts before they serve as loop
 * bounds or indices; encodeDecisionFile runs recordsError before writing the same sequence.
 * readDecisionFile and writeDecisionFile put the disk access around them. Changing a layout or the
 * order of the records changes the file format in both directions.
 */
#include "DecisionFile.h"

#include "FieldLimits.h"

#include <platform/core/BinaryRecords.h>

#include <QFile>
#include <QSaveFile>

#include <concepts>
#include <memory>

namespace common {

using platform::BinaryReader;
using platform::BinaryWriter;

namespace {

using Status = DecisionFileResult::Status;

// The layout of each record is written once, as a list of its fields in file order, and walked by
// an In (reading) or an Out (writing) transfer; so the two directions cannot drift apart.
struct In {
    BinaryReader& reader;

    template <typename T>
    void operator()(T& field) { reader.read(field); }
    // For a std::array this overload is more specialised than the plain T& one, so overload
    // resolution picks it and the elements go through the span form of read.
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& fields) { reader.read(std::span<T>(fields)); }
    template <typename T, int R, int C>
    void operator()(FixedGrid<T, R, C>& grid) { reader.read(grid.elements()); }
};

// Mirrors In overload for overload. A field type given a special form in one struct needs the
// matching form in the other, or a saved record may not read back.
struct Out {
    BinaryWriter& writer;

    template <typename T>
    void operator()(const T& field) { writer.write(field); }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& fields) { writer.write(std::span<const T>(fields)); }
    template <typename T, int R, int C>
    void operator()(const FixedGrid<T, R, C>& grid) { writer.write(grid.elements()); }
};

// A record of type T, const when writing.
template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The layouts share one name and are told apart by their constraint, which strips const and then
// demands the exact type. The same body therefore takes a writable record with In and a const one
// with Out.
template <typename IO>
void layout(IO& io, RecordOf<DecisionFileHeader> auto& h)
{
    io(h.FormatTag);
    // Reserved and spare fields are transferred like the others; leaving one out would shift the
    // fields after it in the file.
    io(h.Reserved1);
    io(h.Reserved2);
    io(h.DecisionTitle);
    io(h.DecisionGoal);
    io(h.SituationText);
    io(h.SelMCDAMethod);
    io(h.CritCount);
    io(h.AttNum);
    io(h.AltNum);
}

template <typename IO>
void layout(IO& io, RecordOf<DocStatus> auto& s)
{
    io(s.WorkflowStage);
    io(s.HierarchyArrange);
    io(s.HierarchyProtected);
    io(s.TablePivoted);
    io(s.TableArrangement);
    io(s.ScoresProtected);
    io(s.SimplexSettings.IterationTimes);
    io(s.SimplexSettings.ZeroApproxVal);
    io(s.SpareValue);
}

template <typename IO>
void layout(IO& io, RecordOf<DocAlternatives> auto& a)
{
    io(a.AltName);
    io(a.AltDescription);
}

template <typename IO>
void layout(IO& io, RecordOf<DocAttributes> auto& a)
{
    io(a.AttName);
    io(a.AttDefinition);
    io(a.AttProperty);
    io(a.AttCritID);
}

template <typename IO>
void layout(IO& io, RecordOf<DocScores> auto& s)
{
    io(s.AltPScore);
}

template <typename IO>
void layout(IO& io, RecordOf<DocValues> auto& v)
{
    io(v.AttVData);
}

template <typename IO>
void layout(IO& io, RecordOf<DocValueFunctions> auto& f)
{
    io(f.ScoreMinimum);
    io(f.ScoreMaximum);
    io(f.ScoreMiddle);
    io(f.ScoreSpare1);
    io(f.ScoreSpare2);
    io(f.MaxVal);
    io(f.VFTechniqueID);
    // SmpSize does not steer the transfer: SmpX and SmpY are moved whole whatever it says, and
    // countError judges it once the record has been read.
    io(f.SmpSize);
    io(f.SmpX);
    io(f.SmpY);
    io(f.VFunType);
    io(f.VFunParA);
    io(f.VFunParB);
    io(f.VFunParC);
    io(f.VFunParD);
}

template <typename IO>
void layout(IO& io, RecordOf<DocWeights> auto& w)
{
    io(w.VJType);
    io(w.BRefAttID);
    io(w.CRefAttID);
    io(w.RefAttWR);
    io(w.Weights);
    io(w.WeightsH);
    io(w.WeightsL);
    io(w.SpareText);
}

template <typename IO>
void layout(IO& io, RecordOf<DocResults> auto& r)
{
    io(r.ResultModel);
    io(r.FinalWeights);
    io(r.FinalWeightsU);
    io(r.FinalWeightsL);
    io(r.AltPriorityVal);
    io(r.AltPriOrder);
}

template <typename IO>
void layout(IO& io, RecordOf<DocHierarchy> auto& h)
{
    // This count later tells how many comparison, box and line records follow, so the hierarchy
    // record has to precede them.
    io(h.TotalCritNum);
    io(h.LevelCritNum);
    io(h.HierarchyLeft);
    io(h.HierarchyTop);
    io(h.CritName);
    io(h.CritProperty);
    io(h.CritDefinition);
    io(h.CritTag);
    io(h.SubCritNum);
}

template <typename IO>
void layout(IO& io, RecordOf<DocPCData> auto& p)
{
    io(p.Created);
    io(p.CritNum);
    io(p.SelScaleType);
    io(p.ElementLow);
    io(p.Element);
    io(p.ElementHigh);
}

template <typename IO>
void layout(IO& io, RecordOf<CritBoxRecord> auto& b)
{
    io(b.Caption);
    io(b.Left);
    io(b.Height);
    io(b.Top);
    io(b.Tag);
    io(b.Width);
    io(b.BackColor);
    io(b.BorderColor);
    io(b.FillFrameColor);
    io(b.BorderWidth);
    io(b.BorderStyle);
    io(b.Font);
    io(b.FontSize);
    io(b.Shape);
    io(b.Visible);
}

template <typename IO>
void layout(IO& io, RecordOf<CritLineRecord> auto& l)
{
    io(l.BorderColor);
    io(l.BorderStyle);
    io(l.BorderWidth);
    io(l.Tag);
    io(l.Visible);
    io(l.X1);
    io(l.Y1);
    io(l.X2);
    io(l.Y2);
}

template <typename IO>
void layout(IO& io, RecordOf<DocABCoords> auto& c)
{
    io(c.AX);
    io(c.AY);
    io(c.BX);
    io(c.BY);
    io(c.AOrientation);
    io(c.ALX);
    io(c.ALY);
    io(c.AUX);
    io(c.AUY);
}

template <typename Record>
void readRecord(BinaryReader& reader, Record& record)
{
    In in{reader};
    layout(in, record);
}

template <typename Record>
void writeRecord(BinaryWriter& writer, const Record& record)
{
    Out out{writer};
    layout(out, record);
}

DecisionFileResult failure(Status status, const QString& message,
                           QFileDevice::FileError fileError = QFileDevice::NoError)
{
    return DecisionFileResult{status, fileError, message};
}

DecisionFileResult damaged(const QString& reason)
{
    return failure(Status::Damaged, QStringLiteral("The decision file is damaged: %1.").arg(reason));
}

bool outside(int value, int low, int high)
{
    return value < low || value > high;
}

// A count the format does not allow, or empty when every count lies within its limits.
QString countError(const DecisionFileHeader& header)
{
    if (outside(header.AttNum, 0, MaxAttributes))
        return QStringLiteral("there are %1 attributes, where 0 to %2 are possible").arg(header.AttNum).arg(MaxAttributes);
    if (outside(header.AltNum, 0, MaxAlternatives))
        return QStringLiteral("there are %1 alternatives, where 0 to %2 are possible")
            .arg(header.AltNum)
            .arg(MaxAlternatives);
    return {};
}

QString countError(const DocValueFunctions& functions)
{
    // Checks every slot and not just the first AttNum, because the record carries the counts of
    // unused attributes too. The message counts from 1, so slot 0 is reported as attribute 1.
    for (int j = 0; j < MaxAttributes; ++j)
        if (outside(functions.SmpSize[j], 0, MaxSamplePoints))
            return QStringLiteral("attribute %1 has %2 sample points, where 0 to %3 are possible")
                .arg(j + 1)
                .arg(functions.SmpSize[j])
                .arg(MaxSamplePoints);
    return {};
}

// A truncated file reads TotalCritNum as 0, which is allowed then; a complete one needs the objective.
QString countError(const DocHierarchy& hierarchy, bool fileEnded)
{
    const int low = fileEnded ? 0 : 1;
    if (outside(hierarchy.TotalCritNum, low, MaxCritNodes))
        return QStringLiteral("there are %1 criterion nodes, where 1 to %2 are possible")
            .arg(hierarchy.TotalCritNum)
            .arg(MaxCritNodes);
    return {};
}

QString countError(const DocPCData& comparisons, int node)
{
    if (outside(comparisons.CritNum, 0, MaxPCElements))
        return QStringLiteral("criterion node %1 compares %2 elements, where 0 to %3 are possible")
            .arg(node)
            .arg(comparisons.CritNum)
            .arg(MaxPCElements);
    return {};
}

// The header's counts, then its model code.
QString headerError(const DecisionFileHeader& header)
{
    QString error = countError(header);
    return error.isEmpty() ? fieldError(header) : error;
}

QString valueFunctionsError(const DocValueFunctions& functions, const DecisionFileHeader& header)
{
    QString error = countError(functions);
    return error.isEmpty() ? fieldError(functions, header) : error;
}

// What a reader refuses in the records, checked before a save as well, so that what is written reads back.
QString recordsError(const DecisionRecords& records)
{
    const DecisionFileHeader& header = records.DecisionFileHeader;
    // The first error found is kept and the later checks are skipped. The header goes first, so
    // the checks below receive it with its counts already in range.
    QString error = headerError(header);
    if (error.isEmpty())
        error = fieldError(records.DocStatus);
    if (error.isEmpty())
        error = fieldError(records.DocValues, header);
    if (error.isEmpty())
        error = valueFunctionsError(records.DocValueFunctions, header);
    if (error.isEmpty())
        error = fieldError(records.DocWeights, header);
    if (error.isEmpty())
        error = fieldError(records.DocResults, header);
    if (error.isEmpty())
        error = countError(records.DocHierarchy, false);
    // The test of error stands before the bound, so TotalCritNum leads to an index into DocPCData
    // only after it was found within range. Nodes are numbered from 1.
    for (int k = 1; error.isEmpty() && k <= records.DocHierarchy.TotalCritNum; ++k)
        error = countError(records.DocPCData[k], k);
    if (error.isEmpty() && header.SelMCDAMethod == ModelDEA)
        error = deaWeightsError(records.DEAAttWeights, header);
    return error;
}

// The DEA weight of alternative a on attribute j, Empty where the document has none.
platform::Variant deaWeight(const platform::VariantArray& weights, int a, int j)
{
    // An Empty value holds the place of a missing weight, so the file carries AltNum * AttNum
    // values whatever the bounds of the array are; decodeDecisionFile reads that many.
    return weights.contains(a, j) ? weights(a, j) : platform::Variant();
}

} // namespace

DecisionFileResult decodeDecisionFile(QByteArrayView data, DecisionRecords& records, DecisionFileGroups groups)
{
    BinaryReader reader(data);
    // Everything is decoded into a separate object, so a refused file leaves the caller's records
    // as they were.
    auto read = std::make_unique<DecisionRecords>();
    DecisionRecords& doc = *read;

    // The group in which the file ended, for a short file.
    int endedInGroup = 0;
    // Reads one record of `group` and checks it; a non-empty text from check means the file is refused.
    auto step = [&](int group, auto& record, auto check) -> QString {
        // Running out of data is not an error here: the group is noted the first time, and reading
        // goes on with empty values. Damage is asked about before check, so a check never judges a
        // record the reader has already rejected.
        readRecord(reader, record);
        if (reader.isShort() && endedInGroup == 0)
            endedInGroup = group;
        if (reader.isDamaged())
            return reader.damage();
        return check();
    };
    auto noCheck = [] { return QString(); };

    const DecisionFileHeader& header = doc.DecisionFileHeader;
    QString error = step(1, doc.DecisionFileHeader, [&] { return headerError(header); });
    if (error.isEmpty())
        error = step(2, doc.DocStatus, [&] { return fieldError(doc.DocStatus); });
    if (error.isEmpty())
        error = step(3, doc.DocAlternatives, noCheck);
    if (error.isEmpty())
        error = step(4, doc.DocAttributes, noCheck);
    if (error.isEmpty())
        error = step(5, doc.DocScores, noCheck);
    if (error.isEmpty())
        error = step(6, doc.DocValues, [&] { return fieldError(doc.DocValues, header); });
    if (error.isEmpty())
        error = step(7, doc.DocValueFunctions, [&] { return valueFunctionsError(doc.DocValueFunctions, header); });
    if (error.isEmpty())
        error = step(8, doc.DocWeights, [&] { return fieldError(doc.DocWeights, header); });
    // ThroughWeights stops after group 8 and ThroughResults after group 9. Later groups are not
    // read then, so damage in them does not affect the result.
    if (error.isEmpty() && groups != DecisionFileGroups::ThroughWeights)
        error = step(9, doc.DocResults, [&] { return fieldError(doc.DocResults, header); });

    if (error.isEmpty() && groups == DecisionFileGroups::All) {
        // isShort is asked inside the check, after the record has been read. Evaluated earlier, it
        // would miss a file that ends in this very record, and its TotalCritNum of 0 would be
        // refused as damage.
        error = step(10, doc.DocHierarchy, [&] { return countError(doc.DocHierarchy, reader.isShort()); });
        // May be out of range when error is set; the loops test error first, so it never serves as
        // an index then. In a file that ended earlier it is 0 and both loops are skipped.
        const int nodes = doc.DocHierarchy.TotalCritNum;
        for (int k = 1; error.isEmpty() && k <= nodes; ++k)
            error = step(11, doc.DocPCData[k], [&] { return countError(doc.DocPCData[k], k); });
        for (int k = 1; error.isEmpty() && k <= nodes; ++k) {
            error = step(12, doc.DocHierarchyShapes.CritBox[k], noCheck);
            if (error.isEmpty())
                error = step(12, doc.DocHierarchyShapes.CritLine[k], noCheck);
        }
        const int attributes = doc.DecisionFileHeader.AttNum;
        const int alternatives = doc.DecisionFileHeader.AltNum;
        for (int j = 0; error.isEmpty() && j < attributes; ++j)
            error = step(13, doc.DocABCoords[j], noCheck);
        if (error.isEmpty() && doc.DecisionFileHeader.SelMCDAMethod == ModelDEA) {
            // The array gets its shape before the read, because the span over its elements decides
            // how many values are taken. For 3 alternatives and 2 attributes the bounds are 0 .. 2
            // and 0 .. 1, which makes 6 values.
            doc.DEAAttWeights.redim(0, alternatives - 1, 0, attributes - 1);
            reader.read(std::span<platform::Variant>(doc.DEAAttWeights.elements()));
            if (reader.isShort() && endedInGroup == 0)
                endedInGroup = 14;
            if (reader.isDamaged())
                error = reader.damage();
            else
                error = deaWeightsError(doc.DEAAttWeights, header);
        }
    }

    if (!error.isEmpty())
        return damaged(error);

    // From here on the data are accepted, and those of a short file are handed over too. After a
    // partial read, the members of the groups not asked for keep what the caller had in them.
    if (groups == DecisionFileGroups::All) {
        records = std::move(doc);
    } else {
        records.DecisionFileHeader = std::move(doc.DecisionFileHeader);
        records.DocStatus = doc.DocStatus;
        records.DocAlternatives = std::move(doc.DocAlternatives);
        records.DocAttributes = std::move(doc.DocAttributes);
        records.DocScores = std::move(doc.DocScores);
        records.DocValues = std::move(doc.DocValues);
        records.DocValueFunctions = std::move(doc.DocValueFunctions);
        records.DocWeights = std::move(doc.DocWeights);
        if (groups == DecisionFileGroups::ThroughResults)
            records.DocResults = std::move(doc.DocResults);
    }
    if (reader.isShort()) {
        DecisionFileResult result =
            failure(Status::Short, QStringLiteral("The decision file ends early; the missing data were read as empty."));
        result.endedInGroup = endedInGroup;
        return result;
    }
    return {};
}

EncodedDecisionFile encodeDecisionFile(const DecisionRecords& records)
{
    const DecisionFileHeader& header = records.DecisionFileHeader;
    // Serves as a loop bound only after recordsError has found it between 1 and MaxCritNodes.
    const int nodes = records.DocHierarchy.TotalCritNum;
    // What is written must read back: what a reader checks is checked here too.
    if (const QString error = recordsError(records); !error.isEmpty())
        return {QByteArray(), failure(Status::Unstorable,
                                      QStringLiteral("The decision cannot be saved: %1.").arg(error))};

    BinaryWriter writer;
    // The sequence must match the groups of decodeDecisionFile. No group number is written, so
    // position alone tells the reader which record comes next.
    writeRecord(writer, header);
    writeRecord(writer, records.DocStatus);
    writeRecord(writer, records.DocAlternatives);
    writeRecord(writer, records.DocAttributes);
    writeRecord(writer, records.DocScores);
    writeRecord(writer, records.DocValues);
    writeRecord(writer, records.DocValueFunctions);
    writeRecord(writer, records.DocWeights);
    writeRecord(writer, records.DocResults);
    writeRecord(writer, records.DocHierarchy);
    for (int k = 1; k <= nodes; ++k)
        writeRecord(writer, records.DocPCData[k]);
    for (int k = 1; k <= nodes; ++k) {
        writeRecord(writer, records.DocHierarchyShapes.CritBox[k]);
        writeRecord(writer, records.DocHierarchyShapes.CritLine[k]);
    }
    for (int j = 0; j < header.AttNum; ++j)
        writeRecord(writer, records.DocABCoords[j]);
    // Alternatives run fastest: with 3 of them, the weights (0, 0), (1, 0), (2, 0) come before (0,
    // 1). decodeDecisionFile fills the array's elements in one run, so this nesting has to match
    // their order.
    if (header.SelMCDAMethod == ModelDEA)
        for (int j = 0; j < header.AttNum; ++j)
            for (int a = 0; a < header.AltNum; ++a)
                writer.writeVariant(deaWeight(records.DEAAttWeights, a, j));

    // The writes above are not checked singly; an error in one of them is picked up here, and then
    // no bytes are returned.
    if (writer.hasError())
        return {QByteArray(), failure(Status::Unstorable,
                                      QStringLiteral("The decision cannot be saved: %1.").arg(writer.error()))};
    return {writer.data(), {}};
}

DecisionFileResult readDecisionFile(const QString& path, DecisionRecords& records, DecisionFileGroups groups)
{
    // Far beyond any decision file; a larger file is not one and is not taken into memory.
    constexpr qint64 MaxFileSize = qint64(256) * 1024 * 1024;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Status::FileError, file.errorString(), file.error());
    // Asked before readAll, so an oversized file is refused by its size alone. The limit is
    // 268435456 bytes, and a file of exactly that size is still read.
    if (file.size() > MaxFileSize)
        return damaged(QStringLiteral("it is %1 bytes long, far more than a decision file holds").arg(file.size()));
    const QByteArray data = file.readAll();
    // readAll returns whatever it got and cannot signal a failure itself, so the error is asked
    // for separately. Without this a failed read could be decoded as a file that ends early.
    if (file.error() != QFileDevice::NoError)
        return failure(Status::FileError, file.errorString(), file.error());
    return decodeDecisionFile(data, records, groups);
}

DecisionFileResult writeDecisionFile(const QString& path, const DecisionRecords& records)
{
    // Encoding comes before the file is opened, so a decision that cannot be stored never touches
    // the disk.
    const EncodedDecisionFile encoded = encodeDecisionFile(records);
    if (!encoded.result.succeeded())
        return encoded.result;

    // QSaveFile writes to a temporary file and replaces the target at commit, so an existing file
    // keeps its content until then.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(Status::FileError, file.errorString(), file.error());
    if (file.write(encoded.bytes) != encoded.bytes.size()) {
        // The result is taken before cancelWriting, so it holds the error of the write itself.
        const DecisionFileResult result = failure(Status::FileError, file.errorString(), file.error());
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return failure(Status::FileError, file.errorString(), file.error());
    return {};
}

} // namespace common

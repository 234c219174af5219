// The decision file: the fourteen record groups of a document, byte for byte, in both directions.
//
// This is the one reader and writer of the format; the main program and every wizard use it. Counts,
// string lengths and type codes are checked as they are read: a damaged file is refused whole (the
// caller's records stay as they were) with a message the caller can show. A file that merely ends
// early reads as far as it goes (missing fields are 0, empty or Empty) and the result says it was short.
#pragma once

#include "DecisionRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace common {

// How far a reader goes. The main program reads every group; a wizard reads the document's data
// (groups 1 to 9) or, for the MAVT and DEA weights wizards, groups 1 to 8.
enum class DecisionFileGroups {
    ThroughWeights = 8,
    ThroughResults = 9,
    All = 14,
};

struct DecisionFileResult {
    enum class Status {
        Ok,
        Short,        // read: the file ended early; what was there is loaded
        Damaged,      // read: the file breaks the format; nothing is loaded
        FileError,    // the file could not be opened, read or written
        Unstorable,   // write: the records cannot be represented in the format; nothing is written
    };

    Status status = Status::Ok;
    QFileDevice::FileError fileError = QFileDevice::NoError; // with FileError
    QString message; // what went wrong, for the user; empty on Ok
    int endedInGroup = 0; // with Short: the group (1 to 14) in which the file ended

    bool succeeded() const { return status == Status::Ok || status == Status::Short; }
    bool wasShort() const { return status == Status::Short; }
};

// Reads the groups up to `groups` from the bytes of a decision file into `records`. On success only
// those groups of `records` are replaced (each whole); on failure `records` is left untouched.
DecisionFileResult decodeDecisionFile(QByteArrayView data, DecisionRecords& records,
                                      DecisionFileGroups groups = DecisionFileGroups::All);

// The bytes of the whole file. Fails (Unstorable, empty bytes) when a count lies outside the format's
// limits or a text is too long for it.
struct EncodedDecisionFile {
    QByteArray bytes;
    DecisionFileResult result;
};
EncodedDecisionFile encodeDecisionFile(const DecisionRecords& records);

DecisionFileResult readDecisionFile(const QString& path, DecisionRecords& records,
                                    DecisionFileGroups groups = DecisionFileGroups::All);

// Writes the whole file to a temporary file beside `path` and renames it over `path`, so a failed
// save leaves the earlier file as it was.
DecisionFileResult writeDecisionFile(const QString& path, const DecisionRecords& records);

} // namespace common

// Probes of a printout on the recording printer: what was printed where, the filled boxes in order, and
// the text of a PDF file read back with pdftotext.
#pragma once

#include <platform/drawing/OleColor.h>
#include <platform/testing/RecordingPrinter.h>

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvex::test {

// The nth call that printed `text`, or none.
inline const platform::CanvasCall* printed(const platform::RecordingPrinter& p, const QString& text, int nth = 0)
{
    for (const auto& call : p.calls())
        if (call.kind == platform::CanvasCall::Kind::Print && call.text == text && nth-- == 0)
            return &call;
    return nullptr;
}

inline std::vector<const platform::CanvasCall*> boxes(const platform::RecordingPrinter& p)
{
    std::vector<const platform::CanvasCall*> all;
    for (const auto& call : p.calls())
        if (call.kind == platform::CanvasCall::Kind::FilledBox)
            all.push_back(&call);
    return all;
}

// The text printed with its top-left corner at (x, y).
inline QString textAt(const platform::RecordingPrinter& p, double x, double y)
{
    for (const auto& call : p.calls())
        if (call.kind == platform::CanvasCall::Kind::Print && std::abs(call.from.x() - x) < 1E-6
            && std::abs(call.from.y() - y) < 1E-6)
            return call.text;
    return QStringLiteral("<nothing at %1, %2>").arg(x).arg(y);
}

inline void expectAt(const platform::RecordingPrinter& printer, const char* text, double x, double y)
{
    const platform::CanvasCall* call = printed(printer, QString::fromLatin1(text));
    if (!call) {
        ADD_FAILURE() << "nothing printed reads \"" << text << "\"";
        return;
    }
    EXPECT_NEAR(call->from.x(), x, 1E-6) << text;
    EXPECT_NEAR(call->from.y(), y, 1E-6) << text;
}

// A box of the printouts' bar height, 160 twips, from x, beside the line of Arial 10 whose top is y: centred
// on the line's 240 twips of the recording printer, so 40 below its top.
inline void expectBox(const platform::CanvasCall& box, double x, double y, double length, platform::OleColor colour)
{
    EXPECT_NEAR(box.from.x(), x, 1E-6);
    EXPECT_NEAR(box.from.y(), y + 40, 1E-6);
    EXPECT_NEAR(box.to.x() - box.from.x(), length, 1E-2);
    EXPECT_NEAR(box.to.y() - box.from.y(), 160, 1E-6);
    EXPECT_EQ(box.color, colour);
}

inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace orvex::test

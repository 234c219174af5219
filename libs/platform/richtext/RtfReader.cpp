// Reading RTF: a single pass over the bytes with a stack of group states, so neither deep nesting nor
// a truncated file can exhaust anything but a counted limit.
#include "RtfDocument.h"

#include <platform/core/Cp1252.h>

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <set>

namespace platform {

// Joins lines by the same rules as RichTextBox::text(): a line break within a paragraph becomes a
// vertical tab, so it cannot be taken for a paragraph end.
QString RtfDocument::plainText() const
{
    QStringList lines;
    for (const RtfParagraph& p : paragraphs) {
        QString line;
        for (const RtfRun& r : p.runs)
            line += r.text;
        lines.append(line.replace(QChar::LineSeparator, QLatin1Char('\v')));
    }
    return lines.join(QLatin1String("\r\n"));
}

namespace {

constexpr int MaxDepth = 1000;

// Where the content of a group goes. Skip drops text and control words alike, while Numbering
// drops only the text: its words are still acted on, which is how a bullet inside a \pn group
// reaches the paragraph.
enum class Dest { Body, Skip, FontTable, ColorTable, Numbering };

// Character formatting as RTF states it, with font and colour as table numbers. resolve() looks
// the numbers up when text is appended.
struct CharState {
    int font = -1; // -1: the default font
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    int offset = 0;
};

// The state that braces save and restore: opening a group copies the current one, closing it drops
// the copy.
struct Group {
    Dest dest = Dest::Body;
    CharState ch;
    int uc = 1;
};

// Destinations whose content is not body text.
const std::set<QByteArray>& skippedDestinations()
{
    static const std::set<QByteArray> words = {
        "stylesheet", "info", "pict", "object", "objdata", "objclass", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "mmathPr", "pntext", "listtext", "fldinst", "pntxtb", "pntxta", "bkmkstart",
        "bkmkend", "template", "revtbl", "filetbl", "pgdsctbl", "nonshppict", "shp", "shpinst", "sp", "sn", "sv",
        "txe", "xe", "tc", "private", "userprops", "docvar", "wgrffmtfilter", "pgptbl", "protusertbl", "fchars",
        "lchars", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "falt", "panose",
    };
    return words;
}

// Control characters and the object placeholder are no text (a stray one would not survive editing and
// writing); a raw tab is a tab. A paragraph separator in the text is a line break: paragraphs come from
// \par alone.
QString withoutControls(QString s)
{
    s.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::ObjectReplacementCharacter
               || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1; // Qt's own frame marks
    });
    s.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return s;
}

QString tr(const char* text) { return QCoreApplication::translate("RtfReader", text); }

// Turns the bytes into paragraphs. read() sends braces to openGroup and closeGroup, backslashes to
// control() and the rest to text(). control() splits off a word and its number for word_(), which
// changes the state of the group or paragraph or passes characters on to text(), and text() hands
// them to the current destination.
class Reader {
public:
    explicit Reader(QByteArrayView in)
        : in_(in)
    {
    }

    RtfReadResult read()
    {
        qsizetype start = 0;
        while (start < in_.size() && isSpace(in_[start]))
            ++start;
        if (!in_.sliced(start).startsWith("{\\rtf"))
            return fail(tr("The file is not in Rich Text Format."));
        // The first byte read is the opening brace, so a group is on the stack before anything
        // asks for top().
        pos_ = start;
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            bool ok = true;
            // Braces and backslashes are handled even in skipped content. Otherwise the nesting
            // would be lost, and an escaped brace would be counted as a real one.
            if (c == '{')
                ok = openGroup();
            else if (c == '}')
                ok = closeGroup();
            else if (c == '\\')
                ok = control();
            else if (c == '\r' || c == '\n' || (!groups_.empty() && top().dest == Dest::Skip))
                continue; // line ends carry nothing; skipped content (pictures) is passed over quickly
            else
                text(fromCp1252(QByteArrayView(&c, 1)));
            if (!ok)
                return fail(error_);
            // The brace that closes the outermost group ends the document; bytes after it are not
            // read.
            if (finished_)
                break;
        }
        if (!finished_)
            return fail(tr("The Rich Text Format file ends before all its groups are closed."));
        // The last paragraph's mark ends the document; text after it without a mark still counts.
        if (!para_.runs.empty())
            endParagraph();
        return {std::move(doc_), QString()};
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    RtfReadResult fail(const QString& message) { return {std::nullopt, message}; }
    bool error(const QString& message)
    {
        error_ = message;
        return false;
    }

    Group& top() { return groups_.back(); }

    bool openGroup()
    {
        // Tested before pushing, so a thousand groups may be open at once and the next one is an
        // error.
        if (static_cast<int>(groups_.size()) >= MaxDepth)
            return error(tr("The Rich Text Format file nests its groups too deeply."));
        // The new group starts with the formatting, destination and fallback count of the one
        // around it.
        groups_.push_back(groups_.empty() ? Group{} : top());
        groupStart_ = true;
        ignorable_ = false;
        skipChars_ = 0;
        return true;
    }

    bool closeGroup()
    {
        if (groups_.empty())
            return error(tr("The Rich Text Format file closes a group it never opened."));
        // The last name in a group may lack its semicolon. A name already stored has left the
        // buffer empty, and the commit then adds nothing.
        if (top().dest == Dest::FontTable)
            commitFont();
        groups_.pop_back();
        groupStart_ = false;
        skipChars_ = 0;
        if (groups_.empty())
            finished_ = true;
        return true;
    }

    bool control()
    {
        if (pos_ >= in_.size())
            return error(tr("The Rich Text Format file ends inside a control word."));
        const char c = in_[pos_];
        if (isLetter(c)) {
            const qsizetype wordStart = pos_;
            while (pos_ < in_.size() && isLetter(in_[pos_]))
                ++pos_;
            const QByteArray word = in_.sliced(wordStart, pos_ - wordStart).toByteArray();
            bool hasParam = false;
            bool negative = false;
            long long value = 0;
            // A minus belongs to the number only when a digit follows; otherwise it is text after
            // the word.
            if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
            int digits = 0;
            while (pos_ < in_.size() && isDigit(in_[pos_])) {
                // Ten digits always fit a long long. Further digits are passed over without being
                // added, so a number of eleven nines is held as 9999999999 and then clamped to
                // 2147483647.
                if (digits++ < 10)
                    value = value * 10 + (in_[pos_] - '0');
                hasParam = true;
                ++pos_;
            }
            // One space ends the word and is not text; a second space would be.
            if (pos_ < in_.size() && in_[pos_] == ' ')
                ++pos_;
            value = std::clamp(negative ? -value : value, -2147483648LL, 2147483647LL);
            return word_(word, hasParam, static_cast<int>(value));
        }
        ++pos_;
        if (c == '\'') {
            if (pos_ + 2 > in_.size())
                return error(tr("The Rich Text Format file ends inside a character escape."));
            bool ok = false;
            // The two hex digits give one byte in code page 1252: \'e9 is 233, the letter é.
            const int byte = in_.sliced(pos_, 2).toByteArray().toInt(&ok, 16);
            if (!ok)
                return error(tr("The Rich Text Format file holds a malformed character escape."));
            pos_ += 2;
            const char b = static_cast<char>(byte);
            text(fromCp1252(QByteArrayView(&b, 1)));
            return true;
        }
        // After \* the group still counts as just opened, so that the word behind it can name the
        // destination. Any other symbol ends that chance.
        groupStart_ = groupStart_ && c == '*';
        switch (c) {
        case '*': ignorable_ = true; return true;
        case '\\': case '{': case '}': text(QString(QLatin1Char(c))); return true;
        case '~': text(QString(QChar(0x00A0))); return true;
        case '_': text(QString(QChar(0x2011))); return true;
        // A backslash before a line end means the same as \par.
        case '\r': case '\n': return word_("par", false, 0);
        default: return consumeSkip(), true; // \- \| \: and unknown symbols carry no text
        }
    }

    // A control word or symbol counts as one character of a \u fallback.
    bool consumeSkip()
    {
        if (skipChars_ > 0) {
            --skipChars_;
            return true;
        }
        return false;
    }

    bool word_(const QByteArray& word, bool hasParam, int param)
    {
        // Handled before the test for skipped content, because raw bytes may contain braces and
        // backslashes that must not be parsed. The length is checked against what is left, so pos_
        // never passes the end.
        if (word == "bin") {
            // Binary data of the given length, in any destination.
            if (param < 0 || param > in_.size() - pos_)
                return error(tr("The Rich Text Format file holds binary data beyond its end."));
            pos_ += param;
            groupStart_ = false;
            return true;
        }
        // Words in skipped content have no effect. Groups inside inherit the destination and never
        // reach startDestination, so nothing within can turn back into body text.
        if (top().dest == Dest::Skip)
            return true;
        // Both marks hold for a single word, so they are saved and cleared before the word is
        // acted on.
        const bool atStart = groupStart_;
        const bool ignorable = ignorable_;
        groupStart_ = false;
        ignorable_ = false;
        // A first word that names no destination goes on to be handled like any other word.
        if (atStart && startDestination(word, ignorable))
            return true;
        if (word == "u") {
            skipChars_ = 0;
            // RTF writes the number as a signed 16-bit value, so -10179 stands for 55357, or
            // 0xD83D. A character beyond 16 bits comes as two such words, whose halves meet again
            // in the text.
            text(QString(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param))));
            skipChars_ = top().uc;
            return true;
        }
        if (consumeSkip())
            return true;
        // The components wait in red_, green_ and blue_ until text() meets the semicolon. One that
        // is not named stays 0.
        if (top().dest == Dest::ColorTable) {
            if (word == "red")
                red_ = param, colorSet_ = true;
            else if (word == "green")
                green_ = param, colorSet_ = true;
            else if (word == "blue")
                blue_ = param, colorSet_ = true;
            return true;
        }
        if (top().dest == Dest::FontTable) {
            if (word == "f") {
                // Stores the name gathered so far under the old number before the new one takes
                // over.
                commitFont();
                fontNumber_ = param;
            }
            return true;
        }
        CharState& ch = top().ch;
        // A switch without a number, or with any number but 0, turns its property on: \b and \b1
        // set bold, \b0 ends it.
        const bool on = !hasParam || param != 0;
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            if (top().dest == Dest::Body)
                endParagraph();
        } else if (word == "line") {
            text(QString(QChar::LineSeparator));
        } else if (word == "tab" || word == "cell") {
            // A table has no model of its own: each cell ends with a tab and \row ends the
            // paragraph, so a row of two cells reads as "a\tb\t".
            text(QStringLiteral("\t"));
        } else if (word == "pard") {
            para_ = RtfParagraph{};
        } else if (word == "plain") {
            ch = CharState{};
        } else if (word == "ql" || word == "qj" || word == "qd") {
            para_.alignment = RtfAlignment::Left;
        } else if (word == "qr") {
            para_.alignment = RtfAlignment::Right;
        } else if (word == "qc") {
            para_.alignment = RtfAlignment::Centre;
        } else if (word == "li") {
            para_.leftIndent = param;
        } else if (word == "fi") {
            para_.firstIndent = param;
        } else if (word == "ri") {
            para_.rightIndent = param;
        } else if (word == "pnlvlblt" || word == "pnlvlbody") {
            // The bullet character that files often carry as text sits in \pntext or \listtext,
            // which are skipped, so it does not appear in the paragraph a second time.
            para_.bullet = true;
        } else if (word == "ls") {
            // The list table is not read, so a paragraph of any list with a positive number
            // becomes a bullet, and \ls0 takes the bullet away.
            para_.bullet = param > 0;
        } else if (word == "uc") {
            top().uc = std::max(param, 0);
        } else if (word == "deff") {
            defaultFont_ = param;
        } else if (word == "b") {
            ch.bold = on;
        } else if (word == "i") {
            ch.italic = on;
        } else if (word == "strike") {
            ch.strike = on;
        } else if (word == "ulnone") {
            ch.underline = false;
        } else if (word.startsWith("ul") && word != "ulc") {
            ch.underline = on;
        } else if (word == "f") {
            ch.font = param;
        } else if (word == "fs") {
            // The size is in half points, so \fs25 is 12.5 points. Zero or less leaves the size
            // unchanged.
            if (param > 0)
                ch.size = param / 2.0;
        } else if (word == "cf") {
            ch.color = param;
        } else if (word == "up") {
            ch.offset = (hasParam ? param : 6) * 10; // half points to twips
        } else if (word == "dn") {
            ch.offset = -(hasParam ? param : 6) * 10;
        } else if (const QChar special = specialCharacter(word); !special.isNull()) {
            text(QString(special));
        }
        return true;
    }

    static QChar specialCharacter(const QByteArray& word)
    {
        static const std::map<QByteArray, char16_t> chars = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005},
        };
        const auto it = chars.find(word);
        // A null character tells the caller that the word is unknown. Such a word is passed over,
        // while the text around it is kept.
        return it == chars.end() ? QChar() : QChar(it->second);
    }

    // The first word of a group may name where its content goes.
    bool startDestination(const QByteArray& word, bool ignorable)
    {
        // The known names are tested before `ignorable`, so a \pn group marked with \* is still
        // read. An unknown word is skipped only with that mark; without it the content stays in
        // the current destination.
        Dest& dest = top().dest;
        if (word == "fonttbl") {
            dest = Dest::FontTable;
        } else if (word == "colortbl") {
            dest = Dest::ColorTable;
        } else if (word == "pn") {
            dest = Dest::Numbering;
        } else if (word == "field" || word == "fldrslt") {
            // A field keeps what it shows: its instruction is a skipped destination, its result is
            // body text.
            dest = Dest::Body;
        } else if (skippedDestinations().contains(word) || ignorable) {
            dest = Dest::Skip;
        } else {
            return false;
        }
        return true;
    }

    void text(const QString& s)
    {
        groupStart_ = false;
        ignorable_ = false;
        // Each call counts as one character of the fallback, so callers pass characters singly.
        if (consumeSkip())
            return;
        switch (top().dest) {
        case Dest::Body:
            appendBody(s);
            break;
        case Dest::FontTable:
            // A name arrives one character at a time and gathers in fontName_ until the semicolon.
            for (QChar c : s) {
                if (c == QLatin1Char(';'))
                    commitFont();
                else
                    fontName_ += c;
            }
            break;
        case Dest::ColorTable:
            if (s == QLatin1String(";")) {
                // An entry that names no component stands for the default colour. A table of
                // ";\red255\green0\blue0;" gives no colour at index 0 and red at index 1, which
                // \cf1 picks.
                colors_.push_back(colorSet_ ? std::optional<OleColor>(RGB(red_, green_, blue_)) : std::nullopt);
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            break;
        case Dest::Skip:
        case Dest::Numbering:
            break;
        }
    }

    void commitFont()
    {
        // withoutControls keeps tabs, which have no place in a font name.
        const QString name = withoutControls(fontName_).remove(QLatin1Char('\t')).trimmed();
        // The first name given for a number stays; later ones are ignored.
        if (!name.isEmpty() && fontNumber_ >= 0 && !fonts_.contains(fontNumber_))
            fonts_[fontNumber_] = name;
        // Cleared even when nothing was stored, so that a rejected name does not run into the
        // next.
        fontName_.clear();
    }

    RtfCharFormat resolve(const CharState& ch) const
    {
        RtfCharFormat f;
        // A number that is not in the table leaves the default font of RtfCharFormat in place.
        const auto font = fonts_.find(ch.font < 0 ? defaultFont_ : ch.font);
        if (font != fonts_.end())
            f.font = font->second;
        f.size = ch.size;
        f.bold = ch.bold;
        f.italic = ch.italic;
        f.underline = ch.underline;
        f.strike = ch.strike;
        // Index 0 and numbers outside the table leave the colour unset, which means the default
        // text colour.
        if (ch.color > 0 && ch.color < static_cast<int>(colors_.size()))
            f.color = colors_[ch.color];
        f.offset = ch.offset;
        return f;
    }

    void appendBody(QString s)
    {
        s = withoutControls(s);
        if (s.isEmpty())
            return;
        // The tables are consulted at this moment, so an entry affects only text that comes after
        // it.
        const RtfCharFormat format = resolve(top().ch);
        // Text comes in single characters; joining those of equal format gives one run and not one
        // for each character.
        if (!para_.runs.empty() && para_.runs.back().format == format)
            para_.runs.back().text += s;
        else
            para_.runs.push_back({s, format});
    }

    void endParagraph()
    {
        doc_.paragraphs.push_back(para_);
        // Only the runs are cleared. Alignment, indents and bullet carry over to the next
        // paragraph, as RTF has it, until \pard resets them.
        para_.runs.clear();
    }

    // A view of the caller's bytes, which must stay in place until read() returns; the document it
    // gives holds its own copies.
    QByteArrayView in_;
    qsizetype pos_ = 0;
    std::vector<Group> groups_;
    bool finished_ = false;
    bool groupStart_ = false;
    bool ignorable_ = false;
    int skipChars_ = 0;
    QString error_;

    std::map<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = -1;
    QString fontName_;
    std::vector<std::optional<OleColor>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    RtfDocument doc_;
    RtfParagraph para_;
};

} // namespace

RtfReadResult readRtf(QByteArrayView rtf) { return Reader(rtf).read(); }

} // namespace platform

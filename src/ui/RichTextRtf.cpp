/*
 * Reads RTF into a QTextDocument in one forward pass over the bytes. RtfReader keeps a stack of
 * GroupState, copying the top at each '{' and popping it at '}', so formatting set inside a group
 * ends with it. Control words change that state, fill the font and colour tables, or end
 * paragraphs, cells and rows. Text bytes wait in bytes_ until a brace or control word, are then
 * decoded in the current font's code page and joined into runs of equal character format for
 * RtfDocumentBuilder. Picture data gathers in picture_ and becomes an image resource when its
 * group closes.
 */
#include "ui/RichTextRtf.h"

#include "core/HexDigit.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <map>
#include <vector>

#include "core/CodePage.h"
#include "ui/RtfDocumentBuilder.h"

namespace yx {

namespace {

// Where the text of a group goes.
enum class Destination { Text, FontTable, ColorTable, ListText, Picture, Skip };

// The formatting state that a group saves and restores.
struct GroupState {
    // Nested groups inherit the destination, so everything inside a skipped, table or picture
    // group is routed the same way until that group closes.
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = -1;      // index into the colour table; −1 is the automatic colour
    int halfPoints = 0;   // font size in half-points; 0 leaves the document's size
    int font = -1;        // index into the font table
    int unicodeSkip = 1;  // fallback characters after \uN
    // Paragraph properties are part of the group state, so a \pard or \qc inside a group is undone
    // when the group closes.
    RtfParagraph paragraph;
};

// One entry of the font table, kept in fonts_ under its \fN number.
struct FontEntry {
    int codePage = 0;  // 0: the document's code page
    QByteArray name;
};

// Deeper groups than this are read as if they were one group: real documents nest a dozen levels at most.
constexpr int kMaxDepth = 256;

// A picture (\pict) as it is read: its kind, its sizes and its data.
struct PictureData {
    // Unknown stays for any picture without \pngblip, \jpegblip, \wmetafile or \emfblip, and
    // insertPicture drops such pictures.
    enum class Kind { Unknown, Png, Jpeg, Metafile };
    Kind kind = Kind::Unknown;
    int width = 0;       // \picw: pixels of a bitmap, 0.01 mm of a metafile
    int height = 0;      // \pich
    int goalWidth = 0;   // \picwgoal: the size to show, in twips
    int goalHeight = 0;  // \pichgoal
    int scaleX = 100;    // \picscalex, percent
    int scaleY = 100;    // \picscaley
    QByteArray bytes;    // the data, from hex digits or \bin
    // A hex digit waiting for its partner; −1 when there is none, so an odd last digit never
    // becomes a byte.
    int pendingNibble = -1;
};

// Pictures are shown no larger than this many pixels a side.
constexpr int kMaxPictureSide = 4096;
// Pictures whose data are larger than this are passed over.
constexpr qsizetype kMaxPictureBytes = 32 * 1024 * 1024;

// The size to show `picture` at, in pixels at 96 per inch; `natural` is a decoded bitmap's own size.
QSize pictureDisplaySize(const PictureData& picture, QSize natural) {
    QSizeF size;
    if (picture.goalWidth > 0 && picture.goalHeight > 0) {
        // 1440 twips an inch over 96 pixels an inch gives 15 twips a pixel: \picwgoal1440
        // \pichgoal720 shows at 96×48.
        size = QSizeF(picture.goalWidth / 15.0, picture.goalHeight / 15.0);
    } else if (natural.isValid()) {
        // Only a decoded bitmap passes a valid size; metafiles pass QSize(), which is invalid, and
        // fall through to \picw and \pich.
        size = natural;
    } else {
        // An inch holds 2540 hundredths of a millimetre, so \picw2540 gives 96 pixels.
        size = QSizeF(picture.width * 96.0 / 2540.0, picture.height * 96.0 / 2540.0);
    }
    // Scaling applies to whichever size was chosen: the 96×48 above with \picscalex50 becomes
    // 48×48.
    size = QSizeF(size.width() * picture.scaleX / 100.0, size.height() * picture.scaleY / 100.0);
    // A zero or missing size still gives a 1-pixel side, and no side exceeds kMaxPictureSide.
    return {std::clamp(qRound(size.width()), 1, kMaxPictureSide),
            std::clamp(qRound(size.height()), 1, kMaxPictureSide)};
}

// What stands for a metafile picture: a framed grey box of its size with a cross.
QImage metafilePlaceholder(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter painter(&image);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    // The frame and cross end at size − 1 so they lie on the last pixel row and column inside the
    // image.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return image;
}

// The code page of a font character set (\fcharsetN); 0 for the document's own.
int codePageOfCharset(int charset) {
    // A character set not listed gives 0, and currentCodePage then falls back to the document's
    // \ansicpg; \fcharset134, for example, gives 936, so that font's bytes decode as CP936.
    switch (charset) {
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        default:
            return 0;
    }
}

QString decodeBytes(const QByteArray& bytes, int codePage) {
    if (codePage == 65001)
        return QString::fromUtf8(bytes);
    // Other pages are looked up by name: 936 becomes "CP936".
    const QByteArray name = "CP" + QByteArray::number(codePage);
    const QString text = decodeCodePage(bytes, name.constData());
    // A code page that the system does not know still shows the document's ASCII text.
    return text.isEmpty() ? QString::fromLatin1(bytes) : text;
}

bool isDestinationToSkip(const QByteArray& word) {
    // A group whose first word is listed here is read as Skip even without \*, so its text never
    // reaches the document; applyWord tests this after its picture and shape branches, so
    // "shppict" is skipped only where the shape branch did not apply.
    static const char* const kSkipped[] = {
        "stylesheet",   "info",      "blipuid",
        "fldinst",      "header",    "headerl",
        "headerr",      "headerf",   "footer",
        "footerl",      "footerr",   "footerf",
        "object",       "listtable", "listoverridetable",
        "rsidtbl",      "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl",
        "generator",    "filetbl",   "revtbl",
        "footnote",     "bkmkstart", "bkmkend",
        "nonshppict",   "pn",        "pgdsctbl",
        "shppict",      "shp",       "fldtype",
    };
    return std::any_of(std::begin(kSkipped), std::end(kSkipped), [&](const char* s) { return word == s; });
}

// `in_` refers to the caller's bytes, so the reader must not outlive them; read is the only entry,
// and every other method works on the shared members below.
class RtfReader {
public:
    RtfReader(const QByteArray& rtf, QTextDocument& document)
        : in_(rtf), document_(document), builder_(document) {}

    void read() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            // Braces flush pending bytes first, so text before them is decoded with the group
            // state it was written in, before that state is pushed or popped.
            if (c == '{') {
                flushBytes();
                openGroup();
            } else if (c == '}') {
                flushBytes();
                closeGroup();
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n') {
                if (skipFallback())
                    continue;
                pushByte(c);
            }
        }
        // Bytes and a run still pending at the end of input, or in an unclosed group, reach the
        // document too.
        flushBytes();
        flushText();
        // The closing brace has dropped the document's state: the last text's paragraph is the one to end.
        builder_.finish(lastParagraph_);
    }

private:
    GroupState& state() { return stack_.back(); }

    void openGroup() {
        skip_ = 0;
        // The stack holds the root state too, so it never grows past kMaxDepth states; deeper
        // braces are only counted, and their words act on the group at the limit.
        if (static_cast<int>(stack_.size()) >= kMaxDepth) {
            ++overflow_;
            return;
        }
        stack_.push_back(stack_.back());
        // The next control word decides whether this group is a destination such as \fonttbl or
        // \*.
        pendingDestination_ = true;
    }

    void closeGroup() {
        skip_ = 0;
        // Braces past the depth limit close first, so opens and closes stay paired.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1)
            return;  // an unbalanced '}' closes nothing
        if (state().destination == Destination::FontTable)
            endFontEntry();
        // Read before the pop: the group's own destination is lost once its state is popped.
        const bool endsMarker = state().destination == Destination::ListText;
        const bool endsPicture = state().destination == Destination::Picture;
        stack_.pop_back();
        // Only the close of the outermost listtext group hands the marker over; nested groups
        // inside it inherit ListText, so their closes leave listText_ growing.
        if (endsMarker && state().destination != Destination::ListText)
            builder_.setListMarker(std::exchange(listText_, {}));
        if (endsPicture && state().destination != Destination::Picture)
            insertPicture();
    }

    // Reads the control word or symbol after a backslash.
    void readControl() {
        // A backslash at the very end of the input is dropped.
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            readSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasParam = false;
        const int param = readParameter(&hasParam);
        // One space after the word is its delimiter, not text: "\b text" adds "text".
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        // \bin is handled before the fallback check because its raw bytes must be stepped over in
        // every case; read as text they could be taken for braces or backslashes. The length is
        // clamped to the input left, and the bytes are kept only inside a picture and under
        // kMaxPictureBytes.
        if (word == "bin") {
            const qsizetype length = std::clamp<qsizetype>(hasParam ? param : 0, 0, in_.size() - pos_);
            if (state().destination == Destination::Picture &&
                picture_.bytes.size() + length <= kMaxPictureBytes)
                picture_.bytes += in_.mid(pos_, length);
            pos_ += length;
            return;
        }
        if (skipFallback())
            return;
        flushBytes();
        // Taken before clearing; \* leaves pendingDestination_ set, so in "{\*\generator ...}"
        // generator still counts as the group's first word.
        const bool firstInGroup = pendingDestination_;
        pendingDestination_ = false;
        applyWord(word, hasParam, param, firstInGroup);
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    int readParameter(bool* hasParam) {
        bool negative = false;
        // A '-' counts only before a digit, so "\li-" has no parameter and gives 0.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        qint64 value = 0;
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            // Only the first 10 digits count; at most 9,999,999,999, which fits a qint64 before
            // the clamp below brings it to 1,000,000,000.
            if (digits++ < 10)
                value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        *hasParam = digits > 0;
        value = std::min<qint64>(value, 1'000'000'000);
        return static_cast<int>(negative ? -value : value);
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void readSymbol(char c) {
        // \'b0\'a1 pushes two bytes into bytes_, decoded together at the next flush, so a
        // double-byte code page gets whole characters.
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            for (; digits < 2 && pos_ < in_.size() && hexDigitValue(in_[pos_]) >= 0; ++digits)
                value = value * 16 + hexDigitValue(in_[pos_++]);
            if (digits == 2 && !skipFallback())
                pushByte(static_cast<char>(value));
            return;  // a broken escape is dropped
        }
        if (skipFallback())
            return;
        switch (c) {
            case '\\':
            case '{':
            case '}':
                pushByte(c);
                return;
            case '*':
                // \* marks the group Skip only as its first token; anywhere else it changes
                // nothing.
                flushBytes();
                if (pendingDestination_)
                    state().destination = Destination::Skip;
                return;
            case '~':
                flushBytes();
                appendText(QString(QChar(0x00A0)));
                return;
            case '_':
                flushBytes();
                appendText(QString(QChar(0x2011)));
                return;
            // Backslash before a newline ends the paragraph just as \par does.
            case '\n':
            case '\r':
                flushBytes();
                paragraph();
                return;
            default:
                return;  // optional hyphens, formulas and unknown symbols
        }
    }

    // Passes over one fallback character of a \uN; true when the character was swallowed.
    bool skipFallback() {
        // skip_ counts characters: each literal byte, complete \'hh, symbol or control word other
        // than \bin uses up one.
        if (skip_ <= 0)
            return false;
        --skip_;
        return true;
    }

    void applyWord(const QByteArray& w, bool hasParam, int param, bool firstInGroup) {
        GroupState& s = state();
        const bool on = !hasParam || param != 0;
        // Table and list destinations count only as a group's first word, so a stray \fonttbl in
        // running text does nothing.
        if (firstInGroup && w == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (firstInGroup && w == "colortbl") {
            s.destination = Destination::ColorTable;
            colourStarted_ = false;
        } else if (firstInGroup && (w == "listtext" || w == "pntext") && s.destination == Destination::Text) {
            flushText();
            s.destination = Destination::ListText;
            listText_.clear();
        } else if (w == "pict" && s.destination == Destination::Text) {
            flushText();
            s.destination = Destination::Picture;
            picture_ = PictureData{};
        } else if (firstInGroup && w == "shppict" && stack_.size() >= 2 &&
                   stack_[stack_.size() - 2].destination == Destination::Text) {
            // The picture of a drawing shape, which word processors write for readers that know no shapes.
            s.destination = Destination::Text;
        } else if (s.destination == Destination::Picture) {
            // Inside a picture group every word goes to the picture, so none of them changes
            // character formatting.
            applyPictureWord(w, param);
        } else if (isDestinationToSkip(w)) {
            s.destination = Destination::Skip;
        } else if (s.destination == Destination::FontTable) {
            applyFontTableWord(w, param);
        } else if (s.destination == Destination::ColorTable) {
            applyColourWord(w, param);
        } else if (w == "ansicpg") {
            codePage_ = param;
        } else if (w == "deff") {
            defaultFont_ = param;
            s.font = param;
        } else if (w == "u" && hasParam) {
            if (param >= -32768 && param <= 65535)
                appendText(QString(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param))));
            skip_ = s.unicodeSkip;
        } else if (w == "uc") {
            s.unicodeSkip = std::clamp(param, 0, 16);
        } else if (w == "b") {
            s.bold = on;
        } else if (w == "i") {
            s.italic = on;
        } else if (w == "ul") {
            s.underline = on;
        } else if (w == "ulnone") {
            s.underline = false;
        } else if (w == "cf") {
            s.colour = param;
        } else if (w == "fs") {
            // \fs counts half-points, so \fs24 later shows at 12 pt; the cap 3276 gives 1638 pt,
            // and \fs0 or a negative size leaves the size as it was.
            if (param > 0)
                s.halfPoints = std::min(param, 3276);
        } else if (w == "f") {
            s.font = param;
        } else if (w == "plain") {
            const GroupState fresh;
            s.bold = fresh.bold;
            s.italic = fresh.italic;
            s.underline = fresh.underline;
            s.colour = fresh.colour;
            s.halfPoints = fresh.halfPoints;
            s.font = defaultFont_;
        } else if (applyParagraphWord(w, param)) {
        } else if (applyTableWord(w, param)) {
        } else if (w == "par" || w == "page" || w == "sect" || w == "nestcell" || w == "nestrow") {
            paragraph();
        } else if (w == "line") {
            appendText(QString(QChar::LineSeparator));
        } else if (w == "tab") {
            appendText(QStringLiteral("\t"));
        } else if (w == "emdash") {
            appendText(QString(QChar(0x2014)));
        } else if (w == "endash") {
            appendText(QString(QChar(0x2013)));
        } else if (w == "bullet") {
            appendText(QString(QChar(0x2022)));
        } else if (w == "lquote" || w == "rquote" || w == "ldblquote" || w == "rdblquote") {
            static const QHash<QByteArray, char16_t> kQuotes = {
                {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
            appendText(QString(QChar(kQuotes.value(w))));
        }
    }

    // Paragraph properties: alignment, indents, spacing, tab stops, list membership. True when `w` is one.
    bool applyParagraphWord(const QByteArray& w, int param) {
        RtfParagraph& p = state().paragraph;
        static const QHash<QByteArray, Qt::Alignment> kAlignments = {{"ql", Qt::AlignLeft},
                                                                     {"qc", Qt::AlignHCenter},
                                                                     {"qr", Qt::AlignRight},
                                                                     {"qj", Qt::AlignJustify},
                                                                     {"qd", Qt::AlignJustify}};
        static const QHash<QByteArray, QTextOption::TabType> kTabKinds = {
            {"tqr", QTextOption::RightTab},
            {"tqc", QTextOption::CenterTab},
            {"tqdec", QTextOption::DelimiterTab}};
        constexpr int kMaxTwips = 31680;  // 22 inches: wider than any page
        // Clamped for every word, though only distance words use it.
        const int twips = std::clamp(param, -kMaxTwips, kMaxTwips);
        if (w == "pard") {
            p = RtfParagraph{};
            // \pard also drops a tab kind still waiting for its \tx.
            tabKind_ = QTextOption::LeftTab;
        } else if (kAlignments.contains(w)) {
            p.alignment = kAlignments.value(w);
        } else if (w == "li") {
            p.left = twips;
        } else if (w == "ri") {
            p.right = twips;
        } else if (w == "fi") {
            p.first = twips;
        } else if (w == "sb") {
            // Spacing before and after is never negative.
            p.before = std::max(twips, 0);
        } else if (w == "sa") {
            p.after = std::max(twips, 0);
        } else if (kTabKinds.contains(w)) {
            // A tab kind applies only to the next \tx, which resets it to LeftTab.
            tabKind_ = kTabKinds.value(w);
        } else if (w == "tx" || w == "tb") {
            // Only \tx adds a stop, at most 64 of them and only at positions past 0; \tb adds none
            // but still resets the kind.
            if (w == "tx" && twips > 0 && p.tabs.size() < 64) {
                const QChar delimiter = tabKind_ == QTextOption::DelimiterTab ? QLatin1Char('.') : QChar();
                p.tabs.emplace_back(static_cast<qreal>(twips), tabKind_, delimiter);
            }
            tabKind_ = QTextOption::LeftTab;
        } else if (w == "intbl") {
            p.inTable = true;
        } else if (w == "ls") {
            p.list = std::max(param, 0);
        } else if (w == "ilvl") {
            p.level = std::clamp(param, 0, 8);
        } else {
            return false;
        }
        return true;
    }

    // Rows and cells: the row definition (cell edges and borders) and the ends of cells and rows. True when
    // `w` is one of them.
    bool applyTableWord(const QByteArray& w, int param) {
        constexpr int kMaxTwips = 31680;
        const int twips = std::clamp(param, -kMaxTwips, kMaxTwips);
        // Pointers to members let one branch set whichever side the word names.
        static const QHash<QByteArray, int RtfCellBorders::*> kCellSides = {
            {"clbrdrl", &RtfCellBorders::left},
            {"clbrdrt", &RtfCellBorders::top},
            {"clbrdrr", &RtfCellBorders::right},
            {"clbrdrb", &RtfCellBorders::bottom}};
        if (w == "trowd") {
            // \row does not clear this definition, so a following row without its own \trowd
            // reuses it.
            row_ = RtfRowDefinition{};
            cellDefinition_ = RtfCellDefinition{};
            border_ = nullptr;
            rowBorder_ = 0;
        } else if (w == "trleft") {
            row_.left = twips;
        } else if (w == "trgaph") {
            row_.padding = std::max(twips, 0);
        } else if (kCellSides.contains(w)) {
            // border_ now points at this side, so the next \brdrw or \brdrnone changes it; it
            // starts at kThinBorder.
            border_ = &(cellDefinition_.borders.*kCellSides.value(w));
            *border_ = kThinBorder;
            cellHasBorders_ = true;
        } else if (w.startsWith("trbrdr")) {
            border_ = &rowBorder_;
            rowBorder_ = kThinBorder;
        } else if (w == "brdrnone") {
            if (border_)
                *border_ = 0;
        } else if (w == "brdrw") {
            // \brdrw only resizes a border that is on, clamped to 1–300; after \brdrnone it stays
            // off.
            if (border_ && *border_ > 0)
                *border_ = std::clamp(param, 1, 300);
        } else if (w == "cellx") {
            cellDefinition_.rightEdge = twips;
            // A cell with no \clbrdr words of its own takes the row border on all four sides when
            // one was set.
            if (!cellHasBorders_ && rowBorder_ > 0)
                cellDefinition_.borders = {rowBorder_, rowBorder_, rowBorder_, rowBorder_};
            // Cells past RtfDocumentBuilder::kMaxColumns are dropped; the cell definition resets
            // either way.
            if (row_.cells.size() < RtfDocumentBuilder::kMaxColumns)
                row_.cells.push_back(cellDefinition_);
            cellDefinition_ = RtfCellDefinition{};
            cellHasBorders_ = false;
            border_ = nullptr;
        } else if (w == "cell") {
            // Pending text goes into the cell before the cell ends.
            flushText();
            builder_.endCell(state().paragraph);
        } else if (w == "row") {
            flushText();
            builder_.endRow(row_);
        } else {
            return false;
        }
        return true;
    }

    void applyPictureWord(const QByteArray& w, int param) {
        static const QHash<QByteArray, PictureData::Kind> kKinds = {
            {"pngblip", PictureData::Kind::Png},
            {"jpegblip", PictureData::Kind::Jpeg},
            {"wmetafile", PictureData::Kind::Metafile},
            {"emfblip", PictureData::Kind::Metafile}};
        static const QHash<QByteArray, int PictureData::*> kSizes = {
            {"picw", &PictureData::width},         {"pich", &PictureData::height},
            {"picwgoal", &PictureData::goalWidth}, {"pichgoal", &PictureData::goalHeight},
            {"picscalex", &PictureData::scaleX},   {"picscaley", &PictureData::scaleY}};
        if (kKinds.contains(w))
            picture_.kind = kKinds.value(w);
        else if (kSizes.contains(w))
            picture_.*kSizes.value(w) = std::clamp(param, 0, 1'000'000);
    }

    // One hex digit of a picture's data.
    void pushPictureDigit(char c) {
        const int value = hexDigitValue(c);
        // Non-hex bytes such as spaces and line breaks between digits are passed over, so "89 50"
        // gives the two bytes 0x89 and 0x50; past kMaxPictureBytes further digits are dropped.
        if (value < 0 || picture_.bytes.size() >= kMaxPictureBytes)
            return;
        if (picture_.pendingNibble < 0) {
            picture_.pendingNibble = value;
        } else {
            picture_.bytes.append(static_cast<char>(picture_.pendingNibble * 16 + value));
            picture_.pendingNibble = -1;
        }
    }

    // The picture just read, at its stored size: PNG and JPEG as they are, metafiles as a placeholder.
    // Pictures of other kinds and data that do not decode are passed over.
    void insertPicture() {
        // picture_ is emptied whether the picture is then shown or dropped.
        const PictureData picture = std::exchange(picture_, {});
        QImage image;
        QSize size;
        switch (picture.kind) {
            case PictureData::Kind::Png:
            case PictureData::Kind::Jpeg:
                image.loadFromData(picture.bytes, picture.kind == PictureData::Kind::Png ? "PNG" : "JPEG");
                if (image.isNull())
                    return;
                size = pictureDisplaySize(picture, image.size());
                break;
            case PictureData::Kind::Metafile:
                size = pictureDisplaySize(picture, QSize());
                image = metafilePlaceholder(size);
                break;
            case PictureData::Kind::Unknown:
                return;
        }
        // The counter gives each picture its own resource name, so no two pictures share an image.
        const QString name = QStringLiteral("rtf-picture:%1").arg(++pictureCount_);
        document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        // The picture takes the current character format so it sits in the run like the text
        // around it.
        format.merge(currentFormat());
        format.setName(name);
        format.setWidth(size.width());
        format.setHeight(size.height());
        // Pending text goes first so the picture lands after it; lastParagraph_ is set so a
        // document ending in a picture finishes with that picture's paragraph.
        flushText();
        lastParagraph_ = state().paragraph;
        builder_.addText(QString(QChar::ObjectReplacementCharacter), format);
    }

    void applyFontTableWord(const QByteArray& w, int param) {
        if (w == "f") {
            endFontEntry();
            fontDef_ = param;
            // Indexing creates the entry, so a font exists even when its table entry has no name.
            fonts_[param];
        } else if (w == "fcharset" && fontDef_ >= 0) {
            fonts_[fontDef_].codePage = codePageOfCharset(param);
        } else if (w == "cpg" && fontDef_ >= 0 && param > 0) {
            fonts_[fontDef_].codePage = param;
        }
    }

    void endFontEntry() { fontDef_ = -1; }

    void applyColourWord(const QByteArray& w, int param) {
        const int v = std::clamp(param, 0, 255);
        if (w == "red")
            colourParts_.setRed(v);
        else if (w == "green")
            colourParts_.setGreen(v);
        else if (w == "blue")
            colourParts_.setBlue(v);
        else
            return;
        // Marks that the entry had a component; an entry without one becomes an invalid QColor,
        // which currentFormat treats as the automatic colour.
        colourStarted_ = true;
    }

    // One byte of text (a literal character or a \'hh escape) in the current code page.
    void pushByte(char c) {
        // Text before any control word means the group is not a destination group.
        pendingDestination_ = false;
        switch (state().destination) {
            case Destination::Text:
            case Destination::ListText:
                bytes_.append(c);
                return;
            case Destination::FontTable:
                if (c == ';')
                    endFontEntry();
                else if (fontDef_ >= 0)
                    fonts_[fontDef_].name.append(c);
                return;
            case Destination::ColorTable:
                if (c == ';') {
                    // "{\colortbl;\red255\green0\blue0;}" yields an invalid colour at index 0 and
                    // red at index 1, so \cf1 is red and \cf0 sets no foreground.
                    colours_.push_back(colourStarted_ ? colourParts_ : QColor());
                    colourParts_ = QColor(0, 0, 0);
                    colourStarted_ = false;
                }
                return;
            case Destination::Picture:
                pushPictureDigit(c);
                return;
            case Destination::Skip:
                return;
        }
    }

    int currentCodePage() {
        const auto it = fonts_.find(state().font);
        if (it != fonts_.end() && it->second.codePage != 0)
            return it->second.codePage;
        // The document's \ansicpg, 1252 until one is read.
        return codePage_;
    }

    void flushBytes() {
        // Bytes are decoded in batches at each brace, control word or special symbol, so
        // multi-byte characters split across \'hh escapes come out whole, in the code page current
        // when they were read.
        if (bytes_.isEmpty())
            return;
        const QByteArray bytes = std::exchange(bytes_, {});
        appendText(decodeBytes(bytes, currentCodePage()));
    }

    QTextCharFormat currentFormat() {
        const GroupState& s = state();
        QTextCharFormat f;
        if (s.bold)
            f.setFontWeight(QFont::Bold);
        if (s.italic)
            f.setFontItalic(true);
        if (s.underline)
            f.setFontUnderline(true);
        // An index outside the table or at an invalid entry leaves the foreground unset.
        if (s.colour >= 0 && s.colour < static_cast<int>(colours_.size()) && colours_[s.colour].isValid())
            f.setForeground(colours_[s.colour]);
        if (s.halfPoints > 0)
            f.setFontPointSize(s.halfPoints / 2.0);
        const auto it = fonts_.find(s.font);
        if (it != fonts_.end() && !it->second.name.isEmpty()) {
            // The name is decoded in the font's own code page and trimmed of spaces around it.
            const QString name =
                decodeBytes(it->second.name, it->second.codePage ? it->second.codePage : codePage_);
            f.setFontFamilies(QStringList{name.trimmed()});
        }
        return f;
    }

    void appendText(const QString& text) {
        if (state().destination == Destination::ListText) {
            // A marker is cut at 64 characters.
            if (listText_.size() < 64)
                listText_ += text;
            return;
        }
        if (state().destination != Destination::Text || text.isEmpty())
            return;
        lastParagraph_ = state().paragraph;
        const QTextCharFormat f = currentFormat();
        // Text joins the pending run while the format stays the same; a change sends the old run
        // out with its own format.
        if (!text_.isEmpty() && f != textFormat_)
            flushText();
        textFormat_ = f;
        text_ += text;
    }

    void flushText() {
        if (text_.isEmpty())
            return;
        builder_.addText(std::exchange(text_, {}), textFormat_);
    }

    void paragraph() {
        // Paragraph ends outside the Text destination, such as in list text, pictures or skipped
        // groups, do nothing.
        if (state().destination != Destination::Text)
            return;
        flushText();
        builder_.endParagraph(state().paragraph);
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextDocument& document_;
    RtfDocumentBuilder builder_;
    PictureData picture_;  // the picture being read
    int pictureCount_ = 0;
    // Starts with one root state, and closeGroup never pops it, so state() always has a top.
    std::vector<GroupState> stack_{GroupState{}};
    int overflow_ = 0;
    bool pendingDestination_ = false;
    int skip_ = 0;
    int codePage_ = 1252;
    int defaultFont_ = -1;
    std::map<int, FontEntry> fonts_;
    int fontDef_ = -1;
    std::vector<QColor> colours_;
    QColor colourParts_{0, 0, 0};
    bool colourStarted_ = false;
    QByteArray bytes_;
    QString text_;
    QTextCharFormat textFormat_;
    QString listText_;            // the list marker being read
    RtfParagraph lastParagraph_;  // the properties in force at the last text
    QTextOption::TabType tabKind_ = QTextOption::LeftTab;
    // The row definition being read: its cells so far, the cell being defined, and the border whose
    // width and style the next words set.
    static constexpr int kThinBorder = 15;
    RtfRowDefinition row_;
    RtfCellDefinition cellDefinition_;
    bool cellHasBorders_ = false;
    int rowBorder_ = 0;
    int* border_ = nullptr;
};

}  // namespace

void readRtf(QTextDocument& document, const QByteArray& rtf) {
    // The document is cleared first, so its content is replaced, not added to.
    document.clear();
    RtfReader(rtf, document).read();
}

}  // namespace yx

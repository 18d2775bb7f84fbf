#include "ui/RtfDocumentBuilder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace yx {
namespace {

// Twips to the document's pixels (96 per inch).
double pixels(int twips) {
    return twips / 15.0;
}

// A list paragraph whose writer gave it no indent still leaves its marker room to the left.
constexpr int kListMarkerRoom = 360;

// The value of a Roman numeral in lower case; 0 when it is none.
int romanValue(const QString& text) {
    int total = 0;
    int previous = 0;
    for (auto it = text.crbegin(); it != text.crend(); ++it) {
        static const QString kDigits = QStringLiteral("ivxlcdm");
        static const int kValues[] = {1, 5, 10, 50, 100, 500, 1000};
        const qsizetype at = kDigits.indexOf(*it);
        if (at < 0)
            return 0;
        const int value = kValues[at];
        total += value < previous ? -value : value;
        previous = std::max(previous, value);
    }
    return total;
}

// The list style that a marker such as "1.", "(a)", "iv)" or "•" shows, with its prefix and suffix, and in
// `number` the item's number (1 for a bullet); false for a marker that is no list marker a list format
// can draw.
bool listFormatOfMarker(const QString& marker, QTextListFormat* format, int* number) {
    *number = 1;
    const QString m = marker.trimmed();
    if (m.isEmpty())
        return false;
    if (m.size() == 1) {
        static const QString kDiscs = QStringLiteral("•·●*-–\u2043\uF0B7\uF0D8\uF0FC");
        static const QString kCircles = QStringLiteral("o○◦\uF06F");
        static const QString kSquares = QStringLiteral("§▪■□\uF0A7\uF0A8\uF06E");
        if (kDiscs.contains(m[0]))
            format->setStyle(QTextListFormat::ListDisc);
        else if (kCircles.contains(m[0]))
            format->setStyle(QTextListFormat::ListCircle);
        else if (kSquares.contains(m[0]))
            format->setStyle(QTextListFormat::ListSquare);
        if (format->style() != QTextListFormat::ListStyleUndefined)
            return true;
    }
    qsizetype begin = 0;
    while (begin < m.size() && !m[begin].isLetterOrNumber())
        ++begin;
    qsizetype end = begin;
    while (end < m.size() && m[end].isLetterOrNumber())
        ++end;
    const QString core = m.mid(begin, end - begin);
    if (core.isEmpty() || end - begin > 8 || m.size() - end > 2 || begin > 2)
        return false;
    for (qsizetype i = end; i < m.size(); ++i) {
        if (m[i].isLetterOrNumber())
            return false;
    }
    bool isNumber = false;
    const int decimal = core.toInt(&isNumber);
    if (isNumber) {
        format->setStyle(QTextListFormat::ListDecimal);
        *number = decimal;
    } else if (core.size() == 1 && core != QLatin1String("i") && core != QLatin1String("I") &&
               core[0].toLatin1() != 0 && core[0].isLetter()) {
        const bool lower = core[0].isLower();
        format->setStyle(lower ? QTextListFormat::ListLowerAlpha : QTextListFormat::ListUpperAlpha);
        *number = core[0].toLower().toLatin1() - 'a' + 1;
    } else if (const int roman = romanValue(core.toLower()); roman > 0) {
        format->setStyle(core[0].isLower() ? QTextListFormat::ListLowerRoman
                                           : QTextListFormat::ListUpperRoman);
        *number = roman;
    } else {
        return false;
    }
    format->setNumberPrefix(m.left(begin));
    format->setNumberSuffix(m.mid(end));
    return true;
}

QTextBlockFormat blockFormatOf(const RtfParagraph& p, bool listItem) {
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    f.setTopMargin(pixels(p.before));
    f.setBottomMargin(pixels(p.after));
    f.setRightMargin(pixels(std::max(p.right, 0)));
    // A list item's marker hangs in the first-line indent; its text lines up at the left indent.
    const int left = listItem ? std::max(p.left, kListMarkerRoom) : std::max(p.left, 0);
    f.setLeftMargin(pixels(left));
    if (!listItem)
        f.setTextIndent(pixels(std::max(p.first, -left)));
    QList<QTextOption::Tab> tabs;
    for (const QTextOption::Tab& t : p.tabs) {
        if (t.position >= left)
            tabs.append(QTextOption::Tab(pixels(static_cast<int>(t.position) - left), t.type, t.delimiter));
    }
    f.setTabPositions(tabs);
    return f;
}

QTextTableCellFormat cellFormatOf(const RtfCellBorders& b) {
    QTextTableCellFormat f;
    const auto side = [](int twips) { return twips > 0 ? std::max(1.0, pixels(twips)) : 0.0; };
    f.setLeftBorder(side(b.left));
    f.setTopBorder(side(b.top));
    f.setRightBorder(side(b.right));
    f.setBottomBorder(side(b.bottom));
    f.setBorderBrush(QColor(Qt::black));
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    return f;
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : cursor_(&document) {}

RtfDocumentBuilder::~RtfDocumentBuilder() = default;

void RtfDocumentBuilder::addText(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty())
        return;
    if (!runs_.empty() && runs_.back().format == format)
        runs_.back().text += text;
    else
        runs_.push_back({text, format});
}

void RtfDocumentBuilder::setListMarker(const QString& marker) {
    marker_ = marker;
}

RtfDocumentBuilder::Paragraph RtfDocumentBuilder::takeParagraph(const RtfParagraph& properties) {
    return {properties, std::exchange(marker_, {}), std::exchange(runs_, {})};
}

void RtfDocumentBuilder::endParagraph(const RtfParagraph& properties) {
    Paragraph paragraph = takeParagraph(properties);
    if (properties.inTable) {
        cell_.push_back(std::move(paragraph));
        return;
    }
    if (!cell_.empty() || !row_.empty())
        endRow({});  // a row that its writer did not end
    closeTable();
    write(cursor_, fresh_, paragraph);
}

void RtfDocumentBuilder::endCell(const RtfParagraph& properties) {
    cell_.push_back(takeParagraph(properties));
    if (static_cast<int>(row_.size()) < kMaxColumns) {
        row_.push_back(std::exchange(cell_, {}));
        return;
    }
    for (Paragraph& p : cell_)
        row_.back().push_back(std::move(p));
    cell_.clear();
}

void RtfDocumentBuilder::endRow(const RtfRowDefinition& row) {
    if (!cell_.empty()) {
        row_.push_back(std::exchange(cell_, {}));
        if (static_cast<int>(row_.size()) > kMaxColumns) {
            for (Paragraph& p : row_.back())
                row_[kMaxColumns - 1].push_back(std::move(p));
            row_.pop_back();
        }
    }
    if (row_.empty())
        return;
    writeRow(row_, row);
    row_.clear();
}

void RtfDocumentBuilder::finish(const RtfParagraph& properties) {
    if (!runs_.empty() || !marker_.isEmpty()) {
        if (properties.inTable)
            endCell(properties);
        else
            endParagraph(properties);
    }
    endRow({});
}

void RtfDocumentBuilder::writeRow(const std::vector<Cell>& cells, const RtfRowDefinition& row) {
    const int columns = static_cast<int>(cells.size());
    if (!table_) {
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(std::max(2.0, pixels(row.padding)));
        format.setLeftMargin(pixels(std::max(row.left, 0)));
        format.setAlignment(Qt::AlignLeft);
        QList<QTextLength> widths;
        int edge = row.left;
        for (const RtfCellDefinition& cell : row.cells) {
            if (widths.size() == columns)
                break;
            widths.append(QTextLength(QTextLength::FixedLength, pixels(std::max(cell.rightEdge - edge, 0))));
            edge = cell.rightEdge;
        }
        if (widths.size() == columns)
            format.setColumnWidthConstraints(widths);
        table_ = cursor_.insertTable(1, columns, format);
    } else {
        if (columns > table_->columns())
            table_->appendColumns(columns - table_->columns());
        table_->appendRows(1);
    }
    const int r = table_->rows() - 1;
    for (int c = 0; c < columns; ++c) {
        QTextTableCell cell = table_->cellAt(r, c);
        QTextCursor cursor = cell.firstCursorPosition();
        bool fresh = true;
        for (const Paragraph& p : cells[c])
            write(cursor, fresh, p);
        // After the text: the cell's format shares its place with the first paragraph's character format.
        if (c < static_cast<int>(row.cells.size()))
            cell.setFormat(cellFormatOf(row.cells[c].borders));
    }
}

void RtfDocumentBuilder::closeTable() {
    if (!table_)
        return;
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    fresh_ = true;
    table_ = nullptr;
}

void RtfDocumentBuilder::write(QTextCursor& cursor, bool& fresh, const Paragraph& paragraph) {
    // A list item: a marker that a list style draws, or a paragraph of a numbered list without a marker.
    // Items of one list (\ls and level, or the run of paragraphs with markers) share a QTextList, which
    // numbers them; a list that does not start at 1 keeps its markers as text.
    const RtfParagraph& p = paragraph.properties;
    QTextListFormat format;
    int number = 1;
    bool listItem = listFormatOfMarker(paragraph.marker, &format, &number);
    if (!listItem && paragraph.marker.isEmpty() && p.list > 0) {
        format.setStyle(QTextListFormat::ListDisc);
        listItem = true;
    }
    if (listItem && p.list == 0 && !lastWasListItem_)
        ++plainListRun_;
    const std::pair<int, int> key = p.list > 0 ? std::pair(p.list, p.level) : std::pair(-plainListRun_, 0);
    auto list = lists_.find(key);
    if (list != lists_.end() && list->second->format().style() != format.style())
        list = lists_.end();
    listItem = listItem && (list != lists_.end() || number == 1);

    const QTextBlockFormat block = blockFormatOf(p, listItem);
    if (fresh)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    fresh = false;
    // A paragraph that opens with a picture takes its character format from no run.
    const QTextCharFormat first = paragraph.runs.empty() || paragraph.runs.front().format.isImageFormat()
                                      ? QTextCharFormat()
                                      : paragraph.runs.front().format;
    cursor.setBlockCharFormat(first);
    if (listItem && list != lists_.end()) {
        list->second->add(cursor.block());
    } else if (listItem) {
        format.setIndent(0);
        lists_[key] = cursor.createList(format);
    } else if (!paragraph.marker.isEmpty()) {
        // A marker that no list style draws stays in the text, hanging in the first-line indent.
        cursor.insertText(paragraph.marker, first);
    }
    lastWasListItem_ = listItem;
    for (const Run& run : paragraph.runs)
        cursor.insertText(run.text, run.format);
}

}  // namespace yx

#pragma once
// The writing half of the RTF reader: it receives the text runs and paragraph ends that the RTF parser reads
// and lays them into a QTextDocument as paragraphs with their indents, spacing and tab stops, lists (from the
// marker text that word processors write before each list paragraph) and tables (from the rows' cell
// boundaries and borders). Measurements arrive in twips (1/1440 inch) and are laid out at 96 pixels per inch.

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>

#include <map>
#include <vector>

class QTextDocument;
class QTextList;
class QTextTable;

namespace yx {

// Paragraph properties as RTF states them.
struct RtfParagraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;                        // \li
    int right = 0;                       // \ri
    int first = 0;                       // \fi, negative for a hanging indent
    int before = 0;                      // \sb
    int after = 0;                       // \sa
    std::vector<QTextOption::Tab> tabs;  // positions in twips from the left edge of the text
    bool inTable = false;                // \intbl
    int list = 0;                        // \ls, 0 for none
    int level = 0;                       // \ilvl
};

// The borders of one side of a cell, in twips; 0 for none.
struct RtfCellBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One cell of a row definition (\clbrdr… then \cellx).
struct RtfCellDefinition {
    int rightEdge = 0;  // twips from the row's left edge
    RtfCellBorders borders;
};

// A row definition (\trowd … \cellx).
struct RtfRowDefinition {
    int left = 0;     // \trleft
    int padding = 0;  // \trgaph
    std::vector<RtfCellDefinition> cells;
};

class RtfDocumentBuilder {
public:
    // Cells and columns beyond this many in one row join the last one.
    static constexpr int kMaxColumns = 64;

    explicit RtfDocumentBuilder(QTextDocument& document);
    ~RtfDocumentBuilder();

    void addText(const QString& text, const QTextCharFormat& format);
    // The list marker (\listtext, \pntext) of the paragraph being read: "1.", "•", "a)".
    void setListMarker(const QString& marker);
    void endParagraph(const RtfParagraph& properties);
    void endCell(const RtfParagraph& properties);
    void endRow(const RtfRowDefinition& row);
    // The end of the document: a paragraph with text that no \par ended, a row that no \row ended.
    void finish(const RtfParagraph& properties);

private:
    struct Run {
        QString text;
        QTextCharFormat format;
    };
    struct Paragraph {
        RtfParagraph properties;
        QString marker;
        std::vector<Run> runs;
    };
    using Cell = std::vector<Paragraph>;

    Paragraph takeParagraph(const RtfParagraph& properties);
    void write(QTextCursor& cursor, bool& fresh, const Paragraph& paragraph);
    void writeRow(const std::vector<Cell>& cells, const RtfRowDefinition& row);
    void closeTable();

    QTextCursor cursor_;
    bool fresh_ = true;  // the cursor's block is still empty and unformatted
    std::vector<Run> runs_;
    QString marker_;
    std::vector<Paragraph> cell_;
    std::vector<Cell> row_;
    QTextTable* table_ = nullptr;
    std::map<std::pair<int, int>, QTextList*> lists_;  // by (list, level)
    int plainListRun_ = 0;  // numbers the runs of list paragraphs that name no list
    bool lastWasListItem_ = false;
};

}  // namespace yx

/*
 * Turns a kana board's data into widgets. buildKanaBoard makes one KanaButton per key on the page,
 * connects the clicks of keys that have a kana to the callback with that key's code, adds a framed
 * label for each column heading with text, and adds a heading for each row. KanaButton paints
 * itself: a rounded face that darkens while pressed and, for a kana key, the hiragana over a grey
 * rule, the katakana under it and the romanisation in red beside or below them. Blank keys get an
 * arrow cursor, no tooltip, a window-coloured face and no click connection.
 */
#include "frames/voice/KanaBoardPage.h"

#include <QLabel>
#include <QPainter>

#include "ui/Skin.h"

namespace yx {
namespace {

const QColor kRomanColour(200, 0, 0);
const QColor kRuleColour(150, 150, 150);

// A centred label in the Chinese font at `pixelSize`, owned by `parent`; it is returned so a
// caller can restyle it, as the column headings do.
QLabel* smallLabel(QWidget& parent, const QString& text, const QRect& geometry, int pixelSize) {
    auto* label = new QLabel(text, &parent);
    label->setFont(Skin::chineseFont(pixelSize));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

// The heading at the right of a row: the vowel over "段", with "平" "假" beside the upper half and "片" "假"
// beside the lower half, as the kana in the buttons are placed.
void addRowHeader(QWidget& page, const RowHeader& header) {
    auto* panel = new QFrame(&page);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(header.geometry);
    const int w = header.geometry.width();
    const int h = header.geometry.height();
    auto* vowel = new QLabel(header.vowel, panel);
    vowel->setFont(Skin::japaneseFont(20, true));
    vowel->setAlignment(Qt::AlignCenter);
    // For a 56 × 70 heading the vowel fills (14, 4, 40, 31) and "段" fills (14, 35, 40, 31); the
    // 14-pixel strip at the left holds the small labels.
    vowel->setGeometry(14, 4, w - 16, h / 2 - 4);
    smallLabel(*panel, QStringLiteral("段"), QRect(14, h / 2, w - 16, h / 2 - 4), 14);
    // Each small label is 14 pixels high, so "平" and "假" stack at y 4 and 18, and "片" and "假"
    // start 2 and 16 pixels below the middle.
    smallLabel(*panel, QStringLiteral("平"), QRect(1, 4, 12, 14), 10);
    smallLabel(*panel, QStringLiteral("假"), QRect(1, 18, 12, 14), 10);
    smallLabel(*panel, QStringLiteral("片"), QRect(1, h / 2 + 2, 12, 14), 10);
    smallLabel(*panel, QStringLiteral("假"), QRect(1, h / 2 + 16, 12, 14), 10);
}

}  // namespace

KanaButton::KanaButton(const KanaKey& key, RomanPlacement roman, QWidget* parent)
    : QAbstractButton(parent), key_(key), roman_(roman) {
    // A key numbered 1 becomes "sSpeedButton1".
    setObjectName(QStringLiteral("sSpeedButton%1").arg(key.buttonNumber));
    setGeometry(key.geometry);
    setCursor(key.hasKana() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (key.hasKana())
        setToolTip(key.hiragana + QStringLiteral(" ") + key.katakana + QStringLiteral(" ") + key.roman);
}

void KanaButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The face is inset 1 pixel at the top and left and 2 at the right and bottom: a 66 × 71
    // button gives a 63 × 68 face at (1, 1).
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    // The Mid colour marks a pressed key; a blank key is painted in the Window colour whatever its
    // state.
    const QColor face = isDown() ? palette().color(QPalette::Mid) : palette().color(QPalette::Button);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(key_.hasKana() ? face : palette().color(QPalette::Window));
    painter.drawRoundedRect(frame, 4, 4);
    if (key_.hasKana())
        paintKana(painter, frame);
}

void KanaButton::paintKana(QPainter& painter, const QRect& area) {
    const bool beside = roman_ == RomanPlacement::Beside;
    // The kana take the left part (beside) or the upper part (below) of the face.
    const QRect kanaArea =
        beside ? area.adjusted(2, 2, -area.width() * 2 / 5, -2) : area.adjusted(2, 2, -2, -area.height() / 4);
    // Beside: for a 63 × 68 face at (1, 1), 63 × 2 / 5 = 25, so the kana area runs from x 3 to 38
    // and the romanisation gets the 25 pixels from x 38 to the face's right edge.
    const QRect romanArea =
        beside ? QRect(kanaArea.right(), area.top(), area.right() - kanaArea.right(), area.height())
               : QRect(area.left(), kanaArea.bottom(), area.width(), area.bottom() - kanaArea.bottom());
    // The middle splits the kana area into the hiragana half and the katakana half; the grey rule
    // is drawn at the same height, 4 pixels in from each side.
    const int middle = kanaArea.center().y();
    const QRect upper(kanaArea.left(), kanaArea.top(), kanaArea.width(), middle - kanaArea.top());
    const QRect lower(kanaArea.left(), middle, kanaArea.width(), kanaArea.bottom() - middle);
    // With the romanisation beside the kana the kana area is narrower, so both the kana (22
    // against 24) and the romanisation (13 against 16) are drawn smaller.
    const int kanaPixels = beside ? 22 : 24;

    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(Skin::japaneseFont(kanaPixels));
    painter.drawText(upper, Qt::AlignCenter, key_.hiragana);
    painter.drawText(lower, Qt::AlignCenter, key_.katakana);
    painter.setPen(kRuleColour);
    painter.drawLine(kanaArea.left() + 4, middle, kanaArea.right() - 4, middle);
    painter.setPen(kRomanColour);
    QFont romanFont = Skin::japaneseFont(beside ? 13 : 16, true);
    painter.setFont(romanFont);
    painter.drawText(romanArea, Qt::AlignCenter, key_.roman);
}

// Every button is a child of `page`, so the page owns it. The code is copied per button so each
// lambda keeps its own, and the button is the connection's context, so the connection ends with
// the button.
void buildKanaBoard(QWidget& page, const KanaBoard& board,
                    const std::function<void(const QString&)>& onKana) {
    for (const KanaKey& key : board.keys) {
        auto* button = new KanaButton(key, board.roman, &page);
        if (key.hasKana()) {
            const QString code = key.code;
            QObject::connect(button, &QAbstractButton::clicked, button, [onKana, code] { onKana(code); });
        }
    }
    for (const ColumnHeader& header : board.columnHeaders) {
        // Blank columns carry an empty heading and get no label at all.
        if (header.text.isEmpty())
            continue;
        QLabel* label = smallLabel(page, header.text, header.geometry, 14);
        // smallLabel's Chinese font is replaced by a bold Japanese one for the kana in the
        // heading.
        label->setFont(Skin::japaneseFont(15, true));
        label->setFrameShape(QFrame::StyledPanel);
    }
    for (const RowHeader& header : board.rowHeaders)
        addRowHeader(page, header);
}

}  // namespace yx

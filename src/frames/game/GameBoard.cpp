/*
 * Builds the widgets of the word game's board. GameCell is a clickable frame holding a picture
 * label and an accent label, with its own Empty/Open/Joined state and pair number. GameBoard lays
 * out two columns of seven cells around a LineOverlay and keeps all fourteen in one array indexed
 * by cell number minus one. Every cell's clicked signal is relayed as the board's cellClicked. The
 * board keeps only looks and state and decides nothing about pairs.
 */
#include "frames/game/GameBoard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "frames/game/LineOverlay.h"
#include "ui/KanaAccentLabel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Column shares of the board's width, and row shares of a column's height (in 171ths).
constexpr int kSideShare = 38;
constexpr int kStripShare = 24;
constexpr int kRowShare = 25;
// Six rows of 25 and a last row of 21 add up to 6 × 25 + 21 = 171, so the row shares fill a column
// exactly.
constexpr int kLastRowShare = 21;
constexpr int kBevel = 5;

const QColor kMarkedColour(0, 0, 255);

// The number is zero-padded to two digits: ("Image_", 3) gives "Image_03", and ("Image_", 14)
// gives "Image_14".
QString cellName(const char* prefix, int number) {
    return QLatin1String(prefix) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

GameCell::GameCell(int number, const QFont& font, QWidget* parent) : QFrame(parent), number_(number) {
    setObjectName(cellName("Select_sPanel", number));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    // With an Ignored size policy, the stretch factors alone size the cell, not the size hints of
    // its contents.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCursor(Qt::PointingHandCursor);

    picture_ = new QLabel(this);
    picture_->setObjectName(cellName("Image_", number));
    picture_->setFixedWidth(kPictureWidth);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAttribute(Qt::WA_TranslucentBackground);

    label_ = new KanaAccentLabel(this);
    label_->setObjectName(cellName("LabText_", number));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setFont(font);
    // Ignored here too, so long wrapped text cannot push its row taller than its share.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);
    row->addWidget(picture_);
    row->addWidget(label_, 1);
    // Sets the black palette and regular font explicitly, so the label's look agrees with marked_
    // from the start.
    setMarked(false);
}

QString GameCell::text() const {
    return label_->text();
}

void GameCell::setText(const QString& text) {
    // Cleared first because the accent is set separately by setAccent; a new text must not keep
    // the marks meant for the old one.
    label_->clearAll();
    label_->setText(text);
}

void GameCell::setAccent(const KanaAccent& accent) {
    label_->setAccent(accent);
}

QLabel* GameCell::label() const {
    return label_;
}

void GameCell::open(int pair) {
    state_ = State::Open;
    pair_ = pair;
}

void GameCell::reset() {
    state_ = State::Empty;
    pair_ = 0;
}

void GameCell::setPicture(const QPixmap& picture) {
    picture_->setPixmap(picture);
}

bool GameCell::hasPicture() const {
    // A null QPixmap, as left by clearPictures, counts as no picture.
    return !picture_->pixmap().isNull();
}

// Edits copies of the label's own font and palette, so the column font's family and size set in
// the constructor are kept.
void GameCell::setMarked(bool marked) {
    marked_ = marked;
    QFont font = label_->font();
    font.setBold(marked);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, marked ? kMarkedColour : QColor(Qt::black));
    label_->setPalette(palette);
}

void GameCell::mouseReleaseEvent(QMouseEvent* event) {
    // Emits only when the release lands inside the cell, so a press dragged off the cell is no
    // pick; the event is still passed on to QFrame.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(number_);
    QFrame::mouseReleaseEvent(event);
}

GameBoard::GameBoard(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("RzGridPanel1"));
    // The word column starts at cell 1 and the meaning column at kRows + 1 = 8, so cells_ is
    // filled at indices 0 to 6 and then 7 to 13.
    wordColumn_ = buildColumn("DanCi_sPanel", "RzGridPanel2", 1, Skin::japaneseFont(19));
    lines_ = new LineOverlay(this);
    meaningColumn_ = buildColumn("CiYi_sPanel", "RzGridPanel3", kRows + 1, Skin::chineseFont(16));

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(wordColumn_, kSideShare);
    columns->addWidget(lines_, kStripShare);
    columns->addWidget(meaningColumn_, kSideShare);
}

QFrame* GameBoard::buildColumn(const char* panelName, const char* gridName, int firstCell,
                               const QFont& font) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QLatin1String(panelName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(kBevel - 2, kBevel - 2, kBevel - 2, kBevel - 2);

    auto* grid = new QWidget(panel);
    grid->setObjectName(QLatin1String(gridName));
    panelLayout->addWidget(grid);
    auto* rows = new QVBoxLayout(grid);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < kRows; ++i) {
        auto* cell = new GameCell(firstCell + i, font, grid);
        // Example: in the meaning column, i = 0 gives firstCell 8 and index 8 + 0 - 1 = 7.
        cells_[static_cast<size_t>(firstCell + i - 1)] = cell;
        // Rows 1 to 6 get stretch 25 and the seventh gets 21.
        rows->addWidget(cell, i + 1 < kRows ? kRowShare : kLastRowShare);
        // Each cell's click is forwarded with its number as the board's cellClicked.
        connect(cell, &GameCell::clicked, this, &GameBoard::cellClicked);
    }
    return panel;
}

void GameBoard::clearTexts() {
    // Resets state and pair as well as text and look, but keeps the pictures, which clearPictures
    // removes on its own.
    for (GameCell* cell : cells_) {
        cell->setText(QString());
        cell->setMarked(false);
        cell->reset();
    }
}

void GameBoard::clearPictures() {
    for (GameCell* cell : cells_)
        cell->setPicture(QPixmap());
}

void GameBoard::showPictures(bool shown) {
    // Only hides the picture labels and keeps their pixmaps, so ticking the box again shows the
    // same pictures.
    for (GameCell* cell : cells_)
        cell->picture()->setVisible(shown);
}

void GameBoard::unmarkOpenCells() {
    // Only Open cells are unmarked, so joined pairs stay blue and bold after a miss.
    for (GameCell* cell : cells_) {
        if (cell->state() == GameCell::State::Open)
            cell->setMarked(false);
    }
}

}  // namespace yx

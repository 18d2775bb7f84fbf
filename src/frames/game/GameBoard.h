#pragma once
// GameBoard (object name "RzGridPanel1"): the playing field of the word game. Three columns of 38, 24 and 38
// per cent of its width: the word column ("DanCi_sPanel") with cells 1 to 7, the strip ("Image1", a
// LineOverlay) on which the joined pairs are drawn, and the meaning column ("CiYi_sPanel") with cells 8
// to 14. The seven rows of a column take 25/171 of its height each and the last row 21/171.
//
// A cell ("Select_sPanel01" … "Select_sPanel14") holds a picture ("Image_01" …, 42 px wide at its left) and a
// label ("LabText_01" …) that fills the rest, centred and wrapped; a word's label marks the pitch accent of
// its kana while the word fits on one line. A click anywhere on the cell is a pick of it. A cell is empty,
// open (in play, with the number of the pair it belongs to in the deal, 1 to 7) or joined. A picked or joined
// label is blue and bold, any other black and regular.

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>

class QLabel;

namespace yx {

class KanaAccentLabel;
class LineOverlay;
struct KanaAccent;

class GameCell : public QFrame {
    Q_OBJECT
public:
    static constexpr int kPictureWidth = 42;

    // Empty: no pair of the deal. Open: in play. Joined: its pair is joined; clicks on it are ignored.
    enum class State { Empty, Open, Joined };

    // Cell `number` (1 … 14) with the label font of its column.
    GameCell(int number, const QFont& font, QWidget* parent);

    int number() const { return number_; }
    State state() const { return state_; }
    // The number of the deal's pair the cell shows, 1 … 7; 0 while empty.
    int pair() const { return pair_; }
    // In play as part of pair `pair`.
    void open(int pair);
    void join() { state_ = State::Joined; }
    // Empty, without a pair.
    void reset();
    QString text() const;
    // The text, without an accent.
    void setText(const QString& text);
    // The kana within the text whose accent the label marks.
    void setAccent(const KanaAccent& accent);
    bool isEmpty() const { return text().isEmpty(); }
    QLabel* label() const;
    QLabel* picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool hasPicture() const;
    // Blue and bold (picked or joined), or black and regular.
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

signals:
    void clicked(int number);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
    State state_ = State::Empty;
    int pair_ = 0;
    bool marked_ = false;
    QLabel* picture_;
    KanaAccentLabel* label_;
};

class GameBoard : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRows = 7;
    static constexpr int kCells = 2 * kRows;

    explicit GameBoard(QWidget* parent = nullptr);

    // Cell `number`, 1 … 14.
    GameCell* cell(int number) const { return cells_[static_cast<size_t>(number - 1)]; }
    static bool isWordCell(int number) { return number <= kRows; }
    LineOverlay* lines() const { return lines_; }
    QFrame* wordColumn() const { return wordColumn_; }
    QFrame* meaningColumn() const { return meaningColumn_; }

    // Every cell empty: no text, black and regular.
    void clearTexts();
    // No cell has a picture.
    void clearPictures();
    // Shows or hides the pictures of all cells.
    void showPictures(bool shown);
    // Every open cell turns black and regular; joined cells keep their look.
    void unmarkOpenCells();

signals:
    void cellClicked(int number);

private:
    QFrame* buildColumn(const char* panelName, const char* gridName, int firstCell, const QFont& font);

    std::array<GameCell*, kCells> cells_{};
    QFrame* wordColumn_;
    QFrame* meaningColumn_;
    LineOverlay* lines_;
};

}  // namespace yx

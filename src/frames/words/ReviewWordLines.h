#pragma once
// ReviewWordLines: the three lines of one word on the recall and dictation pages of the word review — the
// Japanese line (24-pixel Japanese font), the romanisation (21-pixel Arial) and the meaning line (24-pixel
// bold Chinese font), each centred on a band of its own. The Japanese and the meaning band take 35% of the
// height each, the romanisation band the rest.

#include <QFrame>

class QLabel;

namespace yx {

class WorkingTable;

class ReviewWordLines : public QFrame {
    Q_OBJECT
public:
    // The labels are named `prefix` + "_DispLabel", "_RomanLabel" and "_ChineseLabel" (HX_…, TXie_…).
    ReviewWordLines(const QString& name, const QString& prefix, QWidget* parent);

    // Empties the three lines.
    void clear();
    // The lines of the current row of `table` (display rule; an empty romanisation stays blank).
    void fill(const WorkingTable& table);

    QLabel* japanese() const { return japanese_; }
    QLabel* roman() const { return roman_; }
    QLabel* meaning() const { return meaning_; }

private:
    QLabel* japanese_;
    QLabel* roman_;
    QLabel* meaning_;
};

}  // namespace yx

#pragma once
// A word game frame on a manual clock in a temporary program folder: a small course of our own (a lesson of
// sixteen words with two more that have no meaning, a lesson of three, an empty one), the five effect sounds
// as WAV files of distinct lengths so a test can tell which one a player holds, and finders for the board's
// cells as the learner sees them.

#include <QBuffer>
#include <QCheckBox>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>

#include <memory>
#include <vector>

#include "../common/LessonFrameFixture.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"
#include "core/Settings.h"
#include "frames/game/GameBoard.h"
#include "frames/game/LineOverlay.h"
#include "frames/game/WordMatchingFrame.h"

namespace yx::test {

inline const QString kGameUnit = QStringLiteral("第 1 单元  测试");
inline const QString kSixteen = QStringLiteral("测试第1课");
inline const QString kThree = QStringLiteral("测试第2课");

struct GameWord {
    QString kanji;
    QString kana;
    QString meaning;
    QString soundCode;
    QString display() const {
        return kanji.isEmpty() ? kana : kanji + QStringLiteral(" 『") + kana + QStringLiteral("』");
    }
};

// The sixteen words with a meaning, in stored order.
inline std::vector<GameWord> sixteenWords() {
    const char* const words[16][3] = {
        {"山", "やま", "山"},   {"", "りんご", "苹果"}, {"川", "かわ", "河"}, {"海", "うみ", "海"},
        {"空", "そら", "天空"}, {"花", "はな", "花"},   {"", "ねこ", "猫"},   {"犬", "いぬ", "狗"},
        {"鳥", "とり", "鸟"},   {"魚", "さかな", "鱼"}, {"木", "き", "树"},   {"雨", "あめ", "雨"},
        {"雪", "ゆき", "雪"},   {"", "パン", "面包"},   {"水", "みず", "水"}, {"火", "ひ", "火"}};
    std::vector<GameWord> list;
    for (int i = 0; i < 16; ++i)
        list.push_back({QString::fromUtf8(words[i][0]), QString::fromUtf8(words[i][1]),
                        QString::fromUtf8(words[i][2]),
                        QStringLiteral("QELTD01%1").arg(i + 1, 4, 10, QLatin1Char('0'))});
    return list;
}

// The effect sounds and their lengths in ms.
struct EffectFile {
    const char* name;
    int ms;
};
inline constexpr EffectFile kEffects[] = {
    {"OK.wav", 120}, {"Fail.wav", 240}, {"pass.wav", 360}, {"WRONG.wav", 480}, {"Win.wav", 600}};

// Whether column `x` of a line drawing is the line's blue at height `y` (or a pixel beside it: the 2 px
// antialiased line covers two rows, one of them partly).
inline bool lineAt(const QImage& image, int x, qreal y) {
    for (int row : {qFloor(y) - 1, qFloor(y), qFloor(y) + 1}) {
        const QColor c = image.pixelColor(x, row);
        if (c.blue() > 240 && c.red() < 60 && c.green() < 60)
            return true;
    }
    return false;
}

class WordMatchingTest : public LessonFrameTest<WordMatchingFrame> {
protected:
    WordMatchingTest() {
        content.unit(kGameUnit);
        for (const QString& lesson : {kSixteen, kThree, kEmptyLesson})
            content.lesson(lesson, kGameUnit);
        const std::vector<GameWord> words = sixteenWords();
        for (size_t i = 0; i < words.size(); ++i) {
            addWord(kSixteen, words[i]);
            if (i == 3 || i == 10)  // words without a meaning between the others
                content.word(kSixteen, QStringLiteral("無"), QStringLiteral("む"), QString(), QString(),
                             QString(), QStringLiteral("QELTD019999"));
        }
        for (const GameWord& w :
             {GameWord{"本", "ほん", "书", "QELTD020101"}, GameWord{"", "ペン", "笔", "QELTD020102"},
              GameWord{"紙", "かみ", "纸", "QELTD020103"}})
            addWord(kThree, w);
        for (const EffectFile& e : kEffects)
            writeWavFile(folder.file(QLatin1String(e.name)), makeTone(660, e.ms));
        config.write(settings::WordGame::kLesson.lesson, kSixteen);
        config.write(settings::WordGame::RandomOrder, false);
    }

    ~WordMatchingTest() override {
        if (frame)
            frame->cleanUp();
    }

    void addWord(const QString& lesson, const GameWord& w) {
        content.word(lesson, w.kanji.isEmpty() ? QString() : w.kanji, w.kana, QString(), QString(), w.meaning,
                     w.soundCode);
    }

    // `count` pictures in the picture database, each a plain square of its own colour.
    void addPictures(int count) {
        for (int i = 0; i < count; ++i) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40 % 360, 200, 220));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            content.insert(schema::kResourceData, QStringLiteral("INSERT INTO ICO(ICO) VALUES(?)"), {png});
        }
    }

    // Makes the frame in a host window, sets it up and lets the lesson load and the first deal be dealt.
    WordMatchingFrame& open() {
        host = std::make_unique<QWidget>();
        host->resize(808, 626);
        frame = new WordMatchingFrame(services, host.get());
        frame->setGeometry(0, 0, 808, 626);
        host->show();
        frame->setUp();
        clock.advance(2);
        return *frame;
    }

    GameCell* cell(int n) const { return frame->board().cell(n); }
    // The texts of cells `from` … `to`.
    std::vector<QString> texts(int from, int to) const {
        std::vector<QString> list;
        for (int n = from; n <= to; ++n)
            list.push_back(cell(n)->text());
        return list;
    }
    static bool isOpen(const GameCell* c) { return c->state() == GameCell::State::Open; }
    // The open cell of the right column that shows the meaning of the open word in left cell `wordCell`.
    int meaningCellOf(int wordCell) const {
        for (int n = GameBoard::kRows + 1; n <= GameBoard::kCells; ++n) {
            if (isOpen(cell(n)) && isOpen(cell(wordCell)) && cell(n)->pair() == cell(wordCell)->pair())
                return n;
        }
        ADD_FAILURE() << "no meaning for cell " << wordCell;
        return 0;
    }
    // Joins the word in `wordCell` to its meaning.
    void joinWord(int wordCell) {
        const int meaning = meaningCellOf(wordCell);
        frame->pickCell(wordCell);
        frame->pickCell(meaning);
    }
    // Joins every pair of the deal still open.
    void joinAll() {
        for (int n = 1; n <= GameBoard::kRows; ++n) {
            if (isOpen(cell(n)))
                joinWord(n);
        }
    }

    // The effect file player `player` holds while it plays, or empty.
    QString playing(int player) const {
        if (!sound.isPlaying(player))
            return {};
        const double ms = sound.soundLengthMs(player);
        for (const EffectFile& e : kEffects) {
            if (std::abs(ms - e.ms) < 20)
                return QLatin1String(e.name);
        }
        return QStringLiteral("?");
    }
    int boxes() const { return static_cast<int>(prompts.boxes.size()); }
    // The settings bar's controls, by their object names.
    QProgressBar* gauge() const { return find<QProgressBar>("sGauge1"); }
    QCheckBox* speakBox() const { return find<QCheckBox>("sCheckBox1"); }        // "朗读发音"
    QCheckBox* soundHintBox() const { return find<QCheckBox>("sCheckBox2"); }    // "声音提示"
    QCheckBox* pictureHintBox() const { return find<QCheckBox>("sCheckBox3"); }  // "图标提示"
    QCheckBox* untimedBox() const { return find<QCheckBox>("sCheckBox4"); }      // "不限时间"
    QSlider* speedSlider() const { return find<QSlider>("sTrackBar1"); }         // "朗读速度"

    std::unique_ptr<QWidget> host;
};

}  // namespace yx::test

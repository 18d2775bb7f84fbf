// The accent marks of the kana line: which morae the high line covers, where the drop falls, the particle
// after a flat word and after one accented on its last mora, words of several phrases, the kana found in a
// longer line, and marks taken away when they do not fit or are switched off; and the marks as painted.

#include <gtest/gtest.h>

#include <QImage>

#include "UiTestApp.h"
#include "ui/KanaAccentLabel.h"
#include "ui/Skin.h"

namespace yx::test {
namespace {

enum class Particle { None, High, Low };

struct MarkCase {
    const char* name;
    const char* kana;
    WordAccent accent;
    std::vector<std::pair<int, int>> highRuns;  // first and last mora of each run of high morae
    std::vector<int> dropsAfter;                // the mora each drop follows
    Particle particle;
};

class KanaAccentLabelTest : public ::testing::Test {
protected:
    KanaAccentLabelTest() {
        label.setFont(Skin::japaneseFont(24));
        label.setAlignment(Qt::AlignCenter);
        label.resize(420, 48);
    }
    ~KanaAccentLabelTest() override { KanaAccentLabel::setMarksShown(true); }

    void show(const QString& text, const QString& kana, const WordAccent& accent) {
        label.setText(text);
        label.setAccent({kana, accent});
    }

    QApplication& app = uiApplication();
    KanaAccentLabel label;
};

bool within(qreal x, const std::pair<qreal, qreal>& mora) {
    return x > mora.first && x < mora.second;
}

TEST_F(KanaAccentLabelTest, MarksFollowTheAccentTypeOfEachPhrase) {
    const MarkCase cases[] = {
        {"箸: head-high", "はし", {{2, 1}}, {{0, 0}}, {0}, Particle::None},
        {"橋: accent on the last mora", "はし", {{2, 2}}, {{1, 1}}, {1}, Particle::Low},
        {"端: flat", "はし", {{2, 0}}, {{1, 1}}, {}, Particle::High},
        {"先生: falls after the third mora", "せんせい", {{4, 3}}, {{1, 2}}, {2}, Particle::None},
        {"日: flat, one mora", "ひ", {{1, 0}}, {}, {}, Particle::High},
        {"two phrases", "ありがとうございます", {{5, 2}, {5, 4}}, {{1, 1}, {6, 8}}, {1, 8}, Particle::None},
        {"two phrases, the last flat",
         "にほんごきょうしつ",
         {{4, 0}, {4, 0}},
         {{1, 3}, {5, 7}},
         {},
         Particle::High},
        {"two phrases, the first on its last mora",
         "はしわたる",
         {{2, 2}, {3, 0}},
         {{1, 1}, {3, 4}},
         {1},
         Particle::High},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString kana = QString::fromUtf8(c.kana);
        show(kana, kana, c.accent);
        const QList<std::pair<qreal, qreal>> morae = label.moraEdges();
        ASSERT_EQ(morae.size(), accentMorae(c.accent));
        const AccentMarks marks = label.accentMarks();
        ASSERT_EQ(marks.highLines.size(), static_cast<qsizetype>(c.highRuns.size()));
        for (size_t i = 0; i < c.highRuns.size(); ++i) {
            const QLineF& line = marks.highLines[static_cast<qsizetype>(i)];
            EXPECT_TRUE(within(line.x1(), morae[c.highRuns[i].first])) << i;
            EXPECT_TRUE(within(line.x2(), morae[c.highRuns[i].second])) << i;
            EXPECT_EQ(line.y1(), line.y2());
            EXPECT_EQ(line.y1(), marks.highLines[0].y1());  // one height for every phrase
        }
        ASSERT_EQ(marks.drops.size(), static_cast<qsizetype>(c.dropsAfter.size()));
        for (size_t i = 0; i < c.dropsAfter.size(); ++i) {
            const QLineF& drop = marks.drops[static_cast<qsizetype>(i)];
            const auto& mora = morae[c.dropsAfter[i]];
            // At the end of its mora, from the high line down.
            EXPECT_GT(drop.x1(), (mora.first + mora.second) / 2);
            EXPECT_LE(drop.x1(), mora.second);
            EXPECT_EQ(drop.x1(), drop.x2());
            EXPECT_LT(drop.y1(), drop.y2());
        }
        EXPECT_EQ(marks.particle.isNull(), c.particle == Particle::None);
        if (c.particle != Particle::None) {
            EXPECT_GE(marks.particle.x1(), morae.last().second);
            EXPECT_EQ(marks.particleHigh, c.particle == Particle::High);
            const qreal highY = marks.highLines.isEmpty() ? marks.particle.y1() : marks.highLines[0].y1();
            if (c.particle == Particle::High)
                EXPECT_EQ(marks.particle.y1(), highY);
            else
                EXPECT_GT(marks.particle.y1(), highY);
        }
    }
}

// In "先生 (せんせい)" the kana is marked, not the kanji nor the brackets.
TEST_F(KanaAccentLabelTest, MarksTheKanaWithinALongerLine) {
    const QString text = QStringLiteral("先生 (せんせい)");
    show(text, QStringLiteral("せんせい"), {{4, 3}});
    const QFontMetricsF metrics(label.font());
    const qreal left = (label.width() - metrics.horizontalAdvance(text)) / 2;
    const QList<std::pair<qreal, qreal>> morae = label.moraEdges();
    ASSERT_EQ(morae.size(), 4);
    EXPECT_NEAR(morae[0].first, left + metrics.horizontalAdvance(QStringLiteral("先生 (")), 0.01);
    EXPECT_NEAR(morae[3].second, left + metrics.horizontalAdvance(QStringLiteral("先生 (せんせい")), 0.01);
    ASSERT_EQ(label.accentMarks().highLines.size(), 1);
    EXPECT_TRUE(within(label.accentMarks().highLines[0].x1(), morae[1]));

    // Left-aligned, everything moves to the left edge.
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_NEAR(label.moraEdges()[0].first, metrics.horizontalAdvance(QStringLiteral("先生 (")), 0.01);
}

TEST_F(KanaAccentLabelTest, NoMarksWhenTheyDoNotFitOrAreSwitchedOff) {
    show(QStringLiteral("はし"), QStringLiteral("はし"), {{3, 2}});  // three morae for two kana
    EXPECT_TRUE(label.accentMarks().isEmpty());
    show(QStringLiteral("橋"), QStringLiteral("はし"), {{2, 2}});  // the kana is not shown
    EXPECT_TRUE(label.accentMarks().isEmpty());
    show(QStringLiteral("はし"), QStringLiteral("はし"), {});  // no accent known
    EXPECT_TRUE(label.accentMarks().isEmpty());
    show(QStringLiteral("先生 (せんせい)"), QStringLiteral("せんせい"), {{4, 3}});
    label.setWordWrap(true);
    label.resize(60, 96);  // the line wraps
    EXPECT_TRUE(label.accentMarks().isEmpty());
    label.setWordWrap(false);
    label.resize(420, 48);
    show(QStringLiteral("はし"), QStringLiteral("はし"), {{2, 2}});
    EXPECT_FALSE(label.accentMarks().isEmpty());
    KanaAccentLabel::setMarksShown(false);
    EXPECT_TRUE(label.accentMarks().isEmpty());
    KanaAccentLabel::setMarksShown(true);
    EXPECT_FALSE(label.accentMarks().isEmpty());
    label.clearAll();
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_TRUE(label.accentMarks().isEmpty());
}

// Dark pixels on the row of the high line: over the high mora only.
TEST_F(KanaAccentLabelTest, PaintsTheHighLineOverTheHighMoraeOnly) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    const auto darkOnRow = [&](const QImage& image, int y, qreal from, qreal to) {
        int dark = 0;
        for (int x = static_cast<int>(from) + 2; x < static_cast<int>(to) - 2; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    for (const auto& [accent, highMora] :
         {std::pair{WordAccent{{2, 1}}, 0}, std::pair{WordAccent{{2, 2}}, 1}}) {
        show(QStringLiteral("はし"), QStringLiteral("はし"), accent);
        QImage image(label.size(), QImage::Format_RGB32);
        label.render(&image);
        const int y = qRound(label.accentMarks().highLines[0].y1());
        const QList<std::pair<qreal, qreal>> morae = label.moraEdges();
        const int lowMora = 1 - highMora;
        EXPECT_GT(darkOnRow(image, y, morae[highMora].first, morae[highMora].second),
                  (morae[highMora].second - morae[highMora].first) / 2)
            << accentTypesText(accent).toStdString();
        EXPECT_EQ(darkOnRow(image, y, morae[lowMora].first, morae[lowMora].second), 0)
            << accentTypesText(accent).toStdString();
    }
}

}  // namespace
}  // namespace yx::test

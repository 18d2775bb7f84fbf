/*
 * Builds and runs TextReadingFrame: a SettingsBar of playback controls and the content kind box,
 * over a ListPlayerPage that displays, lists and automatically plays the rows of sentences_. The
 * page calls back through its hooks for the current two lines, the play of one sentence, the step
 * after it and the full-screen lesson text. Every load goes through loadTimer_, which the kind
 * box, the loop box, setUp and reloadLesson start; loadSentences then fills the table and the
 * first display. The setting-up guard marks config reads and loads as loading for the controls and
 * the page.
 */
#include "frames/texts/TextReadingFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "content/LessonLoader.h"
#include "core/ConfigIni.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace keys = settings::TextReading;

// Fixed heights in pixels: the settings bar, the display, the Japanese line's strip, the button
// bar and each button.
constexpr int kSettingsBarHeight = 70;
constexpr int kDisplayHeight = 169;
constexpr int kJapaneseStripHeight = 80;
constexpr int kButtonBarHeight = 48;
constexpr int kButtonHeight = 32;

// The sentence list: two tall lines that wrap, the Japanese one in a strip of its own, and the buttons'
// height for the position.
ListPlayerLook sentenceLook() {
    ListPlayerLook look;
    look.margin = 4;
    look.displayHeight = kDisplayHeight;
    look.lineMargins = QMargins(12, 2, 12, 2);
    look.lineSpacing = 0;
    look.japaneseHeight = kJapaneseStripHeight;
    look.wrapLines = true;
    look.buttonHeight = kButtonHeight;
    look.buttonBarHeight = kButtonBarHeight;
    look.positionPixelSize = 19;
    return look;
}

}  // namespace

// LessonFrame takes the services and keys::kLesson. sentences_ and loadTimer_ are built on
// services.memory and the app clock.
TextReadingFrame::TextReadingFrame(FrameServices& services, QWidget* parent)
    : LessonFrame(services, keys::kLesson, parent),
      sentences_(services.memory),
      loadTimer_(services.app.clock, 1) {
    setFont(Skin::chineseFont(16));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSettingsBar());
    column->addWidget(buildPage(), 1);

    // Each firing of loadTimer_ loads. Each afterScroll is a row change for the page, and a kind
    // change reloads through the timer rather than at once.
    loadTimer_.setCallback([this] { loadSentences(); });
    connect(&sentences_, &WorkingTable::afterScroll, this, [this] { page_->rowChanged(); });
    connect(contentKindBox_, &QComboBox::currentIndexChanged, this, [this] { loadTimer_.start(); });
}

TextReadingFrame::~TextReadingFrame() {
    // The grid's model reads the table, which goes before the child widgets.
    page_->setGridSource(false);
}

SettingsBar* TextReadingFrame::buildSettingsBar() {
    settingsPanel_ = makeSettingsBar(kSettingsBarHeight);

    // The bar's SettingControls bind each control to its settings key as it is made.
    SettingControls& controls = settingsPanel_->controls();
    // The number of plays ranges from 1 to 99 and the pause from 1 to 9 seconds.
    timesSpin_ =
        controls.spinEdit(settingsPanel_, QStringLiteral("sSpinEdit1"), keys::kPlayback.speakTimes, 1, 99);
    intervalSpin_ =
        controls.spinEdit(settingsPanel_, QStringLiteral("sSpinEdit2"), keys::kPlayback.pauseSeconds, 1, 9);
    // Toggling the loop box also starts loadTimer_, so it reloads the sentences.
    loopBox_ = controls.checkBox(settingsPanel_, QStringLiteral("sCheckBox1"), QStringLiteral("循环播放"),
                                 keys::Loop, [this](bool) { loadTimer_.start(); });
    muteBox_ = controls.checkBox(settingsPanel_, QStringLiteral("sCheckBox2"), QStringLiteral("关闭声音"),
                                 keys::kPlayback.mute);
    speedSlider_ =
        controls.trackBar(settingsPanel_, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    speedSlider_->setMinimumWidth(160);
    contentKindBox_ = new QComboBox(settingsPanel_);
    contentKindBox_->setObjectName(QStringLiteral("sComboBox1"));
    contentKindBox_->addItems(
        {QStringLiteral("基本课文"), QStringLiteral("应用课文"), QStringLiteral("全部内容")});
    contentKindBox_->setCurrentIndex(kBasicText);

    // The five playback controls form the first row; addRow starts the second row, which holds the
    // kind box and the lesson label.
    settingsPanel_->addPlaybackGroups(timesSpin_, intervalSpin_, loopBox_, muteBox_, speedSlider_);
    // The lesson label reaches to 5 px short of the bar's right edge.
    settingsPanel_->addRow();
    settingsPanel_->addGroup({settingsPanel_->caption("sLabel8", "学习内容:"), contentKindBox_});
    settingsPanel_->addLessonGroup(lessonLabel());
    return settingsPanel_;
}

// The frame's one page: display, buttons and grid.
ListPlayerPage* TextReadingFrame::buildPage() {
    // When the grid is resized, both columns take (grid width − 57) × 0.5.
    page_ = new ListPlayerPage(
        services_, sentences_,
        ListPlayerSetup{keys::kPlayback,
                        {{QStringLiteral("Japanese"), QStringLiteral("日文"), 360, 0.5},
                         {QStringLiteral("Chinese"), QStringLiteral("中文"), 380, 0.5}},
                        ListPlayerHooks{.currentLines =
                                            [this] {
                                                // .loading points at the frame's setting-up flag, so
                                                // the page sees every guarded stretch as loading.
                                                return ListLines{sentences_.text(QStringLiteral("Japanese")),
                                                                 sentences_.text(QStringLiteral("Chinese"))};
                                            },
                                        .playCurrent = [this] { playCurrent(); },
                                        .moveOn = [this] { moveOn(); },
                                        .lessonCaption = [this] { return lessonLabel()->text(); },
                                        .fullScreenLesson = [this] { return fullScreenLessonText(); },
                                        .settingsPanel = settingsPanel_,
                                        .loading = &settingUpFlag()},
                        sentenceLook()},
        this);
    return page_;
}

void TextReadingFrame::setUp() {
    {
        // The guard lives only in this block, so setting up has ended before the deferred load
        // starts and the hint is considered.
        const auto guard = beginSettingUp();
        services_.state.learnState = LearnState::TextReading;
        ConfigIni& config = services_.app.config;
        readLessonChoice(config);
        timesSpin_->setValue(config.read(keys::kPlayback.speakTimes));
        intervalSpin_->setValue(config.read(keys::kPlayback.pauseSeconds));
        loopBox_->setChecked(config.read(keys::Loop));
        muteBox_->setChecked(config.read(keys::kPlayback.mute));
        speedSlider_->setValue(config.read(settings::System::Tempo));
    }
    loadTimer_.start();
    startHintOnFirstRuns();
}

void TextReadingFrame::cleanUp() {
    // The base's clean-up runs first. Then the deferred load stops, playback ends, and the grid
    // lets go of the table before it is closed.
    LessonFrame::cleanUp();
    loadTimer_.stop();
    page_->playback().end();
    page_->setGridSource(false);
    sentences_.close();
}

void TextReadingFrame::reloadLesson() {
    if (services_.fullScreenShowing()) {
        contentKindBox_->setCurrentIndex(kAllContent);
        services_.fullScreen->stopPlayback();
    } else {
        contentKindBox_->setCurrentIndex(kBasicText);
    }
    // setCurrentIndex signals only on a real change of index, so this start reloads even when the
    // kind stays the same.
    loadTimer_.start();
}

void TextReadingFrame::loadSentences() {
    // Stopping first means that one start gives one load. For 全部内容 the kind is empty; otherwise it
    // is the caption, so index 1 gives "应用课文".
    loadTimer_.stop();
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = beginSettingUp();
    const QString kind =
        contentKindBox_->currentIndex() == kAllContent ? QString() : contentKindBox_->currentText();
    loadLessonTexts(services_.store, sentences_, QString::fromUtf8(kTableName), lessonName(), kind, {},
                    services_.app.clock);
    // firstDisplay also runs under the guard, so the page treats it as part of the load.
    page_->firstDisplay();
}

void TextReadingFrame::playCurrent() {
    // An empty lesson has no clip to look up.
    if (sentences_.isEmpty())
        return;
    // The clip is the row's SoundCode, played at the speed slider's tempo with the state of the
    // mute box.
    services_.playSound(sentences_.text(QStringLiteral("SoundCode")), speedSlider_->value(),
                        muteBox_->isChecked());
}

void TextReadingFrame::moveOn() {
    // With recordCount 5, recNo 1 to 4 steps on to the next row. At recNo 5 the loop box goes back
    // to the first row; without it, the page ends the playback that was started.
    if (sentences_.recNo() < sentences_.recordCount())
        sentences_.next();
    else if (loopBox_->isChecked())
        sentences_.first();
    else
        page_->endStartedPlayback();
}

QString TextReadingFrame::fullScreenLessonText() const {
    // With lessonName "L3", 应用课文 gives "L3 应用课文" and 全部内容 gives "L3". An empty name with 基本课文 is
    // trimmed to "基本课文".
    if (contentKindBox_->currentIndex() == kAllContent)
        return lessonName().trimmed();
    return (lessonName() + QLatin1Char(' ') + contentKindBox_->currentText()).trimmed();
}

AutoPlayReceiver* TextReadingFrame::playbackReceiver() {
    // The page's playback cycle is itself the receiver of automatic playback.
    return &page_->playback();
}

}  // namespace yx

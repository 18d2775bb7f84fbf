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

namespace Text = settings::Text;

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

TextReadingFrame::TextReadingFrame(FrameServices& services, QWidget* parent)
    : LessonFrame(services, QString::fromUtf8(kName), Text::kLesson, parent),
      table_(services.memory),
      loadTimer_(services.app.clock, 1) {
    setFont(Skin::chineseFont(16));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSettingsBar());
    column->addWidget(buildPage(), 1);

    loadTimer_.setCallback([this] { loadSentences(); });
    connect(&table_, &WorkingTable::afterScroll, this, [this] { page_->rowChanged(); });
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, [this] { loadTimer_.start(); });
}

TextReadingFrame::~TextReadingFrame() {
    // The grid's model reads the table, which goes before the child widgets.
    page_->setGridSource(false);
}

SettingsBar* TextReadingFrame::buildSettingsBar() {
    sPanel1 = SettingsBar::framed(services_.app.config, loadingFlag(), kSettingsBarHeight, this);
    closeHintOnResize(sPanel1);

    SettingControls& controls = sPanel1->controls();
    sSpinEdit1 = controls.spinEdit(sPanel1, QStringLiteral("sSpinEdit1"), Text::kPlayback.speakTimes, 1, 99);
    sSpinEdit2 = controls.spinEdit(sPanel1, QStringLiteral("sSpinEdit2"), Text::kPlayback.jgTime, 1, 9);
    sCheckBox1 = controls.checkBox(sPanel1, QStringLiteral("sCheckBox1"), QStringLiteral("循环播放"),
                                   Text::Loop, [this](bool) { loadTimer_.start(); });
    sCheckBox2 = controls.checkBox(sPanel1, QStringLiteral("sCheckBox2"), QStringLiteral("关闭声音"),
                                   Text::kPlayback.mute);
    sTrackBar1 =
        controls.trackBar(sPanel1, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    sTrackBar1->setMinimumWidth(160);
    sComboBox1 = new QComboBox(sPanel1);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->addItems(
        {QStringLiteral("基本课文"), QStringLiteral("应用课文"), QStringLiteral("全部内容")});
    sComboBox1->setCurrentIndex(kBasicText);

    sPanel1->addPlaybackGroups(sSpinEdit1, sSpinEdit2, sCheckBox1, sCheckBox2, sTrackBar1);
    // SelLessonLabel reaches to 5 px short of the bar's right edge.
    sPanel1->addRow();
    sPanel1->addGroup({sPanel1->caption("sLabel8", "学习内容:"), sComboBox1});
    sPanel1->addGroup({sPanel1->caption("sLabel5", "学习课程:"), SelLessonLabel}, 1);
    return sPanel1;
}

// The one page of the page control: display, buttons and grid.
ListPlayerPage* TextReadingFrame::buildPage() {
    // sTabSheet1Resize: both columns (grid width − 57) × 0.5.
    page_ = new ListPlayerPage(
        services_, table_,
        ListPlayerSetup{kLearnTextReading,
                        Text::kPlayback,
                        {{QStringLiteral("Japanese"), QStringLiteral("日文"), 360, 0.5},
                         {QStringLiteral("Chinese"), QStringLiteral("中文"), 380, 0.5}},
                        ListPlayerHooks{.currentLines =
                                            [this] {
                                                return ListLines{table_.text(QStringLiteral("Japanese")),
                                                                 table_.text(QStringLiteral("Chinese"))};
                                            },
                                        .playCurrent = [this] { playCurrent(); },
                                        .moveOn = [this] { moveOn(); },
                                        .lessonCaption = [this] { return SelLessonLabel->text(); },
                                        .fullScreenLesson = [this] { return fullScreenLessonText(); },
                                        .settingsPanel = sPanel1,
                                        .loading = &loadingFlag()},
                        sentenceLook()},
        this);
    return page_;
}

void TextReadingFrame::setUp() {
    {
        const auto guard = settingUp();
        services_.state.learnState = kLearnTextReading;
        ConfigIni& config = services_.app.config;
        readLessonChoice(config);
        sSpinEdit1->setValue(config.read(Text::kPlayback.speakTimes));
        sSpinEdit2->setValue(config.read(Text::kPlayback.jgTime));
        sCheckBox1->setChecked(config.read(Text::Loop));
        sCheckBox2->setChecked(config.read(Text::kPlayback.mute));
        sTrackBar1->setValue(config.read(settings::System::Tempo));
    }
    loadTimer_.start();
    startHintOnFirstRuns();
}

void TextReadingFrame::cleanUp() {
    LessonFrame::cleanUp();
    loadTimer_.stop();
    page_->playback().end();
    page_->setGridSource(false);
    table_.close();
}

void TextReadingFrame::reloadLesson() {
    if (services_.fullScreenShowing()) {
        sComboBox1->setCurrentIndex(kAllContent);
        services_.fullScreen->stopPlayback();
    } else {
        sComboBox1->setCurrentIndex(kBasicText);
    }
    loadTimer_.start();
}

void TextReadingFrame::loadSentences() {
    loadTimer_.stop();
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = settingUp();
    const QString kind = sComboBox1->currentIndex() == kAllContent ? QString() : sComboBox1->currentText();
    loadLessonTexts(services_.store, table_, QString::fromUtf8(kTableName), Lesson, kind, {},
                    services_.app.clock);
    page_->firstDisplay();
}

void TextReadingFrame::playCurrent() {
    // An empty lesson has no clip to look up.
    if (table_.isEmpty())
        return;
    services_.playSound(table_.text(QStringLiteral("SoundCode")), sTrackBar1->value(),
                        sCheckBox2->isChecked());
}

void TextReadingFrame::moveOn() {
    if (table_.recNo() < table_.recordCount())
        table_.next();
    else if (sCheckBox1->isChecked())
        table_.first();
    else
        page_->endStartedPlayback();
}

QString TextReadingFrame::fullScreenLessonText() const {
    if (sComboBox1->currentIndex() == kAllContent)
        return Lesson.trimmed();
    return (Lesson + QLatin1Char(' ') + sComboBox1->currentText()).trimmed();
}

}  // namespace yx

/*
 * Builds and runs the text reading frame TTextFrame01: a settings bar of playback controls and the
 * content kind box, above one ListPlayerPage that shows, lists and plays the rows of the working
 * table. The page calls back into the frame through its hooks for the current two lines, the play
 * of one sentence and the step after the last play. Loading is deferred to timer1_, which the
 * content kind box, the loop box, InitializationFrame and reloadLesson all start. Timer1Timer then
 * fills the table and the page's first display. init_BZ is held true around config reads and
 * loads, so the controls and the page treat them as loading.
 */
#include "frames/texts/TextFrame01.h"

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

// Fixed heights in pixels: the settings bar, the display above the buttons, the Japanese line's
// strip, the button bar and each button.
constexpr int kSettingsBarHeight = 70;
constexpr int kDisplayHeight = 169;
constexpr int kJapaneseStripHeight = 80;
constexpr int kButtonBarHeight = 48;
constexpr int kButtonHeight = 32;
// The lesson hint starts only while HintShowCount is below this: with a count of 0, 1 or 2 it
// starts, and from 3 on it does not.
constexpr int kHintShowLimit = 3;

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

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

// settingControls_ gets init_BZ, so every control it makes sees the frame's loading flag; table_
// and timer1_ are built on services.memory and the app clock.
TTextFrame01::TTextFrame01(FrameServices& services, QWidget* parent)
    : LessonFrame(QString::fromUtf8(kName), Text::kLesson, parent),
      services_(services),
      settingControls_(services.app.config, init_BZ),
      table_(services.memory),
      timer1_(services.app.clock, 1) {
    setFont(Skin::chineseFont(16));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSettingsBar());
    column->addWidget(buildPage(), 1);

    // The hint gets the lesson label and a test for whether the full-screen display is showing.
    hint_ = std::make_unique<LessonHint>(services_.app.clock, SelLessonLabel,
                                         [this] { return services_.fullScreenShowing(); });
    timer1_.setCallback([this] { Timer1Timer(); });

    // Each afterScroll of the table reaches the page as a row change, so the display follows the
    // current row.
    connect(&table_, &WorkingTable::afterScroll, this, [this] { page_->rowChanged(); });
    // A change of content kind reloads through the timer rather than at once.
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, [this] { timer1_.start(); });
}

TTextFrame01::~TTextFrame01() {
    // The grid's model reads the table, which goes before the child widgets.
    page_->setGridSource(false);
}

QWidget* TTextFrame01::buildSettingsBar() {
    sPanel1 = new QFrame(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    static_cast<QFrame*>(sPanel1)->setFrameShape(QFrame::StyledPanel);
    sPanel1->setFixedHeight(kSettingsBarHeight);
    // The bar's events are filtered here so that its resizes reach eventFilter.
    sPanel1->installEventFilter(this);

    // The number of plays ranges from 1 to 99 and the interval from 1 to 9; settingControls_ binds
    // each control to its settings key.
    sSpinEdit1 =
        settingControls_.spinEdit(sPanel1, QStringLiteral("sSpinEdit1"), Text::kPlayback.speakTimes, 1, 99);
    sSpinEdit2 =
        settingControls_.spinEdit(sPanel1, QStringLiteral("sSpinEdit2"), Text::kPlayback.jgTime, 1, 9);
    // Toggling the loop box also starts timer1_, so it reloads the sentences as well.
    sCheckBox1 = settingControls_.checkBox(sPanel1, QStringLiteral("sCheckBox1"), QStringLiteral("循环播放"),
                                           Text::Loop, [this](bool) { timer1_.start(); });
    sCheckBox2 = settingControls_.checkBox(sPanel1, QStringLiteral("sCheckBox2"), QStringLiteral("关闭声音"),
                                           Text::kPlayback.mute);
    sTrackBar1 =
        settingControls_.trackBar(sPanel1, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    sTrackBar1->setMinimumWidth(160);
    sComboBox1 = new QComboBox(sPanel1);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->addItems(
        {QStringLiteral("基本课文"), QStringLiteral("应用课文"), QStringLiteral("全部内容")});
    // The kind starts as 基本课文 before anything is read from the config.
    sComboBox1->setCurrentIndex(kBasicText);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(makeLabel(sPanel1, "sLabel1", "发音次数:"));
    top->addWidget(sSpinEdit1);
    top->addSpacing(10);
    top->addWidget(makeLabel(sPanel1, "sLabel2", "间隔时间:"));
    top->addWidget(sSpinEdit2);
    top->addSpacing(10);
    top->addWidget(sCheckBox1);
    top->addWidget(sCheckBox2);
    top->addSpacing(10);
    top->addWidget(makeLabel(sPanel1, "sLabel3", "朗读速度"));
    top->addWidget(sTrackBar1, 1);

    // SelLessonLabel reaches to 5 px short of the bar's right edge.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addWidget(makeLabel(sPanel1, "sLabel8", "学习内容:"));
    bottom->addWidget(sComboBox1);
    bottom->addSpacing(10);
    bottom->addWidget(makeLabel(sPanel1, "sLabel5", "学习课程:"));
    // SelLessonLabel is not made here; it is reparented into the bar and given stretch 1 in the
    // row. Its style makes it blue and underlined only while it is enabled.
    SelLessonLabel->setParent(sPanel1);
    SelLessonLabel->setStyleSheet(
        QStringLiteral("QLabel#SelLessonLabel:enabled { color: #1f5fbf; text-decoration: underline; }"));
    bottom->addWidget(SelLessonLabel, 1);

    auto* rows = new QVBoxLayout(sPanel1);
    rows->setContentsMargins(8, 2, 5, 2);
    rows->setSpacing(2);
    rows->addLayout(top);
    rows->addLayout(bottom);
    return sPanel1;
}

// The one page of the page control: display, buttons and grid.
ListPlayerPage* TTextFrame01::buildPage() {
    // sTabSheet1Resize: both columns (grid width − 57) × 0.5.
    page_ = new ListPlayerPage(
        services_, table_,
        ListPlayerSetup{Text::kPlayback,
                        {{QStringLiteral("Japanese"), QStringLiteral("日文"), 360, 0.5},
                         {QStringLiteral("Chinese"), QStringLiteral("中文"), 380, 0.5}},
                        ListPlayerHooks{[this] {
                                            // The hooks read the table's current row for the two
                                            // lines and send play and step back to this frame.
                                            // They take the lesson caption from SelLessonLabel and
                                            // hand the page sPanel1 and the init_BZ flag.
                                            return ListLines{table_.text(QStringLiteral("Japanese")),
                                                             table_.text(QStringLiteral("Chinese"))};
                                        },
                                        [this] { playCurrent(); }, [this] { moveOn(); },
                                        [this] { return SelLessonLabel->text(); }, sPanel1, &init_BZ},
                        sentenceLook()},
        this);
    // The page owns these controls. The frame copies their pointers into its public fields, which
    // fullScreenControls and moveOn's stop click use.
    sPanel4 = page_->sPanel4;
    LL_DispLabel = page_->LL_DispLabel;
    LL_ChineseLabel = page_->LL_ChineseLabel;
    LL_JSPanel = page_->LL_JSPanel;
    sBitBtn1 = page_->sBitBtn1;
    sBitBtn2 = page_->sBitBtn2;
    sBitBtn3 = page_->sBitBtn3;
    sBitBtn4 = page_->sBitBtn4;
    sBitBtn5 = page_->sBitBtn5;
    sSpeedButton5 = page_->sSpeedButton5;
    DBGridEh1 = page_->DBGridEh1;
    return page_;
}

void TTextFrame01::InitializationFrame() {
    // The stored values go into the controls while init_BZ is true, so their change handlers take
    // them as loading. The lesson choice is read before the playback values.
    init_BZ = true;
    services_.state.LearnState = kLearnTextReading;
    ConfigIni& config = services_.app.config;
    readLessonChoice(config);
    sSpinEdit1->setValue(config.read(Text::kPlayback.speakTimes));
    sSpinEdit2->setValue(config.read(Text::kPlayback.jgTime));
    sCheckBox1->setChecked(config.read(Text::Loop));
    sCheckBox2->setChecked(config.read(Text::kPlayback.mute));
    sTrackBar1->setValue(config.read(settings::System::Tempo));
    init_BZ = false;
    // The load runs only after init_BZ is false again, and it goes through the timer.
    timer1_.start();
    if (services_.state.HintShowCount < kHintShowLimit)
        hint_->start();
}

void TTextFrame01::FrameCleanUp() {
    // The deferred load and the hint's timer stop before playback ends. The grid then lets go of
    // the table before the table is closed, because its model reads the table.
    timer1_.stop();
    hint_->Timer_Hint().stop();
    page_->playback().end();
    page_->setGridSource(false);
    table_.close();
}

void TTextFrame01::reloadLesson() {
    if (services_.fullScreenShowing()) {
        sComboBox1->setCurrentIndex(kAllContent);
        services_.fullScreen->stopPlayback();
    } else {
        sComboBox1->setCurrentIndex(kBasicText);
    }
    // setCurrentIndex emits currentIndexChanged only when the index actually changes. This
    // explicit start therefore still reloads when the kind stays the same, for example when 基本课文
    // is chosen again outside full screen.
    timer1_.start();
}

void TTextFrame01::Timer1Timer() {
    // Stopping first means that one start gives one load. For 全部内容 the kind is empty; otherwise it
    // is the item's caption, so index 1 gives "应用课文".
    timer1_.stop();
    init_BZ = true;
    const QString kind = sComboBox1->currentIndex() == kAllContent ? QString() : sComboBox1->currentText();
    loadLessonTexts(services_.store, table_, QString::fromUtf8(kTableName), Lesson, kind, {},
                    services_.app.clock);
    // init_BZ stays true through firstDisplay, so the page sees the first row as part of the load.
    page_->firstDisplay();
    init_BZ = false;
}

void TTextFrame01::playCurrent() {
    // An empty lesson has no clip to look up.
    if (table_.isEmpty())
        return;
    // The clip is the row's SoundCode, played at the speed slider's tempo with the state of the
    // mute box.
    services_.PlaySound(table_.text(QStringLiteral("SoundCode")), sTrackBar1->value(),
                        sCheckBox2->isChecked());
}

void TTextFrame01::moveOn() {
    // With recordCount 5, recNo 1 to 4 steps on to the next row. At recNo 5 the loop box sends the
    // table back to the first row; without it, the stop button sBitBtn3 is clicked and playback
    // ends as it would on the user's click.
    if (table_.recNo() < table_.recordCount())
        table_.next();
    else if (sCheckBox1->isChecked())
        table_.first();
    else
        sBitBtn3->click();
}

void TTextFrame01::SelLessonLabelClick(QPoint globalPos) {
    // The hint closes before the base handles the click.
    hint_->close();
    LessonFrame::SelLessonLabelClick(globalPos);
}

FullScreenHostControls TTextFrame01::fullScreenControls() {
    // Aggregate order: lesson label, Japanese and Chinese lines, table, speed slider, mute box,
    // then the play, stop, previous and next buttons.
    return {SelLessonLabel, LL_DispLabel, LL_ChineseLabel, &table_,  sTrackBar1,
            sCheckBox2,     sBitBtn1,     sBitBtn3,        sBitBtn4, sBitBtn5};
}

QString TTextFrame01::fullScreenLessonText() const {
    // With Lesson "L3", 应用课文 gives "L3 应用课文" and 全部内容 gives "L3". With an empty Lesson and 基本课文,
    // the leading blank is trimmed away, leaving "基本课文".
    if (sComboBox1->currentIndex() == kAllContent)
        return Lesson.trimmed();
    return (Lesson + QLatin1Char(' ') + sComboBox1->currentText()).trimmed();
}

bool TTextFrame01::eventFilter(QObject* watched, QEvent* event) {
    // sPanel1Resize: the lesson label follows the bar's width through the layout; the balloon goes.
    if (watched == sPanel1 && event->type() == QEvent::Resize)
        hint_->close();
    // Every event, the resize included, still goes on to LessonFrame.
    return LessonFrame::eventFilter(watched, event);
}

}  // namespace yx

#include "frames/texts/TextFrame01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/LessonLoader.h"
#include "content/WorkingTableModel.h"
#include "core/ConfigIni.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/common/RecordGrid.h"
#include "frames/common/RowNavigation.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace Text = settings::Text;

constexpr int kSettingsBarHeight = 70;
constexpr int kDisplayHeight = 169;
constexpr int kJapaneseStripHeight = 80;
constexpr int kButtonBarHeight = 48;
constexpr int kButtonHeight = 32;
constexpr int kHintShowLimit = 3;

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(84, kButtonHeight);
    return button;
}

QLabel* makeLine(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setToolTip(QString::fromUtf8(TTextFrame01::kFullScreenHint));
    return label;
}

}  // namespace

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

    // The one page of the page control: display, buttons and grid.
    auto* sTabSheet1 = new QWidget(this);
    sTabSheet1->setObjectName(QStringLiteral("sTabSheet1"));
    auto* page = new QVBoxLayout(sTabSheet1);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    page->addWidget(buildDisplay(sTabSheet1));
    page->addWidget(buildButtons(sTabSheet1));
    buildGrid(sTabSheet1);
    page->addWidget(DBGridEh1, 1);
    column->addWidget(sTabSheet1, 1);

    playback_ = std::make_unique<AutoPlaybackCycle>(
        services_, Text::kPlayback,
        PlaybackControls{sBitBtn1, sBitBtn2, sBitBtn3, sBitBtn4, sBitBtn5, sPanel1},
        PlaybackHooks{[this] { playCurrent(); }, [this] { moveOn(); }, [this] { focusDisplay(); },
                      [this] { setNavigation(); }});
    hint_ = std::make_unique<LessonHint>(services_.app.clock, SelLessonLabel,
                                         [this] { return services_.fullScreenShowing(); });
    timer1_.setCallback([this] { Timer1Timer(); });

    connect(&table_, &WorkingTable::afterScroll, this, [this] { ABSQuery_TempAfterScroll(); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { playback_->play(); });
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { playback_->pause(); });
    connect(sBitBtn3, &QPushButton::clicked, this, [this] { playback_->stop(); });
    connect(sBitBtn4, &QPushButton::clicked, this, [this] { sBitBtn4Click(); });
    connect(sBitBtn5, &QPushButton::clicked, this, [this] { sBitBtn5Click(); });
    connect(sSpeedButton5, &QToolButton::clicked, this, [this] { sSpeedButton5Click(); });
    connect(DBGridEh1, &RecordGrid::cellClicked, this, [this] { DBGridEh1CellClick(); });
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, [this] { timer1_.start(); });
}

TTextFrame01::~TTextFrame01() {
    // The grid's model reads the table, which goes before the child widgets.
    DBGridEh1->setSource(nullptr, &table_);
}

QWidget* TTextFrame01::buildSettingsBar() {
    sPanel1 = new QFrame(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    static_cast<QFrame*>(sPanel1)->setFrameShape(QFrame::StyledPanel);
    sPanel1->setFixedHeight(kSettingsBarHeight);
    sPanel1->installEventFilter(this);

    sSpinEdit1 =
        settingControls_.spinEdit(sPanel1, QStringLiteral("sSpinEdit1"), Text::kPlayback.speakTimes, 1, 99);
    sSpinEdit2 =
        settingControls_.spinEdit(sPanel1, QStringLiteral("sSpinEdit2"), Text::kPlayback.jgTime, 1, 9);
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

QWidget* TTextFrame01::buildDisplay(QWidget* parent) {
    sPanel4 = new QFrame(parent);
    sPanel4->setObjectName(QStringLiteral("sPanel4"));
    sPanel4->setFrameShape(QFrame::StyledPanel);
    sPanel4->setFixedHeight(kDisplayHeight);
    sPanel4->setToolTip(QString::fromUtf8(kFullScreenHint));
    LL_DispLabel = makeLine(sPanel4, "LL_DispLabel", Skin::japaneseFont(24));
    LL_DispLabel->setFixedHeight(kJapaneseStripHeight);
    LL_ChineseLabel = makeLine(sPanel4, "LL_ChineseLabel", Skin::chineseFont(24, true));
    auto* lines = new QVBoxLayout(sPanel4);
    lines->setContentsMargins(12, 2, 12, 2);
    lines->setSpacing(0);
    lines->addWidget(LL_DispLabel);
    lines->addWidget(LL_ChineseLabel, 1);
    for (QWidget* w : {static_cast<QWidget*>(sPanel4), static_cast<QWidget*>(LL_DispLabel),
                       static_cast<QWidget*>(LL_ChineseLabel)})
        w->installEventFilter(this);
    return sPanel4;
}

QWidget* TTextFrame01::buildButtons(QWidget* parent) {
    auto* sPanel5 = new QWidget(parent);
    sPanel5->setObjectName(QStringLiteral("sPanel5"));
    sPanel5->setFixedHeight(kButtonBarHeight);
    sBitBtn1 = makeButton(sPanel5, "sBitBtn1", AutoPlaybackCycle::kPlayCaption);
    sBitBtn2 = makeButton(sPanel5, "sBitBtn2", "暂 停");
    sBitBtn2->hide();
    sBitBtn3 = makeButton(sPanel5, "sBitBtn3", "停 止");
    sBitBtn3->setEnabled(false);
    sBitBtn4 = makeButton(sPanel5, "sBitBtn4", "上一个");
    sBitBtn4->setEnabled(false);
    sBitBtn5 = makeButton(sPanel5, "sBitBtn5", "下一个");
    LL_JSPanel = new QLabel(sPanel5);
    LL_JSPanel->setObjectName(QStringLiteral("LL_JSPanel"));
    LL_JSPanel->setAlignment(Qt::AlignCenter);
    LL_JSPanel->setFrameShape(QFrame::StyledPanel);
    LL_JSPanel->setMinimumWidth(90);
    LL_JSPanel->setFixedHeight(kButtonHeight);  // in line with the buttons beside it
    QFont position(QStringLiteral("Arial"));
    position.setPixelSize(19);
    LL_JSPanel->setFont(position);
    sSpeedButton5 = new QToolButton(sPanel5);
    sSpeedButton5->setObjectName(QStringLiteral("sSpeedButton5"));
    sSpeedButton5->setText(QStringLiteral("全屏"));
    sSpeedButton5->setMinimumSize(64, kButtonHeight);

    auto* row = new QHBoxLayout(sPanel5);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {sBitBtn1, sBitBtn2, sBitBtn3, sBitBtn4, sBitBtn5})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(LL_JSPanel);
    row->addWidget(sSpeedButton5);
    return sPanel5;
}

void TTextFrame01::buildGrid(QWidget* parent) {
    DBGridEh1 = new RecordGrid(parent);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    model_ = new WorkingTableModel(table_,
                                   {{QStringLiteral("Japanese"), QStringLiteral("日文")},
                                    {QStringLiteral("Chinese"), QStringLiteral("中文")}},
                                   this);
    DBGridEh1->setColumnFont(0, Skin::japaneseFont(16));
    DBGridEh1->setSource(model_, &table_);
    DBGridEh1->setColumnWidth(0, 360);
    DBGridEh1->setColumnWidth(1, 380);
    // sTabSheet1Resize: both columns (grid width − 57) × 0.5.
    DBGridEh1->setColumnFractions({0.5, 0.5});
}

void TTextFrame01::InitializationFrame() {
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
    timer1_.start();
    if (services_.state.HintShowCount < kHintShowLimit)
        hint_->start();
}

void TTextFrame01::FrameCleanUp() {
    timer1_.stop();
    hint_->Timer_Hint().stop();
    playback_->end();
    DBGridEh1->setSource(nullptr, &table_);
    table_.close();
}

void TTextFrame01::reloadLesson() {
    if (services_.fullScreenShowing()) {
        sComboBox1->setCurrentIndex(kAllContent);
        services_.fullScreen->stopPlayback();
    } else {
        sComboBox1->setCurrentIndex(kBasicText);
    }
    timer1_.start();
}

void TTextFrame01::Timer1Timer() {
    timer1_.stop();
    init_BZ = true;
    const QString kind = sComboBox1->currentIndex() == kAllContent ? QString() : sComboBox1->currentText();
    loadLessonTexts(services_.store, table_, QString::fromUtf8(kTableName), Lesson, kind, {},
                    services_.app.clock);
    LL_DispLabel->clear();
    LL_ChineseLabel->clear();
    LL_JSPanel->clear();
    showCurrentRow();
    if (services_.fullScreenShowing())
        services_.fullScreen->setLessonText(SelLessonLabel->text().trimmed());

    sBitBtn1->show();
    sBitBtn2->hide();
    sBitBtn3->setEnabled(false);
    sBitBtn4->setEnabled(false);
    sBitBtn5->setEnabled(true);
    focusDisplay();
    init_BZ = false;
}

void TTextFrame01::showCurrentRow() {
    LL_DispLabel->setText(table_.text(QStringLiteral("Japanese")));
    LL_ChineseLabel->setText(table_.text(QStringLiteral("Chinese")));
    LL_JSPanel->setText(positionText(table_.recNo(), table_.recordCount()));
    if (services_.fullScreenShowing()) {
        services_.fullScreen->setLines(LL_DispLabel->text().trimmed(), LL_ChineseLabel->text().trimmed());
        services_.fullScreen->setPosition(LL_JSPanel->text());
    }
}

void TTextFrame01::ABSQuery_TempAfterScroll() {
    LL_DispLabel->clear();
    LL_ChineseLabel->clear();
    LL_JSPanel->clear();
    if (init_BZ)
        return;
    showCurrentRow();
    if (services_.state.AutoPlaying) {
        sBitBtn4->setEnabled(false);
        sBitBtn5->setEnabled(false);
    } else {
        setNavigation();
    }
    playCurrent();
}

void TTextFrame01::playCurrent() {
    // An empty lesson has no clip to look up.
    if (table_.isEmpty())
        return;
    services_.PlaySound(table_.text(QStringLiteral("SoundCode")), sTrackBar1->value(),
                        sCheckBox2->isChecked());
}

void TTextFrame01::moveOn() {
    if (table_.recNo() < table_.recordCount())
        table_.next();
    else if (sCheckBox1->isChecked())
        table_.first();
    else
        sBitBtn3->click();
}

void TTextFrame01::setNavigation() {
    updateRowNavigation(table_, sBitBtn4, sBitBtn5);
}

void TTextFrame01::sBitBtn4Click() {
    moveToPreviousRow(table_, sBitBtn4, sBitBtn5);
    focusDisplay();
}

void TTextFrame01::sBitBtn5Click() {
    moveToNextRow(table_, sBitBtn4, sBitBtn5);
    focusDisplay();
}

void TTextFrame01::DBGridEh1CellClick() {
    playCurrent();
}

void TTextFrame01::sSpeedButton5Click() {
    if (services_.fullScreen)
        services_.fullScreen->showDisplay();
}

void TTextFrame01::focusDisplay() {
    services_.focusDisplayOr(DBGridEh1);
}

void TTextFrame01::SelLessonLabelClick(QPoint globalPos) {
    hint_->close();
    LessonFrame::SelLessonLabelClick(globalPos);
}

FullScreenHostControls TTextFrame01::fullScreenControls() {
    return {SelLessonLabel, LL_DispLabel, LL_ChineseLabel, &table_,  sTrackBar1,
            sCheckBox2,     sBitBtn1,     sBitBtn3,        sBitBtn4, sBitBtn5};
}

QString TTextFrame01::fullScreenLessonText() const {
    if (sComboBox1->currentIndex() == kAllContent)
        return Lesson.trimmed();
    return (Lesson + QLatin1Char(' ') + sComboBox1->currentText()).trimmed();
}

bool TTextFrame01::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == sPanel4 || watched == LL_DispLabel || watched == LL_ChineseLabel)) {
        sSpeedButton5Click();
        return true;
    }
    // sPanel1Resize: the lesson label follows the bar's width through the layout; the balloon goes.
    if (watched == sPanel1 && event->type() == QEvent::Resize)
        hint_->close();
    return LessonFrame::eventFilter(watched, event);
}

}  // namespace yx

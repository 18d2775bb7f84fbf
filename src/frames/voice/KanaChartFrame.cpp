/*
 * Builds and runs the kana chart frame. The constructor lays out the board tabs and the lower
 * tabs: a control page with the large kana panels, the two waveform panels, the recording gauge,
 * the pitch view, the recording panel and the read-aloud button, and a rule page with the rule
 * view and the example grid. Only then does it create the waveform and take-comparison helpers,
 * which hold references to those widgets, and connect the recording panel, player and recorder. A
 * kana click enters speakKana, which stops the player, looks the kana up in the content store,
 * fills the panels, examples and rule, and plays the clip. lastKanaCode_ decides whether the
 * learner's waveform and comparison survive a click, and it is the kana that read-aloud and
 * compare listening replay.
 */
#include "frames/voice/KanaChartFrame.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

#include <cerrno>

#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "content/ContentStore.h"
#include "core/Deltree.h"
#include "core/Error.h"
#include "core/LearnerMessages.h"
#include "core/SystemError.h"
#include "frames/common/FrameServices.h"
#include "frames/common/TakeComparison.h"
#include "frames/voice/KanaBoardPage.h"
#include "frames/voice/KanaBoards.h"
#include "frames/voice/KanaWaveforms.h"
#include "frames/voice/WaveformPanel.h"
#include "ui/KanaAccentLabel.h"
#include "ui/PitchComparisonView.h"
#include "ui/RecordingPanel.h"
#include "ui/RichText.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Both paths are relative to the program folder: the rule file is resolved through folder_.path,
// and the clip path is handed to the clip loader.
const QString kClipFile = QStringLiteral("Temp/Sound.wav");
const QString kRuleFile = QStringLiteral("Temp/Formula.dat");

// Roles of the example rows besides the kanji spelling shown in the grid.
constexpr int kKanaRole = Qt::UserRole + 1;
constexpr int kMeaningRole = Qt::UserRole + 2;

// Writes `bytes` as the whole content of the file at `path`; the reason it could not, or empty.
QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate drops any earlier content, so a shorter rule leaves no old tail behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return systemErrorText(errno);
    // A short write need not set errno; EIO then stands in so the reason is never empty, because
    // an empty reason means success to the caller.
    if (file.write(bytes) != bytes.size())
        return systemErrorText(errno != 0 ? errno : EIO);
    return {};
}

// A column of one-character labels down the left edge of a panel ("平" "假" "名", "源" "音").
void labelDown(QWidget& parent, const QStringList& characters, int x, int top, int height) {
    // Integer division: three labels over 70 pixels are 23 high each, at top, top + 23 and top +
    // 46; two labels over 67 pixels are 33 high each.
    const int step = height / static_cast<int>(characters.size());
    for (int i = 0; i < characters.size(); ++i) {
        auto* label = new QLabel(characters[i], &parent);
        label->setFont(Skin::chineseFont(12));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(x, top + i * step, 16, step);
    }
}

// The frame's page controls keep their designed heights: lower tabs than the style's leave the pages room
// for their designed content.
void compactTabs(QTabWidget& tabs) {
    // A style sheet set here replaces any earlier style sheet on that tab widget.
    tabs.setStyleSheet(QStringLiteral("QTabBar::tab { height: 28px; }"));
}

QLabel* bigKanaPanel(QWidget& parent, const char* name, const QRect& geometry) {
    auto* panel = new QLabel(&parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(Skin::japaneseFont(35));
    panel->setGeometry(geometry);
    return panel;
}

// A template, so the same set-up makes a plain QLabel or a KanaAccentLabel; `Label` needs a
// constructor taking the parent pointer and QLabel's setters.
template <typename Label = QLabel>
Label* exampleText(QWidget& parent, const char* name, const QFont& font, const QRect& geometry) {
    auto* text = new Label(&parent);
    text->setObjectName(QLatin1String(name));
    text->setFont(font);
    text->setWordWrap(true);
    text->setGeometry(geometry);
    return text;
}

}  // namespace

KanaChartFrame::KanaChartFrame(FrameServices& services, QWidget* parent)
    : LearningFrame(parent),
      folder_(services.app.folder),
      store_(services.store),
      sound_(services.sound),
      recorder_(services.recorder),
      clipLoader_(services.sound, services.app.folder, kClipFile) {
    // buildBoards runs first, and it creates the upper tab widget before the lower one.
    setFixedSize(kWidth, kHeight);
    buildBoards();

    lowerTabs_ = new QTabWidget(this);
    lowerTabs_->setObjectName(QStringLiteral("sPageControl1"));
    lowerTabs_->setGeometry(4, 437, 796, 183);
    compactTabs(*lowerTabs_);
    // The pages are created without a parent; addTab reparents them to the tab widget.
    auto* control = new QWidget;
    control->setObjectName(QStringLiteral("sTabSheet1"));
    auto* rules = new QWidget;
    rules->setObjectName(QStringLiteral("sTabSheet2"));
    lowerTabs_->addTab(control, QStringLiteral("发音控制"));
    lowerTabs_->addTab(rules, QStringLiteral("发音规则"));

    RecordingPanelOptions options;
    options.recordButtonName = QStringLiteral("sBitBtn2");
    options.playBackButtonName = QStringLiteral("sBitBtn3");
    // The recording panel is created on the control page before buildControlPage, which sets its
    // geometry.
    recordingPanel_ =
        new RecordingPanel(recorder_, services.app.clock, services.app.prompts, options, control);
    buildControlPage(*control);
    buildRulePage(*rules);

    // Created after both pages are built, because they take references to modelPanel_,
    // learnerPanel_, recordingGauge_ and comparisonView_, which are null until then.
    waveforms_ = std::make_unique<KanaWaveforms>(sound_, recorder_, services.app.skin, *modelPanel_,
                                                 *learnerPanel_, *recordingGauge_);
    comparison_ = std::make_unique<TakeComparison>(store_, recorder_, *comparisonView_);
    // Compare listening replays the model clip through playModelAgain.
    recordingPanel_->enableCompareListening(sound_, SoundPlay::KanaPlayer, [this] { playModelAgain(); });
    connect(recordingPanel_, &RecordingPanel::recordingStarted, this, [this] { comparison_->takeStarted(); });
    // A press on record tells the waveforms and empties the comparison view before a new take.
    connect(recordingPanel_, &RecordingPanel::recordPressed, this, [this] {
        waveforms_->recordPressed();
        comparison_->clearView();
    });
    connect(recordingPanel_, &RecordingPanel::recordingStopped, this,
            [this] { waveforms_->recordingStopped(); });

    // The player's and the recorder's reports, heard while the chart is hosted.
    connect(&sound_, &SoundPlay::waveAnalysisStopped, this, &KanaChartFrame::waveAnalysisStopped);
    // Duration reports drive the gauge and the recording limit; the finalised report ends a take.
    connect(&recorder_, &SoundRecorder::durationReported, this, &KanaChartFrame::recordingDuration);
    connect(&recorder_, &SoundRecorder::takeFinalised, this, &KanaChartFrame::recordingFinalised);
}

KanaChartFrame::~KanaChartFrame() = default;

void KanaChartFrame::buildBoards() {
    boardTabs_ = new QTabWidget(this);
    boardTabs_->setObjectName(QStringLiteral("sPageControl2"));
    boardTabs_->setGeometry(4, 2, 796, 433);
    compactTabs(*boardTabs_);
    for (const KanaBoard& board : kanaBoards()) {
        auto* page = new QWidget;
        page->setObjectName(board.pageName);
        // Each board's kana clicks lead to speakKana with the kana's code; the pages belong to the
        // frame through the tab widget.
        buildKanaBoard(*page, board, [this](const QString& code) { speakKana(code); });
        boardTabs_->addTab(page, board.caption);
    }
    // Switching boards only empties the large kana panels; the waveforms, rule and examples stay
    // as they are.
    connect(boardTabs_, &QTabWidget::currentChanged, this, [this] { boardChanged(); });
}

void KanaChartFrame::buildControlPage(QWidget& page) {
    labelDown(page, {QStringLiteral("平"), QStringLiteral("假"), QStringLiteral("名")}, 8, 4, 70);
    hiraganaPanel_ = bigKanaPanel(page, "Ping_Pan", QRect(26, 4, 96, 70));
    labelDown(page, {QStringLiteral("片"), QStringLiteral("假"), QStringLiteral("名")}, 8, 80, 70);
    katakanaPanel_ = bigKanaPanel(page, "Pian_Pan", QRect(26, 80, 96, 70));

    labelDown(page, {QStringLiteral("源"), QStringLiteral("音")}, 128, 6, 67);
    modelPanel_ = new WaveformPanel(&page);
    modelPanel_->setObjectName(QStringLiteral("DrawPanel1"));
    modelPanel_->setGeometry(146, 6, 150, 67);
    recordingGauge_ = new QProgressBar(&page);
    recordingGauge_->setObjectName(QStringLiteral("sGauge1"));
    recordingGauge_->setGeometry(136, 76, 166, 4);
    // The gauge counts milliseconds, from 0 up to the recording limit.
    recordingGauge_->setRange(0, KanaWaveforms::kRecordingLimitMs);
    recordingGauge_->setValue(0);
    recordingGauge_->setTextVisible(false);
    recordingGauge_->setStyleSheet(
        QStringLiteral("QProgressBar { border: none; background: #d0d0d0; }"
                       "QProgressBar::chunk { background: black; }"));
    labelDown(page, {QStringLiteral("录"), QStringLiteral("音")}, 128, 83, 63);
    learnerPanel_ = new WaveformPanel(&page);
    learnerPanel_->setObjectName(QStringLiteral("DrawPanel2"));
    learnerPanel_->setGeometry(146, 83, 150, 63);
    // Beside the waveforms: the learner's pitch curve against the kana's, with the score and the hints.
    comparisonView_ = new PitchComparisonView(&page);
    comparisonView_->setObjectName(QStringLiteral("PitchComparisonView"));
    comparisonView_->setGeometry(304, 6, 186, 140);

    // Placed here beside the waveforms because the panel was already created on this page by the
    // constructor.
    recordingPanel_->setGeometry(496, 4, 288, 112);
    readAloudButton_ = new QPushButton(QStringLiteral("朗 读"), &page);
    readAloudButton_->setObjectName(QStringLiteral("sBitBtn1"));
    readAloudButton_->setGeometry(496, 120, 110, 28);
    connect(readAloudButton_, &QPushButton::clicked, this, [this] { readAloudClicked(); });
}

void KanaChartFrame::buildRulePage(QWidget& page) {
    ruleView_ = new QTextBrowser(&page);
    ruleView_->setObjectName(QStringLiteral("RichView1"));
    ruleView_->setGeometry(4, 4, 464, 147);
    ruleView_->document()->setDefaultFont(Skin::latinFont(13));

    // One column, owned by the frame; its rows are replaced for every kana.
    examples_ = new QStandardItemModel(0, 1, this);
    examples_->setHorizontalHeaderLabels({QStringLiteral("单  词")});
    examples_->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    exampleGrid_ = new QTableView(&page);
    exampleGrid_->setObjectName(QStringLiteral("sDBGrid1"));
    exampleGrid_->setModel(examples_);
    // Read-only, and a selection is always one whole row.
    exampleGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    exampleGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    exampleGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    exampleGrid_->verticalHeader()->setDefaultSectionSize(22);
    exampleGrid_->verticalHeader()->setFixedWidth(12);
    exampleGrid_->setColumnWidth(0, 118);
    exampleGrid_->setFont(Skin::japaneseFont(14));
    exampleGrid_->horizontalHeader()->setFont(Skin::chineseFont(14, true));
    exampleGrid_->setGeometry(474, 4, 150, 147);
    // Connected after setModel, since setModel gives the view a new selection model and a
    // connection to the old one would never fire.
    connect(exampleGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showExampleRow(); });

    exampleSpelling_ = exampleText(page, "sDBText1", Skin::japaneseFont(16), QRect(634, 14, 150, 30));
    exampleKana_ =
        exampleText<KanaAccentLabel>(page, "sDBText2", Skin::japaneseFont(16), QRect(634, 52, 150, 30));
    exampleMeaning_ = exampleText(page, "sDBText3", Skin::chineseFont(14), QRect(634, 90, 150, 50));
}

void KanaChartFrame::setUp() {
    // With the code cleared, the next click counts as another kana, so the learner's waveform and
    // comparison are reset then.
    lastKanaCode_.clear();
    comparison_->setItem(QString());
    recordingPanel_->setUp();
    waveforms_->setColours();
    // Removing the Temp folder drops any clip and rule files left from earlier use.
    Deltree(folder_.path(QStringLiteral("Temp")));
}

void KanaChartFrame::speakKana(const QString& code) {
    // An empty code changes nothing: not the player, the panels nor the last code.
    if (code.isEmpty())
        return;
    // Compare listening is stopped and the player is stopped and closed before the clip loader
    // removes the file it may still hold.
    recordingPanel_->stopCompareListening();
    waveforms_->aimAtModel();
    sound_.stopSound(SoundPlay::KanaPlayer);
    sound_.closeSound(SoundPlay::KanaPlayer);
    // The last kana's clip goes at once: a click that fails on the rule leaves no clip behind.
    clipLoader_.removeFile();
    // Another kana clears the learner's waveform and comparison too; the same kana again keeps them.
    const bool anotherKana = code != lastKanaCode_;
    // Only another kana clears the learner's waveform; the model panel is cleared on every click.
    if (anotherKana)
        learnerPanel_->clear();
    modelPanel_->clear();
    lastKanaCode_ = code;

    // A code the store does not know yields empty panels, an empty rule and an empty clip, which
    // plays nothing.
    const std::optional<KanaRecord> kana = store_.kanaByCode(code);
    // The comparison is aimed at the kana's sound only when the kana changes, so a take of the
    // same kana can still be compared.
    if (anotherKana)
        comparison_->setItemSound(kana ? kana->sound : QByteArray(), code);
    showExamples(code);
    hiraganaPanel_->setText(kana ? kana->hiragana : QString());
    katakanaPanel_->setText(kana ? kana->katakana : QString());
    // showRule may throw, in which case the clip is not played.
    showRule(kana ? kana->pronunciation : QByteArray());
    playClip(kana ? kana->sound : QByteArray());
}

void KanaChartFrame::showRule(const QByteArray& rule) {
    // The rule file is removed and written afresh; an empty rule makes an empty file.
    const QString path = folder_.path(kRuleFile);
    QFile::remove(path);
    // A failed write becomes an Error carrying the learner message with the path and the system's
    // reason.
    if (const QString refusal = writeWholeFile(path, rule); !refusal.isEmpty())
        throw Error(learnerMessages::cannotCreateFile(path, refusal));
    // The view is cleared only once the write has succeeded, and the document is then read back
    // from the file.
    ruleView_->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(learnerMessages::cannotOpenFile(path, systemErrorText(errno)));
    showRichText(*ruleView_, file.readAll());
}

void KanaChartFrame::playClip(const QByteArray& sound) {
    // An empty clip, or bytes that are no sound, play nothing and draw nothing.
    if (!clipLoader_.load(SoundPlay::KanaPlayer, sound))
        return;
    // Analysis starts after playback; its result arrives later through waveAnalysisStopped.
    sound_.playSound(SoundPlay::KanaPlayer);
    waveforms_->analyseModelClip();
}

void KanaChartFrame::playModelAgain() {
    // The player may hold the learner's take for its waveform: the kana's clip is loaded again.
    const std::optional<KanaRecord> kana =
        lastKanaCode_.isEmpty() ? std::nullopt : store_.kanaByCode(lastKanaCode_);
    // Nothing plays when no kana has been played, the store lacks the kana or its sound does not
    // load.
    if (kana && clipLoader_.load(SoundPlay::KanaPlayer, kana->sound))
        sound_.playSound(SoundPlay::KanaPlayer);
}

void KanaChartFrame::showExamples(const QString& code) {
    // All rows go first; the model deletes their items.
    examples_->removeRows(0, examples_->rowCount());
    for (const KanaExample& example : store_.kanaExamples(code)) {
        auto* item = new QStandardItem(example.kanji);
        item->setData(example.kana, kKanaRole);
        item->setData(example.chinese, kMeaningRole);
        examples_->appendRow(item);
    }
    // Selecting the first row signals a row change, but showExampleRow is also called directly, so
    // an empty list still hides the three texts.
    if (examples_->rowCount() > 0)
        exampleGrid_->setCurrentIndex(examples_->index(0, 0));
    showExampleRow();
}

void KanaChartFrame::showExampleRow() {
    // The index is invalid when the grid has no rows, and the three texts are then hidden and
    // emptied.
    const QModelIndex current = exampleGrid_->currentIndex();
    const bool hasRow = current.isValid();
    exampleSpelling_->setVisible(hasRow);
    exampleKana_->setVisible(hasRow);
    exampleMeaning_->setVisible(hasRow);
    exampleSpelling_->setText(hasRow ? current.data().toString() : QString());
    exampleKana_->setText(hasRow ? current.data(kKanaRole).toString() : QString());
    // The accent is looked up from the row's kanji and kana; a default KanaAccent marks nothing.
    exampleKana_->setAccent(
        hasRow ? exampleAccent(current.data().toString(), current.data(kKanaRole).toString()) : KanaAccent());
    exampleMeaning_->setText(hasRow ? current.data(kMeaningRole).toString() : QString());
}

KanaAccent KanaChartFrame::exampleAccent(const QString& kanji, const QString& kana) {
    // The accent only helps: a course without its word table shows the examples without marks.
    try {
        // The kana are paired with the accent the store gives this writing; an Error from the
        // store gives a default accent instead.
        return {kana, store_.wordAccentOfWriting(kanji, kana)};
    } catch (const Error&) {
        return {};
    }
}

void KanaChartFrame::readAloudClicked() {
    // Before any kana has been played the button does nothing.
    if (lastKanaCode_.isEmpty())
        return;
    // The same code again keeps the learner's waveform and comparison; the model's waveform is
    // then drawn at once.
    speakKana(lastKanaCode_);
    waveforms_->drawWaveform(true);
}

void KanaChartFrame::boardChanged() {
    hiraganaPanel_->clear();
    katakanaPanel_->clear();
}

void KanaChartFrame::waveAnalysisStopped(int player, int totalPeaksDetected, float peakDurationMs) {
    // Forwarded as is; the waveform helper sorts out which player the report is for.
    waveforms_->waveAnalysisStopped(player, totalPeaksDetected, peakDurationMs);
}

void KanaChartFrame::recordingDuration(int durationMs) {
    // Past the limit the record button's handler runs, which stops the recording it finds running.
    if (waveforms_->recordingDurationReported(durationMs) && recordingPanel_->isRecording())
        recordingPanel_->recordClicked();
}

void KanaChartFrame::recordingFinalised(int result) {
    // The waveform helper hears of every outcome, a successful take or not.
    waveforms_->takeFinalised(result);
    // An abandoned or failed take brings nothing to compare.
    if (result == SoundRecorder::kOk)
        comparison_->compareTake();
}

}  // namespace yx

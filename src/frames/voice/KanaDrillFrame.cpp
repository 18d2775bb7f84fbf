/*
 * Hosts the two kana drills under a settings bar and drives their passes. Every setting change
 * goes through loading_, so the frame's own updates to the controls do not act twice. A change
 * halts both pages and starts loadTimer_. loadSet then loads the chosen set from the store, copies
 * the stored options into the boxes, builds an order and starts a pass on the current page. A
 * page's passFinished starts endMessageTimer_, whose announcePassEnd shows the end message and
 * restarts the pass. drill_ indexes both the stacked pages and kDrillKeys, so each option box
 * reads and writes the keys of the drill on screen.
 */
#include "frames/voice/KanaDrillFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "content/Random.h"
#include "content/Schema.h"
#include "core/ConfigIni.h"
#include "core/Deltree.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SettingsBar.h"
#include "frames/voice/KanaChoicePage.h"
#include "frames/voice/KanaDictationPage.h"
#include "ui/Skin.h"

namespace yx {

namespace drillKeys = settings::KanaDrills;

namespace {

// The keys and the end-of-pass sentence of one drill.
struct DrillKeys {
    IntKey contentIndex;
    BoolKey random;
    BoolKey soundPrompt;
    BoolKey kanaHint;
    BoolKey romanHint;
    BoolKey rightAnswerHint;
    const char* finishedSentence;
};

// drill_ indexes this table and the stacked pages alike, so the rows follow the page order:
// listen-and-choose first, dictation second.
const DrillKeys kDrillKeys[] = {
    {drillKeys::ChoiceContent, drillKeys::ChoiceRandomOrder, drillKeys::ChoiceSoundHint,
     drillKeys::ChoiceKanaHint, drillKeys::ChoiceRomanHint, drillKeys::ChoiceAnswerHint,
     " 在听选练习中已学习完，可以继续选择新的内容进行听选练习。"},
    {drillKeys::DictationContent, drillKeys::DictationRandomOrder, drillKeys::DictationSoundHint,
     drillKeys::DictationKanaHint, drillKeys::DictationRomanHint, drillKeys::DictationAnswerHint,
     " 在听写练习中已学习完，可以继续选择新的内容进行听选练习。"},
};

// The sets of the content list, in its order; the last one is every kana.
struct KanaSetChoice {
    const char* caption;
    const char* type;  // the kana table's Type; null for all
};
// The entries are added to setBox_ in this order, so the combo index selects the entry directly.
constexpr KanaSetChoice kSetChoices[] = {
    {"  清  音", schema::kPlainSounds},
    {"  浊  音", schema::kVoicedSounds},
    {"  拗  音", schema::kContractedSounds},
    {"  全  部  内  容", nullptr},
};
constexpr int kSetCount = static_cast<int>(std::size(kSetChoices));

constexpr int kSettingsBarHeight = 78;

// A stored index outside the list falls back to its first entry.
int validIndex(int index, int count) {
    // With 4 entries, a stored 7 or -1 falls back to 0.
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

KanaDrillFrame::KanaDrillFrame(FrameServices& services, QWidget* parent)
    : LearningFrame(parent),
      services_(services),
      clipLoader_(services.sound, services.app.folder, QStringLiteral("Temp/LXSound.wav")),
      effects_(services.sound, services.app.folder),
      loadTimer_(services.app.clock, 1),
      endMessageTimer_(services.app.clock, kEndMessageMs) {
    setFixedSize(kWidth, kHeight);
    setFont(Skin::chineseFont(14));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);
    column->addWidget(buildSettingsBar());

    // Both pages share set_ through this context, so they see whatever loadSet loads into it.
    const KanaDrillContext context{set_,           services.sound,      clipLoader_,
                                   effects_,       services.app.config, services.app.clock,
                                   services.review};
    drillPages_ = new QStackedWidget(this);
    drillPages_->setObjectName(QStringLiteral("sPageControl1"));
    choicePage_ = new KanaChoicePage(context, drillPages_);
    dictationPage_ = new KanaDictationPage(context, drillPages_);
    drillPages_->addWidget(choicePage_);
    drillPages_->addWidget(dictationPage_);
    column->addWidget(drillPages_, 1);

    loadTimer_.setCallback([this] { loadSet(); });
    endMessageTimer_.setCallback([this] { announcePassEnd(); });
    // Either page finishing starts the same end message timer.
    for (KanaDrillPage* page :
         {static_cast<KanaDrillPage*>(choicePage_), static_cast<KanaDrillPage*>(dictationPage_)})
        connect(page, &KanaDrillPage::passFinished, this, [this] { endMessageTimer_.start(); });
    connectSettings();
}

KanaDrillFrame::~KanaDrillFrame() = default;

SettingsBar* KanaDrillFrame::buildSettingsBar() {
    auto* bar = new SettingsBar(services_.app.config, loading_,
                                SettingsBarLook{.margins = QMargins(10, 4, 10, 4), .groupSpacing = 18}, this);
    bar->setObjectName(QStringLiteral("sPanel1"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFixedHeight(kSettingsBarHeight);

    auto radio = [bar](const char* name, const char* caption) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), bar);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    auto box = [bar](const char* name, const char* caption) {
        auto* check = new QCheckBox(QString::fromUtf8(caption), bar);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    choiceDrillButton_ = radio("sRadioButton1", "五十音听选练习");
    dictationDrillButton_ = radio("sRadioButton2", "五十音听写练习");
    auto* drills = new QButtonGroup(bar);
    drills->addButton(choiceDrillButton_);
    drills->addButton(dictationDrillButton_);
    setBox_ = new QComboBox(bar);
    setBox_->setObjectName(QStringLiteral("sComboBox1"));
    for (const KanaSetChoice& choice : kSetChoices)
        setBox_->addItem(QString::fromUtf8(choice.caption));
    setBox_->setMinimumWidth(150);
    hiraganaButton_ = radio("sRadioButton3", "平假名");
    katakanaButton_ = radio("sRadioButton4", "片假名");
    auto* scripts = new QButtonGroup(bar);
    scripts->addButton(hiraganaButton_);
    scripts->addButton(katakanaButton_);
    randomOrderBox_ = box("sCheckBox1", "随机顺序");
    soundPromptBox_ = box("sCheckBox2", "提 示 音");
    kanaHintBox_ = box("sCheckBox3", "片假名提示");
    romanHintBox_ = box("sCheckBox4", "罗马音提示");
    rightAnswerHintBox_ = box("sCheckBox5", "正确答案提示");

    bar->addGroup({choiceDrillButton_, dictationDrillButton_});
    bar->addGroup({setBox_});
    bar->addGroup({hiraganaButton_, katakanaButton_}, 1);
    bar->addRow();
    bar->addGroup({randomOrderBox_, soundPromptBox_, kanaHintBox_, romanHintBox_, rightAnswerHintBox_}, 1);
    return bar;
}

void KanaDrillFrame::connectSettings() {
    // While loading_ is set, toggles made by setUp or loadSet are ignored; otherwise each one
    // would restart the pass.
    connect(choiceDrillButton_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !loading_)
            chooseDrill(kChoiceDrill);
    });
    connect(dictationDrillButton_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !loading_)
            chooseDrill(kDictationDrill);
    });
    for (QRadioButton* button : {hiraganaButton_, katakanaButton_}) {
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !loading_)
                chooseScript();
        });
    }
    connect(setBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            restartPass();
    });
    for (QCheckBox* box :
         {randomOrderBox_, soundPromptBox_, kanaHintBox_, romanHintBox_, rightAnswerHintBox_}) {
        // The box is captured so optionBoxClicked can tell which option changed.
        connect(box, &QCheckBox::toggled, this, [this, box] {
            if (!loading_)
                optionBoxClicked(box);
        });
    }
}

// The script is hiragana unless the katakana button is checked.
KanaScript KanaDrillFrame::script() const {
    return katakanaButton_->isChecked() ? KanaScript::Katakana : KanaScript::Hiragana;
}

KanaDrillPage& KanaDrillFrame::currentPage() {
    if (drill_ == kChoiceDrill)
        return *choicePage_;
    return *dictationPage_;
}

void KanaDrillFrame::setUp() {
    {
        loading_ = true;
        const auto guard = qScopeGuard([this] { loading_ = false; });
        const ConfigIni& config = services_.app.config;
        // Any stored value other than the dictation drill opens listen-and-choose.
        drill_ = config.read(drillKeys::DrillKind) == kDictationDrill ? kDictationDrill : kChoiceDrill;
        // The set shown is the one stored for the drill shown.
        setBox_->setCurrentIndex(validIndex(config.read(kDrillKeys[drill_].contentIndex), kSetCount));
        (drill_ == kChoiceDrill ? choiceDrillButton_ : dictationDrillButton_)->setChecked(true);
        drillPages_->setCurrentIndex(drill_);
        // A stored 1 means katakana and anything else means hiragana. The kana hint box names the
        // other script.
        const bool katakana = config.read(drillKeys::KanaScript) == 1;
        (katakana ? katakanaButton_ : hiraganaButton_)->setChecked(true);
        kanaHintBox_->setText(katakana ? QStringLiteral("平假名提示") : QStringLiteral("片假名提示"));
        // Loading is left to the timer, and the scope guard clears loading_ before Deltree runs.
        loadTimer_.start();
    }
    Deltree(services_.app.folder.path(QStringLiteral("Temp")));
}

void KanaDrillFrame::cleanUp() {
    loadTimer_.stop();
    endMessageTimer_.stop();
    choicePage_->halt();
    dictationPage_->halt();
}

void KanaDrillFrame::chooseDrill(int drill) {
    drill_ = drill;
    drillPages_->setCurrentIndex(drill_);
    restartPass();
}

void KanaDrillFrame::chooseScript() {
    kanaHintBox_->setText(script() == KanaScript::Katakana ? QStringLiteral("平假名提示")
                                                           : QStringLiteral("片假名提示"));
    restartPass();
}

// Each option is written under the keys of the drill on screen. The order option restarts the
// pass, the hints apply at once to the current page, and the answer hint reaches only
// listen-and-choose. In dictation, focus returns to the answer box unless the pass restarts.
void KanaDrillFrame::optionBoxClicked(QCheckBox* box) {
    ConfigIni& config = services_.app.config;
    const DrillKeys& keys = kDrillKeys[drill_];
    const bool dictation = drill_ == kDictationDrill;
    if (box == randomOrderBox_) {
        config.write(keys.random, box->isChecked());
        restartPass();
    } else if (box == soundPromptBox_) {
        config.write(keys.soundPrompt, box->isChecked());
    } else if (box == kanaHintBox_ || box == romanHintBox_) {
        currentPage().setHints(kanaHintBox_->isChecked(), romanHintBox_->isChecked());
        config.write(box == kanaHintBox_ ? keys.kanaHint : keys.romanHint, box->isChecked());
    } else if (box == rightAnswerHintBox_) {
        config.write(keys.rightAnswerHint, box->isChecked());
        choicePage_->setRightAnswerHint(box->isChecked());
    }
    if (dictation && box != randomOrderBox_)
        dictationPage_->focusAnswer();
}

// Both pages halt and the end message is cancelled; the new pass begins when loadTimer_ fires.
void KanaDrillFrame::restartPass() {
    endMessageTimer_.stop();
    choicePage_->halt();
    dictationPage_->halt();
    loadTimer_.start();
}

KanaDrillOptions KanaDrillFrame::readOptions() const {
    const ConfigIni& config = services_.app.config;
    const DrillKeys& keys = kDrillKeys[drill_];
    return {.random = config.read(keys.random),
            .soundPrompt = config.read(keys.soundPrompt),
            .kanaHint = config.read(keys.kanaHint),
            .romanHint = config.read(keys.romanHint),
            .rightAnswerHint = config.read(keys.rightAnswerHint)};
}

void KanaDrillFrame::loadSet() {
    // Nothing of the pass before may act on this one.
    loadTimer_.stop();
    endMessageTimer_.stop();
    choicePage_->halt();
    dictationPage_->halt();

    // loading_ stays set while the boxes are updated below, so their toggles do not write the
    // options back or restart the pass.
    loading_ = true;
    const auto guard = qScopeGuard([this] { loading_ = false; });
    // validIndex also covers the -1 that currentIndex returns when nothing is selected.
    const KanaSetChoice& choice = kSetChoices[validIndex(setBox_->currentIndex(), kSetCount)];
    set_.load(choice.type ? services_.store.kana(QLatin1String(choice.type)) : services_.store.kana());

    // The stored options come first, so that the first pass already follows the stored order option.
    KanaDrillOptions options = readOptions();
    randomOrderBox_->setChecked(options.random);
    soundPromptBox_->setChecked(options.soundPrompt);
    kanaHintBox_->setChecked(options.kanaHint);
    romanHintBox_->setChecked(options.romanHint);
    // The generator is seeded just before OrderList, which gets options.random to choose between a
    // random order and table order.
    Randomize(services_.app.clock);
    const std::vector<int> order = OrderList(set_.size(), options.random);
    if (drill_ == kChoiceDrill) {
        rightAnswerHintBox_->setEnabled(true);
        rightAnswerHintBox_->setChecked(options.rightAnswerHint);
        choicePage_->startPass(order, script(), options);
    } else {
        // Dictation always shows the right answer.
        options.rightAnswerHint = true;
        rightAnswerHintBox_->setChecked(true);
        rightAnswerHintBox_->setEnabled(false);
        // The caption is the text of the checked script button, so it follows the button's
        // wording.
        dictationPage_->setScriptCaption(script() == KanaScript::Katakana ? katakanaButton_->text()
                                                                          : hiraganaButton_->text());
        dictationPage_->startPass(order, script(), options);
    }
}

void KanaDrillFrame::announcePassEnd() {
    // The leading spaces of the caption are trimmed, so "  清  音" appears as 「清  音」, followed by
    // the drill's sentence.
    services_.app.prompts.information(QStringLiteral("「") + setBox_->currentText().trimmed() +
                                      QStringLiteral("」") +
                                      QString::fromUtf8(kDrillKeys[drill_].finishedSentence));
    // After the message the same set starts a new pass.
    restartPass();
}

}  // namespace yx

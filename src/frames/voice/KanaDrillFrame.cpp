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

namespace WSY = settings::WSYExercise;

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

const DrillKeys kDrillKeys[] = {
    {WSY::LX_ContentIndex, WSY::LX_Random, WSY::LX_SoundPrompt, WSY::LX_JiaMingPrompt, WSY::LX_RomanPrompt,
     WSY::LX_RightPrompt, " 在听选练习中已学习完，可以继续选择新的内容进行听选练习。"},
    {WSY::PX_ContentIndex, WSY::PX_Random, WSY::PX_SoundPrompt, WSY::PX_JiaMingPrompt, WSY::PX_RomanPrompt,
     WSY::PX_RightPrompt, " 在听写练习中已学习完，可以继续选择新的内容进行听选练习。"},
};

// The sets of the content list, in its order; the last one is every kana.
struct KanaSetChoice {
    const char* caption;
    const char* type;  // the kana table's Type; null for all
};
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
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

KanaDrillFrame::KanaDrillFrame(FrameServices& services, QWidget* parent)
    : LearningFrame(QLatin1String(kComponentName), parent),
      services_(services),
      clipLoader_(services.sound, services.app.folder, QStringLiteral("Temp/LXSound.wav")),
      effects_(services.sound, services.app.folder),
      loadTimer_(services.app.clock, 1),
      endTimer_(services.app.clock, kEndMessageMs) {
    setFixedSize(kWidth, kHeight);
    setFont(Skin::chineseFont(14));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);
    column->addWidget(buildSettingsBar());

    const KanaDrillContext context{set_,     services.sound,      clipLoader_,
                                   effects_, services.app.config, services.app.clock};
    sPageControl1_ = new QStackedWidget(this);
    sPageControl1_->setObjectName(QStringLiteral("sPageControl1"));
    choicePage_ = new KanaChoicePage(context, sPageControl1_);
    dictationPage_ = new KanaDictationPage(context, sPageControl1_);
    sPageControl1_->addWidget(choicePage_);
    sPageControl1_->addWidget(dictationPage_);
    column->addWidget(sPageControl1_, 1);

    loadTimer_.setCallback([this] { loadSet(); });
    endTimer_.setCallback([this] { announcePassEnd(); });
    for (KanaDrillPage* page :
         {static_cast<KanaDrillPage*>(choicePage_), static_cast<KanaDrillPage*>(dictationPage_)})
        connect(page, &KanaDrillPage::passFinished, this, [this] { endTimer_.start(); });
    connectSettings();
}

KanaDrillFrame::~KanaDrillFrame() = default;

SettingsBar* KanaDrillFrame::buildSettingsBar() {
    auto* bar = new SettingsBar(services_.app.config, initBz_,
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
    sRadioButton1 = radio("sRadioButton1", "五十音听选练习");
    sRadioButton2 = radio("sRadioButton2", "五十音听写练习");
    auto* drills = new QButtonGroup(bar);
    drills->addButton(sRadioButton1);
    drills->addButton(sRadioButton2);
    sComboBox1 = new QComboBox(bar);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    for (const KanaSetChoice& choice : kSetChoices)
        sComboBox1->addItem(QString::fromUtf8(choice.caption));
    sComboBox1->setMinimumWidth(150);
    sRadioButton3 = radio("sRadioButton3", "平假名");
    sRadioButton4 = radio("sRadioButton4", "片假名");
    auto* scripts = new QButtonGroup(bar);
    scripts->addButton(sRadioButton3);
    scripts->addButton(sRadioButton4);
    sCheckBox1 = box("sCheckBox1", "随机顺序");
    sCheckBox2 = box("sCheckBox2", "提 示 音");
    sCheckBox3 = box("sCheckBox3", "片假名提示");
    sCheckBox4 = box("sCheckBox4", "罗马音提示");
    sCheckBox5 = box("sCheckBox5", "正确答案提示");

    bar->addGroup({sRadioButton1, sRadioButton2});
    bar->addGroup({sComboBox1});
    bar->addGroup({sRadioButton3, sRadioButton4}, 1);
    bar->addRow();
    bar->addGroup({sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4, sCheckBox5}, 1);
    return bar;
}

void KanaDrillFrame::connectSettings() {
    connect(sRadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !initBz_)
            chooseDrill(kChoiceDrill);
    });
    connect(sRadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !initBz_)
            chooseDrill(kDictationDrill);
    });
    for (QRadioButton* button : {sRadioButton3, sRadioButton4}) {
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !initBz_)
                chooseScript();
        });
    }
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!initBz_)
            restartPass();
    });
    for (QCheckBox* box : {sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4, sCheckBox5}) {
        connect(box, &QCheckBox::toggled, this, [this, box] {
            if (!initBz_)
                optionBoxClicked(box);
        });
    }
}

KanaScript KanaDrillFrame::script() const {
    return sRadioButton4->isChecked() ? KanaScript::Katakana : KanaScript::Hiragana;
}

KanaDrillPage& KanaDrillFrame::currentPage() {
    if (drill_ == kChoiceDrill)
        return *choicePage_;
    return *dictationPage_;
}

void KanaDrillFrame::setUp() {
    {
        initBz_ = true;
        const auto guard = qScopeGuard([this] { initBz_ = false; });
        const ConfigIni& config = services_.app.config;
        drill_ = config.read(WSY::LXMode) == kDictationDrill ? kDictationDrill : kChoiceDrill;
        // The set shown is the one stored for the drill shown.
        sComboBox1->setCurrentIndex(validIndex(config.read(kDrillKeys[drill_].contentIndex), kSetCount));
        (drill_ == kChoiceDrill ? sRadioButton1 : sRadioButton2)->setChecked(true);
        sPageControl1_->setCurrentIndex(drill_);
        const bool katakana = config.read(WSY::JMMode) == 1;
        (katakana ? sRadioButton4 : sRadioButton3)->setChecked(true);
        sCheckBox3->setText(katakana ? QStringLiteral("平假名提示") : QStringLiteral("片假名提示"));
        loadTimer_.start();
    }
    Deltree(services_.app.folder.path(QStringLiteral("Temp")));
}

void KanaDrillFrame::cleanUp() {
    loadTimer_.stop();
    endTimer_.stop();
    choicePage_->halt();
    dictationPage_->halt();
}

void KanaDrillFrame::chooseDrill(int drill) {
    drill_ = drill;
    sPageControl1_->setCurrentIndex(drill_);
    restartPass();
}

void KanaDrillFrame::chooseScript() {
    sCheckBox3->setText(script() == KanaScript::Katakana ? QStringLiteral("平假名提示")
                                                         : QStringLiteral("片假名提示"));
    restartPass();
}

void KanaDrillFrame::optionBoxClicked(QCheckBox* box) {
    ConfigIni& config = services_.app.config;
    const DrillKeys& keys = kDrillKeys[drill_];
    const bool dictation = drill_ == kDictationDrill;
    if (box == sCheckBox1) {
        config.write(keys.random, box->isChecked());
        restartPass();
    } else if (box == sCheckBox2) {
        config.write(keys.soundPrompt, box->isChecked());
    } else if (box == sCheckBox3 || box == sCheckBox4) {
        currentPage().setHints(sCheckBox3->isChecked(), sCheckBox4->isChecked());
        config.write(box == sCheckBox3 ? keys.kanaHint : keys.romanHint, box->isChecked());
    } else if (box == sCheckBox5) {
        config.write(keys.rightAnswerHint, box->isChecked());
        choicePage_->setRightAnswerHint(box->isChecked());
    }
    if (dictation && box != sCheckBox1)
        dictationPage_->focusAnswer();
}

void KanaDrillFrame::restartPass() {
    endTimer_.stop();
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
    endTimer_.stop();
    choicePage_->halt();
    dictationPage_->halt();

    initBz_ = true;
    const auto guard = qScopeGuard([this] { initBz_ = false; });
    const KanaSetChoice& choice = kSetChoices[validIndex(sComboBox1->currentIndex(), kSetCount)];
    set_.load(choice.type ? services_.store.kana(QLatin1String(choice.type)) : services_.store.kana());

    // The stored options come first, so that the first pass already follows the stored order option.
    KanaDrillOptions options = readOptions();
    sCheckBox1->setChecked(options.random);
    sCheckBox2->setChecked(options.soundPrompt);
    sCheckBox3->setChecked(options.kanaHint);
    sCheckBox4->setChecked(options.romanHint);
    Randomize(services_.app.clock);
    const std::vector<int> order = OrderList(set_.size(), options.random);
    if (drill_ == kChoiceDrill) {
        sCheckBox5->setEnabled(true);
        sCheckBox5->setChecked(options.rightAnswerHint);
        choicePage_->startPass(order, script(), options);
    } else {
        // Dictation always shows the right answer.
        options.rightAnswerHint = true;
        sCheckBox5->setChecked(true);
        sCheckBox5->setEnabled(false);
        dictationPage_->setScriptCaption(script() == KanaScript::Katakana ? sRadioButton4->text()
                                                                          : sRadioButton3->text());
        dictationPage_->startPass(order, script(), options);
    }
}

void KanaDrillFrame::announcePassEnd() {
    services_.app.prompts.information(QStringLiteral("「") + sComboBox1->currentText().trimmed() +
                                      QStringLiteral("」") +
                                      QString::fromUtf8(kDrillKeys[drill_].finishedSentence));
    restartPass();
}

}  // namespace yx

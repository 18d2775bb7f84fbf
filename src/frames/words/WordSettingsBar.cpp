#include "frames/words/WordSettingsBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "frames/common/SettingsBar.h"

namespace yx {
namespace {

constexpr int kSpeedSliderWidth = 76;

}  // namespace

WordSettingsControls buildWordSettingsBar(ConfigIni& config, const bool& loading,
                                          const WordSettingsKeys& keys, QLabel* lessonLabel,
                                          WordSettingsHandlers handlers, QWidget* parent) {
    // The bar is full at the window's default size: a caption sits close to its control and the groups a
    // little further apart, and the speed slider is short.
    WordSettingsControls c;
    c.settingsPanel = new SettingsBar(config, loading, SettingsBarLook{}, parent);
    SettingsBar* bar = c.settingsPanel;
    SettingControls& controls = bar->controls();
    c.speakTimesSpin = controls.spinEdit(bar, QStringLiteral("sSpinEdit1"), keys.playback.speakTimes, 1, 99);
    c.pauseSpin = controls.spinEdit(bar, QStringLiteral("sSpinEdit2"), keys.playback.pauseSeconds, 1, 9);
    c.randomOrderBox = controls.checkBox(bar, QStringLiteral("sCheckBox1"), QStringLiteral("随机顺序"),
                                         keys.randomOrder, std::move(handlers.randomOrderChanged));
    c.muteBox = controls.checkBox(bar, QStringLiteral("sCheckBox2"), QStringLiteral("关闭声音"),
                                  keys.playback.mute, std::move(handlers.muteChanged));
    c.speedSlider = controls.trackBar(bar, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    c.speedSlider->setFixedWidth(kSpeedSliderWidth);

    bar->addGroup({bar->caption("sLabel1", "发音次数:"), c.speakTimesSpin});
    bar->addGroup({bar->caption("sLabel2", "间隔时间:"), c.pauseSpin});
    bar->addGroup({c.randomOrderBox});
    bar->addGroup({c.muteBox});
    bar->addGroup({bar->caption("sLabel3", "朗读速度"), c.speedSlider});
    // The lesson label takes the rest of the bar; a name longer than that is cut short there.
    bar->addLessonGroup(lessonLabel);
    return c;
}

}  // namespace yx

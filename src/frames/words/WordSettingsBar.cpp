#include "frames/words/WordSettingsBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "frames/common/SettingsBar.h"

namespace yx {
namespace {

constexpr int kTrackBarWidth = 76;

}  // namespace

WordSettingsControls buildWordSettingsBar(ConfigIni& config, const bool& loading,
                                          const WordSettingsKeys& keys, QLabel* lessonLabel,
                                          WordSettingsHandlers handlers, QWidget* parent) {
    // The bar is full at the window's default size: a caption sits close to its control and the groups a
    // little further apart, and the track bar is short.
    WordSettingsControls c;
    c.sPanel1 = new SettingsBar(config, loading, SettingsBarLook{}, parent);
    SettingsBar* bar = c.sPanel1;
    SettingControls& controls = bar->controls();
    c.sSpinEdit1 = controls.spinEdit(bar, QStringLiteral("sSpinEdit1"), keys.playback.speakTimes, 1, 99);
    c.sSpinEdit2 = controls.spinEdit(bar, QStringLiteral("sSpinEdit2"), keys.playback.jgTime, 1, 9);
    c.sCheckBox1 = controls.checkBox(bar, QStringLiteral("sCheckBox1"), QStringLiteral("随机顺序"),
                                     keys.randomOrder, std::move(handlers.randomOrderChanged));
    c.sCheckBox2 = controls.checkBox(bar, QStringLiteral("sCheckBox2"), QStringLiteral("关闭声音"),
                                     keys.playback.mute, std::move(handlers.muteChanged));
    c.sTrackBar1 = controls.trackBar(bar, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    c.sTrackBar1->setFixedWidth(kTrackBarWidth);

    bar->addGroup({bar->caption("sLabel1", "发音次数:"), c.sSpinEdit1});
    bar->addGroup({bar->caption("sLabel2", "间隔时间:"), c.sSpinEdit2});
    bar->addGroup({c.sCheckBox1});
    bar->addGroup({c.sCheckBox2});
    bar->addGroup({bar->caption("sLabel3", "朗读速度"), c.sTrackBar1});
    // The lesson label takes the rest of the bar; a name longer than that is cut short there.
    bar->addGroup({bar->caption("sLabel5", "学习课程:"), lessonLabel}, 1);
    return c;
}

}  // namespace yx

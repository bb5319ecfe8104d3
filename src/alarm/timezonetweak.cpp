#include "timezonetweak.h"

namespace dorvane {

void ReadTimeZoneTweak(AlarmWorld& world) {
    world.tweak = TimeZoneTweak{};
    world.views->setActualTimeVisible(false);
    const QString setting = world.platform.settings.get(kSettingsSection, u"TimeZoneTweak"_qs);
    if (setting.isEmpty()) {
        return;
    }
    world.tweak.tweakhours = leadingNumber(setting);
    const qsizetype bang = setting.indexOf(u'!');
    world.tweak.tweakcaption = bang >= 0 ? setting.mid(bang + 1) : setting;
    world.tweak.tweakenabled = true;
    world.views->setActualTimeVisible(true);
}

}  // namespace dorvane

#pragma once
// The real-sound tests' rule for a machine without the sound server they need: skipped on a developer's
// machine, failed where the environment says sound is required (YX_REQUIRE_SOUND=1, set by CI).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

namespace yx::test {

inline bool soundRequired() {
    return qEnvironmentVariable("YX_REQUIRE_SOUND") == QLatin1String("1");
}

}  // namespace yx::test

// Ends the test when the sound server is missing: a failure when sound is required, else a skip.
#define YX_NEED_SOUND(why)                              \
    do {                                                \
        if (::yx::test::soundRequired())                \
            FAIL() << (why) << " (YX_REQUIRE_SOUND=1)"; \
        else                                            \
            GTEST_SKIP() << (why);                      \
    } while (false)

#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

// One thread however often it is begun; waiting twice, or without a beginning, is harmless;
// a run can begin again after it ended.
TEST(FontWarmUp, BegunOnceEndedOnceAndBegunAgain)
{
    FontWarmUp::Wait();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        FontWarmUp::Begin();
        FontWarmUp::Begin();
        FontWarmUp::Wait();
        FontWarmUp::Wait();
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

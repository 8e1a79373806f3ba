#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

// A start that ends before the application object asks for the database (a second start
// handing its notebook over) still ends the thread; a run can begin again after it.
TEST(FontWarmUp, EndsWithOrWithoutTheDatabaseAskedFor)
{
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "asked" : "never asked");
        FontWarmUp::Begin();
        FontWarmUp::Begin(); // one thread however often it is begun
        if (fill)
            FontWarmUp::FillDatabase();
        FontWarmUp::Wait();
        FontWarmUp::Wait();
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

// Without a beginning nothing runs and nothing waits; a later beginning still runs.
TEST(FontWarmUp, NothingRunsUnlessBegun)
{
    FontWarmUp::FillDatabase();
    FontWarmUp::Wait();
    FontWarmUp::Begin();
    FontWarmUp::FillDatabase();
    FontWarmUp::Wait();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

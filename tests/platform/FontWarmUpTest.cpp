#include "platform/FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

// A start that ends before the application object asks for the database (a second start
// handing its notebook over) still ends the thread; a run can begin again after it.
TEST(FontWarmUp, EndsWithOrWithoutTheDatabaseAskedFor)
{
    struct Case {
        const char* name;
        bool fill;
    };
    for (const Case& c : {Case{"asked", true}, Case{"never asked", false}}) {
        SCOPED_TRACE(c.name);
        FontWarmUp::Begin();
        FontWarmUp::Begin(); // one thread however often it is begun
        if (c.fill) {
            QFont subject(QStringLiteral("Arial"));
            subject.setPixelSize(18);
            subject.setBold(true);
            FontWarmUp::FillDatabase({subject.toString(), QStringLiteral("not a font description")});
        }
        FontWarmUp::Wait();
        FontWarmUp::Wait();
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    QFont bold;
    bold.setBold(true);
    EXPECT_TRUE(QFontInfo(bold).bold());
}

// Without a beginning nothing runs and nothing waits; a later beginning still runs.
TEST(FontWarmUp, NothingRunsUnlessBegun)
{
    FontWarmUp::FillDatabase({QFont().toString()});
    FontWarmUp::Wait();
    FontWarmUp::Begin();
    FontWarmUp::FillDatabase({QFont().toString()});
    FontWarmUp::Wait();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

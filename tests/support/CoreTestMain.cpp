#include "support/FreshState.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
// Each case after the first starts from the module variables and the home a start gives.
class FreshCases : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        if (m_ran)
            FreshCoreState(m_variables);
        m_ran = true;
    }

private:
    ModuleVariables m_variables;
    bool m_ran = false;
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    tempHome();
    QCoreApplication app(argc, argv);
    RunOwnProcessCasesApart();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshCases);
    return RUN_ALL_TESTS();
}

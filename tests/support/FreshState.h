#pragma once

#include <functional>
#include <vector>

// The program's module variables as this process found them, put back before each case of a
// run of several, so that no case sees what an earlier one left in them.
class ModuleVariables {
public:
    // Keeps the core's variables and texts as they are now.
    ModuleVariables();

    template <typename T>
    void Keep(T& variable)
    {
        m_restore.push_back([&variable, value = variable] { variable = value; });
    }

    // Puts every kept variable back and drops the ciphers' key, as a fresh start has none.
    void Restore() const;

private:
    std::vector<std::function<void()>> m_restore;
};

// Empties the temporary home, keeping its configuration folder and Desktop.
void EmptyTempHome();

// The core test main's reset before each case after the first: the module variables, the
// temporary home.
void FreshCoreState(const ModuleVariables& variables);

// Cases that each need a process of their own, as the program starts: a library not yet
// loaded, a window not yet made, the open event not yet run. In a run of several cases each of
// them runs alone in a child process of the test binary, as ctest runs every case. The pattern
// is a gtest filter's positive part ("Suite.*", "Suite.A:Suite.B"); register with a line in the
// test file:
//   static const bool ownProcess = NeedsOwnProcess("Suite.*");
bool NeedsOwnProcess(const char* pattern);

// Called by the test mains before RUN_ALL_TESTS: when more than one case is selected, the
// selected cases that need their own process leave this run, each replaced by a case that runs
// it in a child process and passes when it passes.
void RunOwnProcessCasesApart();

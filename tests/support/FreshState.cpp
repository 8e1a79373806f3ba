/*
 * Saves the program's module variables and language texts so that each later case can start from
 * them, and empties the temporary home between cases. It also moves the cases registered with
 * NeedsOwnProcess out of a run of several. RunOwnProcessCasesApart reads gtest's parsed filter and
 * counts the selected cases. For each case that needs its own process, it registers an OwnProcess
 * case that reruns this binary filtered to that one case, then rewrites the filter to drop the
 * original. It must run after InitGoogleTest and before RUN_ALL_TESTS.
 */
#include "support/FreshState.h"

#include "app/Shell.h"
#include "app/TamsaBasic.h"
#include "links/CommonPaths.h"
#include "notebooks/TCollection.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/NotebookState.h"
#include "support/TempHome.h"
#include "texts/AutoLangModule.h"
#include "texts/TextTables.h"
#include "update/SparkleModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Each Keep copies the value it finds now, so the object must be built before any case changes a
// variable; the core test main builds it with its listener, before the first case starts.
ModuleVariables::ModuleVariables()
{
    using namespace TamsaBasic;
    for (qint32* v : {&Langage, &MWLeft, &MWTop, &RuningOS, &PBHeight, &NumericVersion, &ToolShiftH, &ToolShiftV,
                      &OKPressed, &CancelPressed, &AbortPressed, &RetryPressed, &IgnorePressed, &YesPressed,
                      &NoPressed})
        Keep(*v);
    Keep(TE);
    Keep(CanReadWritePrefs);
    Keep(PaperScaling);
    for (QString* v : {&RuningOSID, &WebFolder, &HelpFileName, &URLHelpFileName, &ZephoSiteURL, &ZephoSiteMail,
                       &STCopyrightText, &StrModifDate})
        Keep(*v);

    Keep(TamsaNotes::ImmediatStop);
    Keep(TamsaNotes::Merge);
    Keep(TamsaNotes::LastNotebookFile);
    Keep(TamsaNotes::NoteModificationDate);
    Keep(TamsaNotes::noteBookSaved);
    Keep(TamsaNotes::ACollection);
    Keep(TamsaNotes::CollectionsNumber);
    Keep(TamsaNotes::CollectIon_Name);
    Keep(TamsaNotes::DefaultCollection_Name);
    Keep(TamsaNotes::LastReadedFile);
    Keep(CommonPathsModule::CommonPaths);
    for (qint32* v : {&ModMenuRecents::NbrOfLoadedNotebooks, &ModMenuRecents::NbrRecents,
                      &ModMenuRecents::MenuRecentIndex, &ModMenuRecents::IndexDefaultRecent})
        Keep(*v);

    Keep(CryptModule::CurrentPassWord);
    Keep(CryptModule::CurrentMarker);
    Keep(CryptModule::MergePassWord);

    Keep(AutoLangModule::Automatic);
    Keep(AutoLangModule::AutoLangage);

    Keep(SparkleModule::CheckAtStart);
    Keep(SparkleModule::AfficheSiUpToDate);
    Keep(SparkleModule::SetupName);
    Keep(SparkleModule::UpdateExt);
    Keep(SparkleModule::StrLoadingUpdate);
    Keep(SparkleModule::LoadedFile);

    // Every text of every language table.
    for (const auto& table : {TamsaBasic::ShellTexts(), TamsaNotes::NotesTexts(), CryptModule::CryptableTexts(),
                              Outils::ToolTexts(), ModMenuRecents::RecentTexts(), SparkleModule::SparkleTexts()})
        for (const LangText& text : table)
            Keep(*text.target);
}

void ModuleVariables::Restore() const
{
    // Restores in the order the variables were kept, so a variable kept twice ends with its later
    // copy.
    for (const auto& restore : m_restore)
        restore();
    CryptModule::CipherState{}.Restore();
}

void EmptyTempHome()
{
    // Symbolic links, even to folders, are removed as links by QFile::remove, so nothing they
    // point at outside the home is touched.
    QDir home(tempHome().Path());
    for (const QFileInfo& entry : home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // The loop above also removed .config and Desktop; tests expect both to exist.
    home.mkpath(tempHome().ConfigFolder());
    home.mkpath(tempHome().DesktopFolder());
}

void FreshCoreState(const ModuleVariables& variables)
{
    // Variables come back first, then the files on disk are cleared.
    variables.Restore();
    EmptyTempHome();
}

namespace {

QStringList& ownProcessPatterns()
{
    // A function-local static, so NeedsOwnProcess calls made from static initializers in other
    // files find the list built, whatever the order of initialization.
    static QStringList patterns;
    return patterns;
}

// gtest's filter: positive patterns, then after a '-' negative ones, each list ':'-separated,
// with the wildcards '*' and '?'.
bool globMatches(const QString& pattern, const QString& name)
{
    QString expression;
    for (const QChar c : pattern)
        expression += c == u'*' ? QStringLiteral(".*") : c == u'?' ? QStringLiteral(".") : QRegularExpression::escape(c);
    // Anchored, so the whole name must match: "Suite.*" becomes "Suite\..*" and matches "Suite.A",
    // while "Suite.A" does not match "Suite.AB".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(name).hasMatch();
}

bool anyMatches(const QString& patterns, const QString& name)
{
    // Empty parts are skipped, so an empty list matches no name.
    for (const QString& p : patterns.split(u':', Qt::SkipEmptyParts))
        if (globMatches(p, name))
            return true;
    return false;
}

struct Filter {
    QString positive;
    QString negative;

    static Filter Current()
    {
        const QString text = QString::fromStdString(GTEST_FLAG_GET(filter));
        const qsizetype dash = text.indexOf(u'-');
        // Example: "A.*:B.*-A.x" gives positive "A.*:B.*" and negative "A.x"; "-Slow.*" gives an
        // empty positive part, which becomes "*".
        Filter f{dash < 0 ? text : text.left(dash), dash < 0 ? QString() : text.mid(dash + 1)};
        if (f.positive.isEmpty())
            f.positive = QStringLiteral("*");
        return f;
    }
    bool Selects(const QString& name) const { return anyMatches(positive, name) && !anyMatches(negative, name); }
    // With an empty negative part this gives "*-", which excludes nothing.
    std::string Text() const { return (positive + u'-' + negative).toStdString(); }
};

const char kOwnProcess[] = "OwnProcess";

// Runs one case in a child process of this binary.
class ChildCase : public testing::Test {
public:
    explicit ChildCase(QString fullName) : m_fullName(std::move(fullName)) {}
    void TestBody() override
    {
        QProcess child;
        // Merged so that the failure message below also shows the child's stderr.
        child.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{QStringLiteral("--gtest_filter=") + m_fullName};
        if (GTEST_FLAG_GET(also_run_disabled_tests))
            args << QStringLiteral("--gtest_also_run_disabled_tests");
        child.start(QCoreApplication::applicationFilePath(), args);
        ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
        // Two minutes; a child still running then is killed and the case fails.
        const bool finished = child.waitForFinished(120000);
        if (!finished)
            child.kill();
        const QByteArray output = child.readAll();
        // A child whose filter matched nothing reports "0 tests" and fails here too.
        EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                    && output.contains("[  PASSED  ] 1 test."))
            << m_fullName.toStdString() << " in its own process:\n" << output.toStdString();
    }

private:
    QString m_fullName;
};

} // namespace

bool NeedsOwnProcess(const char* pattern)
{
    ownProcessPatterns().append(QString::fromLatin1(pattern));
    return true;
}

void RunOwnProcessCasesApart()
{
    // When only listing, the original cases are listed unchanged.
    if (GTEST_FLAG_GET(list_tests))
        return;
    Filter filter = Filter::Current();
    const bool disabledToo = GTEST_FLAG_GET(also_run_disabled_tests);
    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    int selected = 0;
    QStringList apart;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        const QString suiteName = QString::fromLatin1(suite.name());
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const QString name = QString::fromLatin1(suite.GetTestInfo(t)->name());
            const QString full = suiteName + u'.' + name;
            // Disabled cases count only with --gtest_also_run_disabled_tests, as gtest itself
            // selects them.
            if (!filter.Selects(full)
                || (!disabledToo && (suiteName.startsWith(u"DISABLED_") || name.startsWith(u"DISABLED_"))))
                continue;
            ++selected;
            if (anyMatches(ownProcessPatterns().join(u':'), full))
                apart << full;
        }
    }
    // A single selected case already runs alone. This also keeps the child from splitting again,
    // since its filter selects exactly one case.
    if (selected < 2 || apart.isEmpty())
        return;
    for (const QString& full : apart) {
        // Example: "Crypt.Start" is registered as "OwnProcess.Crypt/Start", and "Crypt.Start"
        // joins the negative patterns, so only the child-process case runs it.
        const std::string name = QString(full).replace(u'.', u'/').toStdString();
        testing::RegisterTest(kOwnProcess, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [full]() -> testing::Test* { return new ChildCase(full); });
        filter.negative += u':' + full;
    }
    // Lets the new cases through; the negatives added above are exact names and do not match
    // "OwnProcess." names.
    filter.positive += u':' + QString::fromLatin1(kOwnProcess) + QStringLiteral(".*");
    GTEST_FLAG_SET(filter, filter.Text());
}

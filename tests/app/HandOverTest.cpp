#include "app/DocumentHandOver.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <gtest/gtest.h>

namespace {
// The running program listens in a temporary folder; a later start is another thread.
struct HandOverFixture : testing::Test {
    QTemporaryDir dir;
    QString name = dir.path() + QStringLiteral("/test.socket");
    DocumentHandOver running{name};
    QStringList opened;
    int raised = 0;

    void SetUp() override
    {
        ASSERT_TRUE(running.Listen());
        running.SetReceivers([this](const QString& p) { opened.append(p); }, [this] { ++raised; });
    }

    bool LaterStart(const QStringList& paths)
    {
        auto done = std::async(std::launch::async, [&] { return DocumentHandOver(name).HandToRunningProgram(paths); });
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return done.get();
    }
};
} // namespace

TEST_F(HandOverFixture, LaterStartHandsItsPathsOver)
{
    EXPECT_TRUE(LaterStart({QStringLiteral("/home/u/Notes.bef"), QStringLiteral("/home/u/a b\nc.bef")}));
    QTRY_COMPARE(opened.size(), 2);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("/home/u/Notes.bef"), QStringLiteral("/home/u/a b\nc.bef")}));
    EXPECT_EQ(raised, 0);
}

TEST_F(HandOverFixture, LaterStartWithoutPathsRaisesTheWindow)
{
    EXPECT_TRUE(LaterStart({}));
    QTRY_COMPARE(raised, 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HandOverFixture, PathsWaitWhileAModalWindowIsOpen)
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    EXPECT_TRUE(LaterStart({QStringLiteral("/x/One.bef")}));
    QTest::qWait(300);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(running.Pending(), QStringList{QStringLiteral("/x/One.bef")});
    dialog.close();
    QTRY_COMPARE(opened, QStringList{QStringLiteral("/x/One.bef")});
}

TEST(HandOver, NoRunningProgramTakesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(DocumentHandOver(dir.path() + QStringLiteral("/none.socket")).HandToRunningProgram({"/a.bef"}, 300));
}

TEST(HandOver, ArgumentsBecomeAbsolutePaths)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QStringList paths = DocumentHandOver::AbsolutePaths({QStringLiteral("n.bef"), QString(), QStringLiteral("/abs/x.bef")});
    QDir::setCurrent(before);
    EXPECT_EQ(paths, (QStringList{QDir(dir.path()).filePath(QStringLiteral("n.bef")), QStringLiteral("/abs/x.bef")}));
}

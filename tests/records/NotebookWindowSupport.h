#pragma once

// Notebook files and the password dialog for tests that drive the main window.
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/MacRoman.h"
#include "records/CryptModule.h"
#include "records/NotebookTestSupport.h"
#include "records/PswDlg.h"
#include "support/ScriptedModal.h"
#include "support/TempHome.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace testsupport {

inline QString homePath(const QString& name)
{
    return tempHome().Path() + name;
}

inline FolderItem item(const QString& path)
{
    return *FolderItem::FromPath(path);
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Another program rewrote the file: other bytes, another time.
inline void rewriteBehindOurBack(const QString& path, const QByteArray& bytes)
{
    writeBytes(path, bytes);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// A notebook file holding records with these subjects, private under the password when one
// is given. The ciphers are left as they were.
inline void writeNotebook(const QString& path, const QStringList& subjects, const QString& password = {})
{
    NotebookData data;
    for (const QString& s : subjects)
        data.MyRecord.append(record(s));
    const auto before = CryptModule::CipherState::Current();
    if (!password.isEmpty())
        CryptModule::KeyCiphers(password);
    const QByteArray bytes = write(data, !password.isEmpty());
    before.Restore();
    writeBytes(path, bytes);
}

// The subjects a notebook file holds, read with the password.
inline QStringList subjectsInFile(const QString& path, const QString& password = {})
{
    NotebookData data;
    const auto before = CryptModule::CipherState::Current();
    const auto result = read(readFile(path), data, password);
    before.Restore();
    if (result != TamsaNotes::ReadResult::Ok)
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const TRecord& r : data.MyRecord)
        out.append(r.Subject.StrOriginal());
    return out;
}

// The next showing of the password dialog: the text typed and confirmed, or Cancel.
inline void typePassword(const QString& psw)
{
    testModal().OnShowModal(QStringLiteral("PswDlg"), [psw](QWidget* w) {
        auto& d = *static_cast<PswDlg*>(w);
        for (const QChar c : psw)
            QTest::sendKeyEvent(QTest::Click, d.EFPswA, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        QTest::keyClick(d.EFPswA, Qt::Key_Return);
    });
}

inline void cancelPassword()
{
    testModal().OnShowModal(QStringLiteral("PswDlg"), [](QWidget* w) { static_cast<PswDlg*>(w)->PBCancel->click(); });
}

// Chooses an item of the menu bar, as the user does; only a shown item can be chosen.
inline void chooseMenu(const char* name)
{
    QAction* a = app().MenuBar()->Item(QString::fromLatin1(name));
    ASSERT_TRUE(a) << name;
    ASSERT_TRUE(a->isVisible()) << name;
    a->trigger();
}

inline QStringList listSubjects()
{
    QStringList out;
    for (int i = 0; i < mw().LB1->ListCount(); ++i)
        out.append(mw().LB1->Subject(i));
    return out;
}

// Chooses the menu item of that name, as a click on it does.
inline void chooseItem(const char* name)
{
    QAction* a = app().MenuBar()->Item(QString::fromLatin1(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
}

inline QStringList notebookRows()
{
    QStringList out;
    for (int i = 0; i < mw().LBNotebook->topLevelItemCount(); ++i)
        out.append(mw().LBNotebook->topLevelItem(i)->text(1));
    return out;
}

// The main window shown with an untitled empty notebook.
struct UntitledNotebook : testing::Test {
    void SetUp() override
    {
        CryptModule::SetMarker();
        mw().DoInitDataSet(false);
        mw().show();
    }
};

// A private notebook written and opened with its password typed.
inline void openPrivate(const QString& path, const QStringList& subjects, const QString& password)
{
    writeNotebook(path, subjects, password);
    typePassword(password);
    mw().ReadBinData(item(path));
    ASSERT_TRUE(mw().CryptageActif);
}

inline QList<ScriptedModal::Prompt> messages()
{
    return testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
}

} // namespace testsupport

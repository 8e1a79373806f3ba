#pragma once

#include <initializer_list>

#include "app/App.h"
#include "mainwindow/MW.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QByteArray>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The editing-lock refusal the user sees: the click sound, then one caution message.
inline void ExpectLockRefusal(int times = 1)
{
    const auto prompts = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(prompts.size(), times);
    for (const auto& p : prompts) {
        EXPECT_EQ(p.text, QStringLiteral("Your data are locked."));
        EXPECT_EQ(p.style, 48);
        EXPECT_EQ(p.title, QStringLiteral("Warning!"));
    }
    EXPECT_EQ(testSound().Played.count(QStringLiteral("click.wav")), times);
}

// Each button, clicked while editing is locked, answers with the click and the lock message.
template <typename Button>
void ExpectLockedClicksRefused(std::initializer_list<Button*> buttons)
{
    for (Button* b : buttons) {
        testSound().Played.clear();
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        b->click();
        ExpectLockRefusal();
    }
}

inline void ExpectNoRefusal()
{
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
    EXPECT_FALSE(testSound().Played.contains(QStringLiteral("click.wav")));
}

// Drags text onto a widget and drops it there.
inline void DropText(QWidget* target, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// A window holding one field; the editor starts unlocked with nothing pending.
class FieldWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 200);
        mw().SaisieLocked = false;
        mw().NoteHasChanged = false;
        app().SomeThingHasChanged = false;
        testModal().ClearPrompts();
        testSound().Played.clear();
    }
    // Moves the host into the active main window, where the menu bar's shortcuts apply.
    void InMainWindow()
    {
        host.setParent(&mw());
        host.move(0, 0);
        mw().show();
        mw().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mw()));
    }
    // Gives a field its kind and first text as the editor does (not an edit), and shows it.
    template <typename Field>
    Field* Fill(Field* f, quint64 kind, const QString& text)
    {
        f->Kind = kind;
        f->noChange = true;
        f->Set(text);
        f->noChange = false;
        host.show();
        return f;
    }
    void ScriptLockMessages(int n)
    {
        for (int i = 0; i < n; ++i)
            testModal().AnswerMsgBox();
    }
    QWidget host;
};

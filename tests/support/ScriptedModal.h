#pragma once

#include "platform/Modal.h"

#include <QList>
#include <QPageLayout>
#include <QWidget>
#include <deque>
#include <functional>

// Answers the program's modal questions in the order a test scripted them, records every
// prompt, and fails the test on a prompt nobody expected.
class ScriptedModal : public Modal {
public:
    enum class Kind { MsgBox, Dialog, ShowModal, OpenFile, SaveFile, Folder, Color, PageSetup, Print };
    struct Prompt {
        Kind kind;
        QString text;  // message, dialog message, window name or dialog title
        int style = 0;
        QString title;
        QString suggested; // the path a save dialog suggested
        // The orientation the page-setup or print dialog opened with.
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };

    // Script the next answers.
    void AnswerMsgBox(int result = Modal::Ok);
    // The same, first running a check while the box is up.
    void AnswerMsgBox(int result, std::function<void()> whileAsked);
    void AnswerDialog(DialogButton button);
    void AnswerOpenFile(std::optional<QString> path);
    void AnswerSaveFile(std::optional<QString> path);
    void AnswerFolder(std::optional<QString> path);
    void AnswerColor(std::optional<QColor> color);
    // Page setup: confirmed in this orientation, or cancelled (nothing).
    void AnswerPageSetup(std::optional<QPageLayout::Orientation> confirmed);
    // Print dialog: confirmed printing to this PDF file, or cancelled (nothing).
    void AnswerPrint(std::optional<QString> pdfPath);
    // When the window of this object name is shown modally, run the action on it (fill fields,
    // press buttons); the window is hidden afterwards if the action left it open.
    void OnShowModal(const QString& windowName, std::function<void(QWidget*)> action);

    const QList<Prompt>& Prompts() const { return m_prompts; }
    QList<Prompt> PromptsOf(Kind kind) const;
    void ClearPrompts() { m_prompts.clear(); }
    bool AllAnswered() const { return m_script.empty(); }
    // Fails the test when scripted answers were not used; clears them.
    void VerifyAllAnswered();

    int MsgBox(const QString& text, int style, const QString& title) override;
    DialogButton ShowDialog(const Dialog& dialog) override;
    std::optional<QString> GetOpenFile(const QString& title, const QString& filter, const QString& startFolder) override;
    std::optional<QString> GetSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                                       bool askReplace) override;
    std::optional<QString> SelectFolder(const QString& title, const QString& startFolder) override;
    std::optional<QColor> SelectColor(const QColor& initial, const QString& title) override;
    bool PageSetupDialog(PageSetup& setup) override;
    bool PrintDialog(PageSetup& setup) override;
    void Beep() override { ++Beeps; }

    int Beeps = 0;
    QString LastFilter; // filter of the last file dialog

protected:
    void ShowWindow(QWidget* window) override;

private:
    struct Answer {
        Kind kind;
        int result = 0;
        DialogButton button = DialogButton::Cancel;
        std::optional<QString> path;
        std::optional<QColor> color;
        std::optional<QPageLayout::Orientation> orientation;
        QString windowName;
        std::function<void(QWidget*)> action;
    };
    // The next answer if it is of this kind; otherwise a test failure and nothing.
    std::optional<Answer> Take(Kind kind, const QString& what);

    std::deque<Answer> m_script;
    QList<Prompt> m_prompts;
};

// The fake installed by the GUI test main.
ScriptedModal& testModal();

/*
 * Stands in for the program's modal prompts with a queue of scripted answers, used in order. Tests
 * queue answers with the Answer calls and OnShowModal in the order the prompts will come. Each
 * prompt method first logs a Prompt, which PromptsOf reads back, then Take pops the front answer
 * if its kind, and for a modal window also its object name, matches. A prompt with no matching
 * answer adds a test failure and gets a cancelling result; VerifyAllAnswered reports answers that
 * were never asked for.
 */
#include "support/ScriptedModal.h"

#include "platform/PrintSystem.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
// These names appear only in the failure messages.
const char* kindName(ScriptedModal::Kind k)
{
    switch (k) {
    case ScriptedModal::Kind::MsgBox: return "message box";
    case ScriptedModal::Kind::Dialog: return "message dialog";
    case ScriptedModal::Kind::ShowModal: return "modal window";
    case ScriptedModal::Kind::OpenFile: return "open dialog";
    case ScriptedModal::Kind::SaveFile: return "save dialog";
    case ScriptedModal::Kind::Folder: return "folder dialog";
    case ScriptedModal::Kind::Color: return "colour dialog";
    case ScriptedModal::Kind::PageSetup: return "page-setup dialog";
    case ScriptedModal::Kind::Print: return "print dialog";
    }
    return "?";
}
} // namespace

void ScriptedModal::AnswerMsgBox(int result)
{
    m_script.push_back({Kind::MsgBox, result});
}

// The callback runs while the box is being asked, before its result is returned, so a test can
// look at the state during the prompt; there is no window, so the action gets null.
void ScriptedModal::AnswerMsgBox(int result, std::function<void()> whileAsked)
{
    Answer a{Kind::MsgBox, result};
    a.action = [whileAsked = std::move(whileAsked)](QWidget*) { whileAsked(); };
    m_script.push_back(a);
}

void ScriptedModal::AnswerDialog(DialogButton button)
{
    Answer a{Kind::Dialog};
    a.button = button;
    m_script.push_back(a);
}

void ScriptedModal::AnswerOpenFile(std::optional<QString> path)
{
    Answer a{Kind::OpenFile};
    a.path = std::move(path);
    m_script.push_back(a);
}

void ScriptedModal::AnswerSaveFile(std::optional<QString> path)
{
    Answer a{Kind::SaveFile};
    a.path = std::move(path);
    m_script.push_back(a);
}

void ScriptedModal::AnswerFolder(std::optional<QString> path)
{
    Answer a{Kind::Folder};
    a.path = std::move(path);
    m_script.push_back(a);
}

void ScriptedModal::AnswerColor(std::optional<QColor> color)
{
    Answer a{Kind::Color};
    a.color = color;
    m_script.push_back(a);
}

void ScriptedModal::AnswerPageSetup(std::optional<QPageLayout::Orientation> confirmed)
{
    Answer a{Kind::PageSetup};
    a.orientation = confirmed;
    m_script.push_back(a);
}

void ScriptedModal::AnswerPrint(std::optional<QString> pdfPath)
{
    Answer a{Kind::Print};
    a.path = std::move(pdfPath);
    m_script.push_back(a);
}

void ScriptedModal::OnShowModal(const QString& windowName, std::function<void(QWidget*)> action)
{
    Answer a{Kind::ShowModal};
    a.windowName = windowName;
    a.action = std::move(action);
    m_script.push_back(a);
}

QList<ScriptedModal::Prompt> ScriptedModal::PromptsOf(Kind kind) const
{
    QList<Prompt> out;
    for (const Prompt& p : m_prompts)
        if (p.kind == kind)
            out << p;
    return out;
}

void ScriptedModal::VerifyAllAnswered()
{
    // The failure names the first answer left over, and the queue is emptied so the next test
    // starts with no script.
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted answer(s) never asked for, the first a "
                      << kindName(m_script.front().kind);
    m_script.clear();
}

// A mismatched answer is not popped: with MsgBox at the front, a dialog prompt fails and the
// MsgBox answer stays for the next prompt.
std::optional<ScriptedModal::Answer> ScriptedModal::Take(Kind kind, const QString& what)
{
    if (m_script.empty() || m_script.front().kind != kind
        || (kind == Kind::ShowModal && m_script.front().windowName != what)) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << what.toStdString()
                      << (m_script.empty() ? std::string(" (no answer scripted)")
                                           : std::string(" (next scripted: ") + kindName(m_script.front().kind) + ")");
        return std::nullopt;
    }
    Answer a = std::move(m_script.front());
    m_script.pop_front();
    return a;
}

int ScriptedModal::MsgBox(const QString& text, int style, const QString& title)
{
    m_prompts.append({Kind::MsgBox, text, style, title});
    const auto a = Take(Kind::MsgBox, text);
    if (a && a->action)
        a->action(nullptr);
    // With no answer, a message box returns Modal::Cancel, as a dialog returns
    // DialogButton::Cancel.
    return a ? a->result : Modal::Cancel;
}

Modal::DialogButton ScriptedModal::ShowDialog(const Dialog& dialog)
{
    m_prompts.append({Kind::Dialog, dialog.Message, 0, dialog.Title});
    const auto a = Take(Kind::Dialog, dialog.Message);
    return a ? a->button : DialogButton::Cancel;
}

void ScriptedModal::ShowWindow(QWidget* window)
{
    // A null window is still logged, with an empty name, and takes an answer, but nothing is
    // shown.
    const QString name = window ? window->objectName() : QString();
    m_prompts.append({Kind::ShowModal, name, 0, window ? window->windowTitle() : QString()});
    auto a = Take(Kind::ShowModal, name);
    if (!window)
        return;
    // The action may close a window that deletes itself on close: it is not touched after that.
    const QPointer<QWidget> w(window);
    // Showing and processing events first lets the window's show handlers and layout run before
    // the action sees it. After the action, events run again and a window still visible is hidden,
    // so it does not stay on screen.
    w->show();
    QCoreApplication::processEvents();
    if (a && a->action && w)
        a->action(w);
    QCoreApplication::processEvents();
    if (w && w->isVisible())
        w->hide();
}

std::optional<QString> ScriptedModal::GetOpenFile(const QString& title, const QString& filter, const QString&)
{
    // LastFilter keeps the filter of the latest open or save dialog for the tests to check.
    LastFilter = filter;
    m_prompts.append({Kind::OpenFile, title});
    const auto a = Take(Kind::OpenFile, title);
    return a ? a->path : std::nullopt;
}

std::optional<QString> ScriptedModal::GetSaveFile(const QString& title, const QString& suggestedPath,
                                                 const QString& filter, bool)
{
    LastFilter = filter;
    // The suggested path is logged so that tests can check which file name was offered.
    m_prompts.append({Kind::SaveFile, title, 0, QString(), suggestedPath});
    const auto a = Take(Kind::SaveFile, title);
    return a ? a->path : std::nullopt;
}

std::optional<QString> ScriptedModal::SelectFolder(const QString& title, const QString&)
{
    m_prompts.append({Kind::Folder, title});
    const auto a = Take(Kind::Folder, title);
    return a ? a->path : std::nullopt;
}

std::optional<QColor> ScriptedModal::SelectColor(const QColor&, const QString& title)
{
    m_prompts.append({Kind::Color, title});
    const auto a = Take(Kind::Color, title);
    return a ? a->color : std::nullopt;
}

bool ScriptedModal::PageSetupDialog(PageSetup& setup)
{
    Prompt p{Kind::PageSetup};
    // The orientation is logged before the answer changes it. A missing answer or a nullopt one
    // counts as cancelled: false, the setup untouched.
    p.orientation = setup.Pages().pageLayout().orientation();
    m_prompts.append(p);
    const auto a = Take(Kind::PageSetup, QStringLiteral("page setup"));
    if (!a || !a->orientation)
        return false;
    setup.Pages().setPageOrientation(*a->orientation);
    return true;
}

bool ScriptedModal::PrintDialog(PageSetup& setup)
{
    Prompt p{Kind::Print};
    p.orientation = setup.Pages().pageLayout().orientation();
    m_prompts.append(p);
    const auto a = Take(Kind::Print, QStringLiteral("print"));
    // A nullopt path cancels the print; any other path sends the output to that file.
    if (!a || !a->path)
        return false;
    setup.PrintToFile(*a->path);
    return true;
}

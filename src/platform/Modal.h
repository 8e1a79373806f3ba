#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QEvent;
class QWidget;
class QWindow;
class QDialog;
class PageSetup;

// Every modal question the program asks goes through here, so that tests can answer them.
class Modal {
public:
    // Message-box styles: buttons in the low bits, icon in 16/32/48/64.
    enum Style : int {
        Plain = 0,
        ButtonsOk = 0, ButtonsOkCancel = 1, ButtonsAbortRetryIgnore = 2, ButtonsYesNoCancel = 3,
        ButtonsYesNo = 4, ButtonsRetryCancel = 5,
        IconStop = 16, IconQuestion = 32, IconCaution = 48, IconNote = 64,
        DefaultSecond = 256, DefaultThird = 512, // the default button; the first otherwise
    };
    // Result codes (the values of TamsaBasic's OKPressed .. NoPressed).
    enum Result : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    // The three-button message dialog.
    struct Dialog {
        QString Message;
        QString Explanation;
        QString ActionButton;          // default button
        QString AlternateActionButton; // hidden when empty
        QString CancelButton;          // hidden when empty
        QString Title;
    };
    enum class DialogButton { Action, Alternate, Cancel };

    virtual ~Modal() = default;

    virtual int MsgBox(const QString& text, int style = Plain, const QString& title = QString()) = 0;
    virtual DialogButton ShowDialog(const Dialog& dialog) = 0;
    // Shows a window modally and returns when it hides. A window its caller did not place
    // shows centred on the main screen, or where the user last moved it to.
    void ShowModal(QWidget* window);
    // Absolute paths, or nothing when cancelled. filter: Qt name filter ("Notebooks (*.bef *.ref)").
    virtual std::optional<QString> GetOpenFile(const QString& title, const QString& filter,
                                               const QString& startFolder = QString()) = 0;
    // askReplace false: a file chosen that exists is taken without the dialog's question, for
    // a caller that checks the name first and asks its own.
    virtual std::optional<QString> GetSaveFile(const QString& title, const QString& suggestedPath,
                                               const QString& filter, bool askReplace = true) = 0;
    virtual std::optional<QString> SelectFolder(const QString& title, const QString& startFolder = QString()) = 0;
    virtual std::optional<QColor> SelectColor(const QColor& initial, const QString& title = QString()) = 0;
    // The system's page-setup and print dialogs on a page setup; true when confirmed, the
    // choices then in the page setup.
    virtual bool PageSetupDialog(PageSetup& setup) = 0;
    virtual bool PrintDialog(PageSetup& setup) = 0;
    virtual void Beep() = 0;

protected:
    // Shows the window modally, as it stands, and returns when it hides.
    virtual void ShowWindow(QWidget* window) = 0;

private:
    // Where the user left each window that the user moved (its own area, without the frame),
    // by name.
    QHash<QString, QPoint> m_leftAt;
};

// Tells a window's activations that only bring it back from a dialog it opened over itself (a
// chooser, a message, a window shown modally) from the others: the last other window of the
// program that had the focus was such a dialog. The focus may pass through no window between,
// as it does under a window manager.
class OwnDialogs : public QObject {
public:
    explicit OwnDialogs(QWidget* window);
    // For each event of the window: true for an activation that only comes back from one of its
    // dialogs.
    bool BackFrom(const QEvent* e);

private:
    void FocusMovedTo(QWindow* focus);

    QPointer<QWidget> m_window;
    bool m_fromDialog = false;
};

// Moves a window so that its frame's top-left corner is where a window of its size stands
// centred on the main screen's available area; a top given replaces the centred top. Taken
// from the window's own size, not its frame's, the corner is the same before the window
// first shows and after.
void PlaceOnMainScreen(QWidget* window, std::optional<int> top = std::nullopt);

Modal& modal();
// Installs another implementation (tests); returns the previous one.
std::unique_ptr<Modal> setModal(std::unique_ptr<Modal> m);

// The real implementation on Qt's dialogs.
class QtModal : public Modal {
public:
    int MsgBox(const QString& text, int style, const QString& title) override;
    DialogButton ShowDialog(const Dialog& dialog) override;
    std::optional<QString> GetOpenFile(const QString& title, const QString& filter, const QString& startFolder) override;
    std::optional<QString> GetSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                                       bool askReplace) override;
    std::optional<QString> SelectFolder(const QString& title, const QString& startFolder) override;
    std::optional<QColor> SelectColor(const QColor& initial, const QString& title) override;
    bool PageSetupDialog(PageSetup& setup) override;
    bool PrintDialog(PageSetup& setup) override;
    void Beep() override;

protected:
    void ShowWindow(QWidget* window) override;
};

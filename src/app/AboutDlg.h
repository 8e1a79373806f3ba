#pragma once

#include <QDialog>
#include <QLabel>
#include <functional>

class QPushButton;
class QTextEdit;

// A label that opens something on a click and shows the pointing finger while hovered.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent);
    std::function<void()> MouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The About box: picture, version, copyright, description, local IP address, the system's
// name and version, and links to the maker's site and mail.
class AboutDlg : public QDialog {
    Q_OBJECT
public:
    AboutDlg();

    // Controls, in creation order.
    QPushButton* PBOk = nullptr;
    QLabel* STCopyright = nullptr;
    QLabel* STVersion = nullptr;
    QLabel* STLocalIP = nullptr;
    QLabel* ImageWell1 = nullptr;
    QLabel* STUpdate = nullptr;
    LinkLabel* STURL = nullptr;
    QTextEdit* EFAbout = nullptr;
    QLabel* STemailTo = nullptr;   // introduces the mail link
    LinkLabel* STmailName = nullptr;  // the contact's name, the mail link
    QLabel* STSystem = nullptr;
    QLabel* STSystemName = nullptr;

    // Fills the texts and stacks the lower controls; on opening and on every activation.
    void Init();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

AboutDlg& aboutDlg();
AboutDlg* aboutDlgIfMade();

#pragma once

#include "editor/TEditField.h"

#include <QColor>
#include <QLineEdit>
#include <QString>

// The value field of a password row: masked, shown in clear while the pointer is over it;
// leaving it stores pending edits.
class TEditPsw : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditPsw(QWidget* parent = nullptr);

    // Properties, in declaration order.
    bool ClickDone = false;
    QColor CouleurDuFond = QColor(0, 0, 0);
    qint32 ID = 0;
    quint64 InitialMode = 0;
    bool KeyDone = false;
    quint64 Kind = 0;
    qint32 Mode = 0;
    bool noChange = true; // while set, a change of the text is not an edit
    bool PswKind = false;
    bool UrlActivated = false;

    QString Text() const { return text(); }

    void Set(const QString& s);
    void SetField();
    void SetBackColor(const QColor& c);

    // Events, in method-table order.
    void Event_MouseEnter();
    void Event_MouseExit();
    void Event_TextChange();
    bool Event_KeyDown(QKeyEvent* event);

signals:
    void ColorChanged(TEditPsw* field);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString m_lastText; // the text before the last change, put back when a locked field is changed
};

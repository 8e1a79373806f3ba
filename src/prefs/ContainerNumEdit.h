#pragma once

#include <QWidget>

class DisclosureTriangle;
class EditNum;
class Label;
class QToolButton;

// Up and down arrows: one 13 by 23 control of two buttons.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent);
    QToolButton* UpButton = nullptr;
    QToolButton* DownButton = nullptr;

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// A numeric field with its title, unit label and up and down arrows, laid out in one of two
// arrangements: 0 the title above a row of field, arrows and unit; 1 all in one row.
class ContainerNumEdit : public QWidget {
    Q_OBJECT
public:
    explicit ContainerNumEdit(QWidget* parent);

    // Properties, in declaration order.
    qint32 TextAlignment = 0; // 0 left, 1 centred, 2 right
    qint32 TextFieldWidth = 90;
    qint32 Layout = 0;
    bool PaintRect = false; // a grey outline around the control

    EditNum* EF = nullptr;
    UpDownArrows* UpDownArrows1 = nullptr;
    Label* CTTitle = nullptr;
    Label* CTUnit = nullptr;
    DisclosureTriangle* DisclosureTriangle1 = nullptr;

    void EF_ValueChange(EditNum* field);
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    // Sizes the control and places its parts from the properties and the label texts.
    void Resize();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

namespace ContainerNumEditModule {
// Hands a value change of the field with that identifier to the preferences dialog.
void CallValueChange(qint32 EditID);
} // namespace ContainerNumEditModule

#pragma once

#include <QLineEdit>

// A single-line field that holds one real number. Every change of its text is checked: a text
// that is not a number gives way to the last good text, a value below the minimum to the last
// good value, one above the maximum to the maximum, each limit with a warning unless silent.
class EditNum : public QLineEdit {
    Q_OBJECT
public:
    explicit EditNum(QWidget* parent = nullptr);

    // Properties, in declaration order.
    bool CanChange = false; // the checking runs only while it is true
    double Value = 0;
    QString LastOkStr;
    bool HasMinimum = false;
    bool HasMaximum = false;
    QString formatStr;
    bool OnlyInteger = false;
    double MinValue = 0;
    double MaxValue = 0;
    bool SilentMode = false;
    QString StrEditNumMin;
    QString Warning;
    QString StrEditNumMax;
    qint32 Langage = 0; // of the warnings: 0 English, 1 French
    qint32 EditID = 0;
    double Pas = 0;     // the arrows' step

    void Event_TextChange();
    void Event_GotFocus();
    QString myFormat(double value) const;
    bool IsANumber(const QString& text) const;
    // Shows Value, takes it as the last good text, sets the warnings' language, turns checking on.
    void InitField();
    // From code: cut to the limits, no warning, no ValueChange, LastOkStr untouched.
    void Set(qint32 value);
    void Set(double value);

signals:
    // After every checked change, whether the value changed or not.
    void ValueChange(EditNum* field);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    // The text written by the field itself; the same text raises no change.
    void WriteText(const QString& text);
};

/*
 * Builds a compound numeric control from an EditNum field, a pair of arrow buttons, a title label,
 * a unit label and a disclosure triangle, each placed as a child at a fixed design position. The
 * arrows change the field's Value and then rewrite its text, so every step goes through the
 * field's own text check. Each ValueChange the field emits is passed on, with the field's EditID,
 * to the preferences dialog. Resize measures both labels and places the parts for the current
 * Layout and TextAlignment; it runs on Show, activation and window-state events, and whenever a
 * caller changes the properties.
 */
#include "prefs/ContainerNumEdit.h"

#include "app/Guard.h"
#include "mainwindow/Controls.h"
#include "prefs/EditNum.h"
#include "prefs/PrefsDlg.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace {

// Pixels between neighbouring parts and at the control's edges in Resize.
constexpr int G = 5; // the gap

// Label alignment codes: 0 left, 1 centred, 2 right; others left.
Qt::Alignment alignmentOf(qint32 code)
{
    // Example: code 1 gives centred and code 7 falls back to left; the vertical part is always
    // centred.
    const Qt::Alignment h = code == 1 ? Qt::AlignHCenter : code == 2 ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    UpButton = arrowButton(this, Qt::UpArrow);
    DownButton = arrowButton(this, Qt::DownArrow);
    UpButton->setObjectName(QStringLiteral("Up"));
    DownButton->setObjectName(QStringLiteral("Down"));
    connect(UpButton, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(DownButton, &QToolButton::clicked, this, &UpDownArrows::Down);
    resize(13, 23);
}

void UpDownArrows::resizeEvent(QResizeEvent*)
{
    // The up button gets the rounded-down half, so at height 23 it is 11 high and the down button
    // is 12.
    const int upper = height() / 2;
    UpButton->setGeometry(0, 0, width(), upper);
    DownButton->setGeometry(0, upper, width(), height() - upper);
}

ContainerNumEdit::ContainerNumEdit(QWidget* parent) : QWidget(parent)
{
    setGeometry(32, 32, 280, 55);
    setFocusPolicy(Qt::NoFocus);

    EF = NamedControl<EditNum>(this, "EF", {29, 26, 90, 22});
    SetDesignFont(EF, QStringLiteral("System"), 0);
    EF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(EF, &EditNum::ValueChange, this, [this](EditNum* f) { guarded([this, f] { EF_ValueChange(f); }); });

    UpDownArrows1 = NamedControl<UpDownArrows>(this, "UpDownArrows1", {124, 26, 13, 23});
    connect(UpDownArrows1, &UpDownArrows::Up, this, [this] { guarded([this] { UpDownArrows1_Up(); }); });
    connect(UpDownArrows1, &UpDownArrows::Down, this, [this] { guarded([this] { UpDownArrows1_Down(); }); });

    CTTitle = NamedControl<Label>(this, "CTTitle", {3, 3, 277, 20});
    CTTitle->setText(QStringLiteral("Titre"));
    CTTitle->setAlignment(alignmentOf(1));
    CTUnit = NamedControl<Label>(this, "CTUnit", {142, 26, 93, 20});
    CTUnit->setText(QStringLiteral("Units"));
    CTUnit->setAlignment(alignmentOf(0));
    for (Label* l : {CTTitle, CTUnit}) {
        SetDesignFont(l, QStringLiteral("System"), 0);
        l->setWordWrap(false);
    }
    DisclosureTriangle1 = NamedControl<DisclosureTriangle>(this, "DisclosureTriangle1", {20, 20, 18, 18});
    DisclosureTriangle1->SetValue(false);
}

void ContainerNumEdit::EF_ValueChange(EditNum* field)
{
    ContainerNumEditModule::CallValueChange(field->EditID);
}

void ContainerNumEdit::UpDownArrows1_Up()
{
    // Focus goes to the field first, which selects its text through EditNum's focus handling.
    EF->setFocus(Qt::OtherFocusReason);
    // With no maximum the step has no bound. With one, a value already at or above it leaves the
    // text alone and raises no change. Example: Value 7.5, Pas 0.5 and MaxValue 7.87 give 7.87.
    if (!EF->HasMaximum)
        EF->Value += EF->Pas;
    else if (EF->Value < EF->MaxValue)
        EF->Value = std::min(EF->Value + EF->Pas, EF->MaxValue);
    else
        return;
    // Writing the text runs EditNum::Event_TextChange, which reads Value back from the formatted
    // text and emits ValueChange.
    EF->setText(EF->myFormat(EF->Value));
}

void ContainerNumEdit::UpDownArrows1_Down()
{
    EF->setFocus(Qt::OtherFocusReason);
    // Mirror of the up step: Value 2.2, Pas 0.5 and MinValue 1.97 give 1.97, and at or below the
    // minimum nothing happens.
    if (!EF->HasMinimum)
        EF->Value -= EF->Pas;
    else if (EF->MinValue < EF->Value)
        EF->Value = std::max(EF->MinValue, EF->Value - EF->Pas);
    else
        return;
    EF->setText(EF->myFormat(EF->Value));
}

void ContainerNumEdit::Resize()
{
    EF->resize(TextFieldWidth, EF->height());
    CTTitle->setAlignment(alignmentOf(TextAlignment));
    CTUnit->setAlignment(alignmentOf(TextAlignment));
    EF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each label is measured in the control's font with bold, italic and underline off, and is
    // sized to exactly its text width.
    QFont system = font();
    system.setBold(false);
    system.setItalic(false);
    system.setUnderline(false);
    const QFontMetrics metrics(system);
    const auto measured = [&metrics](const Label* l) { return std::max(0, metrics.horizontalAdvance(l->text())); };
    CTUnit->resize(measured(CTUnit), CTUnit->height());
    CTTitle->resize(measured(CTTitle), CTTitle->height());

    const int field = EF->width();
    const int arrows = UpDownArrows1->width();
    const int unit = CTUnit->width();
    const int title = CTTitle->width();
    if (Layout == 0) {
        // Layout 0 puts the title on its own line above a row of field, arrows and unit; an empty
        // unit (width 0) also drops its gap. Example: field 90, arrows 13, unit 40 and title 100
        // give a row of 153 and a width of 163.
        const int row = unit < 1 ? field + arrows + G : field + arrows + unit + 2 * G;
        const int w = std::max(title, row) + 2 * G;
        resize(w, EF->height() + CTTitle->height() + 2 * G);
        const auto left = [](QWidget* c, int x) { c->move(x, c->y()); };
        switch (TextAlignment) {
        case 0:
        case 1:
            // Continuing the example, centred places the title at (163 - 100) / 2 = 31 and the
            // field at (163 - 153) / 2 = 5; the arrows and unit then follow the field from left to
            // right.
            left(CTTitle, TextAlignment == 0 ? G : int((w - title) / 2.0));
            left(EF, TextAlignment == 0 ? G : int((w - row) / 2.0));
            left(UpDownArrows1, EF->x() + field + G);
            left(CTUnit, UpDownArrows1->x() + arrows + G);
            break;
        case 2:
            // Right alignment builds the row from the right edge. An empty unit sits at w, so the
            // arrows end G before the edge.
            left(CTTitle, w - G - title);
            left(CTUnit, unit < 1 ? w : w - G - unit);
            left(UpDownArrows1, CTUnit->x() - G - arrows);
            left(EF, UpDownArrows1->x() - G - field);
            break;
        default:
            break;
        }
    } else if (Layout == 1) {
        // Layout 1 puts title, field, arrows and unit on one line, counting a gap only for each
        // part that is present. Example: title 100, field 90, arrows 13 and unit 40 give a row of
        // 258 and a width of 268.
        int row = title < 1 ? field + arrows + G : title + field + arrows + 2 * G;
        if (unit > 0)
            row += unit + G;
        EF->move(EF->x(), CTTitle->y());
        UpDownArrows1->move(UpDownArrows1->x(), EF->y());
        CTUnit->move(CTUnit->x(), EF->y());
        // The height fits the arrows plus a margin, and the x positions are set only after the new
        // width is known.
        resize(row + 2 * G, UpDownArrows1->height() + G + 1);
        CTTitle->move(G, CTTitle->y());
        EF->move(title < 1 ? 0 : CTTitle->x() + title + G, EF->y());
        UpDownArrows1->move(EF->x() + field + G, UpDownArrows1->y());
        CTUnit->move(UpDownArrows1->x() + arrows + G, CTUnit->y());
    }
}

bool ContainerNumEdit::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // Layout is redone each time the control is shown or activated, so label texts set before
        // showing are the ones measured.
        guarded([this] { Resize(); });
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void ContainerNumEdit::paintEvent(QPaintEvent*)
{
    if (!PaintRect)
        return;
    QPainter g(this);
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    g.drawRect(0, 0, width() - 1, height() - 1);
}

namespace ContainerNumEditModule {

void CallValueChange(qint32 EditID)
{
    // Hands the identifier to the single preferences dialog, which counts only field 1.
    prefsDlg().CallValueChange(EditID);
}

} // namespace ContainerNumEditModule

#pragma once

// What every row kind of the record area shares: its controls live in parallel lists of
// clones, a row's controls carry Index = position + 1, and a row pairs with the cells of the
// shown record at the same position.

#include "editor/RowClones.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/Errors.h"
#include "records/TCryptedString.h"

#include <QList>
#include <initializer_list>

class QColor;

// Sets up a new row's field: background, ID, Kind = 0 then the given bits with kKindReserved
// cleared and the extra bit, the text size, and its first text, which is no edit.
void SetUpRowField(TEditField* f, const QColor& background, qint32 id, quint64 bits, quint64 extra, const QString& text);

namespace RowScheme {

// Hides a row control. When it holds the keyboard focus, the focus goes with it: no other
// field takes it (and selects its text) in its place.
void Hide(QWidget* control);

// A control that leaves the editor.
template <typename T>
void Drop(T* control)
{
    if (control) {
        Hide(control);
        control->deleteLater();
    }
}

// Puts a fresh clone of tmpl at position i of list. rows is the kind's row count before the
// call: past it the list is cut back (or grown) to i + 1 elements and the clone stored at i;
// otherwise the clone is inserted at i and the rows from i on move down one position.
template <typename T>
T* PlaceClone(QList<T*>& list, const T* tmpl, qsizetype i, qsizetype rows)
{
    T* clone = CloneOf(tmpl);
    if (i >= rows) {
        while (list.size() > i)
            Drop(list.takeLast());
        while (list.size() < i)
            list.append(nullptr);
        list.append(clone);
    } else {
        list.insert(i, clone);
    }
    return clone;
}

// Index = position + 1 on the first rows controls of the list.
template <typename T>
void Renumber(QList<T*>& list, qsizetype rows)
{
    for (qsizetype p = 0; p < rows && p < list.size(); ++p)
        if (list[p])
            SetControlIndex(list[p], qint32(p + 1));
}

template <typename T>
void RemoveAt(QList<T*>& list, qsizetype p)
{
    if (p >= 0 && p < list.size())
        Drop(list.takeAt(p));
}

template <typename T>
void Show(QList<T*>& list, qsizetype p, bool visible)
{
    if (p >= 0 && p < list.size() && list[p]) {
        if (visible)
            list[p]->show();
        else
            Hide(list[p]);
    }
}

// The record's cells paired with a new row: appended (the list re-dimensioned to i + 1) past
// the row count, inserted otherwise.
inline void AddCell(CellList& cells, qsizetype i, qsizetype rows)
{
    if (i >= rows)
        cells.resize(i + 1);
    else
        cells.insert(qMin(i, cells.size()), TCryptedString());
}

inline void RemoveCell(CellList& cells, qsizetype p)
{
    if (p >= 0 && p < cells.size())
        cells.removeAt(p);
}

// The shown record's modification date becomes now.
void StampModification(MW& m);

// The record lists paired with a row kind (Notes; Docs and DocsPath; ...).
using CellLists = std::initializer_list<CellList TRecord::*>;

// Creates the controls of row i of a kind (forLists runs a function on each of the kind's
// lists with its template), with empty cells in the shown record when withRecord is set,
// renumbers the kind's rows and, with the record, stamps its modification date. The caller
// sets the new row's fields up and binds its handlers.
template <typename ForLists>
void CreateRow(MW& m, qint32 i, bool withRecord, qsizetype rows, ForLists forLists, CellLists cells)
{
    forLists(m, [&](auto& list, auto* tmpl) { PlaceClone(list, tmpl, i, rows); });
    if (withRecord) {
        TRecord& r = checkedAt(m.MyRecord, m.CurrentRecordIndex);
        for (auto cell : cells)
            AddCell(r.*cell, i, rows);
    }
    const qsizetype count = i >= rows ? i + 1 : rows + 1;
    forLists(m, [&](auto& list, auto*) { Renumber(list, count); });
    if (withRecord)
        StampModification(m);
}

// A plus button: refused while locked; otherwise a new row with its empty cells right below
// the clicked one, every row of the kind shown, and the record area laid out and stored.
template <typename FieldList>
bool AddRow(MW& m, BevelButton* sender, const FieldList& fields, void (MW::*create)(qint32, bool),
            void (MW::*show)(qint32, bool))
{
    if (m.SaisieLocked) {
        TellDataLocked();
        return false;
    }
    (m.*create)(ControlIndex(sender), true);
    for (qint32 p = 0; p < fields.size(); ++p)
        (m.*show)(p, true);
    m.RowsChanged();
    return true;
}

// A minus button: refused while locked; otherwise the clicked row and its cells go, the rest
// are renumbered, and the record area is laid out and stored.
template <typename ForLists, typename FieldList>
void RemoveRow(MW& m, BevelButton* sender, const FieldList& fields, void (MW::*show)(qint32, bool),
               ForLists forLists, CellLists cells)
{
    if (m.SaisieLocked) {
        TellDataLocked();
        return;
    }
    const qint32 p = ControlIndex(sender) - 1;
    if (p < 0 || p >= fields.size())
        throw OutOfBoundsException();
    (m.*show)(p, false);
    forLists(m, [&](auto& list, auto*) { RemoveAt(list, p); });
    TRecord& r = checkedAt(m.MyRecord, m.CurrentRecordIndex);
    for (auto cell : cells)
        RemoveCell(r.*cell, p);
    const qsizetype count = fields.size();
    forLists(m, [&](auto& list, auto*) { Renumber(list, count); });
    m.RowsChanged();
}

} // namespace RowScheme

#pragma once

#include "app/App.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"

#include <QPair>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The row tags of a records list, top to bottom.
inline QList<qint32> rowTags(const TListBox& list)
{
    QList<qint32> out;
    for (qint32 row = 0; row < list.ListCount(); ++row)
        out << list.RowTag(row);
    return out;
}

// Records of these subjects, each otherwise as a new record is.
inline QList<TRecord> recordsOf(const QStringList& subjects)
{
    QList<TRecord> out;
    for (const QString& s : subjects) {
        TRecord r;
        r.Init();
        r.Subject.Set(s);
        out.append(r);
    }
    return out;
}

// The main window showing one record with these rows; pairs are (value, partner): document
// (title, path), URL (address, label), password (password, label).
class RecordArea : public testing::Test {
protected:
    static QString TextOf(const TEditField* f) { return f->Text(); }
    static QString TextOf(const TEditPsw* f) { return f->Text(); }
    static QString TextOf(const Label* l) { return l->text(); }

    using Pairs = QList<QPair<QString, QString>>;
    static constexpr const char* kModified = "2/1/2011 09:15:42";

    void Show(const QStringList& notes, const Pairs& docs, const Pairs& urls, const Pairs& psws)
    {
        MW& m = mw();
        m.show();
        TRecord r;
        r.Init();
        r.Subject.Set("Banque");
        for (CellList* l : {&r.Notes, &r.Docs, &r.DocsPath, &r.Urls, &r.UrlsId, &r.Psws, &r.PswsId})
            l->clear();
        for (const QString& n : notes)
            r.Notes.append(TCryptedString(n));
        auto fill = [](const Pairs& in, CellList& a, CellList& b) {
            for (const auto& [x, y] : in) {
                a.append(TCryptedString(x));
                b.append(TCryptedString(y));
            }
        };
        fill(docs, r.Docs, r.DocsPath);
        fill(urls, r.Urls, r.UrlsId);
        fill(psws, r.Psws, r.PswsId);
        r.DateCreation.Set("12/3/2009 18:04:11");
        r.DateModification.Set(kModified);
        m.MyRecord = {r};
        m.CurrentRecordIndex = 0;
        m.AfficheRecord(0);
        app().SomeThingHasChanged = false;
        testModal().ClearPrompts();
        testSound().Played.clear();
        testLauncher().Calls.clear();
    }

    static Pairs Cells(const CellList& a, const CellList& b)
    {
        Pairs out;
        for (qsizetype k = 0; k < qMax(a.size(), b.size()); ++k)
            out.append({k < a.size() ? a[k].StrOriginal() : "<none>", k < b.size() ? b[k].StrOriginal() : "<none>"});
        return out;
    }

    // The texts shown by a kind's rows: (value, partner) per row.
    template <typename A, typename B>
    static Pairs RowTexts(const QList<A*>& values, const QList<B*>& partners)
    {
        Pairs out;
        for (qsizetype k = 0; k < values.size(); ++k)
            out.append({TextOf(values[k]), TextOf(partners[k])});
        return out;
    }

    static TRecord& Shown() { return mw().MyRecord[mw().CurrentRecordIndex]; }

    // The main window becomes the active window, where clicks give the focus and keys go.
    static void Activate()
    {
        MW& m = mw();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    }

    // Index = position + 1 on every control of every row of one kind, all lists as long as
    // the row count; the first minus never shows.
    template <typename... Lists>
    static void ExpectNumbering(qsizetype rows, const QList<BevelButton*>& minus, const Lists&... lists)
    {
        ASSERT_EQ(minus.size(), rows);
        for (qsizetype p = 0; p < rows; ++p) {
            EXPECT_EQ(ControlIndex(minus[p]), p + 1);
            EXPECT_EQ(minus[p]->isVisible(), p > 0) << "minus of row " << p;
        }
        auto check = [rows](const auto& list) {
            ASSERT_EQ(list.size(), rows);
            for (qsizetype p = 0; p < rows; ++p)
                EXPECT_EQ(ControlIndex(list[p]), p + 1);
        };
        (check(lists), ...);
    }
};

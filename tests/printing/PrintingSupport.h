#pragma once

#include "app/App.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "printing/Graphics.h"
#include "records/TRecord.h"
#include "support/ScriptedModal.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <gtest/gtest.h>

namespace printtest {

// A record's rows; pairs are (value, partner) as the record keeps them: document (title,
// path), URL (address, label), password (value, label).
struct Rec {
    QString subject;
    QStringList notes;
    QList<QPair<QString, QString>> docs;
    QList<QPair<QString, QString>> urls;
    QList<QPair<QString, QString>> psws;
};

inline TRecord Make(const Rec& in)
{
    TRecord r;
    r.Init();
    r.Subject.Set(in.subject);
    for (CellList* l : {&r.Notes, &r.Docs, &r.DocsPath, &r.Urls, &r.UrlsId, &r.Psws, &r.PswsId})
        l->clear();
    for (const QString& n : in.notes)
        r.Notes.append(TCryptedString(n));
    const auto fill = [](const QList<QPair<QString, QString>>& pairs, CellList& a,
                         CellList& b) {
        for (const auto& [x, y] : pairs) {
            a.append(TCryptedString(x));
            b.append(TCryptedString(y));
        }
    };
    fill(in.docs, r.Docs, r.DocsPath);
    fill(in.urls, r.Urls, r.UrlsId);
    fill(in.psws, r.Psws, r.PswsId);
    return r;
}

// The notebook "name" in the window, listed in subject order, every record ticked, the first
// row selected and shown.
inline void Load(const QList<Rec>& records, const QString& name = QStringLiteral("Banque"))
{
    MW& m = mw();
    m.show();
    m.SaisieLocked = false;
    m.MyRecord.clear();
    for (const Rec& r : records)
        m.MyRecord.append(Make(r));
    TListBox* list = m.LB1;
    list->Set();
    list->DefaultSortColum = 1;
    list->Fill(m.MyRecord);
    list->SortNow();
    for (qint32 row = 0; row < list->ListCount(); ++row)
        list->SetCellCheck(row, true);
    list->NumberOfSelected();
    list->ActiveRowForCM = 0;
    list->SetSelected(0, true);
    m.CurrentRecordIndex = list->RowTag(0);
    m.RecordFromList = true;
    m.AfficheRecord(m.CurrentRecordIndex);
    m.NoteHasChanged = false;
    m.STFileName->setText(name);
    app().SomeThingHasChanged = false;
    testModal().ClearPrompts();
}

// One text drawn, with the style it was drawn in.
struct Drawn {
    QString text;
    double x = 0;
    double y = 0;
    qint32 wrap = 0;
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;
    int page = 1;
};

// Graphics that records what is drawn. Nothing wraps: a line is one line of the text, as high
// as the text size; a character is half the text size wide.
class RecordingGraphics : public Graphics {
public:
    qint32 W = 595;
    qint32 H = 842;
    QList<Drawn> Texts;
    int Page = 1;
    int NextPages = 0;

    qint32 Width() const override { return W; }
    qint32 Height() const override { return H; }
    QStringList Lines(const QString& text, qint32) override { return Paragraphs(text); }
    qint32 StringHeight(const QString& text, qint32 wrap) override
    {
        return qint32(Lines(text, wrap).size()) * qRound(TextSize);
    }
    double StringWidth(const QString& text) override { return text.size() * TextSize / 2; }
    void DrawString(const QString& text, double x, double y, qint32 wrap) override
    {
        Texts.append({text, x, y, wrap, TextFont, TextSize, Bold, Italic, Underline, ForeColor, Page});
    }
    void NextPage() override
    {
        ++NextPages;
        ++Page;
    }

    // The footers (drawn without wrapping) and the body texts.
    QList<Drawn> Footers() const { return Filter(true); }
    QList<Drawn> Body() const { return Filter(false); }
    QStringList BodyTexts() const
    {
        QStringList out;
        for (const Drawn& d : Body())
            out << d.text;
        return out;
    }

private:
    QList<Drawn> Filter(bool footers) const
    {
        QList<Drawn> out;
        for (const Drawn& d : Texts)
            if ((d.wrap == 0) == footers)
                out << d;
        return out;
    }
};

} // namespace printtest

// Page setup and printing of the application object.
#include "app/App.h"

#include "app/DocumentHandOver.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/PrintSystem.h"
#include "platform/Ticks.h"
#include "printing/Graphics.h"
#include "printing/PageMetrics.h"
#include "printing/WPrintSelection.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QPagedPaintDevice>
#include <QRadioButton>
#include <cerrno>
#include <exception>
#include <utility>

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QString kEndOfLine = QStringLiteral("\n");

// The page setup of the run, made when there is none; none without the print module.
PageSetup* Setup(App& a)
{
    // The setup is made once and App owns it through PtrSp. When MakePageSetup gives none, the
    // next call tries again.
    if (!a.PtrSp)
        a.PtrSp = MakePageSetup().release();
    return a.PtrSp;
}

// The page setup in the orientation of App.Orientation: landscape for 2 only.
PageSetup* OrientedSetup(App& a)
{
    PageSetup* p = Setup(a);
    // The orientation is applied on every call, so a change to App.Orientation reaches the setup
    // before each dialog.
    if (p)
        p->Pages().setPageOrientation(a.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return p;
}

// The text a row's control shows.
QString TextOf(const TEditField* field)
{
    return field->Text();
}

QString TextOf(const TEditPsw* field)
{
    return field->Text();
}

QString TextOf(const Label* label)
{
    return label->text();
}

void RefusePrinting()
{
    modal().MsgBox(TamsaNotes::StrPrinterError, Modal::IconNote, TamsaBasic::Warning + QStringLiteral(" !"));
}

// A job that failed once printing began: a file's reason as the file errors give it, else the
// printer's refusal.
void ReportFailedJob(const PrintJob& job)
{
    // A job whose file does not convert to a FolderItem gets the printer message. Otherwise the
    // job's errno, or EIO when it gives 0, is set on the file, and CheckFileError reports it.
    std::optional<FolderItem> file = FolderItem::FromPath(job.File());
    if (!file)
        return RefusePrinting();
    file->SetErrorFromErrno(job.Error() ? job.Error() : EIO, true);
    app().CheckFileError(*file);
}

} // namespace

void SetPageMetrics()
{
    App& a = app();
    if (a.PrinterExist && a.PtrSp) {
        const int dpi = a.PtrSp->Resolution();
        QPageLayout layout = a.PtrSp->Pages().pageLayout();
        // Sizes are always taken from the portrait layout and swapped afterwards, so they do not
        // depend on the layout's current orientation. PageTop and PageLeft are the printable
        // area's offsets negated; for example a printable top of 50 pixels gives -50.
        layout.setOrientation(QPageLayout::Portrait);
        const QRect paper = layout.fullRectPixels(dpi);
        const QRect printable = layout.paintRectPixels(dpi);
        a.PageTop = -printable.top();
        a.PageLeft = -printable.left();
        a.HorizontalResolution = a.VerticalResolution = dpi;
        a.PageHeight = paper.height();
        a.PageWidth = paper.width();
        a.PrintableHeightInPixels = printable.height();
        a.PrintableWidthInPixels = printable.width();
        // Any Orientation other than 1 swaps here, while the fallback below treats only 2 as
        // landscape.
        if (a.Orientation != 1) {
            std::swap(a.PageHeight, a.PageWidth);
            std::swap(a.PrintableHeightInPixels, a.PrintableWidthInPixels);
        }
    } else {
        // Without a printer, only the resolution and the printable sizes are set; the page and
        // paper fields keep their earlier values.
        a.HorizontalResolution = a.VerticalResolution = 72;
        const bool landscape = a.Orientation == 2;
        a.PrintableHeightInPixels = landscape ? 559 : 783;
        a.PrintableWidthInPixels = landscape ? 783 : 559;
    }
    // For example 72 dpi gives about 2.83 pixels per millimetre.
    a.HPixelsPerMM = a.HorizontalResolution / 25.4;
    a.VPixelsPerMM = a.VerticalResolution / 25.4;
}

void App::DefaultPrinter()
{
    PrinterExist = false;
    // Any std::exception while the setup is made leaves PrinterExist false; the metrics are
    // recomputed either way.
    try {
        const PageSetup* p = OrientedSetup(*this);
        PrinterExist = p && p->IsValid();
    } catch (const std::exception&) {
    }
    SetPageMetrics();
}

void App::PrinterSetUp()
{
    const bool wasReady = PrinterExist;
    try {
        if (PageSetup* p = Setup(*this)) {
            QPagedPaintDevice& pages = p->Pages();
            // The layout is saved before App's orientation is applied, so Cancel brings back
            // exactly the layout there was.
            const QPageLayout before = pages.pageLayout();
            OrientedSetup(*this);
            if (modal().PageSetupDialog(*p)) {
                PrinterExist = p->IsValid();
                if (PrinterExist)
                    Orientation = pages.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
            } else {
                // Cancel changes nothing.
                pages.setPageLayout(before);
                PrinterExist = wasReady;
            }
        } else {
            // Without the print system there is no printer to set up.
            PrinterExist = false;
            RefusePrinting();
        }
    } catch (const std::exception&) {
        PrinterExist = false;
    }
    SetPageMetrics();
    // Preferences are written after every outcome, including Cancel and failure.
    WritePreferences();
}

void App::DoPrint()
{
    MW& w = mw();
    // With no ticked row, nothing happens and no message is shown.
    if (w.LB1->NumberOfSelected() == 0)
        return;
    // What is typed and not stored yet would be lost when the records are shown for printing.
    if (w.NoteHasChanged)
        w.StoreInMyRecord();
    if (!PtrSp) {
        PrinterSetUp();
        // Without the print system the page setup said so.
        if (!PtrSp)
            return;
    }
    if (!PrinterExist) {
        RefusePrinting();
        return;
    }
    WPrintSelection& selection = wPrintSelection();
    selection.NoteOnOff = NoteOnOff;
    selection.DocOnOff = DocOnOff;
    selection.UrlOnOff = UrlOnOff;
    selection.PswOnOff = PswOnOff;
    modal().ShowModal(&selection);
    if (!selection.IsOk)
        return;
    // With the encrypted choice checked, password values print masked.
    const bool showPasswords = !selection.RBCrypted->isChecked();
    NoteOnOff = selection.NoteOnOff;
    DocOnOff = selection.DocOnOff;
    UrlOnOff = selection.UrlOnOff;
    PswOnOff = selection.PswOnOff;
    // A cancelled print dialog shows the same message as a refusal.
    if (!modal().PrintDialog(*PtrSp)) {
        RefusePrinting();
        return;
    }
    const std::unique_ptr<PrintJob> job = PtrSp->StartJob();
    PainterGraphics g(job->Pages());
    if (!g.IsActive()) {
        RefusePrinting();
        return;
    }
    // Saved before PrintM, because PrintM shows each ticked record in the main window and colours
    // the title.
    const qint32 r = w.LB1->ActiveRowForCM;
    const qint32 shown = w.CurrentRecordIndex;
    const bool shownFromList = w.RecordFromList;
    const QColor shownColor = w.SubjectTitle->textColor();
    const bool drawn = PrintM(g, showPasswords);
    // Finish is told of a failure when ending the painter fails or when PrintM stopped early.
    const bool printed = job->Finish(g.End() && drawn);

    // The active row's record again; with no active row, the record shown before, as it was.
    w.LB1->ActiveRowForCM = r;
    const qint32 tag = w.LB1->RowTag(r);
    // When the active row gives a tag of 0 or more, that record is shown in black as coming from
    // the list. Otherwise the earlier record returns with its saved colour and origin, if its
    // index is still within MyRecord.
    if (tag >= 0 || (shown >= 0 && shown < w.MyRecord.size())) {
        w.RecordFromList = tag >= 0 || shownFromList;
        PaintText(w.SubjectTitle, tag >= 0 ? kBlack : shownColor);
        w.CurrentRecordIndex = tag >= 0 ? tag : shown;
        w.VisibleRecord(false);
        w.AfficheRecord(w.CurrentRecordIndex);
    }
    // Reported only after the main window is back to how it was.
    if (!printed)
        ReportFailedJob(*job);
}

bool App::PrintM(Graphics& g, bool showPasswords)
{
    // The loop walks the list and the records by index while it yields: documents handed over
    // meanwhile are read once it ends.
    const DocumentHandOver::Busy busy;
    MW& w = mw();
    // With text size 10, blocks start at y 35 on every page and must end by the page height minus
    // 25; the text starts at x 20 and wraps 40 pixels short of the width.
    constexpr qint32 margin = 25;
    constexpr qint32 left = 20;
    qint32 page = 1;
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 10;
    g.Italic = false;
    g.Underline = false;
    const qint32 gap = qint32(g.TextSize);
    const qint32 wrap = g.Width() - 40;
    // A block ends above the footer.
    const qint32 bottom = g.Height() - margin;
    const qint32 first = margin + gap;
    qint32 y = first;

    // The footer goes on the page being left, and NewPage advances the page number.
    const auto nextPage = [&] {
        NewPage(g, page, margin);
        g.NextPage();
        y = first;
    };
    const auto block = [&](const QString& text) {
        const qint32 h = g.StringHeight(text, wrap);
        // For example, with a page height of 792, bottom is 767. A 100-pixel block at y 700 moves
        // to a new page and leaves y at 145. A block taller than 732 skips the page break and
        // starts filling the rest of the current page.
        if (y + h > bottom && h <= bottom - first)
            nextPage();
        if (y + h <= bottom) {
            g.DrawString(text, left, y, wrap);
            y += g.StringHeight(text, wrap) + gap;
            return;
        }
        // Taller than a page: split between lines, each page taking the lines that fit.
        const QStringList lines = g.Lines(text, wrap);
        for (qsizetype i = 0; i < lines.size();) {
            qint32 used = 0;
            qsizetype j = i;
            for (; j < lines.size(); ++j) {
                const qint32 lineHeight = g.StringHeight(lines[j], wrap);
                // A line taller than a whole page goes alone on its page.
                if (y + used + lineHeight > bottom && (j > i || y > first))
                    break;
                used += lineHeight;
            }
            if (j > i) {
                g.DrawString(lines.mid(i, j - i).join(u'\n'), left, y, wrap);
                y += used;
                i = j;
            }
            if (i < lines.size())
                nextPage();
        }
        y += gap;
    };
    const auto heading = [](const QString& kind, qsizetype k) {
        // Counts from one, so k 0 gives "#1", followed by two line breaks.
        return kind + QStringLiteral(" #") + QString::number(k + 1) + kEndOfLine + kEndOfLine;
    };
    // Rows of a paired kind: the label, then its value in brackets on a line of its own; a row
    // whose value is shorter than minLength is left out.
    const auto paired = [&](const QString& kind, const auto& labels, const auto& values, qsizetype minLength,
                            const char* open, const char* close, bool mask) {
        for (qsizetype k = 0; k < labels.size(); ++k) {
            // Labels set the number of rows; a label with no value reads as empty and is skipped.
            // Masking always prints ten asterisks, whatever the length.
            const QString value = k < values.size() ? TextOf(values[k]) : QString();
            if (value.size() >= minLength)
                block(heading(kind, k) + TextOf(labels[k]) + kEndOfLine + QStringLiteral(" ") + QLatin1String(open)
                      + (mask ? QStringLiteral("**********") : value) + QLatin1String(close));
            // Yields after every row, including rows left out.
            Yield();
        }
    };

    // Stops at the first drawing failure; the records after it are not printed.
    for (qint32 row = 0; row < w.LB1->ListCount() && !g.Failed(); ++row) {
        if (w.LB1->CellCheck(row)) {
            w.RecordFromList = true;
            // Each ticked record is shown in the main window first, so its fields hold that
            // record's text when they are read.
            PaintText(w.SubjectTitle, kBlue);
            w.CurrentRecordIndex = w.LB1->RowTag(row);
            w.VisibleRecord(false);
            w.AfficheRecord(w.CurrentRecordIndex);

            g.TextSize = 16;
            g.ForeColor = kBlue;
            g.Bold = true;
            block(w.SubjectTitle->Text());
            g.TextSize = 10;
            g.ForeColor = kBlack;
            g.Bold = false;

            if (NoteOnOff) {
                for (qsizetype k = 0; k < w.nEFNote.size(); ++k) {
                    const QString note = w.nEFNote[k]->Text();
                    if (!note.isEmpty())
                        block(heading(TamsaNotes::StrNotes, k) + note);
                    Yield();
                }
            }
            if (DocOnOff) {
                g.Italic = true;
                paired(TamsaNotes::StrDoc, w.nEFDoc, w.nStrPath, 1, "(", ")", false);
                g.Italic = false;
            }
            if (UrlOnOff) {
                g.ForeColor = kBlue;
                paired(TamsaNotes::StrURLOrMail, w.nEFUrlId, w.nEFUrl, 1, "(", ")", false);
                g.ForeColor = kBlack;
            }
            if (PswOnOff) {
                g.ForeColor = kRed;
                paired(TamsaNotes::StrPsw, w.nEFPswId, w.nEFPsw, 2, "[", "]", !showPasswords);
                g.ForeColor = kBlack;
            }
        }
        Yield();
    }
    // The last page gets its footer only when nothing failed.
    if (!g.Failed())
        NewPage(g, page, margin);
    return !g.Failed();
}

void App::NewPage(Graphics& g, qint32& page, qint32 margin)
{
    const QString footer = QStringLiteral("[") + TamsaNotes::StrBlockNoteName + QStringLiteral(":")
        + mw().STFileName->text() + QStringLiteral("]   Page ") + QString::number(page);
    // The current style is saved and restored, so a block split across pages keeps its style after
    // the footer.
    const qint32 size = qint32(g.TextSize);
    const QColor color = g.ForeColor;
    const bool bold = g.Bold;
    const bool italic = g.Italic;
    const bool underline = g.Underline;
    g.TextSize = 12;
    g.Bold = g.Italic = g.Underline = false;
    g.ForeColor = kBlack;
    const qint32 width = qint32(g.StringWidth(footer));
    const qint32 x = qint32((g.Width() - width) / 2.0);
    // For example, with a margin of 25 and size 12, the baseline falls 3 pixels above the page
    // height, below the bottom limit of the blocks.
    const qint32 baseline = qint32(g.Height() - margin + g.TextSize + 10);
    g.DrawString(footer, x, baseline, 0);
    ++page;
    g.TextSize = size;
    g.ForeColor = color;
    g.Bold = bold;
    g.Italic = italic;
    g.Underline = underline;
}

/*
 * Draws and measures text on the pages of a paged device through one QPainter. The constructor
 * opens the painter and scales it so that one unit is one point, which makes Width, Height and
 * every position points. Lines cuts a text at its line ends, then at the LineParts starts, then
 * wraps each part with QTextLayout. StringHeight and DrawString both go through Lines and
 * LineStep, so a measured height always matches the drawn one. A refused page or a failed end sets
 * the failure flag that End and Failed report.
 */
#include "printing/Graphics.h"

#include "editor/LineParts.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtMath>

QStringList Graphics::Paragraphs(const QString& text)
{
    // Static, so the pattern is built once; CRLF comes first so "a\r\nb" gives two paragraphs, not
    // three, while a trailing break gives a trailing empty paragraph.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

PainterGraphics::PainterGraphics(QPagedPaintDevice* device) : m_device(device)
{
    // Without a device, or when begin fails, the painter stays inactive and the width and height
    // stay 0.
    if (!device || !m_painter.begin(device))
        return;
    const QRect area = device->pageLayout().paintRectPoints();
    m_width = area.width();
    m_height = area.height();
    // The paint rectangle is already in points; at 300 dpi the factor is 300/72, about 4.17, so
    // point coordinates land on device pixels.
    m_painter.scale(device->logicalDpiX() / 72.0, device->logicalDpiY() / 72.0);
}

PainterGraphics::~PainterGraphics()
{
    End();
}

bool PainterGraphics::End()
{
    // An inactive painter is left alone, so the destructor's End after an explicit End keeps the
    // first result.
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    return !m_failed;
}

QFont PainterGraphics::Font() const
{
    QFont f(TextFont);
    // The painter's scale makes pixels points.
    f.setPixelSize(qMax(1, qRound(TextSize)));
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qint32 PainterGraphics::LineStep() const
{
    // Rounded up so lines never overlap; a spacing of 13.8 becomes 14.
    return qCeil(QFontMetricsF(Font()).lineSpacing());
}

QStringList PainterGraphics::Lines(const QString& text, qint32 wrapWidth)
{
    const QFont font = Font();
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QStringList out;
    for (const QString& paragraph : Paragraphs(text)) {
        const qsizetype before = out.size();
        // A long line is laid out in parts, a printed line ending where a part does.
        QList<qsizetype> ends = LineParts::Starts(paragraph);
        ends.append(paragraph.size());
        qsizetype from = 0;
        for (qsizetype end : ends) {
            // A start at 0 or a repeated start gives an empty part, which is skipped.
            if (end == from)
                continue;
            const QString part = paragraph.mid(from, end - from);
            from = end;
            QTextLayout layout(part, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // Without wrapping, a width far beyond any page keeps each part on one line.
                line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e9);
                out << part.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
        }
        // An empty paragraph lays out no line, yet it still takes one, so blank lines keep their
        // height.
        if (out.size() == before)
            out << QString();
    }
    return out;
}

qint32 PainterGraphics::StringHeight(const QString& text, qint32 wrapWidth)
{
    // Three lines with a step of 14 give 42.
    return qint32(Lines(text, wrapWidth).size()) * LineStep();
}

double PainterGraphics::StringWidth(const QString& text)
{
    return QFontMetricsF(Font()).horizontalAdvance(text);
}

void PainterGraphics::DrawString(const QString& text, double x, double y, qint32 wrapWidth)
{
    // Nothing is drawn once the painter has ended, whether the device did not open or a page was
    // refused.
    if (!m_painter.isActive())
        return;
    m_painter.setFont(Font());
    m_painter.setPen(ForeColor);
    const qint32 step = LineStep();
    for (const QString& line : Lines(text, wrapWidth)) {
        m_painter.drawText(QPointF(x, y), line);
        y += step;
    }
}

void PainterGraphics::NextPage()
{
    // A refused page also ends the painter, so later draws and pages do nothing and End returns
    // false.
    if (m_painter.isActive() && !m_device->newPage()) {
        m_failed = true;
        m_painter.end();
    }
}

#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Drawing on printed pages. Positions and sizes are points (1/72 inch) from the top left of
// the printable area, whatever the printer's resolution. A text's height is the sum of the
// heights of its lines.
class Graphics {
public:
    virtual ~Graphics() = default;

    // The style of the next texts; the size is in points.
    QString TextFont = QStringLiteral("System");
    double TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = QColor(0, 0, 0);

    // The printable area.
    virtual qint32 Width() const = 0;
    virtual qint32 Height() const = 0;
    // The lines of a text wrapped at wrapWidth (0: no wrapping); LF, CR and CRLF break lines, and
    // a very long line is broken where its parts end (see LineParts).
    virtual QStringList Lines(const QString& text, qint32 wrapWidth) = 0;
    virtual qint32 StringHeight(const QString& text, qint32 wrapWidth) = 0;
    // The width of a text on one line.
    virtual double StringWidth(const QString& text) = 0;
    // Draws a text with the baseline of its first line at y.
    virtual void DrawString(const QString& text, double x, double y, qint32 wrapWidth) = 0;
    // Ends the page and starts an empty one.
    virtual void NextPage() = 0;
    // True once a page could not be ended: the print has failed.
    virtual bool Failed() const { return false; }

    // A text cut at its line ends.
    static QStringList Paragraphs(const QString& text);
};

// Graphics on a printer or a PDF file: a painter that stays active until End or destruction,
// which completes the print job. A page the device refuses ends the painter.
class PainterGraphics : public Graphics {
public:
    explicit PainterGraphics(QPagedPaintDevice* device);
    ~PainterGraphics() override;
    // False when the device could not be opened (no printer, a file that cannot be written).
    bool IsActive() const { return m_painter.isActive(); }
    // False when the pages did not all reach the device.
    bool End();

    qint32 Width() const override { return m_width; }
    qint32 Height() const override { return m_height; }
    QStringList Lines(const QString& text, qint32 wrapWidth) override;
    qint32 StringHeight(const QString& text, qint32 wrapWidth) override;
    double StringWidth(const QString& text) override;
    void DrawString(const QString& text, double x, double y, qint32 wrapWidth) override;
    void NextPage() override;
    bool Failed() const override { return m_failed; }

private:
    QFont Font() const;
    // The distance between two baselines, whole points.
    qint32 LineStep() const;

    QPagedPaintDevice* m_device;
    QPainter m_painter;
    qint32 m_width = 0;
    qint32 m_height = 0;
    bool m_failed = false;
};

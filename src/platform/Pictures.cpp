/*
 * Reads pictures while touching at most the one image plugin that the file's suffix names.
 * ReadPicture loads a regular file of bounded size, decodes a plain 24-bit BMP itself, and
 * otherwise hands the bytes to a QImageReader fixed to the suffix's format.
 * DeferredExtensionIconStyle passes every icon to the base style except the two toolbar extension
 * icons. For those it returns an icon whose engine asks the base style for the real icon the first
 * time it is drawn or measured, and then keeps it.
 */
#include "platform/Pictures.h"

#include "platform/FolderItem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <QtEndian>
#include <functional>
#include <optional>

namespace {

// The largest picture file read.
constexpr qint64 kMaxPictureBytes = qint64(64) << 20;

// A BMP with the common 40-byte header, 24 bits a pixel, no compression; a null image for
// anything else, or a file too short for its pixels.
QImage readPlainBmp(const QByteArray& data)
{
    const auto* b = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    // 54 bytes are the 14-byte file header plus the 40-byte info header, the least such a file can
    // hold.
    if (n < 54 || b[0] != 'B' || b[1] != 'M')
        return {};
    const quint32 offset = qFromLittleEndian<quint32>(b + 10);
    const quint32 header = qFromLittleEndian<quint32>(b + 14);
    const qint32 width = qFromLittleEndian<qint32>(b + 18);
    const qint32 height = qFromLittleEndian<qint32>(b + 22);
    const quint16 planes = qFromLittleEndian<quint16>(b + 26);
    const quint16 bits = qFromLittleEndian<quint16>(b + 28);
    const quint32 compression = qFromLittleEndian<quint32>(b + 30);
    // The bounds keep width * 3 and stride * rows far from overflow. A negative height means the
    // rows are stored top-down.
    if (header != 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 || width > 32767
        || height == 0 || height < -32767 || height > 32767)
        return {};
    const int rows = height < 0 ? -height : height;
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    // The whole pixel area must lie inside the data before any pixel is read.
    if (offset < 54 || qsizetype(offset) + stride * rows > n)
        return {};
    QImage image(width, rows, QImage::Format_RGB32);
    // The allocation can fail for a large size; the result is then a null image.
    if (image.isNull())
        return {};
    for (int y = 0; y < rows; ++y) {
        const uchar* p = b + offset + stride * (height < 0 ? y : rows - 1 - y); // bottom-up unless negative
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, p += 3)
            out[x] = qRgb(p[2], p[1], p[0]);
    }
    // The resolution is optional: zero or negative values leave the image's default.
    const qint32 xPerMeter = qFromLittleEndian<qint32>(b + 38);
    const qint32 yPerMeter = qFromLittleEndian<qint32>(b + 42);
    if (xPerMeter > 0)
        image.setDotsPerMeterX(xPerMeter);
    if (yPerMeter > 0)
        image.setDotsPerMeterY(yPerMeter);
    return image;
}

// An icon made the first time it is asked for.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("deferred"); }
    // The copy holds the same function, and the icon too if it was already made, so a clone of a
    // used engine does not make it again.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon& icon()
    {
        // m_make runs once. Even a null icon it returns is kept and handed back later.
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }
    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

QImage ReadPicture(const QString& path)
{
    // A regular file of a picture's size only: a fifo would block, a device never end.
    std::optional<QByteArray> data = ReadRegularFile(path, kMaxPictureBytes);
    if (!data)
        return {};
    // A suffix of "BMP" becomes "bmp"; a file with no suffix gives an empty format.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "bmp") {
        QImage image = readPlainBmp(*data);
        // Any other BMP kind, such as a compressed or 32-bit one, falls through to Qt's reader.
        if (!image.isNull())
            return image;
    }
    // The buffer reads over data, which lives until the function returns.
    QBuffer buffer(&*data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false); // guessing from the contents loads every plugin too
    return reader.read();
}

QIcon DeferredExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                               const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The icon depends only on the direction: keep that, not the option or widget, which may go.
    QStyleOption kept;
    // The direction comes from the option, else from the widget, else from the application.
    kept.direction = option ? option->direction : widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    // Through the QPointer, a base style deleted before the first draw gives a null icon instead
    // of a call on a gone object.
    return QIcon(new DeferredIcon([base = QPointer<QStyle>(baseStyle()), icon, kept] {
        return base ? base->standardIcon(icon, &kept) : QIcon();
    }));
}

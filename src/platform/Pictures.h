#pragma once

#include <QImage>
#include <QProxyStyle>
#include <QString>

// Pictures read without loading every image plugin. Qt reads a picture of a format it reads
// itself (BMP, PNG) only after asking each image plugin whether it reads that format, which
// loads them all, a few milliseconds of the start.

// The picture in the file, in the format its suffix names; a null image when it cannot be
// read, or is no regular file of at most 64 MB (a fifo, a device). An uncompressed 24-bit
// BMP is read here; every other picture by Qt.
QImage ReadPicture(const QString& path);

// The application's style, but for the icons of a bar's extension button, read when first
// drawn: Qt makes them with every menu bar, and the button shows only when the menus do not
// fit in the bar.
class DeferredExtensionIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

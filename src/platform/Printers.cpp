// The print module: the page setup on QPrinter, its print jobs and the system's dialogs. Loaded
// by MakePageSetup on the first page setup.
#include "platform/PrintSystem.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A job on the printer itself.
class PrinterJob : public PrintJob {
public:
    explicit PrinterJob(QPrinter& printer) : m_printer(printer) {}
    QPagedPaintDevice* Pages() override { return &m_printer; }
    bool Finish(bool drawn) override { return drawn && m_printer.printerState() != QPrinter::Error; }
    QString File() const override { return {}; }
    int Error() const override { return 0; }

private:
    QPrinter& m_printer;
};

// A job that writes a PDF file: into a new file beside it, which takes the file's place once the
// whole document reached it. The writer checks the file at every new page, so a write that
// fails stops the job there.
class PdfFileJob : public PrintJob {
public:
    explicit PdfFileJob(const QPrinter& printer)
        : m_path(printer.outputFileName()), m_file(m_path + QStringLiteral(".XXXXXX"))
    {
        errno = 0;
        if (!m_file.open()) {
            m_error = errno ? errno : EACCES;
            return;
        }
        m_writer = std::make_unique<QPdfWriter>(&m_file);
        m_writer->setPageLayout(printer.pageLayout());
        m_writer->setResolution(printer.resolution());
        m_writer->setTitle(printer.docName());
        m_writer->setCreator(printer.creator());
    }

    QPagedPaintDevice* Pages() override { return m_writer.get(); }

    bool Finish(bool drawn) override
    {
        if (!m_writer)
            return false;
        errno = 0;
        if (!m_file.flush() || m_file.error() != QFileDevice::NoError || ::fsync(m_file.handle()) != 0
            || ::fchmod(m_file.handle(), Mode()) != 0) {
            m_error = errno ? errno : EIO;
            return false;
        }
        if (!drawn)
            return false;
        m_file.close();
        // Takes the place of a PDF of that name at once (one the user agreed to replace).
        if (::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
            m_error = errno;
            return false;
        }
        m_file.setAutoRemove(false);
        return true;
    }

    QString File() const override { return m_path; }
    int Error() const override { return m_error; }

private:
    // The mode of the file replaced, or a new file's.
    mode_t Mode() const
    {
        struct stat st {};
        if (::stat(QFile::encodeName(m_path).constData(), &st) == 0)
            return st.st_mode & 07777;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

    QString m_path;
    QTemporaryFile m_file; // removed unless it took the file's place
    std::unique_ptr<QPdfWriter> m_writer;
    int m_error = 0;
};

class QtPageSetup : public PageSetup {
public:
    QPagedPaintDevice& Pages() override { return m_printer; }
    int Resolution() const override { return m_printer.resolution(); }
    bool IsValid() const override { return m_printer.isValid(); }

    bool PageSetupDialog(QWidget* parent) override
    {
        QPageSetupDialog dialog(&m_printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool PrintDialog(QWidget* parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void PrintToFile(const QString& pdfPath) override
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdfPath);
    }

    std::unique_ptr<PrintJob> StartJob() override
    {
        if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
            return std::make_unique<PdfFileJob>(m_printer);
        return std::make_unique<PrinterJob>(m_printer);
    }

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

extern "C" Q_DECL_EXPORT PageSetup* zephMakePageSetup()
{
    return new QtPageSetup;
}

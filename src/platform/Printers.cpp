// The print module: the page setup on QPrinter and the system's dialogs. Loaded by
// MakePageSetup on the first page setup.
#include "platform/PrintSystem.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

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

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

extern "C" Q_DECL_EXPORT PageSetup* zephMakePageSetup()
{
    return new QtPageSetup;
}

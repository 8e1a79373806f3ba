#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// One print job, from the painter's begin on its pages to Finish. A job dropped unfinished
// leaves nothing where its file was to be.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The device a QPainter paints the pages on; none when the job could not start.
    virtual QPagedPaintDevice* Pages() = 0;
    // After the painter's end, drawn false when a page failed: true when the whole document
    // reached the printer or the file. A file takes the place of one there before only then;
    // otherwise the job only finds out why it failed.
    virtual bool Finish(bool drawn) = 0;
    // The file the job writes, empty for a printer, and the errno of its failure (0: unknown).
    virtual QString File() const = 0;
    virtual int Error() const = 0;
};

// The printer the program prints on, with its page layout. Made by MakePageSetup from the print
// module of the bundle (lib/zephlorium/), loaded then, so that the program starts without the
// print system.
class PageSetup {
public:
    virtual ~PageSetup() = default;
    // The pages: their layout and orientation.
    virtual QPagedPaintDevice& Pages() = 0;
    // Dots per inch of the pages.
    virtual int Resolution() const = 0;
    // False when the printer cannot be printed on.
    virtual bool IsValid() const = 0;
    // The system's page-setup and print dialogs; true when confirmed, the choices then taken.
    virtual bool PageSetupDialog(QWidget* parent) = 0;
    virtual bool PrintDialog(QWidget* parent) = 0;
    // The next print job goes to this PDF file, not to the printer.
    virtual void PrintToFile(const QString& pdfPath) = 0;
    // A print job on the pages as the dialogs left them.
    virtual std::unique_ptr<PrintJob> StartJob() = 0;
};

// A page setup on the default printer, or nothing when the print module is missing or unusable.
std::unique_ptr<PageSetup> MakePageSetup();

// The module's file, and the function it exports that makes a page setup (a new PageSetup).
QString PrintModulePath();
inline constexpr char kMakePageSetupFunction[] = "zephMakePageSetup";
// Another module file for MakePageSetup (tests); empty: the bundle's.
void SetPrintModuleForTests(const QString& path);

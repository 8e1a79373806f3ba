#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// The printer the program prints on, with its page layout. Made by MakePageSetup from the print
// module of the bundle (lib/zephlorium/), loaded then, so that the program starts without the
// print system.
class PageSetup {
public:
    virtual ~PageSetup() = default;
    // The pages: their layout and orientation, and the device a QPainter paints them on. A
    // painter begun on it starts the print job; its end completes the job.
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
};

// A page setup on the default printer, or nothing when the print module is missing or unusable.
std::unique_ptr<PageSetup> MakePageSetup();

// The module's file, and the function it exports that makes a page setup (a new PageSetup).
QString PrintModulePath();
inline constexpr char kMakePageSetupFunction[] = "zephMakePageSetup";
// Another module file for MakePageSetup (tests); empty: the bundle's.
void SetPrintModuleForTests(const QString& path);

#pragma once

#include <QString>
#include <QStringList>

// A file type: its name, extensions and the four-character codes the format keeps.
struct FileType {
    QString Name;
    QString Extensions; // ".bef;.ref"
    QString MacType;
    QString MacCreator;

    // Dialog filter text under a caption, as "Notebooks (*.bef *.ref)"; firstOnly keeps the
    // first extension, the one files are written with.
    QString Filter(const QString& caption, bool firstOnly = false) const;
    // Whether a file name carries one of the extensions (letter case ignored).
    bool Accepts(const QString& fileName) const;
};

namespace MyFiles {
// The notebook type.
const FileType& Bin();
} // namespace MyFiles

namespace File {
const FileType& Any();
} // namespace File

// Registers the notebook type and the catch-all type, in that order.
void _InitFileTypes();

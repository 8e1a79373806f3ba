/*
 * Reads fuzzer bytes as a notebook four ways through readOnce and checks what each read leaves
 * behind. Each call first keys CryptModule again with the fuzz password and installs one common
 * path. readOnce starts from a one-record notebook. After a refused read it checks that the
 * notebook is untouched. After an accepted read it writes the notebook plain and encrypted and
 * reads each copy back. The global Merge flag is set for each read and cleared before the
 * write-back.
 */
#include "NotebookFuzzEntry.h"

#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "notebook reader: %s\n", what);
        std::abort();
    }
}

// A notebook that looks already open: one record with the subject open and the date mark mark.
// This lets a refused read or a merge be checked for having kept it.
NotebookData openNotebook()
{
    NotebookData d;
    TRecord r;
    r.Subject.Set(QStringLiteral("open"));
    d.MyRecord = {r};
    d.LastUpdateMark = QStringLiteral("mark");
    return d;
}

// The global TamsaNotes::Merge is set first because ReadNotebook reads it to choose between
// replacing and merging into d.
void readOnce(const QByteArray& bytes, const QString& extension, bool merge)
{
    using TamsaNotes::ReadResult;
    TamsaNotes::Merge = merge;
    NotebookData d = openNotebook();
    d.Extension = extension;
    BinaryStream in(bytes);
    const ReadResult r = TamsaNotes::ReadNotebook(in, d, QString::fromLatin1(kFuzzPassword));
    if (r != ReadResult::Ok) {
        require(d.MyRecord.size() == 1 && d.MyRecord[0].Subject.StrOriginal() == u"open", "refused read changed the records");
        require(d.LastUpdateMark == u"mark", "refused read changed the date mark");
        require(CryptModule::PassWordForCrypt == QLatin1String(kFuzzPassword), "refused read changed the key");
        return;
    }
    // On an accepted merge, the record that was already open must still be at index 0.
    require(!merge || d.MyRecord[0].Subject.StrOriginal() == u"open", "merge lost a record");
    // Cleared so that the read-backs replace into the empty back instead of merging.
    TamsaNotes::Merge = false;
    for (bool crypted : {false, true}) {
        BinaryStream out;
        // The count is taken before each write, so both the plain and the encrypted copy must read
        // back with the same number of records.
        const qsizetype count = d.MyRecord.size();
        require(TamsaNotes::WriteNotebook(out, d, crypted, d.LastUpdateMark), "write refused");
        NotebookData back;
        BinaryStream again(out.Data());
        require(TamsaNotes::ReadNotebook(again, back, QString::fromLatin1(kFuzzPassword)) == ReadResult::Ok,
                "written notebook does not read back");
        require(back.MyRecord.size() == count, "record count changed");
    }
}

} // namespace

int FuzzNotebookReader(const uint8_t* data, size_t size)
{
    // Set on every call: a caller may have changed them between calls (keying again is free).
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(QString::fromLatin1(kFuzzPassword));
    // One common path, so that document paths go through the token code both ways.
    static const TCommonPaths docs = [] {
        TCommonPaths p;
        p.SetInternalNameAndPath(QStringLiteral("Docs"), QStringLiteral("/home/fuzz/Documents/"));
        return p;
    }();
    CommonPathsModule::CommonPaths = {docs};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Four reads for each input: .bef and .ref, each one replacing and then merging.
    for (const char* ext : {".bef", ".ref"})
        for (bool merge : {false, true})
            readOnce(bytes, QString::fromLatin1(ext), merge);
    // Every read starts from the format-200 selection, as after a save.
    CryptModule::kBlowfish = true;
    CryptModule::kMBSCrypting = false;
    return 0;
}

#pragma once

#include <QString>
#include <sys/stat.h>

// A regular file (links followed) opened to read: its descriptor, to be closed, and the open
// file's status in st. Nothing else is opened in its place: a fifo, a device or a folder is
// refused by its status beforehand, and one put there meanwhile by the open file's status.
// -1 otherwise, with errno set; ENOENT where no regular file is, as for a missing one.
// (Defined beside ReadRegularFile, which reads through it.)
int OpenRegularFile(const QString& path, struct stat& st);

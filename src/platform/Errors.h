#pragma once

#include <QString>
#include <stdexcept>

// Run-time errors of the program: a nil object or a bad index. They travel up to the
// guard around every entry point, which reports them and lets the program go on.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const QString& what) : std::runtime_error(what.toStdString()) {}
};

class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const QString& what = QStringLiteral("nil object")) : RuntimeException(what) {}
};

class OutOfBoundsException : public RuntimeException {
public:
    explicit OutOfBoundsException(const QString& what = QStringLiteral("index out of bounds"))
        : RuntimeException(what) {}
};

// Checked element access for any indexable container.
template <typename C>
auto& checkedAt(C& c, qsizetype i)
{
    if (i < 0 || i >= qsizetype(c.size()))
        throw OutOfBoundsException(QStringLiteral("index %1 of %2").arg(i).arg(qsizetype(c.size())));
    return c[i];
}

template <typename T>
T* checkedPtr(T* p)
{
    if (!p)
        throw NilObjectException();
    return p;
}

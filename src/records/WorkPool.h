#pragma once

#include <QtGlobal>
#include <functional>

// A small pool of threads, one per core the program may run on, for work that splits into
// independent chunks. The calling thread takes chunks too; with one thread everything runs
// on the caller, in order. When the system gives fewer threads, a run goes on with those.
namespace WorkPool {

// Runs work(0) .. work(chunks - 1), each once, on the pool, and returns when all are done.
// An exception thrown by a chunk is thrown again here, after the others have finished.
void Run(qsizetype chunks, const std::function<void(qsizetype)>& work);

// Items 0 .. items - 1 cut into `parts` runs of nearly equal length: work(part, begin, end)
// for each run, on the pool.
void RunParts(qsizetype parts, qsizetype items, const std::function<void(qsizetype, qsizetype, qsizetype)>& work);
// Where a part of RunParts begins; part == parts gives items.
inline qsizetype PartStart(qsizetype part, qsizetype parts, qsizetype items)
{
    return items * part / parts;
}

// The threads Run uses, the caller's included; at least 1.
int Threads();
// The parts worth cutting `items` items into for Run: one each thread from `from` items on,
// otherwise one.
qsizetype PartsFor(qsizetype items, qsizetype from = 16384);
// 0: as many as the cores the program may run on (its CPU affinity).
void SetThreads(int threads);

} // namespace WorkPool

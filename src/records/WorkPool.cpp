/*
 * Runs numbered chunks of work on a process-wide set of worker threads plus the calling thread.
 * Run hands out chunk indices through one atomic counter, so each index goes to exactly one
 * thread. Workers sleep on a condition variable until a new generation number marks a run, and the
 * last one to finish wakes the caller. m_runMutex allows one run, or one change of the thread
 * count, at a time, and m_mutex guards the state the workers share with the caller. Workers start
 * on the first run that needs them and stop only when fewer threads are wanted or the pool is
 * destroyed.
 */
#include "records/WorkPool.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The CPUs in this thread's affinity mask, or the hardware's thread count when the mask cannot be
// read; at least 1 either way.
int coresAllowed()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return qMax(1, CPU_COUNT(&set));
    return qMax(1, int(std::thread::hardware_concurrency()));
}

class Pool {
public:
    ~Pool() { stopWorkers(); }

    int threads()
    {
        std::lock_guard lock(m_runMutex);
        return wanted();
    }

    void setThreads(int n)
    {
        std::lock_guard lock(m_runMutex);
        m_wanted = qMax(0, n);
        // Too many threads stops and joins every worker, and the next run starts as many as it
        // needs. With 7 workers and setThreads(4), 7 + 1 > 4 stops all seven, and the next run
        // starts 3.
        if (int(m_workers.size()) + 1 > wanted())
            stopWorkers();
    }

    void run(qsizetype chunks, const std::function<void(qsizetype)>& work)
    {
        std::lock_guard runLock(m_runMutex); // one run at a time
        // The caller counts as one thread. With one chunk, or one wanted thread, helpers is 0 and
        // every chunk runs here, in order.
        const int helpers = int(qMin<qsizetype>(wanted(), chunks)) - 1;
        if (helpers <= 0) {
            for (qsizetype i = 0; i < chunks; ++i)
                work(i);
            return;
        }
        // Workers are started up to the full wanted count, not to helpers, so a later, larger run
        // finds them ready.
        startWorkers(wanted() - 1);
        {
            std::lock_guard lock(m_mutex);
            m_work = &work;
            m_chunks = chunks;
            m_next = 0;
            // m_busy counts the workers that actually exist, which may be fewer than asked or
            // none. With none, the wait below returns at once.
            m_busy = int(m_workers.size());
            m_error = nullptr;
            // The generation is bumped under m_mutex after the run's fields are set. A worker that
            // sees the new generation therefore also sees m_work and m_chunks.
            ++m_generation;
        }
        m_wake.notify_all();
        takeChunks();
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_busy == 0; });
        m_work = nullptr;
        // Only the first exception is kept, and it is thrown after every worker has left
        // takeChunks.
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
    }

private:
    int wanted() const { return m_wanted > 0 ? m_wanted : coresAllowed(); }

    // New workers wait for the next run, not the last one. A thread the system will not give
    // (out of memory or of threads) is left out: the run goes on with those there are, down to
    // the caller alone, and the next run asks again.
    void startWorkers(int n)
    {
        const quint64 last = m_generation; // only run() changes it, under the run lock held here
        try {
            m_workers.reserve(size_t(n));
            while (int(m_workers.size()) < n)
                m_workers.emplace_back([this, last] { loop(last); });
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
    }

    void stopWorkers()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_workers)
            t.join();
        m_workers.clear();
        m_stop = false;
    }

    void takeChunks()
    {
        for (;;) {
            // Indices past m_chunks are harmless, because m_next is reset at the next run.
            const qsizetype i = m_next.fetch_add(1, std::memory_order_relaxed);
            if (i >= m_chunks)
                return;
            try {
                (*m_work)(i);
            } catch (...) {
                std::lock_guard lock(m_mutex);
                if (!m_error)
                    m_error = std::current_exception();
            }
        }
    }

    void loop(quint64 seen)
    {
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop)
                    return;
                seen = m_generation;
            }
            takeChunks();
            std::lock_guard lock(m_mutex);
            // The last worker to finish wakes run(), which waits for m_busy to reach 0.
            if (--m_busy == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_runMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_workers;
    const std::function<void(qsizetype)>* m_work = nullptr;
    qsizetype m_chunks = 0;
    std::atomic<qsizetype> m_next {0};
    int m_busy = 0;
    quint64 m_generation = 0;
    bool m_stop = false;
    int m_wanted = 0;
    std::exception_ptr m_error;
};

Pool& pool()
{
    static Pool p;
    return p;
}

} // namespace

namespace WorkPool {

void Run(qsizetype chunks, const std::function<void(qsizetype)>& work)
{
    pool().run(chunks, work);
}

void RunParts(qsizetype parts, qsizetype items, const std::function<void(qsizetype, qsizetype, qsizetype)>& work)
{
    Run(parts, [&](qsizetype p) { work(p, PartStart(p, parts, items), PartStart(p + 1, parts, items)); });
}

int Threads()
{
    return pool().threads();
}

qsizetype PartsFor(qsizetype items, qsizetype from)
{
    return items >= from ? Threads() : 1;
}

void SetThreads(int threads)
{
    pool().setThreads(threads);
}

} // namespace WorkPool

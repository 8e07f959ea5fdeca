#include "benchmarks/support/CupsRequests.h"

#include <atomic>
#include <cups/cups.h>
#include <dlfcn.h>
#include <mutex>
#include <vector>

// libcups sends each request to the scheduler through one of its public request calls (httpPost for an
// IPP operation, httpGet for a file, ...) and calls them, like every other public call of its own,
// through its procedure linkage table. Defined here, in the executable, they are the definitions the
// dynamic linker binds first: the calls of libcups itself, of Qt's CUPS plugin and of the program all
// come here, are counted, and go on to libcups's own (the next definition). The executable exports
// them (see CMakeLists.txt), or the calls would never arrive.

namespace {

std::atomic<long> g_requests{0};
std::mutex g_jobsLock;
std::vector<int> g_jobs;

template <typename F> F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using Request = int (*)(http_t*, const char*);

} // namespace

long cupsRequests() {
    return g_requests.load();
}

std::vector<int> cupsJobsSent() {
    std::lock_guard<std::mutex> lock(g_jobsLock);
    return g_jobs;
}

extern "C" {

#define KESTROVA_COUNTED_REQUEST(fn)                                                                         \
    int fn(http_t* http, const char* uri) {                                                                  \
        static const Request real = next<Request>(#fn);                                                      \
        ++g_requests;                                                                                        \
        return real(http, uri);                                                                              \
    }
KESTROVA_COUNTED_REQUEST(httpPost)
KESTROVA_COUNTED_REQUEST(httpGet)
KESTROVA_COUNTED_REQUEST(httpPut)
KESTROVA_COUNTED_REQUEST(httpHead)
KESTROVA_COUNTED_REQUEST(httpOptions)
KESTROVA_COUNTED_REQUEST(httpDelete)
KESTROVA_COUNTED_REQUEST(httpTrace)
#undef KESTROVA_COUNTED_REQUEST

// The job ids, so the benchmark can take the kept job files of its own jobs away again: each job the
// program makes, which it then sends its page to.
ipp_status_t cupsCreateDestJob(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int* job_id,
                               const char* title, int num_options, cups_option_t* options) {
    using Create =
        ipp_status_t (*)(http_t*, cups_dest_t*, cups_dinfo_t*, int*, const char*, int, cups_option_t*);
    static const Create real = next<Create>("cupsCreateDestJob");
    const ipp_status_t status = real(http, dest, info, job_id, title, num_options, options);
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE && job_id && *job_id > 0) {
        std::lock_guard<std::mutex> lock(g_jobsLock);
        g_jobs.push_back(*job_id);
    }
    return status;
}

} // extern "C"

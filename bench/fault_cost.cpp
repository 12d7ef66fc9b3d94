// What a page fault costs on the machine the figures come from. A start and a
// click are partly the pages they touch for the first time, and a virtual
// machine can make each such touch many times dearer than bare hardware does.
// Prints, in microseconds per page: a first write; a first write after the
// process has forked (the page was shared copy-on-write until the child went,
// as when a library starts a helper program); a write to a page already
// written, for scale.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr std::size_t kPages = 4096;

double microsecondsPerPage(volatile char* pages, std::size_t pageSize, char value)
{
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < kPages; ++i)
        pages[i * pageSize] = value;
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / kPages;
}

} // namespace

int main()
{
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, kPages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        return 1;
    }
    // Each page on its own, as the program's scattered writes are.
    madvise(memory, kPages * pageSize, MADV_NOHUGEPAGE);
    auto* pages = static_cast<volatile char*>(memory);
    const double firstWrite = microsecondsPerPage(pages, pageSize, 1);
    const double written = microsecondsPerPage(pages, pageSize, 2);
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    waitpid(child, nullptr, 0);
    const double afterFork = microsecondsPerPage(pages, pageSize, 3);
    std::printf("%.2f µs a first write, %.2f µs a first write after a fork, %.3f µs a write without a fault\n",
                firstWrite, afterFork, written);
    return 0;
}

// Child processes, and memory that is shared with them.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <new>
#include <optional>

namespace roamly::trials {

template <class Plain>
class Shared {
public:
    Shared()
    {
        void* memory = ::mmap(nullptr, sizeof(Plain), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        value_ = new (memory) Plain();
    }
    ~Shared() { ::munmap(value_, sizeof(Plain)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    Plain& operator*() const { return *value_; }
    Plain* operator->() const { return value_; }

private:
    Plain* value_;
};

/// A copy of this process that does some work and exits. It never outlives its parent.
class Child {
public:
    explicit Child(const std::function<bool()>& work);
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Whether the work went well, once the process has ended.
    std::optional<bool> outcome();
    /// With SIGKILL. Returns when the process is gone.
    void kill();

private:
    pid_t id_;
    std::optional<bool> outcome_;
};

} // namespace roamly::trials

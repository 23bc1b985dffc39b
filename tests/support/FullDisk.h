#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tendrel {

/// While it lives, no file of this process grows past `room` bytes, as if the disk were full beyond that: a write
/// there fails as it would on a full volume.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &unlimited_);
        const rlimit full{room, unlimited_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &unlimited_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit unlimited_{};
};

} // namespace tendrel

#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tavorix::test {

/// While it lives no file may grow beyond `bytes`: a write past it fails as it does on a full disk.
class LimiteDeArchivos {
public:
    explicit LimiteDeArchivos(rlim_t bytes) : senal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeArchivos()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    LimiteDeArchivos(const LimiteDeArchivos&) = delete;
    LimiteDeArchivos& operator=(const LimiteDeArchivos&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int);
};

} // namespace tavorix::test

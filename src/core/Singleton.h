#pragma once

#include <memory>

// A lazily created single instance of a plain object: Instance() makes it with the default
// constructor on first access and returns the same object until the process ends. Only the
// process-wide registries use it (Globals, GameStatusManager). Main thread only.
template <class T> class Singleton {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = std::make_unique<T>();
        }
        return *_instance;
    }

private:
    static inline std::unique_ptr<T> _instance;
};

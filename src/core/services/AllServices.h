// AllServices: the service registry. One slot per service interface type, written by
// RegisterSingle<I> and read by Single<I>; registering again replaces the instance, and an
// interface never registered reads as null. The registry owns what it is given.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

// Marker base of every service interface.
class IService {
public:
    virtual ~IService() = default;
};

class AllServices {
public:
    static AllServices& Container();

    template <class TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        auto& slot = Implementation<TService>::ServiceInstance;
        if (!slot) _resetters.push_back([] { Implementation<TService>::ServiceInstance.reset(); });
        slot = std::move(implementation);
    }
    // Registers an object the registry does not own (the state machine owned by the game).
    template <class TService>
    void RegisterUnowned(TService* implementation) {
        RegisterSingle<TService>(std::shared_ptr<TService>(implementation, [](TService*) {}));
    }

    template <class TService>
    TService* Single() const {
        return Implementation<TService>::ServiceInstance.get();
    }

    // Empties every slot. The game never does this during a run; the application does it at
    // shutdown (so services go before the engine they use) and tests do it between cases.
    void Clear();

private:
    template <class TService>
    struct Implementation {
        static inline std::shared_ptr<TService> ServiceInstance;
    };
    std::vector<std::function<void()>> _resetters;
};

}  // namespace game

#include "server/server.h"

#include "base/guard.h"
#include "host/library.h"
#include "server/instance.h"

#include <utility>

namespace zomi::server {
namespace {

struct State {
    platform::Platform platform = platform::createPlatform();
    Library library{platform};
    Population instances;
};

/// Owns the state, which it makes when the first instance is asked for. It has no destructor, so
/// nothing of ours runs at exit.
class ClassFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** object) override {
        return com::answer(id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr, object);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, const IID& id,
                                             void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        HRESULT result = E_FAIL;
        guarded([&] {
            if (!state_)
                state_ = new State;
            result =
                Instance::create(state_->library, state_->instances)->QueryInterface(id, object);
        });
        return result;
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            ++locks_;
        else if (locks_ > 0)
            --locks_;
        return S_OK;
    }

    bool canUnload() const {
        return references_ == 0 && locks_ == 0 &&
               (!state_ || (state_->instances.empty() && !state_->library.hasOpenScene()));
    }

    void discardState() {
        if (state_ && state_->instances.empty())
            delete std::exchange(state_, nullptr);
    }

private:
    State* state_ = nullptr;
    ULONG references_ = 0;
    ULONG locks_ = 0;
};

constinit ClassFactory factory;

} // namespace

HRESULT getClassObject(const CLSID& classId, const IID& id, void** object) {
    if (object)
        *object = nullptr;
    return classId == CLSID_Zomi_main ? factory.QueryInterface(id, object)
                                      : HRESULT{CLASS_E_CLASSNOTAVAILABLE};
}

HRESULT canUnloadNow() {
    return factory.canUnload() ? S_OK : S_FALSE;
}

void discardState() {
    factory.discardState();
}

} // namespace zomi::server

#include "platform/win32/com/ClassFactory.h"

#include "platform/win32/com/ComModule.h"
#include "platform/win32/com/QueryInterfaceTable.h"

namespace moxtrel::win32::com {

namespace {

class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(CreateFunction create) : create_(create) { ObjectCreated(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        static const InterfaceEntry<ClassFactory> table[] = {
            {&IID_IClassFactory, [](ClassFactory* f) -> IUnknown* { return static_cast<IClassFactory*>(f); }},
        };
        return QueryInterfaceFromTable(this, table, iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG refs = InterlockedDecrement(&refs_);
        if (refs == 0)
            delete this;
        return refs;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return create_(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        com::LockServer(lock != FALSE);
        return S_OK;
    }

private:
    ~ClassFactory() { ObjectDestroyed(); }

    LONG refs_ = 1;
    CreateFunction create_;
};

} // namespace

HRESULT GetClassObject(const ClassEntry* classes, std::size_t count, REFCLSID clsid, REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (IsEqualCLSID(clsid, *classes[i].clsid)) {
            ClassFactory* factory = new ClassFactory(classes[i].create);
            const HRESULT hr = factory->QueryInterface(iid, out);
            factory->Release();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

} // namespace moxtrel::win32::com

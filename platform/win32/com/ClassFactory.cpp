/*
 * Answers a request for a class object by searching the caller's table for the CLSID and wrapping
 * the matching row's create function in a new factory. A living factory counts as one of the
 * module's objects, through RefCounted, and LockServer moves the module's lock count, so either
 * one keeps CanUnloadNow at S_FALSE.
 */
#include "platform/win32/com/ClassFactory.h"

#include "platform/win32/com/ComModule.h"
#include "platform/win32/com/QueryInterfaceTable.h"
#include "platform/win32/com/RefCounted.h"

#include <new>

namespace moxtrel::win32::com {

namespace {

class ClassFactory final : public RefCounted<IClassFactory> {
public:
    explicit ClassFactory(CreateFunction create)
        : create_(create)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        static const InterfaceEntry<ClassFactory> table[] = {
            {&IID_IClassFactory, [](ClassFactory* f) -> IUnknown* { return static_cast<IClassFactory*>(f); }},
        };
        return QueryInterfaceFromTable(this, table, iid, out);
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // A create function has no parameter for an outer object, so aggregation is refused.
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
    ~ClassFactory() override = default;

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
            ClassFactory* factory = new (std::nothrow) ClassFactory(classes[i].create);
            if (!factory)
                return E_OUTOFMEMORY;
            // The new factory starts with our one reference. A query that succeeds makes it 2 and
            // the Release leaves the caller's 1; one that fails leaves *out null, and the Release
            // deletes the factory.
            const HRESULT hr = factory->QueryInterface(iid, out);
            factory->Release();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

} // namespace moxtrel::win32::com

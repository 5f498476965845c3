#pragma once

#include <oleidl.h>

namespace moxtrel::scopewell {

// IOleObject and IViewObject2 each have a GetExtent, with other arguments and another
// meaning: the object's size, and the size one drawing aspect would take. A class that
// implements both gets each through one of these bases, which forwards it to a member of
// its own name, so that neither is taken for the other.

class OleObjectExtentForwarder : public IOleObject {
public:
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) final { return GetObjectExtent(aspect, size); }

protected:
    virtual HRESULT GetObjectExtent(DWORD aspect, SIZEL* size) = 0;
};

class ViewObjectExtentForwarder : public IViewObject2 {
public:
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, LPSIZEL size) final
    {
        return GetViewExtent(aspect, index, device, size);
    }

protected:
    virtual HRESULT GetViewExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, LPSIZEL size) = 0;
};

} // namespace moxtrel::scopewell

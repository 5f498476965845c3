#include "ChatScan/win32/ChatScanControl.h"

#include "ChatScan/win32/ChatScanPainter.h"
#include "ChatScan/win32/ScopewellIds.h"

#include <algorithm>

// The ChatScan control's picture (IViewObject2), its persistence, of which it has nothing
// to keep, and IOleControl.

namespace moxtrel::scopewell {

using namespace moxtrel::win32;

// ---- IOleControl: no mnemonics and no ambient properties. A freeze is accepted but holds
// nothing back: the poll still raises each line it reads while the host has events frozen.

HRESULT ChatScanControl::GetControlInfo(CONTROLINFO* info)
{
    if (!info)
        return E_POINTER;
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
}

HRESULT ChatScanControl::OnMnemonic(MSG*)
{
    return S_OK;
}
HRESULT ChatScanControl::OnAmbientPropertyChange(DISPID)
{
    return S_OK;
}
HRESULT ChatScanControl::FreezeEvents(BOOL)
{
    return S_OK;
}

// ---- IViewObject2

HRESULT ChatScanControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!dc)
        return E_INVALIDARG;
    RECT area{};
    if (bounds)
        area = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    else if (!window_.get() || !GetClientRect(window_.get(), &area))
        return E_INVALIDARG;
    PaintChatScan(dc, area, image_.get());
    return S_OK;
}

HRESULT ChatScanControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours)
{
    if (!colours)
        return E_POINTER;
    *colours = nullptr;
    return S_FALSE; // no palette of its own
}

// The picture never changes, so a frozen view is simply the view; the cookies are real
// all the same, so that a host's Unfreeze is checked.
HRESULT ChatScanControl::Freeze(DWORD aspect, LONG, void*, DWORD* freeze)
{
    if (!freeze)
        return E_POINTER;
    *freeze = 0;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *freeze = nextFreeze_++;
    freezes_.push_back(*freeze);
    return S_OK;
}

HRESULT ChatScanControl::Unfreeze(DWORD freeze)
{
    const auto found = std::find(freezes_.begin(), freezes_.end(), freeze);
    if (found == freezes_.end())
        return OLE_E_NOCONNECTION;
    freezes_.erase(found);
    return S_OK;
}

HRESULT ChatScanControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    viewAspects_ = aspects;
    viewFlags_ = flags;
    viewSink_ = ComPtr<IAdviseSink>(sink);
    return S_OK;
}

HRESULT ChatScanControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    if (aspects)
        *aspects = viewAspects_;
    if (flags)
        *flags = viewFlags_;
    if (sink)
        *sink = ComPtr<IAdviseSink>(viewSink_).detach();
    return S_OK;
}

HRESULT ChatScanControl::GetViewExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size)
{
    return GetObjectExtent(aspect, size);
}

// ---- IPersistStreamInit

HRESULT ChatScanControl::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = kClsidChatScan;
    return S_OK;
}

HRESULT ChatScanControl::IsDirty()
{
    return S_FALSE;
}
HRESULT ChatScanControl::Load(LPSTREAM)
{
    return S_OK;
}
HRESULT ChatScanControl::Save(LPSTREAM, BOOL)
{
    return S_OK;
}

HRESULT ChatScanControl::GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_POINTER;
    size->QuadPart = 0;
    return S_OK;
}

HRESULT ChatScanControl::InitNew()
{
    return S_OK;
}

} // namespace moxtrel::scopewell

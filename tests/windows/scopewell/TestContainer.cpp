/*
 * Plays the container side of OLE in-place activation for a control under test. The control asks
 * for the site and frame interfaces, gets its window, position and clip rectangle from them, and
 * reports back activations, deactivations and position changes, which are counted or recorded for
 * the test to inspect. Reference counts are kept but never delete the object, so it must outlive
 * the control's use of it.
 */
#include "tests/windows/scopewell/TestContainer.h"

namespace moxtrel::scopewell::test {

TestContainer::TestContainer(const RECT& position)
    : position_(position)
{
    // A plain static window is all the container window has to be.
    window_.reset(CreateWindowExA(0, "STATIC", "container", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 50, 50,
        400, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
}

HRESULT TestContainer::QueryInterface(REFIID iid, void** out)
{
    // IUnknown goes through one fixed base, because COM identity needs the same pointer each time
    // and the three bases would give different ones.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
        *out = static_cast<IOleClientSite*>(this);
    else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite))
        *out = static_cast<IOleInPlaceSite*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame))
        *out = static_cast<IOleInPlaceFrame*>(this);
    else
        *out = nullptr;
    if (!*out)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT TestContainer::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    *moniker = nullptr;
    return E_FAIL;
}

HRESULT TestContainer::GetContainer(IOleContainer** container)
{
    *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT TestContainer::GetWindow(HWND* window)
{
    *window = window_.get();
    return S_OK;
}

HRESULT TestContainer::OnInPlaceActivate()
{
    ++inPlaceActivations;
    return S_OK;
}

HRESULT TestContainer::GetWindowContext(
    IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info)
{
    // The frame handed out is a counted reference, which the caller releases.
    AddRef();
    *frame = this;
    *document = nullptr;
    *position = position_;
    GetClientRect(window_.get(), clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = window_.get();
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT TestContainer::OnInPlaceDeactivate()
{
    ++inPlaceDeactivations;
    return S_OK;
}

HRESULT TestContainer::OnPosRectChange(LPCRECT position)
{
    positionChanges.push_back(*position);
    position_ = *position;
    // The change is recorded even before SetControl has supplied a control to answer.
    if (control_)
        control_->SetObjectRects(position, position);
    return S_OK;
}

} // namespace moxtrel::scopewell::test

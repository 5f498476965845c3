/*
 * Provides the container side that an embedded ChatScan control needs to become active in place
 * inside a parent window. The interface table hands out the client site and the in-place site of
 * one object; GetWindow and GetWindowContext then give the control its parent window and
 * rectangle. Activation callbacks simply succeed, while services such as scrolling, layout
 * requests and context help are declined with E_NOTIMPL. The rectangle is the state that changes:
 * set at construction, read by GetWindowContext and replaced by OnPosRectChange.
 */
#include "mainwindow/win32/ChatScanSite.h"

#include "platform/win32/com/QueryInterfaceTable.h"

#include <new>

namespace moxtrel::win32 {

namespace {

using com::InterfaceEntry;

IUnknown* AsClientSite(ChatScanSite* site)
{
    // Both site interfaces bring an IUnknown base of their own, so the conversion has to name one
    // of them; a direct one would be ambiguous.
    return static_cast<IOleClientSite*>(site);
}

IUnknown* AsInPlaceSite(ChatScanSite* site)
{
    return static_cast<IOleInPlaceSite*>(site);
}

// IOleWindow is the base of IOleInPlaceSite, so the in-place pointer answers for both ids.
const InterfaceEntry<ChatScanSite> kInterfaces[] = {
    {&IID_IOleClientSite, AsClientSite},
    {&IID_IOleWindow, AsInPlaceSite},
    {&IID_IOleInPlaceSite, AsInPlaceSite},
};

} // namespace

ChatScanSite* ChatScanSite::Create(HWND parent, const RECT& position)
{
    return new (std::nothrow) ChatScanSite(parent, position);
}

ChatScanSite::ChatScanSite(HWND parent, const RECT& position)
    : parent_(parent)
    , position_(position)
{
}

HRESULT ChatScanSite::QueryInterface(REFIID iid, void** out)
{
    return com::QueryInterfaceFromTable(this, kInterfaces, iid, out);
}

// The controls keep nothing and are never linked: the container side of persistence and
// monikers is not offered.
HRESULT ChatScanSite::SaveObject()
{
    return E_NOTIMPL;
}

HRESULT ChatScanSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    // The out pointer is nulled even though the call is refused, so the caller is not left with a
    // stray value.
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT ChatScanSite::GetContainer(IOleContainer** container)
{
    if (container)
        *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT ChatScanSite::ShowObject()
{
    return S_OK;
}
HRESULT ChatScanSite::OnShowWindow(BOOL)
{
    return S_OK;
}
HRESULT ChatScanSite::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}

HRESULT ChatScanSite::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = parent_;
    return S_OK;
}

HRESULT ChatScanSite::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT ChatScanSite::CanInPlaceActivate()
{
    // S_FALSE here would tell the control not to activate in place.
    return S_OK;
}
HRESULT ChatScanSite::OnInPlaceActivate()
{
    return S_OK;
}
HRESULT ChatScanSite::OnUIActivate()
{
    return S_OK;
}

// The main window has no frame menus or tool space to share: no frame, no document.
HRESULT ChatScanSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
    LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    // The five pointers are checked before anything is written, so a failing call leaves the
    // caller's data untouched.
    if (!frame || !document || !position || !clip || !frameInfo)
        return E_POINTER;
    *frame = nullptr;
    *document = nullptr;
    *position = position_;
    *clip = position_;
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = parent_;
    // No accelerator table and a count of 0 tell the control that the container has no shortcuts
    // of its own to look out for.
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

HRESULT ChatScanSite::Scroll(SIZE)
{
    return E_NOTIMPL;
}
HRESULT ChatScanSite::OnUIDeactivate(BOOL)
{
    return S_OK;
}
HRESULT ChatScanSite::OnInPlaceDeactivate()
{
    return S_OK;
}
HRESULT ChatScanSite::DiscardUndoState()
{
    return S_OK;
}
HRESULT ChatScanSite::DeactivateAndUndo()
{
    return S_OK;
}

HRESULT ChatScanSite::OnPosRectChange(LPCRECT position)
{
    if (!position)
        return E_POINTER;
    // Kept for the next GetWindowContext, which reports it as both position and clip.
    position_ = *position;
    return S_OK;
}

} // namespace moxtrel::win32

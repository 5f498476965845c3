/*
 * Takes the control from a host's verb to a visible child window and back, while holding it to one
 * size. A showing verb runs ActivateInPlace, which first wins the host's in-place site and then
 * creates the window; InPlaceDeactivate, also reached through Close and a failed activation,
 * undoes both. inPlaceSite_ and window_ record how far activation got, so a repeated verb does
 * only the missing steps. A rectangle from the host supplies a position, and KeepFixedSize answers
 * one of another size with the size the control really takes.
 */
#include "ChatScan/win32/ChatScanControl.h"

#include "ChatScan/ChatScanLayout.h"
#include "ChatScan/win32/ScopewellIds.h"

#include <olectl.h>

#include <algorithm>
#include <iterator>

// The ChatScan control as an OLE object: its site, verbs, size and advise sinks, and its
// in-place activation in the host's window at its one fixed size.

namespace moxtrel::scopewell {

using namespace moxtrel::win32;
namespace layout = moxtrel::ChatScanLayout;

namespace {

constexpr int kWidthTwips = layout::kFixedWidth;
constexpr int kHeightTwips = layout::kFixedHeight;
constexpr int kTwipsPerInch = 1440;
constexpr int kHimetricPerInch = 2540;

// MulDiv rounds to the nearest unit: 615 twips give 1084.79, so 1085 hundredths of a millimetre,
// and 750 give 1322.92, so 1323.
SIZEL FixedExtentHimetric()
{
    return {
        MulDiv(kWidthTwips, kHimetricPerInch, kTwipsPerInch), MulDiv(kHeightTwips, kHimetricPerInch, kTwipsPerInch)};
}

// Each axis is scaled by the screen's own DPI for it. At 96 DPI, 615 by 750 twips come to 41 by 50
// pixels.
SIZE FixedSizePixels()
{
    ScopedWindowDc screen(nullptr);
    return {MulDiv(kWidthTwips, GetDeviceCaps(screen.get(), LOGPIXELSX), kTwipsPerInch),
        MulDiv(kHeightTwips, GetDeviceCaps(screen.get(), LOGPIXELSY), kTwipsPerInch)};
}

} // namespace

// ---- IOleObject

HRESULT ChatScanControl::SetClientSite(IOleClientSite* site)
{
    site_ = ComPtr<IOleClientSite>(site);
    return S_OK;
}

HRESULT ChatScanControl::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = ComPtr<IOleClientSite>(site_).detach();
    return S_OK;
}

HRESULT ChatScanControl::SetHostNames(LPCOLESTR, LPCOLESTR)
{
    return S_OK;
}

HRESULT ChatScanControl::Close(DWORD)
{
    // The window goes and the in-place site is told before the advise sinks hear of the close. The
    // save option is ignored, as there is nothing to save.
    InPlaceDeactivate();
    if (adviseHolder_)
        adviseHolder_->SendOnClose();
    return S_OK;
}

HRESULT ChatScanControl::SetMoniker(DWORD, IMoniker*)
{
    return S_OK;
}

HRESULT ChatScanControl::GetMoniker(DWORD assign, DWORD which, IMoniker** moniker)
{
    if (!moniker)
        return E_POINTER;
    *moniker = nullptr;
    return site_ ? site_->GetMoniker(assign, which, moniker) : E_UNEXPECTED;
}

// Neither data transfer applies to a control that has no data.
HRESULT ChatScanControl::InitFromData(IDataObject*, BOOL, DWORD)
{
    return S_FALSE;
}

HRESULT ChatScanControl::GetClipboardData(DWORD, IDataObject** data)
{
    if (data)
        *data = nullptr;
    return OLE_E_NOTRUNNING;
}

HRESULT ChatScanControl::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND, LPCRECT)
{
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE: // no user interface of its own to activate (OLEMISC_NOUIACTIVATE)
        return ActivateInPlace(activeSite);
    case OLEIVERB_HIDE:
        // Hiding keeps the window and the in-place site, so a later show verb finds both and
        // merely shows the window again.
        if (window_.get())
            ShowWindow(window_.get(), SW_HIDE);
        return S_OK;
    case OLEIVERB_DISCARDUNDOSTATE:
        return S_OK;
    default:
        if (verb > 0) {
            // Unknown positive verbs run the primary one, as OLE asks.
            const HRESULT hr = ActivateInPlace(activeSite);
            // Any success, even OLEOBJ_S_CANNOT_DOVERB_NOW, is replaced here, so the caller learns
            // that the verb was unknown; only a failure passes through.
            return FAILED(hr) ? hr : OLEOBJ_S_INVALIDVERB;
        }
        return E_NOTIMPL; // an unknown negative verb, or one the control does not offer (open, properties)
    }
}

HRESULT ChatScanControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs)
        *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT ChatScanControl::Update()
{
    return S_OK;
}
HRESULT ChatScanControl::IsUpToDate()
{
    return S_OK;
}

HRESULT ChatScanControl::GetUserClassID(CLSID* clsid)
{
    return GetClassID(clsid);
}

// Registered, the caller reads the name from the registry itself; loaded from its file
// without registration, the control names itself.
HRESULT ChatScanControl::GetUserType(DWORD form, LPOLESTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    LPOLESTR registered = nullptr;
    // The call only finds out whether a registered name exists. Its string is the caller's to
    // free, so it is released at once and OLE_S_USEREG returned with a null name.
    if (SUCCEEDED(OleRegGetUserType(kClsidChatScan, form, &registered))) {
        CoTaskMemFree(registered);
        return OLE_S_USEREG;
    }
    constexpr wchar_t kName[] = L"" SCOPEWELL_USER_TYPE;
    *name = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof kName));
    if (!*name)
        return E_OUTOFMEMORY;
    // The array includes its terminating null, which sizeof counted in the allocation, so the copy
    // ends the string too.
    std::copy(std::begin(kName), std::end(kName), *name);
    return S_OK;
}

// The size is fixed: the host is told no, and GetObjectExtent keeps giving the one size.
HRESULT ChatScanControl::SetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    return aspect == DVASPECT_CONTENT ? E_FAIL : DV_E_DVASPECT;
}

HRESULT ChatScanControl::GetObjectExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = FixedExtentHimetric();
    return S_OK;
}

HRESULT ChatScanControl::Advise(IAdviseSink* sink, DWORD* connection)
{
    if (!adviseHolder_)
        return E_OUTOFMEMORY;
    return adviseHolder_->Advise(sink, connection);
}

HRESULT ChatScanControl::Unadvise(DWORD connection)
{
    if (!adviseHolder_)
        return OLE_E_NOCONNECTION;
    return adviseHolder_->Unadvise(connection);
}

HRESULT ChatScanControl::EnumAdvise(IEnumSTATDATA** advise)
{
    if (!advise)
        return E_POINTER;
    *advise = nullptr;
    return adviseHolder_ ? adviseHolder_->EnumAdvise(advise) : E_OUTOFMEMORY;
}

HRESULT ChatScanControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = kMiscStatus;
    return S_OK;
}

HRESULT ChatScanControl::SetColorScheme(LOGPALETTE*)
{
    return S_OK;
}

// ---- in-place activation

RECT ChatScanControl::FixedRectAt(const RECT& position)
{
    const SIZE size = FixedSizePixels();
    return {position.left, position.top, position.left + size.cx, position.top + size.cy};
}

HRESULT ChatScanControl::ActivateInPlace(IOleClientSite* activeSite)
{
    if (!inPlaceSite_) {
        // The site from SetClientSite comes first; the one passed with the verb serves only when
        // none was set.
        IOleClientSite* site = site_ ? site_.get() : activeSite;
        if (!site)
            return E_UNEXPECTED;
        ComPtr<IOleInPlaceSite> inPlaceSite;
        if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, inPlaceSite.put_void())))
            return OLEOBJ_S_CANNOT_DOVERB_NOW;
        if (inPlaceSite->CanInPlaceActivate() != S_OK)
            return OLEOBJ_S_CANNOT_DOVERB_NOW;
        inPlaceSite->OnInPlaceActivate();
        // Kept only once the site was told of the activation, so a non-null inPlaceSite_ means
        // that OnInPlaceDeactivate is still owed.
        inPlaceSite_ = std::move(inPlaceSite);
    }
    if (!window_.get()) {
        HWND parent = nullptr;
        ComPtr<IOleInPlaceFrame> frame;
        ComPtr<IOleInPlaceUIWindow> document;
        RECT position{};
        RECT clip{};
        OLEINPLACEFRAMEINFO frameInfo{};
        frameInfo.cb = sizeof frameInfo;
        HRESULT hr = inPlaceSite_->GetWindow(&parent);
        if (SUCCEEDED(hr))
            hr = inPlaceSite_->GetWindowContext(frame.put(), document.put(), &position, &clip, &frameInfo);
        // A failed hr skips Create, while a failed Create leaves hr a success; that is why the
        // return below picks between hr and E_OUTOFMEMORY. Deactivating first takes back the
        // activation already announced to the site.
        if (FAILED(hr) || !window_.Create(parent, FixedRectAt(position))) {
            InPlaceDeactivate();
            return FAILED(hr) ? hr : E_OUTOFMEMORY;
        }
        // Asked only after the window exists, so a SetObjectRects sent in reply can already move
        // it.
        KeepFixedSize(position);
    }
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(window_.get(), SW_SHOWNA);
    return S_OK;
}

// Tells the host which rectangle the control really occupies when it asked for another size. At 96
// DPI, (10, 10, 110, 110) is answered with (10, 10, 51, 60): the corner stays, and right and
// bottom follow from 41 by 50.
void ChatScanControl::KeepFixedSize(const RECT& asked)
{
    const RECT fixed = FixedRectAt(asked);
    // With keepingSize_ set, a nested call from the host's reply ends here; otherwise a host
    // insisting on its own size would recurse without end.
    if (EqualRect(&fixed, &asked) || keepingSize_ || !inPlaceSite_)
        return;
    // The host's answer may be another SetObjectRects; it meets the same size again.
    keepingSize_ = true;
    inPlaceSite_->OnPosRectChange(&fixed);
    keepingSize_ = false;
}

HRESULT ChatScanControl::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = window_.get();
    return *window ? S_OK : E_FAIL;
}

HRESULT ChatScanControl::ContextSensitiveHelp(BOOL)
{
    return S_OK;
}

HRESULT ChatScanControl::InPlaceDeactivate()
{
    window_.Destroy();
    // Moving the site into a local empties the member before the host is called, so a deactivation
    // re-entered from that call does not notify twice, and the local keeps the site alive until it
    // returns.
    if (ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_))
        site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT ChatScanControl::UIDeactivate()
{
    return S_OK;
}

HRESULT ChatScanControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (!position)
        return E_POINTER;
    // Without a window there is nothing to move; activation later asks the site for the position
    // itself.
    if (window_.get()) {
        // Only the left and top of the host's rectangle count here, and the clip rectangle is not
        // used.
        const RECT fixed = FixedRectAt(*position);
        SetWindowPos(window_.get(), nullptr, fixed.left, fixed.top, fixed.right - fixed.left, fixed.bottom - fixed.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    KeepFixedSize(*position);
    return S_OK;
}

HRESULT ChatScanControl::ReactivateAndUndo()
{
    return INPLACE_E_NOTUNDOABLE;
}

} // namespace moxtrel::scopewell

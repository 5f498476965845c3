#pragma once

// One move-only owner per kind of Win32 and COM resource. Each releases what it holds
// when it goes out of scope or is reset; none can be copied.

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <unknwn.h>

#include <utility>

namespace moxtrel::win32 {

template <typename Handle, typename Traits>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle)
        : handle_(handle)
    {
    }
    ~UniqueHandle() { reset(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept
        : handle_(other.release())
    {
    }
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle(); }
    Handle release() { return std::exchange(handle_, Handle()); }
    void reset(Handle handle = Handle())
    {
        if (handle_ != Handle())
            Traits::Close(handle_);
        handle_ = handle;
    }
    // The address to receive a new handle into; what was held is freed first.
    Handle* put()
    {
        reset();
        return &handle_;
    }

private:
    Handle handle_ = Handle();
};

struct WindowTraits {
    static void Close(HWND window) { DestroyWindow(window); }
};
struct GdiObjectTraits {
    static void Close(HGDIOBJ object) { DeleteObject(object); }
};
struct MemoryDcTraits {
    static void Close(HDC dc) { DeleteDC(dc); }
};
struct IconTraits {
    static void Close(HICON icon) { DestroyIcon(icon); }
};
struct RegKeyTraits {
    static void Close(HKEY key) { RegCloseKey(key); }
};
struct ModuleTraits {
    static void Close(HMODULE module) { FreeLibrary(module); }
};
struct MenuTraits {
    static void Close(HMENU menu) { DestroyMenu(menu); }
};
struct KernelHandleTraits {
    static void Close(HANDLE handle) { CloseHandle(handle); }
};

using ScopedWindow = UniqueHandle<HWND, WindowTraits>;
template <typename Object>
using ScopedGdiObject = UniqueHandle<Object, GdiObjectTraits>; // HFONT, HBRUSH, HPEN, HBITMAP
using ScopedMemoryDc = UniqueHandle<HDC, MemoryDcTraits>;      // from CreateCompatibleDC
using ScopedIcon = UniqueHandle<HICON, IconTraits>;            // from CreateIcon*, not LoadIcon
using ScopedRegKey = UniqueHandle<HKEY, RegKeyTraits>;
using ScopedModule = UniqueHandle<HMODULE, ModuleTraits>;
using ScopedMenu = UniqueHandle<HMENU, MenuTraits>;            // from CreatePopupMenu
using ScopedHandle = UniqueHandle<HANDLE, KernelHandleTraits>; // not for INVALID_HANDLE_VALUE

// A window's device context from GetDC, given back with ReleaseDC.
class ScopedWindowDc {
public:
    explicit ScopedWindowDc(HWND window)
        : window_(window)
        , dc_(GetDC(window))
    {
    }
    ~ScopedWindowDc()
    {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    ScopedWindowDc(const ScopedWindowDc&) = delete;
    ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND window)
        : window_(window)
    {
        dc_ = BeginPaint(window, &paint_);
    }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return dc_; }
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// An object selected into a DC for the scope, and the old one selected back.
class SelectScope {
public:
    SelectScope(HDC dc, HGDIOBJ object)
        : dc_(dc)
        , old_(SelectObject(dc, object))
    {
    }
    ~SelectScope() { SelectObject(dc_, old_); }
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// OLE on this thread for the scope: uninitialised only when the initialise succeeded.
class ScopedOleInitialize {
public:
    ScopedOleInitialize()
        : ready_(SUCCEEDED(OleInitialize(nullptr)))
    {
    }
    ~ScopedOleInitialize()
    {
        if (ready_)
            OleUninitialize();
    }
    ScopedOleInitialize(const ScopedOleInitialize&) = delete;
    ScopedOleInitialize& operator=(const ScopedOleInitialize&) = delete;
    bool ready() const { return ready_; }

private:
    bool ready_;
};

class ScopedBstr {
public:
    ScopedBstr() = default;
    explicit ScopedBstr(const wchar_t* text)
        : bstr_(SysAllocString(text))
    {
    }
    ~ScopedBstr() { SysFreeString(bstr_); }
    ScopedBstr(const ScopedBstr&) = delete;
    ScopedBstr& operator=(const ScopedBstr&) = delete;
    ScopedBstr(ScopedBstr&& other) noexcept
        : bstr_(std::exchange(other.bstr_, nullptr))
    {
    }
    ScopedBstr& operator=(ScopedBstr&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.bstr_, nullptr));
        return *this;
    }

    BSTR get() const { return bstr_; }
    void reset(BSTR bstr = nullptr)
    {
        SysFreeString(bstr_);
        bstr_ = bstr;
    }
    // The address to receive a new string into; what was held is freed first.
    BSTR* put()
    {
        reset();
        return &bstr_;
    }
    BSTR release() { return std::exchange(bstr_, nullptr); }

private:
    BSTR bstr_ = nullptr;
};

class ScopedVariant {
public:
    ScopedVariant() { VariantInit(&value_); }
    ~ScopedVariant() { VariantClear(&value_); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;

    VARIANT* get() { return &value_; }
    // The address to receive a new value into; what was held is cleared first.
    VARIANT* put()
    {
        VariantClear(&value_);
        return &value_;
    }

private:
    VARIANT value_;
};

// A COM interface pointer that holds one reference.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit ComPtr(Interface* pointer)
        : pointer_(pointer)
    {
        if (pointer_)
            pointer_->AddRef();
    }
    ~ComPtr() { reset(); }
    ComPtr(const ComPtr& other)
        : ComPtr(other.pointer_)
    {
    }
    ComPtr& operator=(const ComPtr& other)
    {
        ComPtr(other).swap(*this);
        return *this;
    }
    ComPtr(ComPtr&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr))
    {
    }
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        ComPtr(std::move(other)).swap(*this);
        return *this;
    }

    // Adopts a reference the caller already owns.
    static ComPtr Attach(Interface* pointer)
    {
        ComPtr result;
        result.pointer_ = pointer;
        return result;
    }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    void reset()
    {
        if (Interface* old = std::exchange(pointer_, nullptr))
            old->Release();
    }
    Interface* detach() { return std::exchange(pointer_, nullptr); }
    // The address to receive a new reference into; the old one is released first.
    Interface** put()
    {
        reset();
        return &pointer_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    void swap(ComPtr& other) noexcept { std::swap(pointer_, other.pointer_); }

    template <typename Other>
    HRESULT As(ComPtr<Other>& out, REFIID iid) const
    {
        return pointer_ ? pointer_->QueryInterface(iid, out.put_void()) : E_POINTER;
    }

private:
    Interface* pointer_ = nullptr;
};

} // namespace moxtrel::win32

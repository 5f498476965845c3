#include "tests/windows/scopewell/ScopewellLibrary.h"
#include "tests/windows/scopewell/TestContainer.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <olectl.h>

namespace moxtrel::scopewell::test {
namespace {

using win32::ComPtr;

// 615 x 750 twips at Wine's 96 dpi, 15 twips per pixel.
constexpr int kWidth = 41;
constexpr int kHeight = 50;

// GetWindowRect answers in screen coordinates. MapWindowPoints with a null source converts from
// the screen to the parent's client area, and the count of 2 makes it treat the RECT as its two
// corner points.
RECT WindowRectInParent(HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Members are destroyed in reverse order, so the interface pointers go before the container, the
// library and, last, the apartment.
class HostingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control_ = library_.CreateChatScan();
        ASSERT_TRUE(control_);
        ASSERT_EQ(S_OK, control_.As(object_, IID_IOleObject));
        ASSERT_EQ(S_OK, control_.As(inPlace_, IID_IOleInPlaceObject));
        container_.SetControl(inPlace_.get());
        // The client site is set before the verb, as the control's OLEMISC_SETCLIENTSITEFIRST
        // status asks of its host.
        ASSERT_EQ(S_OK, object_->SetClientSite(&container_));
        RECT position = kAsked;
        ASSERT_EQ(
            S_OK, object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &container_, 0, container_.Window(), &position));
        ASSERT_EQ(S_OK, inPlace_->GetWindow(&child_));
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped at a failed assertion, so object_ may still be
        // null here.
        if (object_) {
            object_->Close(OLECLOSE_NOSAVE);
            object_->SetClientSite(nullptr);
        }
        container_.SetControl(nullptr);
        inPlace_.reset();
        object_.reset();
        control_.reset();
        // Checked after the three pointers are reset, since a living control may rightly hold its
        // container. A count above 0 here means a reference was leaked.
        EXPECT_EQ(0, container_.References()) << "the control let go of every container interface";
    }

    // 100 x 100 pixels at (10, 20), on purpose not the control's own size, so that activation has
    // to correct it.
    static constexpr RECT kAsked{10, 20, 110, 120};

    OleApartment apartment_;
    ScopewellLibrary library_;
    TestContainer container_{kAsked};
    ComPtr<IUnknown> control_;
    ComPtr<IOleObject> object_;
    ComPtr<IOleInPlaceObject> inPlace_;
    HWND child_ = nullptr;
};

TEST_F(HostingTest, ActivatesInPlaceAtItsFixedSize)
{
    EXPECT_EQ(1, container_.inPlaceActivations);
    EXPECT_TRUE(IsChild(container_.Window(), child_));
    EXPECT_TRUE(IsWindowVisible(child_));
    const RECT placed = WindowRectInParent(child_);
    EXPECT_EQ(10, placed.left);
    EXPECT_EQ(20, placed.top);
    EXPECT_EQ(kWidth, placed.right - placed.left);
    EXPECT_EQ(kHeight, placed.bottom - placed.top);
    // The container asked for 100 x 100 and was told the control's own size.
    ASSERT_FALSE(container_.positionChanges.empty());
    const RECT told = container_.positionChanges.front();
    EXPECT_EQ(kWidth, told.right - told.left);
    EXPECT_EQ(kHeight, told.bottom - told.top);
}

// The position asked for is kept while the size is forced back to 41 x 50. A request of 200 x 30
// or 1 x 1 therefore produces one position change told to the container, and a request of exactly
// 41 x 50 produces none.
TEST_F(HostingTest, EveryOtherSizeIsSetBack)
{
    struct Case {
        RECT asked;
    };
    for (const Case& c : {Case{{0, 0, 200, 30}}, Case{{5, 5, 6, 6}}, Case{{30, 40, 30 + kWidth, 40 + kHeight}}}) {
        // Activation has already recorded a change, and so may the previous case; clearing leaves
        // just those caused by the next call.
        container_.positionChanges.clear();
        ASSERT_EQ(S_OK, inPlace_->SetObjectRects(&c.asked, &c.asked));
        const RECT placed = WindowRectInParent(child_);
        EXPECT_EQ(c.asked.left, placed.left);
        EXPECT_EQ(c.asked.top, placed.top);
        EXPECT_EQ(kWidth, placed.right - placed.left);
        EXPECT_EQ(kHeight, placed.bottom - placed.top);
        const bool sameSize = c.asked.right - c.asked.left == kWidth && c.asked.bottom - c.asked.top == kHeight;
        EXPECT_EQ(sameSize ? 0u : 1u, container_.positionChanges.size());
    }

    SIZEL other{5000, 5000};
    // A refused extent must leave the old one in place, which the GetExtent below confirms.
    EXPECT_EQ(E_FAIL, object_->SetExtent(DVASPECT_CONTENT, &other));
    SIZEL extent{};
    ASSERT_EQ(S_OK, object_->GetExtent(DVASPECT_CONTENT, &extent));
    // Extents are in hundredths of a millimetre: 41 pixels * 2540 / 96 = 1084.8, rounded to 1085,
    // and 50 * 2540 / 96 = 1322.9, rounded to 1323.
    EXPECT_EQ(1085, extent.cx);
    EXPECT_EQ(1323, extent.cy);
}

// The colour of one pixel of the control drawn at its window size.
class Drawing {
public:
    // The bitmap is made compatible with the reference DC and not with the new memory DC, which
    // starts out holding a monochrome bitmap and would lose the colours under test. The
    // initialisers rely on the member order below.
    explicit Drawing(HDC reference)
        : dc_(CreateCompatibleDC(reference))
        , bitmap_(CreateCompatibleBitmap(reference, kWidth, kHeight))
        , selected_(dc_.get(), bitmap_.get())
    {
    }
    HDC dc() const { return dc_.get(); }
    COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }

private:
    // This order matters at destruction too: the selection ends first, then the bitmap goes, then
    // the DC. GDI does not delete a bitmap that is still selected into a DC.
    win32::ScopedMemoryDc dc_;
    win32::ScopedGdiObject<HBITMAP> bitmap_;
    win32::SelectScope selected_;
};

TEST_F(HostingTest, DrawsTheSameThroughItsWindowAndThroughIViewObject)
{
    win32::ScopedWindowDc screen(nullptr);
    Drawing window(screen.get());
    SendMessageA(child_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(window.dc()), PRF_CLIENT);

    ComPtr<IViewObject2> view;
    ASSERT_EQ(S_OK, control_.As(view, IID_IViewObject2));
    Drawing drawn(screen.get());
    const RECTL bounds{0, 0, kWidth, kHeight};
    ASSERT_EQ(
        S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, drawn.dc(), &bounds, nullptr, nullptr, 0));

    const COLORREF lightGrey = RGB(0xC0, 0xC0, 0xC0);
    const COLORREF blue = RGB(0, 0, 0xFF);
    int bluePixels = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(window.At(x, y), drawn.At(x, y)) << x << "," << y;
            if (y >= 33 && drawn.At(x, y) == blue)
                ++bluePixels;
        }
    }
    EXPECT_EQ(RGB(0, 0, 0), drawn.At(0, 0)) << "the icon box's border";
    EXPECT_EQ(lightGrey, drawn.At(3, 3)) << "inside the icon box, left of the icon";
    EXPECT_EQ(lightGrey, drawn.At(kWidth - 1, kHeight - 1)) << "the signature strip";
    EXPECT_GT(bluePixels, 0) << "the signature in the strip";

    SIZEL extent{};
    EXPECT_EQ(S_OK, view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent));
    EXPECT_EQ(1085, extent.cx);
}

// The strip under the box carries the signature " ~Qyx" in blue Tahoma 8.25 pt: the
// control's strip has its blue pixels exactly where that caption, written there, has.
TEST_F(HostingTest, StripShowsTheSignatureCaption)
{
    win32::ScopedWindowDc screen(nullptr);
    Drawing drawn(screen.get());
    SendMessageA(child_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn.dc()), PRF_CLIENT);

    // 480 / 15 = 32 pixels.
    constexpr int kStripTop = 32; // 480 of 750 twips
    Drawing expected(screen.get());
    RECT all{0, 0, kWidth, kHeight};
    // The background is white here and grey in the control. That is harmless because the
    // comparison below only asks whether a pixel is pure blue, which neither background is.
    FillRect(expected.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // 495 / 15 = 33 pixels wide and 255 / 15 = 17 high. DrawTextA clips to this rectangle, so a
    // caption running past it is cut off in the expected picture.
    RECT label2{0, kStripTop, 33, kStripTop + 17}; // 495 x 255 twips
    // A negative height asks for the character height without internal leading: 8.25 pt * 96 / 72
    // = 11 pixels.
    win32::ScopedGdiObject<HFONT> tahoma(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma"));
    win32::SelectScope font(expected.dc(), tahoma.get());
    SetBkMode(expected.dc(), TRANSPARENT);
    SetTextColor(expected.dc(), RGB(0, 0, 0xFF));
    DrawTextA(expected.dc(), " ~Qyx", -1, &label2, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);

    const COLORREF blue = RGB(0, 0, 0xFF);
    int bluePixels = 0;
    for (int y = kStripTop; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(expected.At(x, y) == blue, drawn.At(x, y) == blue) << x << "," << y;
            bluePixels += drawn.At(x, y) == blue ? 1 : 0;
        }
    }
    // Two strips without any blue would agree at every pixel, so a minimum number of blue pixels
    // is required as well.
    EXPECT_GT(bluePixels, 10);
}

TEST_F(HostingTest, DeactivationRemovesTheWindowAndTellsTheSite)
{
    ASSERT_EQ(S_OK, inPlace_->InPlaceDeactivate());
    EXPECT_FALSE(IsWindow(child_));
    EXPECT_EQ(1, container_.inPlaceDeactivations);
    HWND none = nullptr;
    // With no window there is nothing to return: GetWindow fails until the control is activated
    // again.
    EXPECT_EQ(E_FAIL, inPlace_->GetWindow(&none));

    // And again, as a container showing the control once more would.
    RECT position = kAsked;
    ASSERT_EQ(S_OK, object_->DoVerb(OLEIVERB_SHOW, nullptr, &container_, 0, container_.Window(), &position));
    // Reactivation makes a new window, so child_ is fetched again; the old handle is dead.
    EXPECT_EQ(S_OK, inPlace_->GetWindow(&child_));
    EXPECT_TRUE(IsChild(container_.Window(), child_));
}

TEST_F(HostingTest, UnknownNegativeVerbsAreNotImplementedAndUnknownPositiveOnesRunThePrimaryVerb)
{
    // Starting without a window lets hasWindow show whether a verb activated the control.
    ASSERT_EQ(S_OK, inPlace_->InPlaceDeactivate());
    const auto verb = [this](LONG number) {
        RECT position = kAsked;
        return object_->DoVerb(number, nullptr, &container_, 0, container_.Window(), &position);
    };
    const auto hasWindow = [this] {
        HWND window = nullptr;
        return inPlace_->GetWindow(&window) == S_OK && IsWindow(window);
    };
    // OLEIVERB_OPEN is -2 and OLEIVERB_PROPERTIES is -7, so the list mixes predefined verbs that
    // the control does not offer with negative numbers that it does not know.
    for (LONG number : {LONG{OLEIVERB_OPEN}, LONG{OLEIVERB_PROPERTIES}, LONG{-8}, LONG{-1000}}) {
        EXPECT_EQ(E_NOTIMPL, verb(number)) << number;
        EXPECT_FALSE(hasWindow()) << number;
    }
    EXPECT_EQ(1, container_.inPlaceActivations) << "only the set-up's";

    // OLEOBJ_S_INVALIDVERB is a success code: the number is reported as unknown, yet the primary
    // verb has run, which raises the activations from 1 to 2.
    EXPECT_EQ(OLEOBJ_S_INVALIDVERB, verb(7));
    EXPECT_TRUE(hasWindow());
    EXPECT_EQ(2, container_.inPlaceActivations);
    // The control is already active here, and running the primary verb again still succeeds.
    EXPECT_EQ(S_OK, verb(OLEIVERB_PRIMARY));
}

TEST_F(HostingTest, FreezeHandsOutCookiesThatUnfreezeOnce)
{
    ComPtr<IViewObject2> view;
    ASSERT_EQ(S_OK, control_.As(view, IID_IViewObject2));
    DWORD first = 0;
    DWORD second = 0;
    ASSERT_EQ(S_OK, view->Freeze(DVASPECT_CONTENT, -1, nullptr, &first));
    ASSERT_EQ(S_OK, view->Freeze(DVASPECT_CONTENT, -1, nullptr, &second));
    // A cookie is never 0, which lets a holder use 0 for "not frozen"; Unfreeze(0) is accordingly
    // refused.
    EXPECT_NE(0u, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(OLE_E_NOCONNECTION, view->Unfreeze(0));
    EXPECT_EQ(S_OK, view->Unfreeze(first));
    EXPECT_EQ(OLE_E_NOCONNECTION, view->Unfreeze(first)) << "each cookie unfreezes once";
    // The second freeze is still in force after the first has ended, so the cookies are
    // independent of each other.
    EXPECT_EQ(S_OK, view->Unfreeze(second));
    DWORD other = 0;
    EXPECT_EQ(DV_E_DVASPECT, view->Freeze(DVASPECT_ICON, -1, nullptr, &other));
}

TEST_F(HostingTest, DescribesItselfToTheHost)
{
    DWORD status = 0;
    ASSERT_EQ(S_OK, object_->GetMiscStatus(DVASPECT_CONTENT, &status));
    // The whole status is compared, so an additional bit fails the test just as a missing one
    // does.
    EXPECT_EQ(static_cast<DWORD>(OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT |
                                 OLEMISC_CANTLINKINSIDE | OLEMISC_NOUIACTIVATE),
        status);

    ComPtr<IProvideClassInfo2> classInfo;
    ASSERT_EQ(S_OK, control_.As(classInfo, IID_IProvideClassInfo2));
    GUID source{};
    ASSERT_EQ(S_OK, classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source));
    EXPECT_TRUE(IsEqualGUID(kDiidChatScan, source));
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, classInfo->GetClassInfo(info.put()));
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attributes));
    EXPECT_TRUE(IsEqualGUID(kClsidChatScan, attributes->guid));
    info->ReleaseTypeAttr(attributes);

    ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(S_OK, control_.As(persist, IID_IPersistStreamInit));
    EXPECT_EQ(S_OK, persist->InitNew());
    CLSID clsid{};
    EXPECT_EQ(S_OK, persist->GetClassID(&clsid));
    EXPECT_TRUE(IsEqualCLSID(kClsidChatScan, clsid));

    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(S_OK, control_.As(container, IID_IConnectionPointContainer));
    ASSERT_EQ(S_OK, container->EnumConnectionPoints(points.put()));
    IConnectionPoint* point = nullptr;
    ULONG fetched = 0;
    ASSERT_EQ(S_OK, points->Next(1, &point, &fetched));
    IID events{};
    point->GetConnectionInterface(&events);
    // Next hands out the raw pointer with a reference of its own, which has to be released by
    // hand.
    point->Release();
    EXPECT_TRUE(IsEqualIID(kDiidChatScan, events));
    // S_FALSE means fewer items than asked for were left, so the control has exactly one
    // connection point.
    EXPECT_EQ(S_FALSE, points->Next(1, &point, &fetched));
}

} // namespace
} // namespace moxtrel::scopewell::test

/*
 * Turns image resources and in-memory PNG data into Pixels, 32-bit premultiplied BGRA in top-down
 * rows. PNG data goes through WIC: a memory stream, a decoder, its first frame and a format
 * converter that yields premultiplied BGRA directly. Bitmap resources go through LoadImageW and
 * GetDIBits, and are then premultiplied or forced opaque. Each public function empties its output
 * first, so a false return leaves pixels empty, and ComPtr and ComScope tie COM interface and
 * apartment lifetimes to scope so that every early return cleans up.
 */
#include "kit/look/ImageDecode.h"

#include <objbase.h>
#include <wincodec.h>

namespace kit {

namespace {

// Releases a COM interface when it goes out of scope.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr()
    {
        if (m_p) m_p->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T** operator&() { return &m_p; }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// WIC needs COM on the thread. The program initialises OLE at start-up; a
// thread without it gets COM for the duration of the call.
class ComScope {
public:
    ComScope() : m_hr(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        // A success code, including the one for a thread already initialised in this mode, must be
        // balanced by CoUninitialize; a failure, such as a thread already in another mode, must
        // not be, hence the check.
        if (SUCCEEDED(m_hr)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT m_hr;
};

// Finds, loads and locks a resource of the given type. It returns false when any step fails or the
// data is empty, and *data and *size may already have been written by then.
bool ResourceBytes(HINSTANCE module, UINT id, const wchar_t* type, const void** data, DWORD* size)
{
    HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!info) return false;
    HGLOBAL handle = LoadResource(module, info);
    if (!handle) return false;
    *data = LockResource(handle);
    *size = SizeofResource(module, info);
    return *data && *size;
}

}  // namespace

void Premultiply(Pixels* pixels)
{
    for (std::uint32_t& p : pixels->bgra) {
        // Straight alpha sits in the top byte, and opaque pixels are skipped unchanged. Example:
        // alpha 128 with red 200 gives red 200*128/255 = 100 after truncation.
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        const std::uint32_t b = (p & 0xFF) * a / 255;
        const std::uint32_t g = ((p >> 8) & 0xFF) * a / 255;
        const std::uint32_t r = ((p >> 16) & 0xFF) * a / 255;
        p = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

bool DecodePng(const void* data, std::size_t size, Pixels* pixels)
{
    *pixels = Pixels{};
    // Sizes above 0x7FFFFFFF are refused before the stream takes the size as a DWORD.
    if (!data || !size || size > 0x7FFFFFFF) return false;
    ComScope com;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory))))
        return false;
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(&stream))) return false;
    if (FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), static_cast<DWORD>(size))))
        return false;
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)))
        return false;
    ComPtr<IWICBitmapFrameDecode> frame;
    // Only the first frame is decoded.
    if (FAILED(decoder->GetFrame(0, &frame))) return false;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(&converter))) return false;
    // Converting to 32bppPBGRA yields premultiplied pixels, so PNGs need no Premultiply pass.
    if (FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return false;
    UINT width = 0;
    UINT height = 0;
    // The 16384 cap keeps the byte count passed to CopyPixels within UINT: 16384*16384*4 = 2^30.
    if (FAILED(converter->GetSize(&width, &height)) || !width || !height || width > 16384 || height > 16384)
        return false;
    Pixels result;
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.bgra.resize(static_cast<std::size_t>(width) * height);
    // Rows are width*4 bytes, packed with no padding, which matches the vector's layout.
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                     reinterpret_cast<BYTE*>(result.bgra.data()))))
        return false;
    *pixels = std::move(result);
    return true;
}

bool LoadPngResource(HINSTANCE module, UINT id, Pixels* pixels)
{
    *pixels = Pixels{};
    const void* data = nullptr;
    DWORD size = 0;
    // The id is looked up as type "PNG" first, then as RCDATA.
    if (!ResourceBytes(module, id, L"PNG", &data, &size) &&
        !ResourceBytes(module, id, MAKEINTRESOURCEW(10) /* RT_RCDATA */, &data, &size))
        return false;
    return DecodePng(data, size, pixels);
}

bool LoadBitmapResource(HINSTANCE module, UINT id, Pixels* pixels)
{
    *pixels = Pixels{};
    // A missing bitmap resource returns false before any image is loaded.
    if (!FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2) /* RT_BITMAP */)) return false;
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) return false;
    BITMAP info = {};
    // A negative bmHeight means the bitmap is top-down; both orientations are accepted up to 16384
    // rows.
    bool ok = GetObjectW(bitmap, sizeof(info), &info) && info.bmWidth > 0 && info.bmHeight != 0 &&
              info.bmWidth <= 16384 && info.bmHeight <= 16384 && info.bmHeight >= -16384;
    Pixels result;
    if (ok) {
        result.width = info.bmWidth;
        result.height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        result.bgra.resize(static_cast<std::size_t>(result.width) * result.height);
        BITMAPINFO request = {};
        request.bmiHeader.biSize = sizeof(request.bmiHeader);
        request.bmiHeader.biWidth = result.width;
        // Asking for a negative height at 32 bits makes GetDIBits write top-down BGRA rows
        // whatever the source depth.
        request.bmiHeader.biHeight = -result.height;  // top-down
        request.bmiHeader.biPlanes = 1;
        request.bmiHeader.biBitCount = 32;
        request.bmiHeader.biCompression = BI_RGB;
        HDC dc = GetDC(nullptr);
        // GetDIBits returns the number of scan lines copied, so anything short of the full height
        // counts as failure.
        ok = GetDIBits(dc, bitmap, 0, static_cast<UINT>(result.height), result.bgra.data(), &request,
                       DIB_RGB_COLORS) == result.height;
        ReleaseDC(nullptr, dc);
    }
    // Only a 32-bit source with at least one nonzero alpha byte is treated as having alpha; an
    // all-zero channel is read as unused.
    const bool hasAlpha = ok && info.bmBitsPixel == 32 &&
                          [&] {
                              for (std::uint32_t p : result.bgra)
                                  if (p >> 24) return true;
                              return false;
                          }();
    // The bitmap is deleted on both the success and failure paths.
    DeleteObject(bitmap);
    if (!ok) return false;
    if (hasAlpha) {
        Premultiply(&result);
    } else {
        // Pixels without alpha become fully opaque, and their colour values are already correct as
        // premultiplied at alpha 255.
        for (std::uint32_t& p : result.bgra) p |= 0xFF000000u;
    }
    *pixels = std::move(result);
    return true;
}

}  // namespace kit

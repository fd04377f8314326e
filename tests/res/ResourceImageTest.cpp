// Bitmaps, icons and PNG images: sizes, depths and the pixels the windows rely on.
#include <gtest/gtest.h>

#include "ResourceData.h"
#include "res/resource.h"

#include <wincodec.h>
#include <windows.h>

#include <array>
#include <vector>

namespace {

using restest::Be32;
using restest::Le16;
using restest::Le32;
using restest::ResourceBytes;

// A bitmap resource as stored: BITMAPINFOHEADER, then bottom-up rows.
struct StoredDib {
  // Resource type 2 is RT_BITMAP, stored without a file header, so the 40-byte BITMAPINFOHEADER
  // starts at offset 0 (width at 4, height at 8, bit count at 14, compression at 16).
  explicit StoredDib(UINT id) : bytes(ResourceBytes(id, MAKEINTRESOURCEW(2))) {
    // A missing or short resource leaves every field at its initial value and compression at ~0u,
    // so the BI_RGB check fails instead of reading out of range.
    if (bytes.size() < 40) return;
    width = int32_t(Le32(bytes, 4));
    height = int32_t(Le32(bytes, 8));
    bpp = Le16(bytes, 14);
    compression = Le32(bytes, 16);
    // Rows are padded to 4 bytes: a width of 50 at 24 bits is 150 bytes, giving a stride of 152; a
    // width of 500 gives 1500, which stays 1500.
    stride = ((width * bpp / 8) + 3) & ~3;
  }
  // Red, green, blue, alpha (alpha 255 for 24-bit), x to the right, y down.
  std::array<int, 4> Pixel(int x, int y) const {
    // Row y is stored at height - 1 - y because rows run bottom-up (this assumes a positive
    // height); bytes are in B, G, R(, A) order, hence red at +2.
    size_t at = 40 + size_t(height - 1 - y) * stride + size_t(x) * (bpp / 8);
    return {bytes.at(at + 2), bytes.at(at + 1), bytes.at(at), bpp == 32 ? bytes.at(at + 3) : 255};
  }
  bool IsMagenta(int x, int y) const {
    auto p = Pixel(x, y);
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
  }
  std::vector<uint8_t> bytes;
  int width = 0, height = 0, bpp = 0, stride = 0;
  uint32_t compression = ~0u;
};

TEST(ResourceBitmaps, LoadWithTheirSizeAndDepth) {
  const struct {
    UINT id;
    int width, height, bpp;
  } cases[] = {
      {IDB_RIBBON_PANEL, 448, 16, 32}, {IDB_RIBBON_SMALL, 256, 16, 32}, {IDB_SPLASH, 500, 280, 24},
      {IDB_ABOUT, 280, 180, 24},       {IDB_TREE_IMAGES, 48, 16, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    StoredDib stored(c.id);
    // Uncompressed storage is what makes the stride and offset arithmetic in Pixel valid.
    EXPECT_EQ(stored.compression, uint32_t(BI_RGB));
    // LR_CREATEDIBSECTION keeps the stored depth, and GetObjectW fills a whole DIBSECTION only for
    // a DIB section, which the ASSERT checks.
    HANDLE image = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.id), IMAGE_BITMAP, 0, 0,
                              LR_CREATEDIBSECTION);
    ASSERT_NE(image, nullptr);
    DIBSECTION dib = {};
    ASSERT_EQ(GetObjectW(image, sizeof(dib), &dib), int(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmWidth, c.width);
    EXPECT_EQ(dib.dsBm.bmHeight, c.height);
    EXPECT_EQ(dib.dsBmih.biBitCount, c.bpp);
    DeleteObject(image);
  }
}

// The ribbon draws these strips with their alpha channel: every 16 x 16 image
// must have see-through pixels around a drawn symbol (greyed ones are half
// transparent).
TEST(ResourceBitmaps, RibbonStripsCarryAlphaInEveryImage) {
  for (UINT id : {IDB_RIBBON_PANEL, IDB_RIBBON_SMALL}) {
    StoredDib dib(id);
    ASSERT_EQ(dib.bpp, 32);
    // Each 16-pixel-wide cell is one image: 448 / 16 gives 28 images and 256 / 16 gives 16.
    for (int cell = 0; cell < dib.width / 16; ++cell) {
      SCOPED_TRACE(testing::Message() << "bitmap " << id << " image " << cell);
      int clear = 0, drawn = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = cell * 16; x < cell * 16 + 16; ++x) {
          auto p = dib.Pixel(x, y);
          // Out of the 256 pixels in a cell, alpha 0 counts as see-through and alpha of at least
          // 100 counts as drawn, so half-transparent greyed pixels still count.
          clear += p[3] == 0;
          drawn += p[3] >= 100;
        }
      EXPECT_GT(clear, 10);
      EXPECT_GT(drawn, 30);
    }
  }
}

// The tree's image list masks magenta: each image stands on it, and image 0,
// the one shown, is the orange emblem.
TEST(ResourceBitmaps, TreeImagesStandOnMagenta) {
  StoredDib dib(IDB_TREE_IMAGES);
  // 48 / 16 gives the three images; the top-left and top-right pixels of each cell must be the
  // mask colour.
  for (int cell = 0; cell < 3; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(dib.IsMagenta(cell * 16, 0));
    EXPECT_TRUE(dib.IsMagenta(cell * 16 + 15, 0));
    long drawn = 0, red = 0, green = 0, blue = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = cell * 16; x < cell * 16 + 16; ++x)
        if (!dib.IsMagenta(x, y)) {
          auto p = dib.Pixel(x, y);
          ++drawn, red += p[0], green += p[1], blue += p[2];
        }
    EXPECT_GT(drawn, 60);
    // Summing over non-magenta pixels only, image 0 must have red above green above blue.
    if (cell == 0) {
      EXPECT_GT(red, green);
      EXPECT_GT(green, blue);
    }
  }
}

// The splash window is cut to the pixels that differ from magenta: none may match.
TEST(ResourceBitmaps, SplashHasNoPixelOfTheTransparentColour) {
  StoredDib dib(IDB_SPLASH);
  int magenta = 0;
  for (int y = 0; y < dib.height; ++y)
    for (int x = 0; x < dib.width; ++x) magenta += dib.IsMagenta(x, y);
  EXPECT_EQ(magenta, 0);
}

TEST(ResourceIcons, GroupsHoldTheirSizes) {
  const struct {
    UINT id;
    std::vector<int> sizes;
    int bpp;
  } cases[] = {
      {IDR_MAINFRAME, {16, 24, 32, 48, 256}, 32},
      {IDI_LOG_PANE_HC, {16, 24, 32}, 32},
      {IDI_LOG_PANE, {16, 24, 32}, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The group data is a 6-byte header with the entry count at offset 4, followed by 14-byte
    // entries; entry 2, for example, starts at 6 + 28 = 34.
    auto group = ResourceBytes(c.id, MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_GE(group.size(), 6u);
    std::vector<int> sizes;
    for (size_t i = 0; i < Le16(group, 4); ++i) {
      size_t at = 6 + 14 * i;
      // An entry's width byte of 0 stands for 256; sizes are compared in stored order.
      sizes.push_back(group.at(at) ? group.at(at) : 256);
      EXPECT_EQ(Le16(group, at + 6), c.bpp);
    }
    EXPECT_EQ(sizes, c.sizes);
    for (int size : {16, 32}) {
      // LoadImageW picks the group's closest image for each requested size; the width of the
      // colour bitmap (or of the mask, if there is no colour bitmap) must equal the request.
      HICON icon = static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.id), IMAGE_ICON, size, size, 0));
      ASSERT_NE(icon, nullptr);
      ICONINFO info = {};
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP bm = {};
      GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bm), &bm);
      EXPECT_EQ(bm.bmWidth, size);
      // GetIconInfo creates both bitmaps for the caller, so they are deleted along with the icon.
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      DestroyIcon(icon);
    }
  }
}

// Decodes a PNG resource with WIC, as the ribbon does, into 32-bit BGRA.
struct Decoded {
  UINT width = 0, height = 0;
  std::vector<uint8_t> bgra;
  // Rows are packed at width * 4 bytes with alpha at +3: at width 42, pixel (1, 2) has its alpha
  // at (2 * 42 + 1) * 4 + 3 = 343.
  int Alpha(UINT x, UINT y) const { return bgra.at((size_t(y) * width + x) * 4 + 3); }
};

bool DecodePng(const std::vector<uint8_t>& png, Decoded* out) {
  IWICImagingFactory* factory = nullptr;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
    return false;
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  // The && chain stops at the first failed call; objects not yet created stay null and are skipped
  // on release. The stream reads png in place, so png must outlive the call.
  bool ok = SUCCEEDED(factory->CreateStream(&stream)) &&
            SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), DWORD(png.size()))) &&
            SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnLoad, &decoder)) &&
            SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&out->width, &out->height)) &&
            SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
            SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                            0.0, WICBitmapPaletteTypeCustom));
  if (ok) {
    // A stride of width * 4 matches the indexing in Decoded::Alpha.
    out->bgra.resize(size_t(out->width) * out->height * 4);
    ok = SUCCEEDED(converter->CopyPixels(nullptr, out->width * 4, UINT(out->bgra.size()), out->bgra.data()));
  }
  // Objects are released in the reverse order of their creation.
  for (IUnknown* p : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory})
    if (p) p->Release();
  return ok;
}

class ResourcePng : public testing::Test {
 protected:
  // WIC needs COM on this thread; if the ASSERT fails, the test body is skipped, and TearDown
  // balances every successful CoInitializeEx.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ResourcePng, DecodesToItsSizeWithClearCornersAndOpaqueSymbols) {
  const struct {
    UINT id;
    UINT width, height, cell;
  } cases[] = {
      {IDB_RIBBON_APP_BUTTON, 42, 42, 42},
      {IDB_RIBBON_LARGE, 192, 32, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto png = ResourceBytes(c.id, L"" RT_PNG_NAME);
    // 33 bytes covers the 8-byte signature, the IHDR length and type (8), its 13 data bytes and
    // its CRC (4); width and height sit at 16 and 20, bit depth at 24 and colour type at 25.
    ASSERT_GT(png.size(), 33u);
    // Stored as 8-bit RGBA.
    EXPECT_EQ(Be32(png, 16), c.width);
    EXPECT_EQ(Be32(png, 20), c.height);
    EXPECT_EQ(png.at(24), 8);
    EXPECT_EQ(png.at(25), 6);
    Decoded image;
    ASSERT_TRUE(DecodePng(png, &image));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    // For each cell, the top-left and bottom-right pixels must be clear and the centre opaque: for
    // the large strip's cell at left = 32, that is (32, 0), (63, 31) and (48, 16).
    for (UINT left = 0; left + c.cell <= image.width; left += c.cell) {
      SCOPED_TRACE(left / c.cell);
      EXPECT_EQ(image.Alpha(left, 0), 0);
      EXPECT_EQ(image.Alpha(left + c.cell - 1, c.cell - 1), 0);
      EXPECT_EQ(image.Alpha(left + c.cell / 2, c.cell / 2), 255);
    }
  }
}

}  // namespace

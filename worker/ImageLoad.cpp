#include "ImageLoad.h"

// A file of known size is read in one call. Only the bytes a short read leaves unfilled get the
// 0xFF fill.
bool LoadImage(CProgramImage& image, platform::CFile& source)
{
    std::uint64_t size = CProgramImage::kViewSize;
    if (!source.Size(size))
        size = CProgramImage::kViewSize;
    const std::uint32_t wanted = size < CProgramImage::kViewSize ? static_cast<std::uint32_t>(size) : CProgramImage::kViewSize;
    std::uint32_t got = 0;
    if (!source.Read(image.Data(), wanted, got))
        return false;
    image.Loaded(got);
    return true;
}

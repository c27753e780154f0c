/*
 * Opens HEIF bytes held in memory, then either measures the primary image or decodes it into a
 * picture owned by Qt. Both entry points go through OpenPrimary, which reads the bytes without
 * copying them, so the array must stay alive and unchanged until the call returns. Failures that
 * libheif reports come back as an empty size or a null image.
 */
#include "HeifPicture.h"

#include <libheif/heif.h>
#include <memory>

namespace heif {

namespace {

struct Freer
{
    void operator()(heif_context* p) const { heif_context_free(p); }
    void operator()(heif_image_handle* p) const { heif_image_handle_release(p); }
    void operator()(heif_image* p) const { heif_image_release(p); }
    void operator()(heif_decoding_options* p) const { heif_decoding_options_free(p); }
};

template <typename T> using Owned = std::unique_ptr<T, Freer>;

// The context over `bytes`, which must outlive it, and its primary image.
struct Primary
{
    Owned<heif_context> context;
    // Declared after the context, so it is released first.
    Owned<heif_image_handle> handle;
};

Primary OpenPrimary(const QByteArray& bytes)
{
    Primary p;
    p.context.reset(heif_context_alloc());
    // On failure the returned Primary has no handle, which is what callers test.
    if (!p.context || heif_context_read_from_memory_without_copy(p.context.get(), bytes.constData(),
                                                                 size_t(bytes.size()), nullptr)
                              .code != heif_error_Ok)
        return {};
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(p.context.get(), &handle).code != heif_error_Ok)
        return {};
    p.handle.reset(handle);
    return p;
}

} // namespace

QSize PrimarySize(const QByteArray& bytes)
{
    const Primary p = OpenPrimary(bytes);
    if (!p.handle)
        return {};
    return {heif_image_handle_get_width(p.handle.get()),
            heif_image_handle_get_height(p.handle.get())};
}

QImage DecodePrimary(const QByteArray& bytes)
{
    const Primary p = OpenPrimary(bytes);
    if (!p.handle)
        return {};
    const bool alpha = heif_image_handle_has_alpha_channel(p.handle.get());
    const Owned<heif_decoding_options> options(heif_decoding_options_alloc());
    // Deeper pictures come as eight bits a channel, which is all the pane draws.
    options->convert_hdr_to_8bit = 1;
    heif_image* decoded = nullptr;
    if (heif_decode_image(p.handle.get(), &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          options.get())
            .code != heif_error_Ok)
        return {};
    const Owned<heif_image> image(decoded);
    int stride = 0;
    // The stride is in bytes and can exceed width * 3 or width * 4 when rows are padded, so QImage
    // is given it explicitly.
    const uint8_t* plane =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0)
        return {};
    // Wraps libheif's plane, then copies it into a picture of Qt's own before the plane goes.
    const QImage wrapped(plane, width, height, stride,
                         alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // The target format differs from the wrapped one in both cases, so the conversion has to
    // allocate new pixels. With equal formats it would return a shallow copy pointing into the
    // plane that `image` frees on return.
    return wrapped.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied
                                         : QImage::Format_RGB32);
}

} // namespace heif

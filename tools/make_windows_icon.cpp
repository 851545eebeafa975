// Packs the icon's committed PNG sizes into one Windows .ico, each size stored as its PNG (as
// Windows has read them since Vista), so the Windows icon is the very pixels of the Linux one.
//   make_windows_icon OUTPUT.ico PNG...
#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

struct Image {
    QByteArray png;
    quint32 width;
    quint32 height;
};

bool read_png(const char* path, Image& image)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    image.png = file.readAll();
    // The signature, then the IHDR chunk's length and type, then width and height, big-endian.
    if (image.png.size() < 24 || !image.png.startsWith("\x89PNG\r\n\x1a\n") || image.png.mid(12, 4) != "IHDR")
        return false;
    image.width = qFromBigEndian<quint32>(image.png.constData() + 16);
    image.height = qFromBigEndian<quint32>(image.png.constData() + 20);
    return image.width >= 1 && image.width <= 256 && image.height >= 1 && image.height <= 256;
}

void append_le16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void append_le32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: make_windows_icon OUTPUT.ico PNG...\n", stderr);
        return 2;
    }
    std::vector<Image> images(static_cast<std::size_t>(argc - 2));
    for (int i = 2; i < argc; ++i) {
        if (!read_png(argv[i], images[static_cast<std::size_t>(i - 2)])) {
            std::fprintf(stderr, "make_windows_icon: %s is not a PNG of 1 to 256 pixels a side\n", argv[i]);
            return 1;
        }
    }

    QByteArray ico;
    append_le16(ico, 0);  // reserved
    append_le16(ico, 1);  // an icon, not a cursor
    append_le16(ico, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const Image& image : images) {
        ico.append(static_cast<char>(image.width % 256));  // 0 stands for 256
        ico.append(static_cast<char>(image.height % 256));
        ico.append('\0');      // no palette
        ico.append('\0');      // reserved
        append_le16(ico, 1);   // colour planes
        append_le16(ico, 32);  // bits per pixel
        append_le32(ico, static_cast<quint32>(image.png.size()));
        append_le32(ico, offset);
        offset += static_cast<quint32>(image.png.size());
    }
    for (const Image& image : images)
        ico.append(image.png);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.flush()) {
        std::fprintf(stderr, "make_windows_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

/*
 * Checks how the engine loads pictures, property lists and files, and how its texture cache keeps
 * and drops what was loaded. Helper functions build small files byte by byte, or with zlib and
 * libpng, and the tests hand these to the decoder whole, row by row, reduced or in parts, then
 * compare pixels, sizes and error texts. Later tests write files into search folders and step the
 * engine frame by frame to see which textures remain. Tests that count errors call
 * clearLoggedErrors before each input, since the log gathers across inputs. The cache is a
 * singleton, so its tests depend on the order of adding, showing, stepping and purging.
 */
#include <gmock/gmock.h>
#include <png.h>
#include <sys/resource.h>
#include <zlib.h>

#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

constexpr Color4B kRed = color::kRed;

/// One pixel, after a header that names its format.
std::string pvr(const std::string& format, const std::string& pixel) {
    // The header comes to 52 bytes, its numbers little-endian. Height is at byte 24 and width at
    // byte 28, and other tests overwrite those eight bytes, so a change to the order or length of
    // the fields here breaks them. The format must be exactly eight bytes: four channel letters
    // and then the bits of each.
    const std::string zero(4, '\0'), one = "\1\0\0\0"s;
    return "PVR\3" + zero + format + zero + zero + one + one + one + one + one + one + zero + pixel;
}

/// A zlib stream of one stored block, behind the container's header.
std::string inContainer(const std::string& content) {
    // The stream must end with its Adler-32 checksum, computed here. Only the high sum is reduced
    // modulo 65521: the content is at most 255 bytes, so the low sum reaches at most 1 + 255 * 255
    // = 65026 and needs no reduction.
    unsigned low = 1, high = 0;
    for (const unsigned char byte : content) high = (high + (low += byte)) % 65521;
    // The block's length is written as one byte and a zero, so the content must stay under 256
    // bytes. A one-pixel texture takes 52 + 4 = 56.
    const char length = static_cast<char>(content.size());
    // After the 16-byte container header come two bytes of zlib header, a byte marking a final
    // stored block, the length, its complement, the content and the checksum, high byte first.
    return "CCZ!" + std::string(12, '\0') + "\x78\1\1" + length + '\0' + static_cast<char>(~length) + '\xff' + content +
           std::string{static_cast<char>(high >> 8), static_cast<char>(high), static_cast<char>(low >> 8),
                       static_cast<char>(low)};
}

/// A red pixel in each kind of file.
std::vector<std::string> pictures() {
    const Bytes png = Image(1, 1, kRed).encodePng();
    // The same red in different byte orders: the 16-bit formats are little-endian, so 0f f0 is
    // 0xf00f, red and alpha full, and 00 f8 is 0xf800, the five red bits. The last entry is an
    // uncompressed TGA, which has no signature to be known by and stores blue first.
    return {
        {png.begin(), png.end()},
        pvr("rgba\10\10\10\10", "\xff\0\0\xff"s),
        pvr("rgba\4\4\4\4", "\x0f\xf0"),
        pvr("rgb\0\5\6\5\0"s, "\0\xf8"s),
        inContainer(pvr("bgra\10\10\10\10", "\0\0\xff\xff"s)),
        "\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\0\0\xff"s,
    };
}

bool decode(Image& image, const std::string& data) {
    // The copy ends with the picture's last byte. A std::string keeps a zero behind its content,
    // which would hide a read one byte past the end.
    const Bytes exact(data.begin(), data.end());
    return image.initWithImageData(exact.data(), exact.size());
}

using Loading = EngineTest;

TEST_F(Loading, PicturesAreRecognisedByContent) {
    for (const std::string& data : pictures()) {
        Image image;
        ASSERT_TRUE(decode(image, data)) << testing::PrintToString(data);
        // An assertion rather than an expectation, since reading the pixel below needs one to
        // exist.
        ASSERT_EQ(image.getPixels().size(), 1u);
        EXPECT_EQ(image.at(0, 0), kRed) << testing::PrintToString(data);
    }
}

TEST_F(Loading, EachLayoutOfAPngGivesItsOwnColours) {
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<std::uint8_t> samples;
        std::vector<Color4B> expected;
    };
    // Four pixels of each layout, in rows of two. Those with little or no alpha, such as grey 200
    // with alpha 0, must keep their colour, so a decoder that multiplied colours by alpha would
    // fail here.
    const std::vector<Case> cases{
        {"grey",
         PNG_FORMAT_GRAY,
         {0, 90, 200, 255},
         {{0, 0, 0, 255}, {90, 90, 90, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}},
        {"grey and alpha",
         PNG_FORMAT_GA,
         {30, 128, 200, 0, 255, 255, 7, 1},
         {{30, 30, 30, 128}, {200, 200, 200, 0}, {255, 255, 255, 255}, {7, 7, 7, 1}}},
        {"colours",
         PNG_FORMAT_RGB,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 12, 34, 56},
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {12, 34, 56, 255}}},
        {"colours and alpha",
         PNG_FORMAT_RGBA,
         {255, 0, 0, 10, 0, 255, 0, 128, 0, 0, 255, 0, 12, 34, 56, 255},
         {{255, 0, 0, 10}, {0, 255, 0, 128}, {0, 0, 255, 0}, {12, 34, 56, 255}}},
    };
    for (const Case& kind : cases) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = 2;
        png.height = 2;
        png.format = kind.format;
        png_alloc_size_t size = 0;
        // Without a buffer, libpng only reports the size needed; the second call then writes into
        // a string of that size. A row stride of 0 means that the rows follow each other without
        // gaps.
        ASSERT_NE(png_image_write_to_memory(&png, nullptr, &size, 0, kind.samples.data(), 0, nullptr), 0);
        std::string file(size, '\0');
        ASSERT_NE(png_image_write_to_memory(&png, file.data(), &size, 0, kind.samples.data(), 0, nullptr), 0);
        Image image;
        ASSERT_TRUE(decode(image, file)) << kind.name;
        EXPECT_THAT(std::vector<Color4B>(image.getPixels().begin(), image.getPixels().end()),
                    testing::ElementsAreArray(kind.expected))
            << kind.name;
        // A row at a time, as a large picture of which only a part is kept is read, it gives the same.
        const Bytes data(file.begin(), file.end());
        std::vector<Color4B> rows;
        // An empty string from decodeRows means success; otherwise it is the error text.
        EXPECT_EQ(decodeRows(
                      data, [](int, int) {},
                      [&](int, std::span<const Color4B> row) { rows.insert(rows.end(), row.begin(), row.end()); }),
                  "");
        EXPECT_THAT(rows, testing::ElementsAreArray(kind.expected)) << kind.name;
        EXPECT_TRUE(readHeader(data).hasRows) << kind.name;
        // The last 20 bytes are the 12 of the end chunk, the 4 of the pixel chunk's CRC and the
        // last 4 of the compressed data, its checksum. The samples themselves may be complete, yet
        // the cut must still be reported.
        EXPECT_NE(decodeRows(
                      std::span(data).first(data.size() - 20), [](int, int) {}, [](int, auto) {}),
                  "")
            << kind.name;
    }
}

TEST_F(Loading, ABrokenPictureGivesOneErrorAndNoPixels) {
    // Mostly bare signatures with nothing usable behind them. The texture has zeros in the last
    // four bytes of its format, which makes the first four the number of a compressed format
    // instead of channel letters.
    std::vector<std::string> broken{
        "",         "plain text that is no picture",       "\xff\xd8\xff\xe0", "RIFF....WEBP",
        "\x1f\x8b", pvr("\2\0\0\0\0\0\0\0"s, "compressed")};
    for (const std::string& data : pictures()) {
        // Five bytes end within or just after a signature; half the length ends further in, for a
        // 56-byte texture at byte 28, between height and width.
        for (const std::size_t length : {std::size_t{5}, data.size() / 2}) broken.push_back(data.substr(0, length));
    }
    for (const std::string& data : broken) {
        clearLoggedErrors();
        // Starts with a pixel, so that the check for emptiness shows that a failed decode clears
        // what the image held.
        Image image(1, 1);
        EXPECT_FALSE(decode(image, data)) << testing::PrintToString(data);
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(loggedErrors().size(), 1u);
    }
}

/// A picture three pixels wide and two high, each pixel different, in a container that a real zlib packed.
std::string packedSheet() {
    std::string pixels;
    // Pixel 1, for example, is (40, 170, 1, 255). Differing pixels reveal swapped rows or columns,
    // which one-pixel pictures cannot.
    for (char i = 0; i < 6; ++i)
        pixels += std::string{static_cast<char>(40 * i), static_cast<char>(200 - 30 * i), i, '\xff'};
    // Replaces the height and width of 1 with 2 and 3, height first.
    const std::string sheet = pvr("rgba\10\10\10\10", pixels).replace(24, 8, "\2\0\0\0\3\0\0\0"s);
    std::string packed(compressBound(sheet.size()), '\0');
    // Goes in as the room available and comes out as the bytes used, to which the stream is cut
    // below.
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(sheet.data()),
             sheet.size());
    return "CCZ!" + std::string(12, '\0') + packed.substr(0, packedSize);
}

TEST_F(Loading, APictureReadARowAtATimeGivesTheRowsOfTheWhole) {
    std::vector<std::string> whole = pictures();
    whole.push_back(packedSheet());
    for (const std::string& data : whole) {
        Image image;
        ASSERT_TRUE(decode(image, data));
        Image rows;
        std::vector<int> order;
        // The first callback receives the size and must make room before the second copies a row
        // into it.
        const std::string fault = decodeRows(
            Bytes(data.begin(), data.end()), [&rows](int width, int height) { rows.reset(width, height); },
            [&](int y, std::span<const Color4B> pixels) {
                order.push_back(y);
                std::ranges::copy(pixels, &rows.at(0, y));
            });
        EXPECT_EQ(fault, "");
        EXPECT_EQ(order.size(), static_cast<std::size_t>(image.getHeight()));
        // Sorted order alone would allow a repeated row; together with the count and the equal
        // pixels it shows that the rows came from top to bottom, each once.
        EXPECT_TRUE(std::ranges::is_sorted(order));
        EXPECT_TRUE(std::ranges::equal(rows.getPixels(), image.getPixels())) << testing::PrintToString(data);
    }
    // Takes off the stream's four checksum bytes and the last four of its compressed data, so the
    // header still reads well and the fault shows only while unpacking.
    const std::string cutShort = packedSheet().substr(0, packedSheet().size() - 8);
    EXPECT_NE(decodeRows(
                  Bytes(cutShort.begin(), cutShort.end()), [](int, int) {}, [](int, auto) {}),
              "");
}

/// `data` packed by a real zlib: a zlib stream for `MAX_WBITS`, a gzip one for `MAX_WBITS + 16`.
std::string deflated(const std::string& data, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // compressBound allows for the short zlib wrapping; the extra 32 bytes cover the longer gzip
    // header and trailer. With room for everything, a single deflate call with Z_FINISH completes
    // the stream.
    std::string out(compressBound(data.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = data.size();
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = out.size();
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Each cast keeps the lowest eight bits, so 16000, or 0x3e80, becomes 00 00 3e 80.
std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// A whole, black PNG of one bit a pixel, which unpacks to four bytes a pixel.
std::string blackPng(std::uint32_t width, std::uint32_t height) {
    const auto chunk = [](const std::string& type, const std::string& content) {
        const std::string body = type + content;
        // A chunk's CRC covers its type and content but not its length.
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        return bigEndian32(content.size()) + body + bigEndian32(crc);
    };
    // Each row is a filter byte and then eight pixels to a byte, rounded up: 16000 pixels take 1 +
    // 2000 bytes. Zeros mean no filter and black.
    const std::string rows(height * (1 + (width + 7) / 8), '\0');
    std::string packed(compressBound(rows.size()), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian32(width) + bigEndian32(height) + "\1\0\0\0\0"s) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

// The highest resident memory of the process so far, which Linux gives in kilobytes. It never
// falls, so the difference between two readings shows only how far the code between them went past
// every earlier peak. Test data must therefore be built before the first reading.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(Loading, APictureTooLargeIsRefusedFromItsHeaderBeforeItIsDecoded) {
    const std::string huge = "\x80\x3e"s;  // 16,000, big-endian
    const struct {
        const char* format;
        std::string data;
    } cases[] = {
        {"PNG", blackPng(16000, 16000)},
        {"PNG in gzip", deflated(blackPng(16000, 16000), MAX_WBITS + 16)},
        {"JPEG", "\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc0\0\x11\x08"s + huge + huge +
                     "\3\1\x22\0\2\x11\1\3\x11\1\xff\xda\0\x0c\3\1\0\2\x11\3\x11\0\x3f\0\0\xff\xd9"s},
        {"TIFF", "MM\0*\0\0\0\x08\0\2\1\0\0\3\0\0\0\1"s + huge + "\0\0\1\1\0\3\0\0\0\1"s + huge + "\0\0\0\0\0\0"s},
        {"WebP", "RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\x7f\x3e\xe0\x0f\0\0\0\0\0\0\0\0\0"s},
        {"PVR", pvr("rgba\10\10\10\10", "\xff\0\0\xff"s).replace(24, 8, "\x80\x3e\0\0\x80\x3e\0\0"s)},
        {"one long side", blackPng(5000, 1)},
    };
    for (const auto& [format, data] : cases) {
        SCOPED_TRACE(format);
        clearLoggedErrors();
        const long before = peakKilobytes();
        Image image;
        EXPECT_FALSE(decode(image, data));
        // Decoded whole, the 16000 by 16000 PNG would take 16000 * 16000 * 4 bytes, about a
        // gigabyte, so 64 megabytes tells a refusal by header from a decode.
        EXPECT_LT(peakKilobytes() - before, 64 * 1024);
        EXPECT_THAT(loggedErrors(), ElementsAre(testing::EndsWith("its size is out of range")));
    }
    // A side of 4096 is accepted, while 5000 by 1 was refused above despite its few pixels: the
    // limit applies to a side and not only to the area.
    Image widest;
    EXPECT_TRUE(decode(widest, blackPng(4096, 2)));
    EXPECT_EQ(widest.at(4095, 1), Color4B(0, 0, 0, 255));
}

TEST_F(Loading, APictureFromOutsideIsDecodedNearTheSizeItIsDrawnAt) {
    const auto fit = [](const std::string& data, int width, int height, Image& image) {
        return decodeImageToFit(Bytes(data.begin(), data.end()), width, height, image);
    };
    // Made smaller by a whole factor only past twice the drawn size, and never in memory whole.
    const struct {
        std::uint32_t width, height;
        int drawnWidth, drawnHeight;
        // The factor is the picture's size over twice the drawn size, rounded down, and the
        // smaller of the two sides' factors counts. For 4096 by 1000 drawn at 80 by 80 these are
        // 25 and 6, so 6 gives 682 by 166, remainders dropped. 240 drawn at 120 gives 1 and stays
        // whole, and a drawn size of 0 reduces nothing.
        int expectedWidth, expectedHeight;
    } sizes[] = {
        {240, 240, 120, 120, 240, 240}, {241, 241, 60, 60, 120, 120}, {4096, 4096, 80, 80, 163, 163},
        {4096, 1000, 80, 80, 682, 166}, {300, 200, 0, 0, 300, 200},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const std::string png = blackPng(size.width, size.height);
        const long before = peakKilobytes();
        Image image;
        EXPECT_EQ(fit(png, size.drawnWidth, size.drawnHeight, image), "");
        // The 4096 by 4096 picture would take 64 megabytes if it were ever held whole.
        EXPECT_LT(peakKilobytes() - before, 8 * 1024);
        EXPECT_EQ(std::pair(image.getWidth(), image.getHeight()), std::pair(size.expectedWidth, size.expectedHeight));
        EXPECT_EQ(image.at(image.getWidth() - 1, image.getHeight() - 1), Color4B(0, 0, 0, 255));
    }

    // Each pixel is the mean of its block, as a decoded picture is reduced, which weighs colours by how opaque they
    // are.
    Image picture(4, 4, Color4B(0, 0, 0, 0));
    // This block has two opaque and two clear pixels. Weighed by alpha its colour is red 100 and
    // green 50; counting the clear ones equally would darken it to 50 and 25.
    picture.at(0, 0) = Color4B(200, 0, 0, 255);
    picture.at(1, 1) = Color4B(0, 100, 0, 255);
    for (int x = 2; x < 4; ++x) picture.at(x, 0) = picture.at(x, 1) = Color4B(10, 20, 30, 40);
    const Bytes png = picture.encodePng();
    Image reduced;
    // Four pixels drawn at one give a factor of 4 / 2 = 2, the same as in the call to reduce
    // below.
    EXPECT_EQ(decodeImageToFit(png, 1, 1, reduced), "");
    // Changes the picture in place, so it has to come after the PNG was encoded from it.
    picture.reduce(2);
    EXPECT_EQ(reduced.getWidth(), 2);
    EXPECT_TRUE(std::ranges::equal(reduced.getPixels(), picture.getPixels()));
    // A wholly clear block has no weight to divide by and must come out as zeros.
    EXPECT_EQ(reduced.at(1, 1), Color4B(0, 0, 0, 0));

    // What can only be decoded whole is refused past a megapixel, and damage still shows.
    Image refused(1, 1);
    // Byte 28 is the interlace method: 8 bytes of signature, 8 of chunk length and type, 8 of
    // sizes and 4 other settings precede it. Interlaced rows are complete only after the last
    // pass, so the picture cannot be reduced as it is read, and its 1,100,000 pixels are too many
    // to hold whole.
    const std::string interlaced = blackPng(1100, 1000).replace(28, 1, "\1"s);
    EXPECT_EQ(fit(interlaced, 80, 80, refused), "its size is out of range");
    EXPECT_TRUE(refused.isEmpty());
    // Sixty bytes hold the signature and header chunk, 33 together, and the start of the pixel
    // data, so the size is accepted and the error comes from the missing rest.
    EXPECT_NE(fit(blackPng(400, 400).substr(0, 60), 80, 80, refused), "");
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_NE(fit("no picture", 80, 80, refused), "");
}

TEST_F(Loading, PropertyListsAreReadWholeOrNotAtAll) {
    const auto plist = [](const std::string& body) { return "<plist><dict>" + body + "</dict></plist>"; };
    EXPECT_EQ(parsePropertyList(plist("<key>a</key><array><integer>1</integer><real>0.5</real><true/></array>")),
              (VariantMap{{"a", VariantList{1, 0.5, true}}}));

    // A reader that calls itself for each level could exhaust the stack on 50000 nested arrays;
    // the list must be refused with an ordinary error instead.
    std::string opening, closing;
    for (int depth = 0; depth < 50000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    // Besides empty, cut and foreign documents, these have a key without a value and a value
    // without a key. Each must log exactly one error and return nothing of what was read before
    // the fault.
    for (const std::string& xml : {""s, "<plist><dict><key>a"s, "<html/>"s, plist("<key>a</key>"),
                                   plist("<key>a</key><true/><true/>"), plist("<key>a</key>" + opening + closing)}) {
        clearLoggedErrors();
        EXPECT_TRUE(parsePropertyList(xml).empty());
        EXPECT_EQ(loggedErrors().size(), 1u);
    }
}

TEST_F(Loading, TheWritableFolderHidesSearchPathsWhichHideShippedFiles) {
    const std::string shipped = FileUtils::getDataPath() + "shipped/";
    FileUtils::setAssetsPath(shipped);
    FileUtils::addSearchPath("md");
    // Merely asking whether a file exists does not list it as missing; the failed read in the next
    // line does.
    EXPECT_FALSE(FileUtils::isFileExist("only/asked.txt"));
    EXPECT_EQ(FileUtils::getStringFromFile("story/a.txt"), "");
    EXPECT_THAT(FileUtils::getMissingFiles(), ElementsAre("story/a.txt"));
    // Goes from the folder that ranks lowest to the one that ranks highest. Each file contains its
    // own folder's name, so the text read tells which one won, and an earlier result for the same
    // path must not linger.
    for (const std::string& folder : {shipped, shipped + "md/", FileUtils::getWritablePath()}) {
        writeFile(folder + "story/a.txt", folder);
        EXPECT_EQ(FileUtils::getStringFromFile("story/a.txt"), folder);
    }
    // A folder counts as existing, but reading it gives no data.
    EXPECT_TRUE(FileUtils::isFileExist("story"));
    EXPECT_TRUE(FileUtils::getDataFromFile("story").empty());
}

TEST_F(Loading, TheCacheSharesTexturesAndPurgesOnlyUnusedOnes) {
    TextureCache* cache = TextureCache::getInstance();
    const Sprite* sprite = show(Sprite::create(writePicture("used.png", 4, 4)));
    EXPECT_EQ(cache->addImage(FileUtils::getWritablePath() + "used.png"), sprite->getTexture());
    cache->addImage(Image(1, 1), "unused");
    step();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("unused"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("used.png"), sprite->getTexture());

    // Removal by key works even on a texture in use: the cache forgets it, while the sprite goes
    // on drawing it.
    cache->removeTextureForKey("used.png");
    EXPECT_EQ(cache->getTextureForKey("used.png"), nullptr);
    EXPECT_EQ(pixelAt({0, 0}), color::kWhite);
}

TEST_F(Loading, APictureCachedUnderItsFullPathIsFoundByItsOwnUnlessAnEarlierFolderHasTheFile) {
    const std::string shipped = FileUtils::getDataPath() + "shipped/";
    FileUtils::setAssetsPath(shipped);
    TextureCache* cache = TextureCache::getInstance();
    Texture* texture = cache->addImage(writePicture(shipped + "a.png", 2, 2));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->getTextureForKey("a.png"), texture);
    // Sharing a folder with a cached picture is not enough; the file itself must be cached.
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
    // Downloaded, the file of the writable folder is the one that the path names, and it is not cached yet.
    writePicture(FileUtils::getWritablePath() + "a.png", 1, 1);
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey(shipped + "a.png"), texture);
}

TEST_F(Loading, AKeptPictureOutlivesThePurgesUntilAllTexturesGo) {
    TextureCache* cache = TextureCache::getInstance();
    // A key can be kept before its texture exists as well as after, and a file kept under the name
    // that writePicture returns is matched when added by its full path.
    cache->keep("early");
    cache->addImage(Image(1, 1), "early");
    cache->keep(writePicture("file.png", 2, 2));
    cache->addImage(FileUtils::getWritablePath() + "file.png");
    cache->addImage(Image(1, 1), "unused");
    step();
    cache->removeUnusedTextures();
    EXPECT_NE(cache->getTextureForKey("early"), nullptr);
    EXPECT_NE(cache->getTextureForKey("file.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("unused"), nullptr);

    // Also ends the keeping: the same key, added anew, goes with the next purge.
    cache->removeAllTextures();
    cache->addImage(Image(1, 1), "early");
    step();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("early"), nullptr);
}

TEST_F(Loading, UnusedTexturesGoInTurnAScreenfulAFrameFromTheNextFrameOn) {
    TextureCache* cache = TextureCache::getInstance();
    const std::vector<std::string> screenfuls = {"a", "b", "c"};
    // Each picture is 640 by 1136 pixels, the amount that one frame may drop, so exactly one goes
    // with each step below.
    for (const std::string& key : screenfuls) cache->addImage(Image(640, 1136), key);
    cache->addImage(Image(1, 1), "used again");
    const auto left = [&] {
        return std::ranges::count_if(screenfuls, [&](const std::string& key) { return cache->getTextureForKey(key); });
    };
    step();

    cache->removeUnusedTexturesInTurn();
    // Shown after the purge was requested but before its turn came. Use is judged when the turn
    // comes, so this texture stays.
    show(Sprite::createWithTexture(cache->getTextureForKey("used again")));
    EXPECT_EQ(left(), 3);
    for (const int expected : {2, 1, 0}) {
        step();
        EXPECT_EQ(left(), expected);
    }
    EXPECT_NE(cache->getTextureForKey("used again"), nullptr);
}

TEST_F(Loading, ManySmallPicturesAndGlyphsGoAFewDozenAFrameTheGlyphsFirstAndThoseShownAgainStay) {
    // The number of small items dropped in a frame, glyphs and pictures counted together.
    constexpr int kAFrame = 32;
    TextureCache* cache = TextureCache::getInstance();
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    std::vector<std::string> keys;
    for (int index = 0; index < 70; ++index) cache->addImage(Image(4, 4), keys.emplace_back(std::to_string(index)));
    cache->addImage(Image(4, 4), "used again");
    const auto left = [&] {
        return std::ranges::count_if(keys, [&](const std::string& key) { return cache->getTextureForKey(key); });
    };
    // Forty letters drawn before the change, and no longer.
    Label* label = show(Label::createWithTTF(
        font(20), "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめ"));
    // The counts below need the atlas to list exactly these forty letters, so they are drawn and
    // the undrawn forgotten while the label is still shown; only then is it removed.
    runtime().countDrawCalls();
    glyphs.forgetUndrawn();
    label->removeFromParent();
    step();

    cache->removeUnusedTexturesInTurn();
    step();
    // The first frame spends all 32 on glyphs, leaving 8 of them and all 70 pictures.
    EXPECT_EQ(glyphs.countListed(), 40u - kAFrame);
    EXPECT_EQ(left(), 70);
    step();
    EXPECT_EQ(glyphs.countListed(), 0u);
    // The second frame drops the last 8 glyphs and, with the 24 places left over, pictures: 70 -
    // 24 = 46.
    EXPECT_EQ(left(), 70 - (2 * kAFrame - 40));
    show(Sprite::createWithTexture(cache->getTextureForKey("used again")));
    // The third frame drops 32 more pictures, from 46 to 14, and the fourth drops the rest.
    for (const int expected : {70 - (3 * kAFrame - 40), 0}) {
        step();
        EXPECT_EQ(left(), expected);
    }
    EXPECT_NE(cache->getTextureForKey("used again"), nullptr);
}

/// A picture whose every pixel differs, as a PNG, as a texture with a block of metadata, and packed in two ways.
std::vector<std::string> patternedPictures(const Image& pattern) {
    // Copies the number's bytes as they lie in memory, which is little-endian only on a
    // little-endian machine.
    const auto little = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Six bytes of metadata put the pixels at byte 58 instead of 52, so a reader that ignored the
    // metadata size would shift every pixel.
    std::string texture = "PVR\3" + little(0) + "rgba\10\10\10\10"s + little(0) + little(0) +
                          little(pattern.getHeight()) + little(pattern.getWidth()) + little(1) + little(1) + little(1) +
                          little(1) + little(6) + "meta.."s;
    for (const Color4B pixel : pattern.getPixels()) {
        texture += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                    static_cast<char>(pixel.a)};
    }
    const Bytes png = pattern.encodePng();
    return {{png.begin(), png.end()},
            texture,
            "CCZ!" + std::string(12, '\0') + deflated(texture, MAX_WBITS),
            deflated(texture, MAX_WBITS + 16)};
}

TEST_F(Loading, PartsOfAPictureAreCutFromItWhateverItsFile) {
    Image pattern(7, 5);
    for (int y = 0; y < 5; ++y) {
        // The largest values, 180, 200 and 10, fit a byte, and alpha stays at 195 or more, so
        // every position has its own colour.
        for (int x = 0; x < 7; ++x) pattern.at(x, y) = Color4B(x * 30, y * 50, x + y, 255 - 10 * x);
    }
    // An inner area, the whole last row, the whole last column, and an empty area, which must
    // still give an image, of size 0 by 0.
    const std::vector<PixelArea> parts{{1, 1, 3, 2}, {0, 4, 7, 1}, {6, 0, 1, 5}, {2, 2, 0, 0}};
    for (const std::string& file : patternedPictures(pattern)) {
        SCOPED_TRACE(file.substr(0, 4));
        const Bytes data(file.begin(), file.end());
        std::vector<RefPtr<Image>> images;
        ASSERT_EQ(decodeImageParts(data, parts, images), "");
        ASSERT_EQ(images.size(), parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ASSERT_EQ(images[i]->getWidth(), parts[i].width);
            ASSERT_EQ(images[i]->getHeight(), parts[i].height);
            for (int y = 0; y < parts[i].height; ++y) {
                for (int x = 0; x < parts[i].width; ++x) {
                    ASSERT_EQ(images[i]->at(x, y), pattern.at(parts[i].x + x, parts[i].y + y)) << i << " " << x << y;
                }
            }
        }

        // Columns 5 to 7 of a picture whose last column is 6. The images of the successful call
        // above must be gone afterwards.
        const std::vector<PixelArea> outside{{5, 0, 3, 1}};
        EXPECT_NE(decodeImageParts(data, outside, images), "");
        EXPECT_TRUE(images.empty());
        // The plain texture's 198 bytes are cut to 132, which hold two whole rows and some of the
        // third. Parts may have been begun by then, yet none may be returned.
        const Bytes cut(data.begin(), data.begin() + data.size() * 2 / 3);
        EXPECT_NE(decodeImageParts(cut, parts, images), "");
        EXPECT_TRUE(images.empty());
    }
}

TEST_F(Loading, ABackgroundLoadAlwaysAnswersLater) {
    TextureCache* cache = TextureCache::getInstance();
    cache->addImage(writePicture("cached.png", 1, 1));
    std::map<std::string, int> widths;
    // A large picture is made into its texture in the background.
    const std::string large = writePicture("large.png", TextureAtlas::kWidest + 1, 20, color::kRed);
    for (const std::string& path : {"cached.png"s, writePicture("new.png", 2, 1), "missing.png"s, large}) {
        // The path is captured by value because the callback runs during step, when the loop's
        // list no longer exists. A missing file answers with a null texture, recorded as width 0.
        cache->addImageAsync(path,
                             [&, path](Texture* texture) { widths[path] = texture ? texture->getPixelsWide() : 0; });
    }
    // Even the picture already cached must not answer within the call itself, so callers can rely
    // on one order of events.
    EXPECT_TRUE(widths.empty());
    step();
    EXPECT_EQ(widths, (std::map<std::string, int>{
                          {"cached.png", 1}, {"new.png", 2}, {"missing.png", 0}, {large, TextureAtlas::kWidest + 1}}));
    const Sprite* sprite = show(Sprite::create(large), {200, 100});
    EXPECT_EQ(sprite->getTexture(), cache->getTextureForKey(large));
    EXPECT_EQ(pixelAt({200, 100}), color::kRed);
}

}  // namespace

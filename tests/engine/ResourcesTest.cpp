/*
 * Checks the engine's handling of numbers, property lists, pictures and files, damaged input
 * included. The first tests pass bytes straight to the parsers and to decodeImage, and compare
 * pixels with colours that drawnAs and largestDifference work out apart from the decoder. The
 * Resources tests run a whole engine on the fixture's data folder, whose files outlast quit() and
 * the next startEngine(), so one test can damage, restart and look again. Disk faults are planned
 * before the call that should meet them, and takeErrors() hands over the log gathered so far and
 * empties it.
 */
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "engine/platform/ImageFile.h"
#include "engine/resources/PropertyList.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pictures.h"

namespace nimbero::test {
namespace {

using namespace std::string_literals;

// Reading takes at most one sign, stops at the first character that does not fit and gives 0 when
// no digit was found. Values out of range stop at the nearest limit: -99999999999 becomes INT_MIN.
TEST(Numbers, AreReadFromTheFrontOfATextAndNeverOverflow) {
    EXPECT_EQ(parseInt(" +0012x"), 12);
    EXPECT_EQ(parseInt("x1"), 0);
    EXPECT_EQ(parseInt("+-1"), 0);
    EXPECT_EQ(parseInt("-99999999999"), INT_MIN);
    EXPECT_EQ(parseInt64("99999999999999999999e-1"), INT64_MAX);
    EXPECT_EQ(parseDouble("12.5 points"), 12.5);
    EXPECT_EQ(parseDouble("1e-999"), 0);
    EXPECT_GT(parseFloat("1e999"), 1e38);
    // A plain sum would pass the limit by 119, and signed overflow is undefined in C++.
    EXPECT_EQ(saturatingAdd(INT64_MAX - 1, 120), INT64_MAX);
    EXPECT_EQ(saturatingAdd(INT64_MIN + 1, -120), INT64_MIN);
    EXPECT_EQ(formatFixed(0.8f), "0.800000");
}

TEST(PropertyLists, ComeBackAsTheyWereWritten) {
    Dictionary inner;
    inner.set("", " ");
    Dictionary root;
    // Each of these is easily lost in XML: the markup characters need escaping, a bare carriage
    // return is read back as a line feed, and \x01 is not a legal character in XML 1.0.
    root.set("z", "<&>\"' Ёж\r\n\t\x01"s);
    // The keys "0012" and "12" must stay two entries, so keys may not be compared as numbers.
    root.set("0012", inner);
    root.set("12", std::vector<Value>{true, std::int64_t{-7}, 0.1, ""s, Dictionary()});
    const Result<Dictionary> read = parsePropertyList(writePropertyList(root));
    ASSERT_TRUE(read) << read.reason();
    EXPECT_EQ(*read, root);
}

TEST(PropertyLists, ThatAreDamagedAreRefused) {
    std::string deep = "<array>";
    std::string closing = "</array>";
    // Sixteen doublings give 65,536 arrays inside each other, about 980,000 characters with the
    // closing tags. A parser that calls itself for each level without a limit would run out of
    // stack here.
    for (int doubling = 0; doubling < 16; ++doubling) deep += deep, closing += closing;
    const std::string nested = "<plist><dict><key>a</key>" + deep + closing + "</dict></plist>";

    for (const std::string& xml :
         {""s, "<plist><dict><key>a</key><string>cut"s, "<plist><array/></plist>"s,
          "<plist><dict><key>a</key></dict></plist>"s, "<plist><dict><true/><true/></dict></plist>"s,
          "<plist><dict><key>a</key><cat/></dict></plist>"s, nested}) {
        // Only the first 60 characters go into the message, since the nested list would flood the
        // log.
        EXPECT_FALSE(parsePropertyList(xml)) << xml.substr(0, 60);
    }
}

TEST(Pictures, ThatAreNoneOrClaimAbsurdDimensionsAreRefused) {
    // The s suffix keeps the zero bytes. A plain literal would end at the first of them, and the
    // picture would be refused for being short, not for its dimensions.
    const std::string hugePng = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xff\xff\0\0\xff\xff\x08\x06\0\0\0"s;
    const std::string hugeJpeg = "\xFF\xD8\xFF\xE0\0\x02\xFF\xC0\0\x11\x08\xff\x00\xff\x00"s;
    // This starts as a JPEG does and goes on as an SVG document, so it must not be drawn by
    // anything that looks for markup further in. It holds no zero byte and needs no suffix.
    const std::string disguised = "\xFF\xD8\xFF\xC0\x7F\x7F\x08\x01\x01\x01\x01<svg width='90' height='90'></svg>";
    EXPECT_THAT(decodeImage(hugePng).reason(), HasSubstr("absurd"));
    EXPECT_THAT(decodeImage(hugeJpeg).reason(), HasSubstr("absurd"));
    // Eighteen bytes end in the middle of the PNG's width: 8 of signature, 4 of length, 4 of type
    // and 2 of the width's four.
    for (const std::string& bytes : {""s, "<html>"s, "\xFF\xD8\xFF"s, hugePng.substr(0, 18), disguised}) {
        EXPECT_FALSE(decodeImage(bytes));
    }
}

TEST(Pictures, CutShortAnywhereAreDecodedAsFarAsTheyGoOrRefusedAsSuch) {
    // A decode that took what lies past the end of its bytes for more of the picture could run on for ever. What
    // follows a PNG's image data is not read.
    const std::string png = toolMadePng();
    const std::string spread = withEmptyImageData(png);
    const std::string seeThroughGrey = withCompressedExtras(writtenPng(knownPng(PngColours::Grey, 16, true)));
    const std::string jpeg = smallJpeg();
    const std::string progressive = progressiveJpeg();
    const std::string inks = knownJpeg(JpegColours::Cmyk, true);
    const std::string tooManyScans = "it has more scans than any tool writes";
    // No length reaches npos, so for these pictures the check against decodedFrom lets a cut at
    // every length be refused.
    const std::size_t anywhere = std::string::npos;
    const struct {
        std::string bytes;
        // With fewer bytes than this the kind of picture cannot be told, so the reason for refusal
        // is another one.
        std::size_t signature;
        // From this length on every cut must decode. For a PNG that is where its image data ends.
        std::size_t decodedFrom;
        // The reason expected for the whole picture, empty if it must decode. The pictures with
        // kMostScans scans and with one more pin the limit from both sides.
        std::string refusal;
    } pictures[]{{png, 8, imageDataEnd(png), ""},
                 {spread, 8, imageDataEnd(spread), ""},
                 {withCompressedExtras(png), 8, imageDataEnd(withCompressedExtras(png)), ""},
                 {jpeg, 2, anywhere, ""},
                 {withScanRepeated(progressive, kMostScans), 2, anywhere, ""},
                 {withScanRepeated(progressive, kMostScans + 1), 2, anywhere, tooManyScans},
                 {withStrayByte(withScanRepeated(progressive, kMostScans)), 2, anywhere, ""},
                 {withStrayByte(withScanRepeated(progressive, kMostScans + 1)), 2, anywhere, tooManyScans},
                 {seeThroughGrey, 8, imageDataEnd(seeThroughGrey), ""},
                 {withStrayByte(withScanRepeated(inks, kMostScans)), 2, anywhere, ""},
                 {withStrayByte(withScanRepeated(inks, kMostScans + 1)), 2, anywhere, tooManyScans}};
    for (const auto& [picture, signature, decodedFrom, refusal] : pictures) {
        const Result<Image> whole = decodeImage(picture);
        EXPECT_EQ(whole ? "" : whole.reason(), refusal);
        // One decode for each length makes the work grow with the square of the size, so pictures
        // added here should be small.
        for (std::size_t kept = 0; kept < picture.size(); ++kept) {
            // Each cut is a string of its own, so the rest of the picture does not lie behind it,
            // where a decoder reading too far would find it and seem to succeed.
            const Result<Image> part = decodeImage(picture.substr(0, kept));
            if (part) continue;
            // For a PNG, 7 bytes are not yet a picture and 8 are one cut short. A JPEG changes
            // over at 2.
            EXPECT_EQ(part.reason(), kept < signature ? "not a PNG or JPEG picture" : "it is cut short")
                << "cut to " << kept << " of " << picture.size();
            EXPECT_LT(kept, decodedFrom);
        }
    }

    // A chunk's length that brings a walk whose offsets have 32 bits back to where it stood.
    const std::string looping = png.substr(0, 33) +
                                "\xFF\xFF\xFF\xF4"
                                "gAMA" +
                                png.substr(41);
    // The first 33 bytes are the signature and the header chunk. The length 0xFFFFFFF4 plus the 12
    // bytes of a chunk's length, type and checksum is 2 to the power of 32, which is 0 in 32 bits,
    // so such a walk would never move on.
    EXPECT_FALSE(endsWhole(looping));
    EXPECT_EQ(decodeImage(looping).reason(), "it is cut short");
}

/// What is written to the standard error while the work runs.
std::string errorOutputOf(const std::function<void()>& work) {
    // Text still buffered from before belongs to the real error output and must leave before the
    // switch.
    std::fflush(stderr);
    const std::unique_ptr<FILE, decltype(&std::fclose)> capture(std::tmpfile(), std::fclose);
    const int kept = dup(STDERR_FILENO);
    // Switching the descriptor, not the stream, also catches what a C library prints by itself.
    dup2(fileno(capture.get()), STDERR_FILENO);
    work();
    // Without this flush, buffered text of the work would go to the restored output and be missing
    // from the result.
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    // Writing left the position at the end of the file, where there would be nothing to read.
    std::rewind(capture.get());
    std::string written;
    // The byte is kept as an int so that EOF differs from a byte of value 255.
    for (int byte = 0; (byte = std::fgetc(capture.get())) != EOF;) written += static_cast<char>(byte);
    return written;
}

TEST(Pictures, DecodeWithoutTheirCompressedTextsOrProfiles) {
    // The game draws no text and keeps to no profile, and each could inflate to megabytes. Handed the damaged ones, the
    // library would say so.
    for (const std::string& png : {toolMadePng(), writtenPng(knownPng(PngColours::Colour, 16, true))}) {
        // The lambda below can only assign, so the result needs a value first. This reason shows
        // up if the decode never ran.
        Result<Image> withExtras = Failure{"not decoded"};
        EXPECT_EQ(errorOutputOf([&] { withExtras = decodeImage(withCompressedExtras(png)); }), "");
        ASSERT_TRUE(withExtras) << withExtras.reason();
        const Result<Image> plain = decodeImage(png);
        // Leaving out the extras may not change a pixel, so the same picture without them is the
        // measure.
        EXPECT_TRUE(std::ranges::equal(withExtras->pixels(), plain->pixels()));
    }
}

/// A pixel of a PNG as every reader draws it, premultiplied: each sample scaled from the file's depth to 8 bits, a
/// palette's entry with its alpha, and see-through where the file's see-through grey or colour is matched exactly.
Color drawnAs(const PngSamples& png, std::size_t pixel) {
    // At 16 bits the high byte is taken, so 0x1234 gives 0x12. Below that the largest sample maps
    // to 255: at depth 4, 9 gives 9 * 255 / 15 = 153.
    const auto to8 = [&](unsigned sample) {
        return static_cast<std::uint8_t>(png.depth == 16 ? sample >> 8U : sample * 255 / ((1U << png.depth) - 1));
    };
    if (png.colourType == PngColours::Palette) {
        const std::uint16_t entry = png.samples.at(pixel);
        const Color colour = png.palette.at(entry);
        // For a palette, seeThrough lists alphas by entry and may be shorter than the palette.
        // Entries past its end are opaque.
        const auto alpha = static_cast<std::uint8_t>(entry < png.seeThrough.size() ? png.seeThrough[entry] : 255);
        return Color{colour.r, colour.g, colour.b, alpha}.premultiplied();
    }
    const auto colours = static_cast<std::size_t>(png.colours());
    const auto channels = static_cast<std::size_t>(png.channels());
    const auto samples = std::span(png.samples).subspan(pixel * channels, channels);
    // Here seeThrough holds the one colour that vanishes. It is compared at the file's own depth,
    // because 0x1234 and 0x1235 both become 0x12 and only one of them may match.
    const bool keyed = !png.seeThrough.empty() && std::ranges::equal(samples.first(colours), png.seeThrough);
    // A pixel has more channels than colours only if it carries alpha, which is then its last
    // sample.
    const std::uint8_t alpha = keyed ? 0 : channels > colours ? to8(samples.back()) : 255;
    const std::uint8_t red = to8(samples[0]);
    return Color{red, colours == 3 ? to8(samples[1]) : red, colours == 3 ? to8(samples[2]) : red, alpha}
        .premultiplied();
}

/// The largest difference of a colour sample between two opaque pictures of one size.
int largestDifference(const Image& picture, const Image& other) {
    int largest = 0;
    for (std::size_t at = 0; at < picture.pixels().size(); ++at) {
        const Color one = picture.pixels()[at];
        const Color two = other.pixels()[at];
        // The bytes are promoted to int before subtracting, so 3 - 5 is -2 and does not wrap.
        // Alpha is left out, and callers that care check it themselves.
        largest = std::max({largest, std::abs(one.r - two.r), std::abs(one.g - two.g), std::abs(one.b - two.b)});
    }
    return largest;
}

TEST(Pictures, AreDrawnInTheirOwnColours) {
    using enum PngColours;
    const struct {
        const char* form;
        PngSamples png;
    } pngs[]{{"grey with a see-through grey at depth 1", knownPng(Grey, 1, true)},
             {"grey with a see-through grey at depth 2", knownPng(Grey, 2, true)},
             {"grey with a see-through grey at depth 4", knownPng(Grey, 4, true)},
             {"grey with a see-through grey at depth 8", knownPng(Grey, 8, true)},
             {"grey with a see-through grey at depth 16", knownPng(Grey, 16, true)},
             {"grey with a see-through grey, interlaced", knownPng(Grey, 4, true, true)},
             {"colour with a see-through colour", knownPng(Colour, 8, true)},
             {"colour with a see-through colour at 16 bits", knownPng(Colour, 16, true)},
             {"grey with alpha", knownPng(GreyAndAlpha, 8)},
             {"colour with alpha at 16 bits", knownPng(ColourAndAlpha, 16)},
             {"a palette with see-through entries", knownPng(Palette, 8, true)}};
    for (const auto& [form, png] : pngs) {
        const Result<Image> picture = decodeImage(writtenPng(png));
        ASSERT_TRUE(picture) << form << ": " << picture.reason();
        int wrong = 0;
        bool opaque = true;
        for (std::size_t at = 0; at < picture->pixels().size(); ++at) {
            // Wrong pixels are counted, not reported one by one, so a broken form gives one line.
            wrong += picture->pixels()[at] == drawnAs(png, at) ? 0 : 1;
            opaque = opaque && drawnAs(png, at).a == 255;
        }
        EXPECT_EQ(wrong, 0) << form;
        // The flag must agree with the pixels both ways: set when every alpha is 255, clear when a
        // single one is less.
        EXPECT_EQ(picture->opaque, opaque) << form;
    }

    // A JPEG's colours come back close to those it was written from, however it stores them. The colour one, which
    // keeps a quarter of its colour samples, loses up to 12 a sample.
    constexpr int kLossOfAJpeg = 16;
    const Result<Image> colour = decodeImage(knownJpeg(JpegColours::YCbCr));
    ASSERT_TRUE(colour) << colour.reason();
    const std::vector<std::uint8_t> written = knownJpegSamples(JpegColours::YCbCr);
    const Image source = Image::clear(kKnownWidth, kKnownHeight);
    for (std::size_t at = 0; at < source.pixels().size(); ++at) {
        // Each pixel has three samples in a row, so pixel 2 starts at byte 6. Only these three are
        // compared by largestDifference.
        source.pixels()[at] = {written[at * 3], written[at * 3 + 1], written[at * 3 + 2]};
    }
    EXPECT_LE(largestDifference(*colour, source), kLossOfAJpeg);
    // The grey JPEG is measured against the greys of the decoded colour picture, and the CMYK and
    // YCCK ones against that picture itself.
    const Image luminance = Image::clear(kKnownWidth, kKnownHeight);
    for (std::size_t at = 0; at < source.pixels().size(); ++at) {
        const Color pixel = colour->pixels()[at];
        // The weights add up to 1000 and the 500 rounds to the nearest: pure red gives (76245 +
        // 500) / 1000 = 76, and white stays 255.
        const auto grey = static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b + 500) / 1000);
        luminance.pixels()[at] = {grey, grey, grey};
    }
    const struct {
        const char* form;
        std::string jpeg;
        // A reference, so luminance and the decoded colour picture must outlive this table.
        const Image& like;
    } jpegs[]{{"grey", knownJpeg(JpegColours::Grey), luminance},
              {"CMYK, marked as its maker marks it", knownJpeg(JpegColours::Cmyk), *colour},
              {"CMYK, progressive", knownJpeg(JpegColours::Cmyk, true), *colour},
              {"CMYK without its marker, read as other readers read it", withoutInkMarker(knownJpeg(JpegColours::Cmyk)),
               *colour},
              {"YCCK", knownJpeg(JpegColours::Ycck), *colour}};
    for (const auto& [form, jpeg, like] : jpegs) {
        const Result<Image> picture = decodeImage(jpeg);
        ASSERT_TRUE(picture) << form << ": " << picture.reason();
        EXPECT_TRUE(picture->opaque) << form;
        EXPECT_TRUE(std::ranges::all_of(picture->pixels(), [](Color pixel) { return pixel.a == 255; })) << form;
        EXPECT_LE(largestDifference(*picture, like), kLossOfAJpeg) << form;
    }
}

TEST(Shuffles, AreTheSameInEveryLaunch) {
    std::array numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The order below fits swapping each place, from the front, with one drawn from it and those
    // after it: 0.815 of 9 is 7.3, so the 8 at index 7 comes first; 0.135 of the remaining 8 is
    // 1.1, so the 3 comes next.
    Shuffler().shuffle(numbers);
    // The generator's first draws are 0.815, 0.135, 0.906, 0.835, 0.127, 0.969, 0.913 and 0.221 of its range.
    EXPECT_THAT(numbers, ElementsAre(8, 3, 9, 2, 5, 4, 6, 1, 7));
}

using Resources = GameTest;

TEST_F(Resources, DamagedSettingsAreSetAsideEachUnderItsOwnName) {
    // The second round finds the first damaged copy already there and must take the next number,
    // not overwrite it. Sound is on again each time, as nothing could be read from the file.
    for (const char* damage : {"first", "second"}) {
        quit();
        data.write("settings.plist", damage);
        startEngine();
        EXPECT_TRUE(stored::soundOn.get());
    }
    EXPECT_EQ(data.read("settings.plist.1.damaged"), "first");
    EXPECT_EQ(data.read("settings.plist.2.damaged"), "second");

    quit();
    data.write("settings.plist", "immovable");
    // Now setting the file aside fails. It must stay in place with its bytes, and the launch goes
    // on with the trouble logged.
    disk.plan(FaultyDisk::Fault::FailOnce, 1);
    launch();
    EXPECT_EQ(data.read("settings.plist"), "immovable");
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("settings.plist")));
}

// A read that failed says nothing of the file, which may be whole: it is neither set aside nor written over.
TEST_F(Resources, SettingsThatCouldNotBeReadAreLeftAsTheyAreForTheRun) {
    startEngine();
    // Off differs from what a run without settings starts with, so the last check can tell a kept
    // file from a lost one.
    stored::soundOn.store(false);
    quit();
    const std::string before = data.read("settings.plist");

    disk.failNextReadOf("settings.plist");
    startEngine();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Input/output error")));
    // A change made in a run that could not read its settings must not reach the disk, or it would
    // replace the stored ones.
    stored::musicOn.store(false);
    quit();
    EXPECT_EQ(data.read("settings.plist"), before);
    // One file means that no damaged copy was set aside and nothing temporary was left.
    EXPECT_EQ(data.contents().size(), 1);

    startEngine();
    EXPECT_FALSE(stored::soundOn.get());
}

TEST_F(Resources, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    startEngine();
    // The fault strikes the first, second and third disk operation in turn. After each the folder
    // must hold just the old file, with no half-written one beside it.
    for (const int failing : {1, 2, 3}) {
        data.write("file", "old");
        disk.plan(FaultyDisk::Fault::FailOnce, failing);
        EXPECT_FALSE(files().write(data.path("file"), "new and longer"));
        EXPECT_THAT(data.contents(), ElementsAre(std::pair<const std::string, std::string>("file", "old")));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("file: planned fault")));
    }
}

TEST_F(Resources, AreSoughtInTheLookupFoldersBeforeTheRoot) {
    device.assetFolder = data.path("assets/");
    // Each file holds its own path, so what is read tells which folder it came from.
    for (const char* file : {"b/one", "a/one", "b/two", "two", "three"}) data.write("assets/"s + file, file);
    startEngine();
    files().setLookupOrder({"a", "b"});
    EXPECT_EQ(files().read("one"), "a/one");
    EXPECT_EQ(files().read("two"), "b/two");
    EXPECT_EQ(files().read("three"), "three");
    // A full path skips the lookup folders, or "b/two" would be found here.
    EXPECT_EQ(files().read(data.path("assets/two")), "two");
}

TEST_F(Resources, EveryTextureRequestIsAnsweredOnceAlsoWhenItFails) {
    startEngine();
    Texts answers;
    for (const std::string name : {"hd/star_1.png", "hd/star_1.png", "missing.png", "music.plist"}) {
        // The name is copied because the loop's variable is gone when a late answer comes. The
        // list of answers is held by reference and must outlive the steps below.
        textures().loadAsync(name,
                             [&, name](const Ref<Texture>& texture) { answers.push_back(texture ? name : "null"); });
    }
    step(5);
    // Two requests for one name get two answers, and a failed one gets null. Their order is left
    // open.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("hd/star_1.png", "hd/star_1.png", "null", "null"));
    EXPECT_THAT(takeErrors(),
                testing::UnorderedElementsAre(HasSubstr("missing.png: No such file"), HasSubstr("not a PNG")));
}

TEST_F(Resources, APurgeDropsOnlyWhatNothingHoldsAndASheetCanBeAddedAgain) {
    startEngine();
    spriteFrames().addSheet("hd/buttons/Buttons");
    const Ref<Sprite> held = Sprite::fromFrame("Left_0.png");
    // The returned reference is dropped at once, so only the cache still knows this texture.
    textures().load("hd/star_1.png");
    spriteFrames().removeUnused();
    textures().removeUnused();
    // The held sprite keeps its frame and the frame keeps the sheet's picture, so both outlast the
    // purge, while other frames of the same sheet go.
    EXPECT_TRUE(spriteFrames().contains("Left_0.png"));
    EXPECT_FALSE(spriteFrames().contains("Play_0.png"));
    EXPECT_TRUE(textures().find("hd/buttons/Buttons.png"));
    EXPECT_FALSE(textures().find("hd/star_1.png"));

    // A sheet that is still partly loaded must not count as complete, or Play_0.png would stay
    // missing.
    spriteFrames().addSheet("hd/buttons/Buttons");
    EXPECT_TRUE(spriteFrames().contains("Play_0.png"));
}

TEST_F(Resources, ATallWindowGetsMorePixelsForTheSamePoints) {
    device = {1920, 1080};
    startEngine();
    director().setView({"", {1920, 1080}, {852, 640}});
    const Ref<Texture> star = textures().load("hd/star_1.png");
    EXPECT_EQ(star->size, (Size{90, 90}));
    // At 1080 / 640 = 1.69 pixels a point, 90 points cover about 152 pixels, which 180 are enough
    // for.
    EXPECT_EQ(star->surface->width(), 180);

    const Ref<Texture> numeral = textures().load("hd/old_num_1.png");
    EXPECT_EQ(numeral->surfaceFor(1.7f)->width(), 256);
    // Four times the scale gives four times the width, 1024 after 256.
    EXPECT_EQ(numeral->surfaceFor(4 * 1.7f)->width(), 1024);
}

TEST_F(Resources, AWindowThatGrowsSharpensThePicturesOnShow) {
    launch();
    const Ref<Sprite> star = Sprite::fromFile("star_1.png");
    director().fitInto({1920, 1080});
    step();
    // The sprite was made before the window grew and is not made again, so its frame must have
    // come to the sharper surface by itself, still measuring 90 points.
    EXPECT_EQ(star->frame()->texture->surface->width(), 180);
    EXPECT_EQ(star->textureSize(), (Size{90, 90}));
}

TEST_F(Resources, AnOversizedPhotoKeepsItsSizeInPoints) {
    startEngine();
    data.write("photo.jpg", files().read("hd/Default@2x.jpg").value());
    const Ref<Texture> photo = textures().load(data.path("photo.jpg"));
    EXPECT_EQ(photo->size, (Size{2844, 1280}));
    // The surface has half as many pixels across as the size has points, so layout must go by size
    // and not by the surface.
    EXPECT_EQ(photo->surface->width(), 1422);
}

TEST_F(Resources, APictureCutShortIsToldFromAWholeOne) {
    startEngine();
    for (const char* name : {"hd/star_1.png", "hd/Default@2x.jpg"}) {
        const std::string whole = files().read(name).value();
        // A PNG's end chunk is its last 12 bytes, a JPEG's end marker its last two.
        const std::size_t end = whole.starts_with("\x89PNG") ? 12 : 2;
        EXPECT_TRUE(endsWhole(whole)) << name;
        // Bytes after the end are allowed, so looking only at the last few would not do.
        EXPECT_TRUE(endsWhole(whole + "what a server added")) << name;
        // The last of these cuts removes nothing but the end mark, the smallest loss that must be
        // noticed.
        for (const std::size_t kept : {std::size_t{8}, whole.size() / 3, whole.size() / 2, whole.size() - end}) {
            EXPECT_FALSE(endsWhole(whole.substr(0, kept))) << name << " cut to " << kept;
        }
    }
    EXPECT_FALSE(endsWhole("<html>IEND</html>"));
}

}  // namespace
}  // namespace nimbero::test

/*
 * Gives names to the text ids and the fonts, so that screens need not repeat bare numbers and
 * paths.
 */
#pragma once

namespace nimbero {

/// The ids of the localized texts in assets/lang.
namespace text {

// The ids rise with gaps, for instance from 1338 to 1347, so one cannot be worked out from its
// neighbour. They have to match the language files: a number changed here alone would no longer
// lead to its text.
inline constexpr int kLoading = 1330;
inline constexpr int kCheckingKey = 1335;
inline constexpr int kKeyHasWrongForm = 1338;
inline constexpr int kEnterValidKey = 1347;
inline constexpr int kNoNetwork = 1348;
inline constexpr int kKeyRefused = 1349;
inline constexpr int kKeyScreenTitle = 1350;
inline constexpr int kStep = 1352;
inline constexpr int kGetKey = 1353;
inline constexpr int kEnterKey = 1354;
inline constexpr int kContentWillDownload = 1355;
inline constexpr int kRollBack = 1360;
inline constexpr int kPersonalEdition = 1361;
inline constexpr int kCorporateEdition = 1362;
inline constexpr int kUpdateFailed = 1363;
inline constexpr int kRetryOrRestore = 1364;
inline constexpr int kKeyPlaceholder = 1366;
inline constexpr int kContentInstalled = 1373;
inline constexpr int kGameWillRestart = 1374;
inline constexpr int kPhotos = 1375;
inline constexpr int kDone = 1376;
inline constexpr int kPhotosFailed = 1377;
inline constexpr int kError = 1378;
inline constexpr int kCannotSave = 1379;

}  // namespace text

namespace font {

// The first four values are paths of font files, and the spaces belong to the file names. kSystem
// is a bare font name without a path.
inline constexpr const char* kKeys = "fonts/Showcard Gothic.ttf";
inline constexpr const char* kHeadline = "fonts/Marker Felt.ttf";
inline constexpr const char* kPanel = "fonts/Teslic Document Cyr Normal.ttf";
inline constexpr const char* kBody = "fonts/tahoma.ttf";
inline constexpr const char* kSystem = "Helvetica";

}  // namespace font

}  // namespace nimbero

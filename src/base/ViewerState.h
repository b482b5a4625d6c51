#pragma once

#include <QString>
#include <cstdint>

// The record of viewer state and settings for one run. Parts of the
// viewer read and write its fields directly; the field names are the
// system's own so that the code reads like its description.
struct PictureRect final {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

struct ViewerState final {
    QString StoryPath;
    QString StartFile;
    QString DataDir;
    // Byte offsets are 1-based. They are 64-bit so that a story larger than
    // 2 GiB cannot wrap them.
    qint64 PagePos = 0;
    qint64 PrevPagePos = 0;
    int16_t PageShown = 0;
    float FontPoints = 0;
    int16_t CharSpacing = 0;
    int16_t LineSpacing = 0;
    QString IniPath;
    QString ListPath;
    int16_t FrameX = 0;
    int16_t FrameY = 0;
    int16_t Center = 0;
    QString FontName;
    float FontSize = 0;
    int16_t PageSound = 0;
    int16_t Color256 = 0;
    int16_t PictureTurn = 0;
    int16_t MorePictures = 0;
    int16_t LastPicValid = 0;
    PictureRect LastPicRect;
    int16_t ColorDepth = 0;
};

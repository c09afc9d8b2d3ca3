#pragma once

#include "frame/Bitmap.h"
#include "frame/Job.h"

namespace content {

/// Packs named pictures of one density into one texture, two points apart. Equal pictures share their place.
class Atlas {
public:
    struct Frame {
        std::string name;
        /// In points, y from the top of the texture.
        int x = 0, y = 0, width = 0, height = 0;
        /// From the centre of the untrimmed picture to the centre of the frame, in points, y upwards.
        double offsetX = 0, offsetY = 0;
        int sourceWidth = 0, sourceHeight = 0;
    };
    struct Packed {
        Bitmap texture;
        /// In the order in which they were added.
        std::vector<Frame> frames;

        std::string toPlist(const std::string& textureName) const;
    };

    void add(std::string name, Bitmap picture);
    /// Drops the transparent margin, and records it in the frame's offset and source size.
    void addTrimmed(std::string name, const Bitmap& picture);

    Packed pack() const;
    /// Packs, and writes both assets. The list names the texture by its file name, without the folder.
    Packed write(Job& job, const std::string& plistAsset, const std::string& pngAsset) const;

private:
    std::vector<Frame> m_frames;
    std::vector<Bitmap> m_pictures;
};

} // namespace content

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A named picture: a piece of a texture. Lengths are points, and y runs down from the top left.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    /// What is left of the picture after its clear margins were trimmed off, in the texture.
    Rect region;
    /// The margins trimmed off at the left and the top.
    Vec2 trim;
    /// Of the whole picture.
    Size size;

    /// The whole of a texture as a picture.
    static Ref<const SpriteFrame> of(Ref<Texture> texture, std::string name = {});
};

/// The pictures that can be asked for by name: the frames of the loaded sheets, and then picture files.
struct SpriteFrames {
    /// Loading a sheet ("x.plist") twice is harmless. Answers false, and reports it, when it cannot be read.
    static bool loadSheet(std::string_view sheet);
    /// The same for several, with their textures decoded side by side.
    static void loadSheets(std::span<const std::string> sheets);
    /// Existing sprites keep their pictures.
    static void dropSheet(std::string_view sheet);

    /// None, and a report of the missing picture, when there is neither such a frame nor such a file.
    static Ref<const SpriteFrame> get(std::string_view name);
    /// The same without the report, for a picture that may be absent.
    static Ref<const SpriteFrame> find(std::string_view name);
};

/// Textures by the name of their file: a texture archive, a PNG or a JPEG; a resource or a full path.
struct Textures {
    /// None, and a log line, when the file is damaged; just none when it is missing.
    static Ref<Texture> load(std::string_view file);
    /// The same for several, decoding texture archives side by side when they go to the graphics card at
    /// once.
    static void loadAll(std::span<const std::string> files);
    /// None unless it is loaded already.
    static Ref<Texture> cached(std::string_view file);
    /// Forgets the texture; it lives on for as long as anything shows it.
    static void drop(std::string_view file);

    /// One of the four parts, 0 to 3, of the key to the texture archives.
    static void setArchiveKeyPart(int index, std::uint32_t part);
    /// Whether a texture goes to the graphics card when it is loaded (the default: no hitch in play) or
    /// only when it is first drawn (for runs that seldom draw).
    static void setPreloading(bool preloading);
};

}  // namespace engine

/*
 * Checks that each reader of game files refuses a path holding something other than a bounded
 * regular file, with an error that names the path and says what is there. A table of kinds pairs a
 * path with a function that runs the real reader and turns its own way of failing into an optional
 * message. The main test crosses that table with the values of Given: it puts the thing in place,
 * reads, checks the message and clears the path for the next row. The last test shows the opposite
 * case, where a picture is looked up but not read.
 */
#include "TestWorld.hpp"

#include "backend/headless/PlayScript.hpp"
#include "backend/sdl/ArtCheck.hpp"
#include "platform/BoundedFile.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/UserSettings.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// What stands where a file of the game should be.
enum class Given { Pipe, EndlessDevice, Folder, PastItsBound };

const char* nameOf(Given g) {
    switch (g) {
    case Given::Pipe: return "a pipe";
    case Given::EndlessDevice: return "/dev/zero";
    case Given::Folder: return "a folder";
    case Given::PastItsBound: return "a file past its bound";
    }
    // Reached only by a value outside the enum.
    return "";
}

// A kind of file, where it goes in an assets folder, and the game reading it as it does:
// the error it gives, naming the file, or none where it took the file.
struct Kind {
    const char* what;
    std::string file;
    FileKind bound;
    std::function<std::optional<std::string>(const fs::path& root, const ControllerRegistry& registry)> read;
};

// Turns a GameError into its text, copied before the exception goes; another type of exception
// passes through and fails the test.
std::optional<std::string> loadScene(const fs::path& root, const ControllerRegistry& registry, const std::string& name) {
    const Assets assets(root.string());
    SceneLoader loader(assets, registry);
    try {
        loader.definition(name);
    } catch (const GameError& e) {
        return e.what();
    }
    return std::nullopt;
}


// The sound and music rows load the well-formed scenes written by SetUp, which refer to "bad", so
// the error has to come up through the scene that names the file. The settings reader throws
// nothing here: it reports through its callback and falls back to defaults, which is why that row
// also checks sound().
const Kind kinds[] = {
    {"scene", "scenes/bad.json", FileKind::Scene,
     [](const fs::path& root, const ControllerRegistry& r) { return loadScene(root, r, "bad"); }},
    {"sound", "sounds/bad.json", FileKind::Sound,
     [](const fs::path& root, const ControllerRegistry& r) { return loadScene(root, r, "sound"); }},
    {"music", "music/bad.json", FileKind::Music,
     [](const fs::path& root, const ControllerRegistry& r) { return loadScene(root, r, "music"); }},
    {"picture", "art/bad.svg", FileKind::Picture,
     [](const fs::path& root, const ControllerRegistry&) -> std::optional<std::string> {
         const std::vector<std::string> errors = checkArtAndSounds(Assets(root.string()), {});
         if (errors.empty()) return std::nullopt;
         return errors.front();
     }},
    {"settings", "user/settings.json", FileKind::Settings,
     [](const fs::path& root, const ControllerRegistry&) -> std::optional<std::string> {
         std::optional<std::string> said;
         const UserSettings settings((root / "user").string(), [&](const std::string& line) { said = line; });
         EXPECT_TRUE(settings.sound()) << "the defaults";
         return said;
     }},
    {"play script", "bad.play", FileKind::PlayScript,
     [](const fs::path& root, const ControllerRegistry&) -> std::optional<std::string> {
         try {
             PlayScript::load((root / "bad.play").string());
         } catch (const ScriptError& e) {
             return e.what();
         }
         return std::nullopt;
     }},
};

class FileKinds : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Clearing it first removes what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("burger-file-kinds-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* folder : {"scenes", "sounds", "music", "art", "user"}) fs::create_directories(root / folder);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a reader looks at it.
        std::ofstream(root / "scenes/sound.json") << R"({"objects": [{"name": "a", "audio": {"sound": "bad"}}]})";
        std::ofstream(root / "scenes/music.json") << R"({"music": "bad", "objects": []})";
    }
    void TearDown() override { fs::remove_all(root); }

    // Returns void because ASSERT_EQ needs it.
    void give(Given g, const fs::path& at, FileKind kind) const {
        switch (g) {
        case Given::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
        // A link, so the reader must judge what it leads to and not the link itself.
        case Given::EndlessDevice: fs::create_symlink("/dev/zero", at); break;
        case Given::Folder: fs::create_directory(at); break;
        case Given::PastItsBound:
            std::ofstream(at).put('{');
            // One byte over the bound is the smallest size that must be refused. The stream above
            // is already closed, so its write cannot come after the resize.
            fs::resize_file(at, maxBytesOf(kind) + 1); // sparse: costs no disk
            break;
        }
    }

    fs::path root;
    TestWorld world;
};

// Each kind given as each thing that is not a file of its kind: refused at once (a pipe
// is never opened, /dev/zero never read), with the file named and what it is.
TEST_F(FileKinds, WhatIsNotAFileOfItsKindIsRefusedNamingIt) {
    for (const Kind& kind : kinds) {
        for (const Given given : {Given::Pipe, Given::EndlessDevice, Given::Folder, Given::PastItsBound}) {
            const fs::path at = root / kind.file;
            give(given, at, kind.bound);
            const std::optional<std::string> error = kind.read(root, world.registry);
            const std::string row = std::string(kind.what) + " given as " + nameOf(given);
            // Fatal, since the lines below dereference the error; TearDown still removes the
            // folder.
            ASSERT_TRUE(error.has_value()) << row << ": taken";
            EXPECT_NE(error->find(at.string()), std::string::npos) << row << ": " << *error;
            // The same words are expected from all six readers, so rewording one reader's message
            // breaks its rows here.
            const char* says = given == Given::PastItsBound ? "larger than"
                               : given == Given::Folder     ? "is a folder"
                               : given == Given::Pipe       ? "is a pipe"
                                                            : "is a device";
            EXPECT_NE(error->find(says), std::string::npos) << row << ": " << *error;
            // mkfifo and the other calls need the path free for the next row. This removes the
            // link and not /dev/zero, and the folder goes because it is empty.
            fs::remove(at);
        }
    }
}

// A scene naming a picture only looks whether it is there: a pipe in its place is not opened.
TEST_F(FileKinds, FindingAPictureNeverReadsIt) {
    // Opening a pipe for reading waits for a writer, and there is none, so a reader that opened it
    // would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo((root / "art/pipe.svg").c_str(), 0600), 0);
    std::ofstream(root / "scenes/s.json") << R"({"objects": [{"name": "a", "image": {"sprite": "pipe", "size": [8, 8]}}]})";
    EXPECT_EQ(loadScene(root, world.registry, "s"), std::nullopt);
}

} // namespace

} // namespace burger::test

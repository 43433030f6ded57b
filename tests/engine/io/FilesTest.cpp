/*
 * Exercises whole-file writes, appends, copies, moves and deletes in a temporary folder. A write
 * goes to a temporary name beside the target and is then renamed over it, and most tests probe one
 * point on that path: an injected fault, a link waiting at the temporary name, the hook that runs
 * before the replacement, or a folder in the way. Afterwards they read the files back, since the
 * old content must survive a write that fails.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace {

using engine::FileFault;
using engine::Files;
using FilesTest = io_tests::TempFolderTest;

TEST_F(FilesTest, WritesAndReadsWholeTextsCreatingFolders) {
    const std::string path = PathOf("saves/user/save.json");
    // The explicit length of 12 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "line\n".
    ASSERT_TRUE(Files::WriteAllText(path, std::string("line\n\0binary", 12)));
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(path, text));
    EXPECT_EQ(text, std::string("line\n\0binary", 12));
    // A shorter text over a longer one shows that no tail of the old content remains.
    ASSERT_TRUE(Files::WriteAllText(path, "short"));
    ASSERT_TRUE(Files::ReadAllText(path, text));
    EXPECT_EQ(text, "short");
    EXPECT_FALSE(Files::Exists(Files::TempPathFor(path)));

    text = "untouched";
    // A failed read must leave the caller's string alone, so a default put there beforehand
    // survives.
    EXPECT_FALSE(Files::ReadAllText(PathOf("missing.json"), text));
    EXPECT_EQ(text, "untouched");
    // This read accounts for the single error counted below; the missing file adds none.
    EXPECT_FALSE(Files::ReadAllText(PathOf("saves"), text)) << "a folder is not a file";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u) << "a missing file is a question, not an error";
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string path = PathOf("save.json");
    ASSERT_TRUE(Files::WriteAllText(path, "old"));
    // The two faults stand on either side of the finished temporary file: one stops its writing,
    // the other the rename that would publish it.
    for (const FileFault fault : {FileFault::WriteTemp, FileFault::Rename}) {
        Files::InjectFault(fault);
        EXPECT_FALSE(Files::WriteAllText(path, "new"));
        std::string text;
        ASSERT_TRUE(Files::ReadAllText(path, text));
        EXPECT_EQ(text, "old");
    }
    EXPECT_TRUE(engine::Log::Contains("injected fault", engine::LogLevel::Error));
    // Left by the Rename fault, which was the last one injected.
    EXPECT_TRUE(Files::Exists(Files::TempPathFor(path))) << "a crash before the rename leaves the temporary file";

    ASSERT_TRUE(Files::WriteAllText(path, "new")) << "the fault is one-shot and the stale temporary file is reused";
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(path, text));
    EXPECT_EQ(text, "new");
    EXPECT_FALSE(Files::Exists(Files::TempPathFor(path)));
}

TEST_F(FilesTest, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    const std::string outside = PathOf("outside.txt");
    ASSERT_TRUE(Files::WriteAllText(outside, "keep"));
    const std::string path = PathOf("save.json");
    // Had the writer opened this name as it stands, "new" would have landed in outside.txt.
    std::filesystem::create_symlink(outside, Files::TempPathFor(path));
    ASSERT_TRUE(Files::WriteAllText(path, "new"));
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(outside, text));
    EXPECT_EQ(text, "keep");
    ASSERT_TRUE(Files::ReadAllText(path, text));
    EXPECT_EQ(text, "new");
    // Renaming the link itself into place would also make the path read "new", so the kind of file
    // is checked too.
    EXPECT_FALSE(std::filesystem::is_symlink(path));

    // A copy replaces its target the same way: the old target stays whole until the new one is.
    ASSERT_TRUE(Files::WriteAllText(PathOf("backup.json"), "old backup"));
    Files::InjectFault(FileFault::WriteTemp);
    EXPECT_FALSE(Files::Copy(path, PathOf("backup.json")));
    ASSERT_TRUE(Files::ReadAllText(PathOf("backup.json"), text));
    EXPECT_EQ(text, "old backup");
}

TEST_F(FilesTest, TheBeforeReplaceHookRunsWithTheNewTextOnDiskAndTheOldFileStillInPlace) {
    const std::string path = PathOf("save.json");
    ASSERT_TRUE(Files::WriteAllText(path, "old"));
    std::vector<std::string> seen;
    // The hook receives the final path, not the temporary one. At that moment both versions can be
    // read: the old at the target, the new under the temporary name.
    Files::SetBeforeReplace([&](const std::string& target) {
        seen.push_back(target);
        std::string text;
        EXPECT_TRUE(Files::ReadAllText(target, text) && text == "old") << text;
        EXPECT_TRUE(Files::ReadAllText(Files::TempPathFor(target), text) && text == "new") << text;
        // Were the hook to run for this write as well, seen would also hold the path of kept.json.
        EXPECT_TRUE(Files::WriteAllText(PathOf("kept.json"), "kept")) << "its own write runs no hook";
    });
    ASSERT_TRUE(Files::WriteAllText(path, "new"));
    EXPECT_EQ(seen, std::vector<std::string>{path});
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(PathOf("kept.json"), text));
    EXPECT_EQ(text, "kept");

    // The fault strikes before the hook's turn, so seen stays at one entry.
    Files::InjectFault(FileFault::WriteTemp);
    EXPECT_FALSE(Files::WriteAllText(path, "lost"));
    EXPECT_EQ(seen.size(), 1u) << "nothing new is on disk to stay behind";
    // Resetting the statics drops the hook, hence the later successful write adds nothing to seen.
    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(folder_);
    ASSERT_TRUE(Files::WriteAllText(path, "after the reset"));
    EXPECT_EQ(seen.size(), 1u);
}

// Lines are added at the end, the hook first, so that what must not lag behind them is on disk
// before they are; never through a link, and a failure says why without a log line.
TEST_F(FilesTest, AppendedTextComesAfterTheHookAndNeverGoesThroughALink) {
    const std::string path = PathOf("events.jsonl");
    std::vector<std::string> seen;
    Files::SetBeforeReplace([&](const std::string& target) {
        std::string text;
        // The result is ignored on purpose: at the first append there is no file yet, and the
        // empty text is what gets recorded.
        Files::ReadAllText(target, text);
        seen.push_back(text);
    });
    ASSERT_TRUE(Files::AppendText(path, "one\n"));
    ASSERT_TRUE(Files::AppendText(path, "two\n"));
    EXPECT_EQ(seen, (std::vector<std::string>{"", "one\n"}));
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(path, text));
    EXPECT_EQ(text, "one\ntwo\n");

    const std::string target = PathOf("elsewhere.txt");
    ASSERT_TRUE(Files::WriteAllText(target, "kept"));
    std::filesystem::create_symlink(target, PathOf("linked.jsonl"));
    std::string reason;
    EXPECT_FALSE(Files::AppendText(PathOf("linked.jsonl"), "three\n", &reason));
    EXPECT_FALSE(reason.empty());
    // Unlike WriteAllText, appending does not create the missing folder.
    EXPECT_FALSE(Files::AppendText(PathOf("missing/events.jsonl"), "four\n", &reason));
    EXPECT_FALSE(reason.empty());
    ASSERT_TRUE(Files::ReadAllText(target, text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(FilesTest, RenameOntoAFolderFailsWithoutTouchingIt) {
    const std::string path = PathOf("taken");
    // The inner folder makes the target non-empty, so its survival can be checked after the
    // refused write.
    ASSERT_TRUE(Files::CreateDirectory(path + "/inside"));
    EXPECT_FALSE(Files::WriteAllText(path, "text"));
    EXPECT_TRUE(Files::DirectoryExists(path + "/inside"));
    // A rename that really fails cleans up its temporary file, whereas the injected Rename fault
    // leaves one behind to imitate a crash.
    EXPECT_FALSE(Files::Exists(Files::TempPathFor(path)));
}

TEST_F(FilesTest, MovesCopiesListsAndDeletes) {
    ASSERT_TRUE(Files::WriteAllText(PathOf("b.txt"), "b"));
    ASSERT_TRUE(Files::WriteAllText(PathOf("a.txt"), "a"));
    ASSERT_TRUE(Files::CreateDirectory(PathOf("sub/deeper")));
    ASSERT_TRUE(Files::WriteAllText(PathOf("sub/deeper/c.txt"), "c"));
    // Names come back sorted and without their folder, although b.txt was written first;
    // subfolders and the files inside them are left out.
    EXPECT_EQ(Files::ListFiles(folder_), (std::vector<std::string>{"a.txt", "b.txt"}));

    // The target already exists here, so this also covers replacing it: b.txt reads "a"
    // afterwards.
    ASSERT_TRUE(Files::Copy(PathOf("a.txt"), PathOf("b.txt")));
    ASSERT_TRUE(Files::Move(PathOf("a.txt"), PathOf("c.txt")));
    std::string text;
    ASSERT_TRUE(Files::ReadAllText(PathOf("b.txt"), text));
    EXPECT_EQ(text, "a");
    EXPECT_EQ(Files::ListFiles(folder_), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_FALSE(Files::Move(PathOf("gone.txt"), PathOf("d.txt")));

    EXPECT_TRUE(Files::Delete(PathOf("b.txt")));
    EXPECT_TRUE(Files::Delete(PathOf("b.txt"))) << "nothing left at the path is what was asked";
    // Delete refuses a folder; DeleteDirectory takes it together with the nested c.txt.
    EXPECT_FALSE(Files::Delete(PathOf("sub")));
    EXPECT_TRUE(Files::DeleteDirectory(PathOf("sub")));
    EXPECT_FALSE(Files::Exists(PathOf("sub")));
    // Listing a folder that does not exist gives an empty list.
    EXPECT_TRUE(Files::ListFiles(PathOf("nowhere")).empty());
}

}  // namespace

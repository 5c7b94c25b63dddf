/*
 * Tests the host layer, mostly under the headless backend: the seeded generator, data-file name
 * lookup, open dispositions and replacement, a virtual clock that moves only when read or waited
 * on, events, the window message queue and its quit code, termination signals, message boxes, and
 * palette changes on the display. Fixtures derived from HeadlessTest get a temporary data root as
 * dir, and failures are injected with headless::FailSet. Tests that switch the backend call
 * headless::Use again before they end, so later tests find the headless backend selected.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "host/headless.h"
#include "host/host.h"
#include "support/temp_dir.h"

namespace {

// Pins the first five outputs for seed 1, so any change to the generator's arithmetic or output
// shift shows here.
TEST(Generator, FollowsTheClassicRuntimeSequence) {
  host::Srand(1);
  EXPECT_EQ(host::Rand(), 41);
  EXPECT_EQ(host::Rand(), 18467);
  EXPECT_EQ(host::Rand(), 6334);
  EXPECT_EQ(host::Rand(), 26500);
  EXPECT_EQ(host::Rand(), 19169);
}

// Every value must fit in 0..32767, and reseeding with the same value must restart the same
// 1000-value sequence.
TEST(Generator, StaysInFifteenBitsAndRepeatsForASeed) {
  host::Srand(123456789);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    int v = host::Rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
    first.push_back(v);
  }
  host::Srand(123456789);
  for (int v : first) EXPECT_EQ(host::Rand(), v);
}

class Files : public ::testing::Test, public HeadlessTest {};

// The file is stored with mixed-case folders, so the lowercase, backslash-separated name only
// finds it by converting separators and matching case-insensitively.
TEST_F(Files, BackslashNamesAndLetterCaseFromWindowsData) {
  dir.Write("System/Effect/EFFECT.pat", "abc");
  std::string bytes;
  ASSERT_TRUE(host::FileReadAll("system\\effect\\effect.pat", bytes));
  EXPECT_EQ(bytes, "abc");
  // The exact name wins over a case-insensitive one.
  dir.Write("system/effect/effect.pat", "exact");
  ASSERT_TRUE(host::FileReadAll("system\\effect\\effect.pat", bytes));
  EXPECT_EQ(bytes, "exact");
  EXPECT_FALSE(host::FileReadAll("system\\effect\\missing.pat", bytes));
}

// Worked through: OpenExisting and TruncateExisting fail on an absent file, OpenAlways creates it,
// a second OpenAlways keeps its 5 bytes, TruncateExisting empties it, and CreateAlways empties
// even the rewritten "xyz".
TEST_F(Files, Dispositions) {
  host::File f;
  EXPECT_FALSE(f.Open("new.bin", host::kFileRead, host::FileDisposition::OpenExisting));
  EXPECT_FALSE(f.Open("new.bin", host::kFileWrite, host::FileDisposition::TruncateExisting));
  ASSERT_TRUE(f.Open("new.bin", host::kFileWrite, host::FileDisposition::OpenAlways));
  EXPECT_EQ(f.Write("hello", 5), 5u);
  f.Close();
  ASSERT_TRUE(f.Open("new.bin", host::kFileRead | host::kFileWrite, host::FileDisposition::OpenAlways));
  EXPECT_EQ(f.Size(), 5);
  f.Close();
  ASSERT_TRUE(f.Open("new.bin", host::kFileWrite, host::FileDisposition::TruncateExisting));
  EXPECT_EQ(f.Size(), 0);
  f.Close();
  dir.Write("new.bin", "xyz");
  ASSERT_TRUE(f.Open("new.bin", host::kFileWrite, host::FileDisposition::CreateAlways));
  EXPECT_EQ(f.Size(), 0);
}

// Root passes the operating system's permission checks, so for this to hold when run as root the
// host layer has to refuse writing on a 0444 file itself.
TEST_F(Files, ReadOnlyFileRefusesWritingEvenForRoot) {
  dir.Write("ro.bin", "data");
  ASSERT_EQ(::chmod(dir.File("ro.bin").c_str(), 0444), 0);
  host::File f;
  EXPECT_FALSE(f.Open("ro.bin", host::kFileRead | host::kFileWrite, host::FileDisposition::OpenExisting));
  EXPECT_TRUE(f.Open("ro.bin", host::kFileRead, host::FileDisposition::OpenExisting));
}

TEST_F(Files, ReplaceKeepsTheOldFileWhenTheWriteFails) {
  dir.Write("rec.bin", "old contents");
  host::headless::FailSet(host::headless::Fail::FileWrite);
  EXPECT_FALSE(host::FileReplace("rec.bin", "new", 3));
  EXPECT_EQ(dir.Read("rec.bin"), "old contents");
  // No temporary file is left behind.
  int entries = 0;
  // Counting directory entries catches a leftover temporary file: only rec.bin may remain.
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  // Passing false clears the injected failure, so the same replace must now succeed.
  host::headless::FailSet(host::headless::Fail::FileWrite, false);
  EXPECT_TRUE(host::FileReplace("rec.bin", "new", 3));
  EXPECT_EQ(dir.Read("rec.bin"), "new");
}

class VirtualTime : public ::testing::Test, public HeadlessTest {};

// Worked numbers: the two reads leave the clock at 0xFFFFFFF2, the unsignalled 20 ms wait times
// out and adds 20, wrapping it to 6; the read gives 6 and 6 - 0xFFFFFFF0 is 22 in unsigned
// arithmetic. A signalled wait returns without advancing, so the next read is only the read's own
// step.
TEST_F(VirtualTime, ClockMovesWhenReadAndByTimedWaits) {
  host::headless::ClockSet(0xFFFFFFF0u);
  EXPECT_EQ(host::TimeGetTime(), 0xFFFFFFF0u);
  EXPECT_EQ(host::TimeGetTime(), 0xFFFFFFF1u);
  host::Event e;
  EXPECT_FALSE(e.Wait(20));
  // Wrapped past zero: unsigned differences still measure it.
  uint32_t now = host::TimeGetTime();
  EXPECT_EQ(now - 0xFFFFFFF0u, 22u);
  e.Set();
  EXPECT_TRUE(e.Wait(20));
  EXPECT_EQ(host::TimeGetTime() - now, 1u);
}

// An unsignalled wait with no limit runs the frame-wait hook once and reports success; a signalled
// one only consumes the signal, leaving both counts at one.
TEST_F(VirtualTime, UnlimitedWaitIsTheFrameSignalGivenAtOnce) {
  int hooks = 0;
  host::headless::FrameWaitHookSet([&] { ++hooks; });
  host::Event e;
  EXPECT_TRUE(e.Wait());
  e.Set();
  EXPECT_TRUE(e.Wait());  // signalled: no hook
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(host::headless::FrameWaitCount(), 1u);
}

// With the SDL backend the wait is in real time; the final Wait(0) failing shows that the set was
// consumed by the wait that saw it.
TEST(RealEvents, AutoResetAcrossThreads) {
  host::BackendSelect(host::BackendKind::Sdl);  // real time; nothing opened
  host::Event e;
  EXPECT_FALSE(e.Wait(1));
  std::thread t([&] { e.Set(); });
  EXPECT_TRUE(e.Wait(5000));
  t.join();
  EXPECT_FALSE(e.Wait(0));
  host::headless::Use();
}

class Messages : public ::testing::Test, public HeadlessTest {};

int64_t g_lastId = 0;
int g_destroys = 0;
// Counts destroys and posts quit code 1000 on each; every other message, the close included, goes
// to the default procedure.
int64_t RecordingProc(host::WindowHandle w, uint32_t id, uint64_t wp, int64_t lp) {
  g_lastId = id;
  if (id == host::kMsgDestroy) {
    ++g_destroys;
    host::QuitPost(1000);
    return 0;
  }
  return host::DefaultWindowProc(w, id, wp, lp);
}

// The first close destroys the window through the default procedure; the second finds no window,
// so the count stays at one.
TEST_F(Messages, CloseDestroysOnceAndQuitCarriesItsCode) {
  g_destroys = 0;
  ASSERT_TRUE(host::WindowClassRegister("K", RecordingProc));
  host::WindowHandle w = host::WindowCreate("K", "KORVANTIS");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(host::MessagePeek());
  host::MessagePost(w, host::kMsgClose);
  host::MessagePost(w, host::kMsgClose);
  host::Message m;
  ASSERT_TRUE(host::MessagePeek());
  ASSERT_TRUE(host::MessageGet(m));
  host::MessageDispatch(m);
  EXPECT_EQ(g_destroys, 1);
  // The second close finds no window.
  ASSERT_TRUE(host::MessageGet(m));
  host::MessageDispatch(m);
  EXPECT_EQ(g_destroys, 1);
  // MessageGet reports false on reaching the quit message, yet still fills m, whose wParam carries
  // the quit code.
  EXPECT_FALSE(host::MessageGet(m));
  EXPECT_EQ(m.wParam, 1000u);
}

// SIGTERM or SIGINT: the window closes the ordinary way, once it is open if
// the request came before it, and from the request on no box holds the
// game up, though its text still goes to standard error.
TEST_F(Messages, ATerminationSignalClosesTheWindowAndOpensNoMoreBoxes) {
  // Use is called again each round so the previous signal's state does not carry into the next.
  for (int request : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(request);
    host::headless::Use();
    g_destroys = 0;
    ASSERT_TRUE(host::WindowClassRegister("K", RecordingProc));
    // The signal comes before any window exists, so nothing is queued until WindowCreate.
    std::raise(request);
    EXPECT_FALSE(host::MessagePeek()) << "no window to close yet";
    testing::internal::CaptureStderr();
    host::MessageBox(nullptr, "text", "DS");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DS] text\n");
    EXPECT_TRUE(host::headless::MessageBoxes().empty());
    host::WindowHandle w = host::WindowCreate("K", "KORVANTIS");
    ASSERT_NE(w, nullptr);
    host::Message m;
    // The close requested by the signal is queued once the window opens.
    ASSERT_TRUE(host::MessagePeek());
    ASSERT_TRUE(host::MessageGet(m));
    EXPECT_EQ(m.id, host::kMsgClose);
    host::MessageDispatch(m);
    EXPECT_EQ(g_destroys, 1);
    EXPECT_FALSE(host::MessageGet(m));
    EXPECT_EQ(m.wParam, 1000u);
  }
  host::headless::Use();
}

TEST_F(Messages, BoxesAreRecordedWithTheirCaptions) {
  host::MessageBox(nullptr, "テキスト", "ERROR");
  // A null caption is recorded with hasCaption false rather than as an empty caption.
  host::MessageBox(nullptr, "no caption", nullptr);
  const auto& boxes = host::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[0].text, "テキスト");
  EXPECT_FALSE(boxes[1].hasCaption);
}

// The copy on standard error is the one a player can always read: the text's
// own UTF-8 bytes, whatever locale the boxes are drawn in.
TEST_F(Messages, StandardErrorGetsTheTextsOwnBytes) {
  testing::internal::CaptureStderr();
  host::MessageBox(nullptr, "WAVEファイルはPCMフォーマットではありません", "DS");
  host::MessageBox(nullptr, "エラー", nullptr);
  // A box without a caption still gets brackets, left empty.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DS] WAVEファイルはPCMフォーマットではありません\n[] エラー\n");
}

// A 4 by 2 frame is presented once; setting palette entry 1 to red shows the kept frame again,
// counting a show but no new present, and colour 1 then reads as 0xFF0000.
TEST_F(Messages, PaletteChangeShowsTheKeptFrameAgain) {
  ASSERT_TRUE(host::WindowClassRegister("K", RecordingProc));
  host::WindowHandle w = host::WindowCreate("K", "KORVANTIS");
  ASSERT_TRUE(host::DisplayCreate(w));
  ASSERT_TRUE(host::DisplayModeSet(4, 2));
  uint8_t pixels[8] = {0, 1, 2, 3, 3, 2, 1, 0};
  host::DisplayPresent(pixels, 4);
  uint64_t shows = host::headless::ShowCount();
  host::PaletteEntry red{255, 0, 0, 0};
  host::DisplayPaletteSet(&red, 1, 1);
  EXPECT_EQ(host::headless::ShowCount(), shows + 1);
  EXPECT_EQ(host::headless::PresentCount(), 1u);
  EXPECT_EQ(host::headless::FrameColours()[1], 0xFF0000u);
}

}  // namespace

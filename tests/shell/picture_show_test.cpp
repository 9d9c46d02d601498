// The picture show's steps, recorded through its canvas and pacer, with no window: the moves
// and their order, the dots and their colours, the wipe, the credit line, and the pace.
#include "shell/picture_show.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using shell::ShowPicture;

struct Event {
  enum Kind { Move, Dot, Clear, Write } kind;
  ShowPicture picture = ShowPicture::Aeroplane;
  float x = 0, y = 0;  // a move's left and top, or a dot's place, or the text's top-left
  int colour = 0;
  bool operator==(const Event&) const = default;
};

// Consecutive equal events, counted.
struct Stretch {
  Event event;
  int count;
};

class Recorder : public shell::ShowCanvas, public shell::ShowPacer {
 public:
  void MovePicture(ShowPicture picture, int left, int top) override {
    events.push_back({Event::Move, picture, static_cast<float>(left), static_cast<float>(top)});
  }
  void DrawDot(float x, float y, int colour) override {
    events.push_back({Event::Dot, ShowPicture::Aeroplane, x, y, colour});
  }
  void ClearSurface() override { events.push_back({Event::Clear}); }
  void WriteText(int x, int y, const std::string& text) override {
    events.push_back(
        {Event::Write, ShowPicture::Aeroplane, static_cast<float>(x), static_cast<float>(y)});
    texts.push_back(text);
  }
  void Begin() override {
    begins.push_back(events.size());
    planned.clear();
  }
  void Reach(double plannedSeconds) override { planned.push_back(plannedSeconds); }

  std::vector<Stretch> Stretches() const {
    std::vector<Stretch> runs;
    for (const Event& e : events) {
      if (!runs.empty() && runs.back().event == e) {
        ++runs.back().count;
      } else {
        runs.push_back({e, 1});
      }
    }
    return runs;
  }
  std::vector<Event> Dots() const {
    std::vector<Event> dots;
    std::copy_if(events.begin(), events.end(), std::back_inserter(dots),
                 [](const Event& e) { return e.kind == Event::Dot; });
    return dots;
  }

  std::vector<Event> events;
  std::vector<std::string> texts;
  std::vector<size_t> begins;
  std::vector<double> planned;
};

Event Move(ShowPicture p, int left, int top) {
  return {Event::Move, p, static_cast<float>(left), static_cast<float>(top)};
}

class PictureShowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    show = new Recorder;
    shell::RunPictureShow(*show, *show);
  }
  static void TearDownTestSuite() {
    delete show;
    show = nullptr;
  }
  static Recorder* show;
};
Recorder* PictureShowTest::show = nullptr;

TEST_F(PictureShowTest, FlightMovesTheAeroplaneDownRightAndTheShuttleUp) {
  const std::vector<Stretch> runs = show->Stretches();
  ASSERT_GT(runs.size(), 3u * 901);
  EXPECT_EQ(runs[0].event, Move(ShowPicture::Aeroplane, 0, 1000));
  EXPECT_EQ(runs[0].count, 2) << "step 1, then the loop's first move to the same place";
  // i = 0: the shuttle's start and its 601 repeats are one run of the same move.
  EXPECT_EQ(runs[1].event, Move(ShowPicture::Shuttle, 3000, 8000));
  EXPECT_EQ(runs[1].count, 602);
  size_t at = 2;
  for (int i = 1; i <= 900; ++i, at += 3) {
    SCOPED_TRACE(i);
    ASSERT_EQ(runs[at].event, Move(ShowPicture::Aeroplane, 10 * i, 1000 + 10 * i));
    ASSERT_EQ(runs[at].count, 1);
    ASSERT_EQ(runs[at + 1].event, Move(ShowPicture::Shuttle, 3000, 8000));
    ASSERT_EQ(runs[at + 1].count, 1);
    ASSERT_EQ(runs[at + 2].event, Move(ShowPicture::Shuttle, 3000, 8000 - 10 * i));
    ASSERT_EQ(runs[at + 2].count, 601) << "the inner loop repeats the move, it does not slide";
  }
  EXPECT_EQ(runs[at].event.picture, ShowPicture::Cars) << "then the cars";
}

TEST_F(PictureShowTest, CarsDriveToTheSignThatStandsStillAndBackOut) {
  // Everything after the flight, as the moves it is made of.
  const auto firstCar = std::find_if(show->events.begin(), show->events.end(), [](const Event& e) {
    return e.kind == Event::Move && e.picture == ShowPicture::Cars;
  });
  ASSERT_NE(firstCar, show->events.end());
  std::vector<Event> moves(firstCar, show->events.end());
  moves.erase(std::find_if(moves.begin(), moves.end(),
                           [](const Event& e) { return e.kind != Event::Move; }),
              moves.end());
  ASSERT_EQ(moves.size(), 1u + 6701 + 1 + 8001 + 1 + 8001 + 1);

  size_t n = 0;
  EXPECT_EQ(moves[n++], Move(ShowPicture::Cars, 0, 5000));
  for (int k = 0; k <= 6700; ++k) ASSERT_EQ(moves[n++], Move(ShowPicture::Cars, k, 5000)) << k;
  EXPECT_EQ(moves[n++], Move(ShowPicture::Sign, 8000, 5000));
  // The sign stands at 8000 − 901 for the whole loop, just beyond the cars' front.
  for (int m = 0; m <= 8000; ++m) ASSERT_EQ(moves[n++], Move(ShowPicture::Sign, 7099, 5000)) << m;
  EXPECT_EQ(moves[n++], Move(ShowPicture::Cars, 6700, 5000));
  for (int k = 0; k <= 8000; ++k) {
    ASSERT_EQ(moves[n++], Move(ShowPicture::Cars, 6700 - k, 5000)) << k;
  }
  EXPECT_EQ(moves[n++], Move(ShowPicture::Sign, 9000, 5000));
}

TEST_F(PictureShowTest, EveryPictureEndsWhereTheShowLeavesIt) {
  std::vector<Event> last(6);
  size_t moves = 0;
  for (const Event& e : show->events) {
    if (e.kind != Event::Move) continue;
    ++moves;
    last[static_cast<size_t>(e.picture)] = e;
  }
  EXPECT_EQ(moves, 1u + 901 * 603 + 6702 + 8002 + 8002 + 1);
  EXPECT_EQ(last[2], Move(ShowPicture::Aeroplane, 9000, 10000));
  EXPECT_EQ(last[3], Move(ShowPicture::Shuttle, 3000, -1000));
  EXPECT_EQ(last[4], Move(ShowPicture::Cars, -1300, 5000));
  EXPECT_EQ(last[5], Move(ShowPicture::Sign, 9000, 5000));
}

TEST_F(PictureShowTest, SevenPassesOfFifteenNestedEllipsesOfDots) {
  const std::vector<Event> dots = show->Dots();
  ASSERT_EQ(dots.size(), 6615u);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Event& d : dots) {
    minX = std::min(minX, d.x);
    maxX = std::max(maxX, d.x);
    minY = std::min(minY, d.y);
    maxY = std::max(maxY, d.y);
  }
  EXPECT_EQ(minX, 1000.0f);
  EXPECT_LE(maxX, 5900.0f);
  EXPECT_GT(maxX, 5895.0f);
  EXPECT_GE(minY, 1200.0f);
  EXPECT_LT(minY, 1201.0f);
  EXPECT_LE(maxY, 2800.0f);
  EXPECT_GT(maxY, 2799.0f);

  for (int pass = 0; pass < 7; ++pass) {
    const int colour = 9 + pass;
    const double offset = 150.0 * pass;
    for (int size = 0; size < 15; ++size) {
      SCOPED_TRACE(testing::Message() << "colour " << colour << " size " << size);
      const double r = 200 + 100 * size;
      const auto first = dots.begin() + (pass * 15 + size) * 63;
      const std::vector<Event> ring(first, first + 63);
      // From the left end of the ellipse, first down and right (y grows downwards).
      EXPECT_EQ(ring[0].x, static_cast<float>(offset + 1000));
      EXPECT_EQ(ring[0].y, 2000.0f);
      EXPECT_GT(ring[1].x, ring[0].x);
      EXPECT_GT(ring[1].y, ring[0].y);
      // The last dot falls just short of the start, above it: round anticlockwise on screen.
      EXPECT_LT(ring[62].y, 2000.0f);
      EXPECT_LT(ring[62].x - ring[0].x, 0.01 * r);
      const double cx = offset + 1000 + 1.25 * r;
      for (const Event& d : ring) {
        ASSERT_EQ(d.colour, colour);
        const double u = (d.x - cx) / (1.25 * r), v = (d.y - 2000) / (0.5 * r);
        ASSERT_NEAR(u * u + v * v, 1.0, 1e-5) << d.x << ", " << d.y;
      }
    }
  }
  EXPECT_EQ(dots.back().colour, 15) << "the last pass is white";
}

TEST_F(PictureShowTest, DotsAreWipedAndTheCreditLineWritten) {
  const std::vector<Stretch> runs = show->Stretches();
  // ... sign to the right edge, clear, the dots, clear, the credit line: the end of the show.
  const size_t n = runs.size();
  ASSERT_GT(n, 6615u + 4);
  EXPECT_EQ(runs[n - 1].event.kind, Event::Write);
  EXPECT_EQ(runs[n - 1].event.x, 1500.0f);
  EXPECT_EQ(runs[n - 1].event.y, 6500.0f);
  EXPECT_EQ(runs[n - 2].event.kind, Event::Clear);
  EXPECT_EQ(runs[n - 3].event.kind, Event::Dot);
  EXPECT_EQ(runs[n - 3 - 6614].event.kind, Event::Dot);
  EXPECT_EQ(runs[n - 4 - 6614].event.kind, Event::Clear);
  EXPECT_EQ(runs[n - 5 - 6614].event, Move(ShowPicture::Sign, 9000, 5000));
  ASSERT_EQ(show->texts.size(), 1u);

  // "Korvi", one blank, two ideographic blanks (U+3000), "by", one blank, the author's name
  // and one blank: the bytes of UTF-8.
  const std::string& line = show->texts[0];
  const std::string head =
      "Korvi\x20\xE3\x80\x80\xE3\x80\x80"
      "by\x20";
  ASSERT_GT(line.size(), head.size() + 1);
  EXPECT_EQ(line.substr(0, head.size()), head);
  const std::string name = line.substr(head.size(), line.size() - head.size() - 1);
  EXPECT_EQ(line.back(), '\x20');
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name.find(' '), std::string::npos) << "one blank at the end, no more";
  EXPECT_EQ(name.find("\xE3\x80\x80"), std::string::npos);
}

TEST(PictureShow, SecondShowRepeatsTheFirstFromTheSameStart) {
  Recorder twice;
  shell::RunPictureShow(twice, twice);
  const std::vector<double> firstPlan = twice.planned;
  shell::RunPictureShow(twice, twice);
  ASSERT_EQ(twice.begins.size(), 2u);
  ASSERT_EQ(twice.begins[0], 0u) << "the pacer hears of the start before the first move";
  const size_t half = twice.begins[1];
  ASSERT_EQ(twice.events.size(), 2 * half);
  EXPECT_TRUE(std::equal(twice.events.begin(), twice.events.begin() + static_cast<long>(half),
                         twice.events.begin() + static_cast<long>(half)));
  EXPECT_EQ(twice.events[half], Move(ShowPicture::Aeroplane, 0, 1000));
  EXPECT_EQ(twice.planned, firstPlan);
}

TEST_F(PictureShowTest, PlanRunsForwardFromZeroToItsTotal) {
  const std::vector<double>& plan = show->planned;
  ASSERT_FALSE(plan.empty());
  EXPECT_TRUE(std::is_sorted(plan.begin(), plan.end()));
  EXPECT_GT(plan.front(), 0.0);
  EXPECT_LT(plan.front(), 0.01);
  EXPECT_DOUBLE_EQ(plan.back(), shell::ShowPlan::kTotal);
  EXPECT_GE(shell::ShowPlan::kTotal, 3.0);
  EXPECT_LE(shell::ShowPlan::kTotal, 8.0);
  // Every dot has its own time in the plan, so that the drawing grows frame by frame.
  EXPECT_GE(plan.size(), 6615u);
}

// --- pacing by elapsed time, on a clock of the test's own ---

// A machine: what steps and frames cost, in seconds of its clock.
struct Machine {
  double perMove = 0;
  double perDot = 0;
  double perFrame = 0;
};

class SimulatedTime final : public shell::ShowTime, public shell::ShowCanvas {
 public:
  explicit SimulatedTime(Machine machine) : machine_(machine) {}
  double Now() override { return now; }
  void ShowFrame() override {
    now += machine_.perFrame;
    frameTimes.push_back(now);
  }
  void WaitUntil(double seconds) override {
    ++waits;
    ShowFrame();
    now = std::max(now, seconds);
  }
  void MovePicture(ShowPicture, int, int) override { now += machine_.perMove; }
  void DrawDot(float, float, int) override { now += machine_.perDot; }
  void ClearSurface() override {}
  void WriteText(int, int, const std::string&) override {}

  double now = 100;  // the clock does not start at 0
  std::vector<double> frameTimes;
  int waits = 0;

 private:
  Machine machine_;
};

// The longest stretch of the show without a frame.
double LongestGap(const std::vector<double>& frames, double start, double end) {
  double gap = 0, last = start;
  for (double t : frames) {
    gap = std::max(gap, t - last);
    last = t;
  }
  return std::max(gap, end - last);
}

TEST(PacedByTime, ShowTakesItsPlannedTimeOnFastAndSlowMachines) {
  struct Case {
    const char* name;
    Machine machine;
  };
  const Case cases[] = {
      {"instant", {0, 0, 0}},
      {"fast", {20e-9, 1e-6, 2e-3}},
      // Ten times slower in every step than the planned pace allows for the flight, and slow
      // to paint.
      {"slow", {5e-6, 100e-6, 40e-3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedTime time(c.machine);
    shell::PacedByTime pacer(time);
    const double start = time.now;
    shell::RunPictureShow(time, pacer);
    const double took = time.now - start;
    EXPECT_GE(took, 3.0);
    EXPECT_LE(took, 8.0);
    // Frames all the way through, never too many to paint.
    EXPECT_LT(LongestGap(time.frameTimes, start, time.now), 0.5);
    EXPECT_LE(static_cast<double>(time.frameTimes.size()), 61 * took);
  }
}

TEST(PacedByTime, FastMachineWaitsForThePlanAndKeepsItToTheFrame) {
  SimulatedTime time({20e-9, 1e-6, 2e-3});
  shell::PacedByTime pacer(time);
  const double start = time.now;
  shell::RunPictureShow(time, pacer);
  EXPECT_NEAR(time.now - start, shell::ShowPlan::kTotal, 2 * shell::PacedByTime::kFrameSeconds);
  EXPECT_GT(time.waits, 200);
  EXPECT_LT(LongestGap(time.frameTimes, start, time.now),
            shell::ShowPlan::kFinishedDots + 2 * shell::PacedByTime::kFrameSeconds);
}

}  // namespace

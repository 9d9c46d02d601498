#pragma once
// The main menu's picture show as plain steps: the aeroplane and the shuttle, the cars up to the
// no-entry sign and back, seven passes of coloured dots on nested ellipses, the wipe and the
// credit line. The steps reach the window only through ShowCanvas, and their pace only through
// ShowPacer, so that the same steps can be recorded, run at full speed or paced on screen.
//
// Positions are in the menu's drawing scale: one unit is 0.93 twips across and 0.9054545 twips
// down, from the top-left corner of the client area. A picture's position is its left and top
// edge; a dot's position is the dot itself.

#include <cstdint>
#include <string>

namespace shell {

// The menu's drawing scale, in twips per unit.
inline constexpr double kShowUnitTwipsAcross = 0.93;
inline constexpr double kShowUnitTwipsDown = 0.9054545;

// The pictures the show moves, numbered as the menu numbers its pictures (MenuPicture).
enum class ShowPicture : int { Aeroplane = 2, Shuttle = 3, Cars = 4, Sign = 5 };

// What the show does to the window.
class ShowCanvas {
 public:
  virtual ~ShowCanvas() = default;
  // Sets a picture's left and top edge.
  virtual void MovePicture(ShowPicture picture, int left, int top) = 0;
  // Draws one dot in colour n (9 to 15) of the sixteen-colour palette.
  virtual void DrawDot(float x, float y, int colour) = 0;
  // Clears the drawing surface: every dot and any text written on it go.
  virtual void ClearSurface() = 0;
  // Writes a line of text (UTF-8) with the top-left of the line at (x, y).
  virtual void WriteText(int x, int y, const std::string& text) = 0;
};

// How fast the show goes. The steps tell the pacer how far into the show's plan they are.
class ShowPacer {
 public:
  virtual ~ShowPacer() = default;
  // The show starts: its plan's clock is at 0.
  virtual void Begin() {}
  // The steps so far are planned to end plannedSeconds after the start.
  virtual void Reach(double plannedSeconds) = 0;
};

// No frames and no waiting: the show runs as fast as the machine goes (tests, benchmarks).
class FullSpeed final : public ShowPacer {
 public:
  void Reach(double) override {}
};

// What pacing by elapsed time needs from the window system.
class ShowTime {
 public:
  virtual ~ShowTime() = default;
  // Seconds from an arbitrary start, steadily increasing.
  virtual double Now() = 0;
  // Paints what has changed and handles what else is due (drill clocks), at once.
  virtual void ShowFrame() = 0;
  // Keeps painting and handling what falls due until Now() reaches the time.
  virtual void WaitUntil(double seconds) = 0;
};

// Paces the show by elapsed time: a frame about every kFrameSeconds of the plan, and where the
// machine is ahead of the plan a wait until the plan's time has come. A machine behind the plan
// waits nowhere and paints a frame at most every kBehindFrameSeconds, so that painting cannot
// slow it down much further.
class PacedByTime final : public ShowPacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr double kBehindFrameSeconds = 0.1;
  explicit PacedByTime(ShowTime& time) : time_(time) {}
  void Begin() override;
  void Reach(double plannedSeconds) override;

 private:
  ShowTime& time_;
  double start_ = 0;
  double nextFramePlanned_ = 0;
  double lastFrameAt_ = 0;  // elapsed seconds at the end of the last frame
};

// How long the show is planned to take, in seconds; each phase's share of it.
struct ShowPlan {
  static constexpr double kFlight = 1.8;        // the aeroplane down to the right, the shuttle up
  static constexpr double kCarsIn = 0.8;        // the cars drive up to the sign
  static constexpr double kAtTheSign = 0.4;     // the cars stand at the sign
  static constexpr double kCarsOut = 0.8;       // the cars back out over the left edge
  static constexpr double kDots = 1.0;          // the seven passes of dots
  static constexpr double kFinishedDots = 0.4;  // the whole drawing, before the wipe
  static constexpr double kTotal =
      kFlight + kCarsIn + kAtTheSign + kCarsOut + kDots + kFinishedDots;
};

// The credit line written at the end: the maker's word, one blank, two ideographic blanks, "by",
// one blank, the author's name and one blank (UTF-8).
const std::string& CreditLine();

// Where the credit line is written.
inline constexpr int kCreditLeft = 1500;
inline constexpr int kCreditTop = 6500;

// Plays the whole show, step by step, in one go.
void RunPictureShow(ShowCanvas& canvas, ShowPacer& pacer);

}  // namespace shell

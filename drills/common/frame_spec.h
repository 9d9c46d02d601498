#pragma once
// The per-drill data of the drill window frame: each window's identity (caption, client size,
// close caption, option group), its behaviour (score label and text, opening text, what start
// and grading show and hide), the places of the frame's controls and its sheet header.

namespace drills {

struct FrameSpec;

const FrameSpec& Form2Frame();
const FrameSpec& Form3Frame();
const FrameSpec& Form4Frame();
const FrameSpec& Form5Frame();
const FrameSpec& Form6Frame();
const FrameSpec& Form7Frame();
const FrameSpec& Form8Frame();
const FrameSpec& Form9Frame();
const FrameSpec& Form10Frame();
const FrameSpec& Form11Frame();
const FrameSpec& Form12Frame();

}  // namespace drills

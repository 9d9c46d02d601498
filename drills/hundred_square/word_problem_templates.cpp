/*
 * Turns an entry of a ten-by-ten table of word-problem templates into a posed problem: the numbers
 * made for it, its Japanese sentence and its answer. WordProblemTemplates hands out the table, and
 * PoseTemplate takes one entry from it. Make produces the raw value of A and then of B,
 * PoseTemplate rounds both to single precision, and the entry's small functions read those stored
 * numbers to fill the sentence and work out the answer. That order has to hold, because B may be
 * built from A and the sentence and answer may read both. Posing never changes the table, so one
 * entry can be posed again and again.
 */
#include "drills/hundred_square/word_problem_templates.h"

#include <utility>

#include "drills/common/numbers.h"

namespace drills {
namespace {

using Stored = ProblemNumbers;

// The value a making gives before it is stored, in double precision.
double Make(const NumberMaking& making, const ProblemNumbers& made) {
  // Make works in two steps: the first switch finds a starting value, the second applies at most
  // one operation with making.by. The result leaves as a double and PoseTemplate rounds it
  // afterwards, so a drawn number is scaled before it is rounded, not after. For cell (0, 3), a
  // draw of 57 divided by 10 leaves here as 5.7 in double precision. The 0 set here is what the
  // scaling would work on if a source had no case below.
  double value = 0;
  // Two of the sources return straight from this switch and so skip the scaling; a drawn number
  // and a number taken from A break out of it and go on to the second switch. A new source has to
  // choose between these two ways, and one that uses making.by as its value has to return here, or
  // the same field would be applied a second time as a scaling operand.
  switch (making.source) {
    // PoseTemplate tests for this source before it calls Make, so the 0 is never handed out from
    // there as if it were a number of the problem. A number that is not made is reported as an
    // empty optional instead, which keeps it apart from a real value of 0.
    case NumberMaking::Source::kNone:
      return 0;
    // Every pass through this case makes a new draw, which is why posing the same cell twice can
    // give different numbers. A and B come from separate calls, so the one does not fix the other.
    // The draw is a whole number; the tenths, hundredths and round thousands that the pupil sees
    // come from the scaling below.
    case NumberMaking::Source::kDrawn:
      value = DrawWhole(making.n, making.k);
      break;
    // Here making.by is the value itself, not an operand, so the scaling switch must not run after
    // it. Fixed(3.3) in cell (1, 6) leaves as the double 3.3 and becomes a single in PoseTemplate,
    // so that cell multiplies by the stored single. Cell (1, 7) writes 3.3 inside its answer
    // function and so multiplies by the double.
    case NumberMaking::Source::kFixed:
      return making.by;
    // Reads A as PoseTemplate has stored it, already rounded to single precision, so this source
    // makes sense for the second number only: while the first is being made, A has not been set.
    // Cell (1, 3) uses it to turn a length into centimetres: with A = 12, B becomes 12 * 30.3 =
    // 363.6, and B is then the answer.
    case NumberMaking::Source::kFromA:
      value = made.A;
      break;
  }
  // One making carries one scaling and one operand, so a number can be multiplied, divided or
  // shifted, but not two of these in a row. A problem that needs more arithmetic does it in its
  // sentence or answer functions, which see the finished A and B.
  switch (making.scaling) {
    case NumberMaking::Scaling::kNone:
      return value;
    // Multiplying a draw by a whole number can make the answer come out even. In cell (8, 1) a
    // draw of 120 times 1440 gives 172800 turns of the second hand, and the answer function
    // divides by 1440 again to reach 120 days. Taking the factor out of the making without
    // changing the answer function would break that pair.
    case NumberMaking::Scaling::kTimes:
      return value * making.by;
    // The value is already a double, so the fraction is kept: in cell (5, 9) a draw of 73 divided
    // by 100 gives 0.73, not 0. With A = 120 the sentence then shows 120 * 0.73 = 87.6 kilos
    // carried, and the answer in tenths is 0.73 * 10 = 7.3. The divisor is not tested for zero;
    // the entries in the table divide by 10 or by 100.
    case NumberMaking::Scaling::kDividedBy:
      return value / making.by;
    // Cell (6, 1) is the one entry that adds: a draw of 40 plus 0.5 becomes a speed of 40.5. With
    // A = 3 hours the sentence shows a distance of 121.5 kilometres, and the answer is B itself,
    // 40.5. A half is exact in binary, so storing this number as a single loses nothing.
    case NumberMaking::Scaling::kPlus:
      return value + making.by;
  }
  // Each case above returns, so this line is reached only by a scaling that has no case of its
  // own. Such a value passes through unscaled, and no path runs off the end of the function
  // without a result.
  return value;
}

// A and B in the sentence: NumberText of the number as stored.
const SentencePiece kA = Shown([](Stored n) { return n.A; });
// kA and kB hold a function, not a number, so one piece can serve in many templates and more than
// once in the same sentence. Cell (2, 7) uses kB twice and shows the same count both times,
// because both read the one set of stored numbers; nothing is drawn while the sentence is put
// together. A template that makes no second number must not use kB, and those in the table that
// leave out .b read A alone.
const SentencePiece kB = Shown([](Stored n) { return n.B; });

}  // namespace

// Poses one template without changing it and without touching the board: the numbers, sentence and
// answer all travel back in the result, and putting them away is left to the caller. Cell (0, 0)
// as an example: draws of 7 and 3 give A = 7 and B = 3 * 10000 = 30000, the sentence shows 7 and
// 30000, and the answer is 30000 * 7 / 10000 = 21. A second call makes its draws anew, so a result
// has to be kept if its sentence and answer are to stay together.
PosedProblem PoseTemplate(const WordProblemTemplate& problem) {
  using Source = NumberMaking::Source;
  // The single source of numbers for everything that follows: B when it is made from A, the
  // sentence pieces and the answer. Since all of them read this one object, the sentence and the
  // answer cannot be about different draws. It is local, so nothing carries over from the problem
  // posed before.
  ProblemNumbers stored;
  // These two run beside stored because a plain number cannot say that it was not made. Cell (1,
  // 5) has no second number, so b stays empty and the result says so. The board counts on the
  // difference: a column's number is replaced only as far as the problem makes one.
  std::optional<float> a, b;
  // The first number has to be finished before the second is begun, since a second number with the
  // source kFromA reads stored.A. Swapping the two blocks would give cell (1, 3) a length worked
  // out from an A that had not been set yet.
  if (problem.a.source != Source::kNone) {
    // Rounding comes before anything else uses the number, so the value handed out, the value
    // shown and the value calculated with are the same. A draw of 23 times 0.1 is
    // 2.3000000000000003 in double precision, and the small excess is gone once it is stored as a
    // single.
    a = StoreSingle(Make(problem.a, stored));
    // The rounded value goes in, not the raw result of Make. The optional was filled on the line
    // before, so reading it here is valid; outside this block it may be empty and must not be read
    // this way.
    stored.A = *a;
  }
  // Several templates make no second number and skip this block, leaving their sentence and answer
  // with A alone to work from. Cell (4, 6) goes further: its A is the fixed 90, its sentence shows
  // no number at all, and the answer is 90 * 2 = 180.
  if (problem.b.source != Source::kNone) {
    // By now stored.A holds its final value, which is what lets this call take A as its starting
    // point. A drawn second number ignores A and gets a draw of its own.
    b = StoreSingle(Make(problem.b, stored));
    stored.B = *b;
  }

  // Both numbers are final from here on: the rest only reads them and calls the template's
  // functions. A template's functions take the numbers by value and capture nothing, so neither
  // the order of the pieces nor the number of times one is called can alter the problem.
  PosedProblem posed;
  // The swap concerns only which number is reported as first and which as second; the sentence and
  // the answer go on using A and B as they were made. Cell (3, 7) is the one entry that asks for
  // it: with A = 6 and B = 8 it shows 48 bottles in rows of 6 and the answer 8 * 1.8 * 10 = 144,
  // but reports 8 as the first number and 6 as the second. The optionals are swapped whole, so an
  // empty one would change places too.
  posed.firstNumber = problem.storedCrosswise ? b : a;
  posed.secondNumber = problem.storedCrosswise ? a : b;
  // Pieces are joined in the order they are listed, with nothing put between them, so each space
  // and each punctuation mark around a number has to be part of a fragment. Removing a blank at
  // the end of a fragment makes the text and the number run together on the board.
  for (const SentencePiece& piece : problem.sentence) {
    // Whether a piece has a function decides what it is: without one it is fixed text, with one it
    // is a number, and any fragment it might also hold is not looked at. The inDouble mark
    // therefore matters for number pieces only.
    if (!piece.number) {
      // The fragment is added byte for byte, with no conversion. The sentence is passed on as
      // UTF-8, so the literals in the table have to be UTF-8 in the built program as well.
      posed.sentence += piece.fragment;
    } else if (piece.inDouble) {
      // Here the number is not rounded to a single before it becomes text. Two cells ask for this,
      // (1, 1) and (9, 3), and both show a length around a circle worked out with 3.14. With A = 4
      // and B = 5, cell (1, 1) shows 4 * 3.14 + 5 = 17.56, from which the pupil works back to the
      // diameter 4.
      posed.sentence += NumberText(piece.number(stored));
    } else {
      // A value worked out from stored singles can carry a small error, and rounding it again
      // keeps that error out of the text. In cell (0, 5) a stored 123.4 is really about
      // 123.4000015, so seven times it is about 863.80001; as a single this becomes the one
      // nearest to 863.8, the product the pupil should read.
      posed.sentence += NumberText(StoreSingle(piece.number(stored)));
    }
  }
  // The answer is worked out from the stored numbers, never read back from the text, and is itself
  // rounded to a single because the board keeps its answers as floats. Where the sentence asks for
  // the fraction to be dropped, the template's function does it: cell (4, 4) with A = 5 gives 25 *
  // 3.14 = 78.5, which goes through Cut. Cell (3, 0) multiplies by 1000 before WholeDivide and
  // divides by 1000.0 after it, to keep three decimals. The function is called without a test, so
  // each template needs one.
  posed.answer = StoreSingle(problem.answer(stored));
  return posed;
}

// Every constant with a fraction (0.1, 3.14, 3.3, 181.8 …) is a double, also where it scales a
// drawn number; only the fixed numbers (Fixed) are stored as singles. Multiplying by 0.1 and
// dividing by 10 are kept apart as each template has them: their singles can differ.
//
// The table is kept out of automatic formatting so that every fragment stays one whole literal,
// as the pupil reads it.
// clang-format off
const BoardOf<WordProblemTemplate>& WordProblemTemplates() {
  // Built once, on the first call, and shared by all later ones; the language guarantees that this
  // happens once even with several threads. A template belongs to a cell purely by its place, the
  // outer position being the row and the inner one the column, so inserting or removing an entry
  // shifts those after it whatever their notes say. Many entries make the answer first and show a
  // product: cell (0, 2) with A = 700 and B = 3 shows 2100 to be divided by 3, and the answer is
  // 700. When changing an entry, keep making, sentence and answer in step.
  static const BoardOf<WordProblemTemplate> templates = {{
    // Row 0: money, weights and a trip budget.
    {{
        // (0, 0)
        {.a = Drawn(9, 1), .b = Drawn(9, 1).Times(10000),
         .sentence = {kA, "億円 に　", kB, "を　かけると　何兆円になったでしょう ？"},
         .answer = [](Stored n) -> double { return n.B * n.A / 10000; }},
        // (0, 1)
        {.a = Drawn(9, 1), .b = Fixed(1000),
         .sentence = {kA, "  兆円を　", kB, "で　わると何億円になりますか？"},
         .answer = [](Stored n) -> double { return n.A * 10; }},
        // (0, 2)
        {.a = Drawn(9, 1).Times(100), .b = Drawn(9, 1),
         .sentence = {" ",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " 万円を　",
                      kB,
                      "で　わるといくらになりますか？　"},
         .answer = [](Stored n) -> double { return n.A; }},
        // (0, 3)
        {.a = Drawn(99, 1).DividedBy(10), .b = Drawn(5, 4),
         .sentence = {"重さ　",
                      kA,
                      "　キロの　牛肉が　　",
                      kB,
                      "　個　あります。合計の重さは　なんキロ　ですか？"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (0, 4)
        {.a = Drawn(9, 1), .b = Drawn(99, 100),
         .sentence = {" １枚の　重さ　",
                      Shown([](Stored n) { return n.A / 1000; }),
                      "キロの　５００枚入り　コピー用紙 が　",
                      kB,
                      "　個　あります。　　何キロ　の　重さですか　？"},
         .answer = [](Stored n) -> double { return n.A * n.B / 2; }},
        // (0, 5)
        {.a = Drawn(1000, 1000).DividedBy(10), .b = Drawn(5, 5),
         .sentence = {" ",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " 坪（つぼ）　の　土地を　",
                      kB,
                      " 人　で　わけると　ひとり当たりの面積は　何坪ですか？"},
         .answer = [](Stored n) -> double { return n.A; }},
        // (0, 6)
        {.a = Drawn(29, 20).Times(0.1), .b = Drawn(49, 50).Times(0.1),
         .sentence = {"舟に　浸水した水を ",
                      kA,
                      " リットル入った　バケツの水を　",
                      kB,
                      " 回　抜き出しました。何リットル　抜き出しましたか。？　"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (0, 7)
        {.a = Drawn(9, 5).DividedBy(10), .b = Drawn(19, 10),
         .sentence = {"平均　",
                      kA,
                      " デシリットルのボトルが　たなに　",
                      kB,
                      "本　あります。合計　何デシリットルに　なりますか？"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (0, 8)
        {.a = Drawn(9, 10), .b = Drawn(199, 200).Times(0.1),
         .sentence = {"ぶたを　",
                      kA,
                      "匹　かっています.。一匹の重さ　",
                      kB,
                      "　キロです。　合計　何キロですか？"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (0, 9)
        {.a = Drawn(150, 300).Times(10), .b = Drawn(10, 10).Times(1000),
         .sentence = {" 予算　１０万円で　母が　家族旅行を 計画しています。　交通費　大人　片道　",
                      kA,
                      "　円、　一泊　大人　一人　",
                      kB,
                      "　円の 温泉に 家族４人で　でかけます。こども２人は　半額です。のこりは　いくらに　なりますか？"},
         .answer = [](Stored n) -> double { return 100000 - (2 * n.A + n.B) * 3; }},
    }},
    // Row 1: lengths, speeds and old units of length and area.
    {{
        // (1, 0)
        {.a = Drawn(79, 40).Times(0.1), .b = Drawn(5, 5),
         .sentence = {" 長さ  ",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " メートル(m)の ひも　を　",
                      kB,
                      " 本に　切ります。　１本　何センチ(cm)　に　なりますか？　"},
         .answer = [](Stored n) -> double { return n.A * 100; }},
        // (1, 1)
        {.a = Drawn(9, 1), .b = Drawn(9, 1),
         .sentence = {" ",
                      ShownInDouble([](Stored n) { return n.A * 3.14 + n.B; }),
                      "メートル（m）の　ひもで　たいぼくの　円周を　はかったところ　",
                      kB,
                      "　メートル　あまりました。 この　   たいぼくの　直径は　何メートルですか？　(円周率は　3.14 として計算のこと）　"},
         .answer = [](Stored n) -> double { return n.A; }},
        // (1, 2)
        {.a = Drawn(199, 100).Times(0.1), .b = Drawn(25, 35),
         .sentence = {" 1秒間に　",
                      kA,
                      "メートル（m）で　走る車は　",
                      kB,
                      "分　たつと　何メートル(m)すすんでいますか。？　"},
         .answer = [](Stored n) -> double { return n.A * n.B * 60; }},
        // (1, 3)
        {.a = Drawn(9, 10), .b = FromA().Times(30.3),
         .sentence = {" １尺　は　３０．３ｃｍ　です。", kA, " 尺は　何ｃｍに　なりますか？　"},
         .answer = [](Stored n) -> double { return n.B; }},
        // (1, 4)
        {.a = Drawn(29, 30), .b = Drawn(29, 30),
         .sentence = {" となり町に　行くのに　車で　",
                      kA,
                      "　分　１７秒　帰りは　　",
                      kB,
                      "　分　４３秒　かかりました。車は　毎時４５キロメートル　すすみます。　　おうふく　何キロ　ありましたか　？"},
         .answer = [](Stored n) -> double { return (n.A + n.B + 1) * 45 / 60; }},
        // (1, 5)
        {.a = Drawn(5, 5),
         .sentence = {" 1間（けん）は　　約１８１．８ｃｍです。　",
                      kA,
                      "間（けん）は　何センチメートルですか。？"},
         .answer = [](Stored n) -> double { return n.A * 181.8; }},
        // (1, 6)
        {.a = Drawn(19, 30), .b = Fixed(3.3),
         .sentence = {" ぼくの　家は　 ",
                      kA,
                      " 坪です。 １坪は　約３．３平方メートルです。ぼくの家の　面積は　何平方メートルですか？"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (1, 7)
        {.a = Drawn(9, 5), .b = Drawn(9, 5),
         .sentence = {" 新しく出来た　家は　たて　",
                      kA,
                      " 間、よこ ",
                      kB,
                      " 間です。面積（めんせき）平方メートルを　もとめてください。（１坪は　３．３平方メートル）"},
         .answer = [](Stored n) -> double { return n.A * n.B * 3.3; }},
        // (1, 8)
        {.a = Drawn(29, 1),
         .sentence = {" 1インチ　は　２．５４ｃｍ　です。 ",
                      kA,
                      " インチ　は　何センチ　ですか？　"},
         .answer = [](Stored n) -> double { return n.A * 2.54; }},
        // (1, 9)
        {.a = Drawn(5, 5),
         .sentence = {"１フィートは　３０．５センチ、　", kA, " フィートは　何センチ　ですか　"},
         .answer = [](Stored n) -> double { return n.A * 30.5; }},
    }},
    // Row 2: areas, volumes and sharing.
    {{
        // (2, 0)
        {.a = Drawn(30, 60), .b = Drawn(35, 15),
         .sentence = {" 面積が　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      "平方メートルの畑は、横の長さ",
                      kB,
                      "メートルです。　たて ６０センチ　ごとに　   たがやします。　何列できますか ？(小数点は切捨） "},
         .answer = [](Stored n) -> double { return WholeDivide(n.A * 100, 60); }},
        // (2, 1)
        {.a = Drawn(20, 30).Times(0.1), .b = Drawn(15, 30).Times(0.1),
         .sentence = {"りんご畑が　あります。１本の　木は　たて、よこ　",
                      kA,
                      "メートル 、",
                      kB,
                      " メートル　ごとに　植えてあります。何平方メートル　に　１本　植えてありますか？　"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (2, 2)
        {.a = Fixed(3.03), .b = Fixed(6),
         .sentence = {"１寸法師　は 3.03cm です。小説などで　身の丈　６尺あまりの　大男は　身長　何センチの人でしょう。（ヒント、１寸＝０．１尺です）　"},
         .answer = [](Stored n) -> double { return n.A * n.B * 10; }},
        // (2, 3)
        {.a = Drawn(26, 25),
         .sentence = {" ６尺は１間です。１間×１間は１坪です。１尺は30.3cmです。１坪は約３．３平方メートルです。　",
                      kA,
                      "坪　は　何平方メートルですか。？"},
         .answer = [](Stored n) -> double { return n.A * 3.3; }},
        // (2, 4)
        {.a = Drawn(99, 101), .b = Drawn(9, 11),
         .sentence = {" ",
                      kA,
                      "個　ある　いちご　を　 ",
                      kB,
                      " 個ずつ　箱に　いれると　あまり　は　なんこ　ですか？"},
         .answer = [](Stored n) -> double { return WholeRemainder(n.A, n.B); }},
        // (2, 5)
        {.a = Drawn(14, 16), .b = Drawn(15, 5),
         .sentence = {" タンクの水　",
                      kA,
                      " リットルを ",
                      kB,
                      " デシリットル　　ずつ　７人に　わけました。　のこりの水は　何リットルですか？"},
         .answer = [](Stored n) -> double { return n.A - n.B / 10 * 7; }},
        // (2, 6)
        {.a = Drawn(15, 2), .b = Drawn(15, 17).Times(10),
         .sentence = {"宝くじで集めたお金が　１億円のアルミ箱に　",
                      kA,
                      " 個 あります。",
                      kB,
                      " 人で　わけると　１人 何万円に　なりますか。？(あまりは　こたえない）"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A * 10000, n.B); }},
        // (2, 7)
        {.a = Drawn(9, 5), .b = Drawn(9, 5),
         .sentence = {kA,
                      " デシリットル　の　ワインが　　たてに　",
                      kB,
                      " 本　よこに　",
                      kB,
                      " 本　ならべました。　ワイン　は　何リットル　ありますか？"},
         .answer = [](Stored n) -> double { return n.A * n.B * n.B / 10; }},
        // (2, 8)
        {.a = Drawn(5, 10), .b = Drawn(5, 10),
         .sentence = {"たて　",
                      kA,
                      " センチ、よこ　",
                      kB,
                      "　センチの はこ　があります。　ふかさは　",
                      kA,
                      "　センチです。この中に入る水の量（たいせき）は　何リットルですか？（ヒント、たて×よこ×ふかさ＝たいせき）"},
         .answer = [](Stored n) -> double { return n.A * n.A * n.B / 1000; }},
        // (2, 9)
        {.a = Drawn(5, 10), .b = Drawn(5, 2).Times(60),
         .sentence = {" １時間で　",
                      kA,
                      " キロ　走る　ランナーは ",
                      kB,
                      " 分で　何キロ　地点に いますか？  "},
         .answer = [](Stored n) -> double { return n.A * n.B / 60; }},
    }},
    // Row 3: rates and conversions.
    {{
        // (3, 0)
        {.a = Drawn(50, 100), .b = Drawn(50, 300),
         .sentence = {" ヌピロの ここまでの　全打数は ",
                      kB,
                      " 回　です 。 そのうち　ヒットは ",
                      kA,
                      "　回です。打率をもとめなさい。　（ヒント、　ヒットの数 ÷全打数　＝打率）小数第４位　以下は切り捨てのこと。"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A * 1000, n.B) / 1000.0; }},
        // (3, 1)
        {.a = Drawn(15, 15),
         .sentence = {" ",
                      kA,
                      " カラットの　ダイヤ　を　ぬぺろが　ねらっています。１秒間で同じ重さのものに変えないと　けいほうが　なります。　　０．１グラムの　みちばたの石を 何個 のせれば同じおもさになりますか。？(ヒント　１カラットは　０．２グラム）　"},
         .answer = [](Stored n) -> double { return n.A * 0.2 / 0.1; }},
        // (3, 2)
        {.a = Drawn(900, 2100), .b = Fixed(25),
         .sentence = {"おばあさんは　ぼくのママ　を　２５才でうみました。　ママは　西暦２０００年に　２５才　で　私をうみました。そのあとも　子孫が平均２５才でこどもを生んだとして、西暦　",
                      kA,
                      "年　わたしを　１代目として家系図をつくると何代目になっていますか？（あまりは　いらない）"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A - 2000, n.B) + 1; }},
        // (3, 3)
        {.a = Drawn(25, 3), .b = Drawn(5, 15),
         .sentence = {"恐竜の体重は　",
                      kA,
                      "トン、ぼくの体重は",
                      kB,
                      "キロ  です。 恐竜は私の何倍の重さですか？             （あまりは　いらない）"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A * 1000, n.B); }},
        // (3, 4)
        {.a = Drawn(9, 3).Times(10), .b = Drawn(99, 90),
         .sentence = {"宝島まで ",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " 海里です。　航海して　",
                      kB,
                      " 日で　着きました。 １日　何キロメートル　すすみましたか。１海里は 1.852キロメートルです。？"},
         .answer = [](Stored n) -> double { return n.A * 1.852; }},
        // (3, 5)
        {.a = Drawn(9, 3), .b = Drawn(300, 100),
         .sentence = {" ほうきに　のった　魔女（まじょ）は　",
                      kA,
                      "　時間で ",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " マイル　はなれた　ところを　とんでいます。１時間で何キロ　とんだでしょう。？（ヒント、１マイルは　約1.6 Km　です)"},
         .answer = [](Stored n) -> double { return n.B * 1.6; }},
        // (3, 6)
        {.a = Drawn(9, 10), .b = Drawn(9, 5),
         .sentence = {" 江戸から　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " 里はなれた　村に　",
                      kB,
                      " 日　かけて　つきました。１日　何キロメートル　歩きましたか。？(ヒント、１里 = 3.93 Km)　"},
         .answer = [](Stored n) -> double { return n.A * 3.93; }},
        // (3, 7)
        {.a = Drawn(5, 5), .b = Drawn(5, 5), .storedCrosswise = true,
         .sentence = {"1.8 リットル　の　ペットボトル 　が　　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " 本 あります。　よこに　",
                      kA,
                      " 本 　ならべてると、たてに ならべた分は　何デシリットル　ありますか？"},
         .answer = [](Stored n) -> double { return n.B * 1.8 * 10; }},
        // (3, 8)
        {.a = Fixed(6), .b = Drawn(40, 20),
         .sentence = {Shown([](Stored n) { return n.A * n.B / 60; }),
                      " 時間で　問題を ",
                      kB,
                      "問　ときました。　１問　当たり　何分で　こたえたでしょうか ？ "},
         .answer = [](Stored n) -> double { return n.A; }},
        // (3, 9)
        {.a = Drawn(5, 5), .b = Drawn(3000, 7000),
         .sentence = {" １０００００円で ひっような　品物　を ",
                      kA,
                      " 個   かいました。１こ ",
                      kB,
                      "　円です、おつりは いくらに なりますか？"},
         .answer = [](Stored n) -> double { return 100000 - n.A * n.B; }},
    }},
    // Row 4: angles, circles and shares.
    {{
        // (4, 0)
        {.a = Drawn(49, 51),
         .sentence = {"台形の　二つの　角度が　それぞれ　１２０度、",
                      kA,
                      " 度　として、残りの角度　の　大きい方の　   角度は何度ですか ？"},
         .answer = [](Stored n) -> double { return 180 - n.A; }},
        // (4, 1)
        {.a = Drawn(9500, 9500).Times(10), .b = Drawn(3, 3),
         .sentence = {"ラーメン店の　今日の売上は",
                      kA,
                      "円です。　売上に対しての材料費の割合は ",
                      kB,
                      "／10 です、　材料費は　いくらだったでしょう。？ "},
         .answer = [](Stored n) -> double { return n.A * n.B / 10; }},
        // (4, 2)
        {.a = Drawn(7, 33), .b = Drawn(5, 5),
         .sentence = {"　",
                      kA,
                      " 才　の　父と、同い年の母、　子供は　１人　",
                      kB,
                      "　才です。　平均年令は　何才　になりますか？　　(あまりはいらない）"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A + n.A + n.B, 3); }},
        // (4, 3)
        {.a = Drawn(35, 2),
         .sentence = {" 円の中心から 円を　",
                      kA,
                      " 等分する　線を　引きました。一つの角度は　いくらに　なりますか。？(あまりは　いらない） "},
         .answer = [](Stored n) -> double { return WholeDivide(360, n.A); }},
        // (4, 4)
        {.a = Drawn(10, 1),
         .sentence = {"円の半径　",
                      kA,
                      " センチの　円の　面積（平方センチ）を　求めてください。計算したら、小数点以下は切捨で入力　(ヒント、円の面積＝3.14×半径×半径）　"},
         .answer = [](Stored n) -> double { return Cut(n.A * n.A * 3.14); }},
        // (4, 5)
        {.a = Drawn(4, 2), .b = Drawn(4, 2),
         .sentence = {" 半径　",
                      kA,
                      " センチの　丸いビンに　深さ",
                      kB,
                      " センチ まで　液体が　はいっています。 何立方センチメートル　入っていますか。小数点以下は切捨で入力 (ヒント、円の体積＝3.14×半径×半径 ×深さ）"},
         .answer = [](Stored n) -> double { return Cut(n.A * n.A * 3.14 * n.B); }},
        // (4, 6)
        {.a = Fixed(90),
         .sentence = {" 四角形の　反対側の頂点から　三角形にわける　線を　ひきました。　三角形の　内側の三つの角度を　たすと　何度ですか。四角形の　内側の　四つの角度　たすと　３６０度です。 "},
         .answer = [](Stored n) -> double { return n.A * 2; }},
        // (4, 7)
        {.a = Drawn(60, 15), .b = Drawn(60, 15),
         .sentence = {" 三角形の　内側の二つの角度  ",
                      kA,
                      " 度 、",
                      kB,
                      "　です。のこりの角度は　何度ですか？"},
         .answer = [](Stored n) -> double { return 180 - n.A - n.B; }},
        // (4, 8)
        {.a = Drawn(23, 2),
         .sentence = {" 庭に　石がおいてあります。その石は　円周上に　等分に　",
                      kA,
                      "　個　おいてあります。その石から中心に　線をひきます。　一つの角度は　何度ですか？(あまりは　いらない）"},
         .answer = [](Stored n) -> double { return WholeDivide(360, n.A); }},
        // (4, 9)
        {.a = Drawn(120, 360),
         .sentence = {" 五角形の　四つの角度の　合計は　",
                      kA,
                      " 度　でした。のこり　一個の　角度は　何度　ですか　？"},
         .answer = [](Stored n) -> double { return 540 - n.A; }},
    }},
    // Row 5: percentages, ratios and areas.
    {{
        // (5, 0)
        {.a = Drawn(95, 15), .b = Drawn(95, 15),
         .sentence = {"平行四辺形の　土地の　一辺の長さ　",
                      kA,
                      "メートル　、 辺から垂直に引いた　高さ　",
                      kB,
                      "メートル です。 面積は　何平方メートル　ありますか？"},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (5, 1)
        {.a = Drawn(3, 4).Times(1000), .b = Drawn(20, 50),
         .sentence = {"一人　",
                      kA,
                      "　円　の　コンサートの前売券が    目標の ",
                      kB,
                      " パーセント　うれました。目標は　  ５０００枚でした。現在の売上は　何万円ですか ？"},
         .answer = [](Stored n) -> double { return n.A * 5000 * n.B / 100 / 10000; }},
        // (5, 2)
        {.a = Drawn(3, 6), .b = Drawn(3, 3).Times(10),
         .sentence = {"親パンダは ",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " キロ です 、子供パンダは ",
                      kB,
                      " キロ です。 子供パンダの体重は　親パンダの　何パーセントになりますか？(小数点以下は切り捨て）"},
         .answer = [](Stored n) -> double { return Cut(n.B * 100 / (n.A * n.B)); }},
        // (5, 3)
        {.a = Drawn(9, 60), .b = Drawn(6, 45),
         .sentence = {"体重　",
                      kA,
                      "キロ　の　母が　がんばって　体重を　",
                      kB,
                      "　キロまで　おとしました。 体重は以前の　何パーセントになりましたか。？(小数点以下は切り捨て） "},
         .answer = [](Stored n) -> double { return Cut(n.B * 100 / n.A); }},
        // (5, 4)
        {.a = Drawn(6, 30), .b = Drawn(5, 15),
         .sentence = {" 琵琶湖の大会で　日本大学の人力飛行機が　　",
                      kA,
                      "　キロ　飛び　今までの　きろく　 ",
                      kB,
                      " キロを　ぬりかえました。　いままでの記録の　何パーセントに　なりま？(小数点以下は　切捨）"},
         .answer = [](Stored n) -> double { return Cut(n.A * 100 / n.B); }},
        // (5, 5)
        {.a = Drawn(20, 160).DividedBy(100), .b = Drawn(9, 90),
         .sentence = {"父の身長は ",
                      kA,
                      "　メートルです。 母の身長 は　父の身長の　",
                      kB,
                      " パーセントです。母の身長は　何センチですか？(小数点以下は　切捨）"},
         .answer = [](Stored n) -> double { return Cut(n.A * n.B); }},
        // (5, 6)
        {.a = Drawn(9, 7), .b = Drawn(40, 31),
         .sentence = {" 私の家の　リビング　広さ　は　",
                      kA,
                      " 畳（じょう）　あります。家　全体では　",
                      kB,
                      "畳（じょう）ぶんの　広さです。リビングの広さは　家全体の　何パーセントになりますか。(小数点以下は　切捨）？"},
         .answer = [](Stored n) -> double { return Cut(n.A * 100 / n.B); }},
        // (5, 7)
        {.a = Drawn(25, 15), .b = Drawn(25, 15),
         .sentence = {"たてが　",
                      kA,
                      "メートル、よこが　",
                      kB,
                      "メートルの土地を 半分にわけると　面積は何平方メートルですか？ "},
         .answer = [](Stored n) -> double { return n.A * n.B / 2; }},
        // (5, 8)
        {.a = Drawn(35, 15), .b = Drawn(45, 50),
         .sentence = {"昨日の　魚の水あげは　",
                      kA,
                      "トンです。今日の水あげは　昨日の水あげの　",
                      kB,
                      "パーセントです。 今日の水あげは 何トンですか？"},
         .answer = [](Stored n) -> double { return n.A * n.B / 100; }},
        // (5, 9)
        {.a = Drawn(49, 100), .b = Drawn(49, 50).DividedBy(100),
         .sentence = {" 重さ ",
                      kA,
                      " キロの荷物を　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " キロ　はこびました。何割　はこんだでしょう？"},
         .answer = [](Stored n) -> double { return n.B * 10; }},
    }},
    // Row 6: speed, rice measures and ratios.
    {{
        // (6, 0)
        {.a = Drawn(10, 30), .b = Drawn(10, 40),
         .sentence = {"湖に　行くのに　ルートが　２つあります。近道は　",
                      kA,
                      " キロ、速度は",
                      Shown([](Stored n) { return n.A - 3; }),
                      "キロだせます。遠い道は ",
                      kB,
                      " キロで、速度は",
                      Shown([](Stored n) { return n.B + 5; }),
                      "キロ です。  かかる  時間差は　何分ですか　　(小数点以下は切捨て）？"},
         .answer = [](Stored n) -> double { return Cut((n.A / (n.A - 3) - n.B / (n.B + 5)) * 60); }},
        // (6, 1)
        {.a = Drawn(3, 2), .b = Drawn(9, 35).Plus(0.5),
         .sentence = {" 家族で　温泉に　行きました。きょりが　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " キロ　あります。、　",
                      kA,
                      " 時間で　到着しました。時速何キロ　で　はしったでしょう。？"},
         .answer = [](Stored n) -> double { return n.B; }},
        // (6, 2)
        {.a = Drawn(9, 1).DividedBy(100), .b = Drawn(30, 30),
         .sentence = {"田舎の　おじいさんは",
                      Shown([](Stored n) { return n.A * n.B; }),
                      "町歩の田畑を持っています。1町歩は　3000坪　です。　、  おじいさんは　私の家　",
                      kB,
                      "　坪の　何倍の土地を　もっていますか？　"},
         .answer = [](Stored n) -> double { return n.A * 3000; }},
        // (6, 3)
        {.a = Drawn(255, 555).DividedBy(10), .b = Drawn(3, 5).DividedBy(10),
         .sentence = {"体重　",
                      kA,
                      " キロ　の　宇宙人の　水分割合は　",
                      kB,
                      " です。この宇宙人の　水分の　重さはいくらですか？ "},
         .answer = [](Stored n) -> double { return n.A * n.B; }},
        // (6, 4)
        {.a = Drawn(5, 5),
         .sentence = {" 1石（こく）は　体積の単位です。お米　１石は　１００升です。１升は１０合（ごう）です。　",
                      kA,
                      "石は　何合ですか ？"},
         .answer = [](Stored n) -> double { return n.A * 1000; }},
        // (6, 5)
        {.a = Drawn(335, 31), .b = Drawn(5, 3),
         .sentence = {"　私の家は　",
                      kB,
                      "人　で　１日　",
                      kB,
                      "合の　お米をたべます。　",
                      kA,
                      " 日では　何合　たべますか ？"},
         .answer = [](Stored n) -> double { return n.B * n.A; }},
        // (6, 6)
        {.a = Drawn(90, 11),
         .sentence = {"　",
                      kA,
                      " 万石の　大名は　1人、1年分の　お米の　消費量 1000合　として、年間　何万人分を　領地で収穫できたでしょう(ヒント、１石＝１００升＝１０００合）"},
         .answer = [](Stored n) -> double { return n.A; }},
        // (6, 7)
        {.a = Drawn(15, 5), .b = Drawn(15, 5),
         .sentence = {" ひとつの　たなに　2000 ミリリットル　の　ペットボトル　が　",
                      kA,
                      "本　あります、たなは",
                      kB,
                      "だんあります。   ボトルの 中身 の 量は ９／１０です。 合計　何リットル　ありますか？ "},
         .answer = [](Stored n) -> double { return n.A * n.B * 2 * 0.9; }},
        // (6, 8)
        {.a = Drawn(3, 4).Times(10), .b = Drawn(2, 3).Times(10),
         .sentence = {" バスに　乗客が　",
                      kB,
                      "人　います。   そのうち   女性は　",
                      Shown([](Stored n) { return n.B * n.A / 100; }),
                      " 人です。女性は 全体の 何パーセントですか　？　"},
         .answer = [](Stored n) -> double { return n.A; }},
        // (6, 9)
        {.a = Drawn(150, 300), .b = Drawn(150, 300),
         .sentence = {" 通勤電車に　乗客が　",
                      kA,
                      "人　乗っています。乗車定員は　",
                      kB,
                      " 人　です。乗車率 何パーセントかを求めてください。小数点以下は切捨て　(ヒント、   乗車率＝乗員×１００ ÷ 定員） "},
         .answer = [](Stored n) -> double { return WholeDivide(n.A * 100, n.B); }},
    }},
    // Row 7: everyday rates and speeds.
    {{
        // (7, 0)
        {.a = Drawn(4, 2), .b = Drawn(5, 1),
         .sentence = {"四角のタンクに　水が　入っています。タンクの　大きさは　たて、よこ　",
                      kA,
                      " メートルです。高さは　",
                      kB,
                      "メートルです。　水深は　３／４　です。    水の量は　何立方（りっぽう）メートルですか。 ？（ヒント、水の量＝たて×よこ×深さ）"},
         .answer = [](Stored n) -> double { return n.A * n.A * n.B * 0.75; }},
        // (7, 1)
        {.a = Drawn(4, 1), .b = Drawn(5, 8),
         .sentence = {" 運動会 で  生徒が　",
                      Shown([](Stored n) { return 10 * n.B; }),
                      " 人　で　５０メートル　走　を　します。 　",
                      kB,
                      "列　で　はしります、私たちの列で　１位になったのは　",
                      kA,
                      "人です。私たちの列の　1位になった勝率を　もとめなさい。？(ヒント、勝率＝勝った人の数÷走った人数）　"},
         .answer = [](Stored n) -> double { return n.A / 10; }},
        // (7, 2)
        {.a = Drawn(3, 8), .b = Drawn(3, 3),
         .sentence = {"中学の　駅伝大会で １チーム　",
                      kA,
                      "　人　で　平均 １人　3キロメートル を はしります。 全員が走りおわった時間は　",
                      kB,
                      "時間です。1時間に走った速度は何キロですか？"},
         .answer = [](Stored n) -> double { return n.A * 3 / n.B; }},
        // (7, 3)
        {.a = Drawn(49, 20).Times(10), .b = Drawn(9, 3).Times(10),
         .sentence = {" 漁（りょう）に　でた　船が、平均の重さ７キロ　の　魚を　",
                      kB,
                      "　匹　とってきました。   1キロ　　",
                      kA,
                      "円で　売れました。 何キロ円になりますか？ (ヒント、1キロ円＝１０００円）"},
         .answer = [](Stored n) -> double { return n.A * 7 * n.B / 1000; }},
        // (7, 4)
        {.a = Drawn(15, 11).Times(100), .b = Drawn(10, 20),
         .sentence = {" スーパーで　１パック　",
                      kA,
                      "円の　お刺身を ",
                      kB,
                      " パック　を　３割引きで　売りました。売上金がくは　合計何円に　なりましたか？"},
         .answer = [](Stored n) -> double { return n.A * n.B * 0.7; }},
        // (7, 5)
        {.a = Drawn(2, 1), .b = Drawn(24, 46),
         .sentence = {"おとうさん は 毎日　たばこを　平均で",
                      kA,
                      "箱　すいます。１箱 ２７０円です、",
                      kB,
                      "パーセント　税金として　1ヶ月３０日で　いくら税金をおさめましたか？"},
         .answer = [](Stored n) -> double { return n.A * n.B * 30 * 270 / 100; }},
        // (7, 6)
        {.a = Drawn(10, 11).Times(100), .b = Drawn(2, 16),
         .sentence = {" ",
                      kA,
                      " メートルレースで １位になった お馬さんは　１秒に ",
                      kB,
                      "メートル　　走りました。タイムは １分 何秒 だったでしょう。(小数点以下は切捨）？"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A, n.B) - 60; }},
        // (7, 7)
        {.a = Drawn(20, 25), .b = Drawn(2, 1),
         .sentence = {"サッカーで　ゾルテが 　",
                      kA,
                      "メートルの ロングシュートを きめました。シュートしてから　ゴールネットを ゆらすのに",
                      kB,
                      "　秒 でした。ゾルテの　ボールの　スピードは 時速 何キロですか。             (ヒント、速度= 距離÷時間,１時間＝３６００秒,１キロ＝1000m "},
         .answer = [](Stored n) -> double { return n.A / n.B * 3600 / 1000; }},
        // (7, 8)
        {.a = Drawn(10, 10), .b = Drawn(10, 10),
         .sentence = {" ライオンが えもの を 見つけ　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      "メートル　を ",
                      kB,
                      " 秒　で 追いつきました。秒速　何メートル　で おいかけましたか。？"},
         .answer = [](Stored n) -> double { return n.A; }},
        // (7, 9)
        {.a = Drawn(5, 3), .b = Drawn(50, 50),
         .sentence = {" デズニ－ランシーで　コースター　を　待っている人が　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      "人　います。　コースターが１回に乗れる人は　",
                      kB,
                      "人で　１回に７分間かかります。 　何分待ちの　表示にすればよいですか　？"},
         .answer = [](Stored n) -> double { return n.A * 7; }},
    }},
    // Row 8: clocks and money.
    {{
        // (8, 0)
        {.a = Drawn(9, 3).Times(10), .b = Drawn(3, 3).Times(10),
         .sentence = {" 会場に お客さんが　",
                      kA,
                      " 人です。　そのうち 男性は　",
                      kB,
                      "　パーセントです。 女性は何人いますか ？"},
         .answer = [](Stored n) -> double { return n.A - n.A * n.B / 100; }},
        // (8, 1)
        {.a = Drawn(50, 100).Times(1440),
         .sentence = {" 時計の秒針が　", kA, "回転　しました。何日たちましたか。？"},
         .answer = [](Stored n) -> double { return n.A / 1440; }},
        // (8, 2)
        {.a = Drawn(12, 1).Times(100),
         .sentence = {"パパが 時計の　短い針　を　めもり　",
                      kA,
                      "個　戻しました。   何分　もどりましたか？"},
         .answer = [](Stored n) -> double { return n.A / 5 * 60; }},
        // (8, 3)
        {.a = Drawn(5, 1), .b = Drawn(6, 6),
         .sentence = {"カップラーメンに お湯をいれてから、電話がかかってきて、時計の　長い針が　数字の　",
                      kA,
                      " から　",
                      kB,
                      " へと　すすみました。何分　たちましたか？"},
         .answer = [](Stored n) -> double { return (n.B - n.A) * 5; }},
        // (8, 4)
        {.a = Drawn(11, 1), .b = Drawn(14, 46),
         .sentence = {" ママが電話を する前、時計の　短いはりが　",
                      kA,
                      " と　",
                      Shown([](Stored n) { return n.A + 1; }),
                      " の　あいだに　あります。長いはりは  　",
                      kB,
                      " 分の　ところです。38分たちました。　",
                      Shown([](Stored n) { return n.A + 1; }),
                      "時　何分に なりましたか？"},
         .answer = [](Stored n) -> double { return 38 - (60 - n.B); }},
        // (8, 5)
        {.a = Drawn(3, 3), .b = Drawn(4, 1),
         .sentence = {"朝 7時、トイレに入る前、時計の 長い針が　",
                      kA,
                      " の 数字から　",
                      kB,
                      "目盛り のところにありました。",
                      kA,
                      " 目盛り すすんでいます。7時 何分ですか？"},
         .answer = [](Stored n) -> double { return 5 * n.A + n.B + n.A; }},
        // (8, 6)
        {.a = Drawn(3, 3), .b = Drawn(29, 11),
         .sentence = {"銀行にお金をあずけました。１００００円　を　",
                      kA,
                      "枚、１０００円を ",
                      kB,
                      "枚、　５０円を　",
                      Shown([](Stored n) { return n.B + 3; }),
                      "枚、あります、何Ｋ￥ありますか？（ヒント、１Ｋ￥＝１キロ円＝１０００円） "},
         .answer = [](Stored n) -> double { return (10000 * n.A + 1000 * n.B + 50 * (n.B + 3)) / 1000; }},
        // (8, 7)
        {.a = Drawn(4000, 3000), .b = Drawn(2000, 500).Times(10),
         .sentence = {"銀行の ＡＴＭが 金庫ごと盗まれました。10000円札が",
                      kA,
                      "枚、1000円を",
                      kB,
                      "枚、  入っていたそうです。被害金額は 何万円になりますか。？"},
         .answer = [](Stored n) -> double { return n.A + n.B / 10; }},
        // (8, 8)
        {.a = Drawn(3, 2).Times(100),
         .sentence = {"お金持ちのＢさんは ラスベカスで　１万ドルの 札束を　",
                      kA,
                      "個分の 損を したそうです。Ｂさんは ギャンブルで何億円 損を しましたか？       （１ドル＝１２０円で計算してください）"},
         .answer = [](Stored n) -> double { return n.A * 120 / 10000; }},
        // (8, 9)
        {.a = Drawn(20, 10), .b = Drawn(5, 4).Times(3.3),
         .sentence = {"土地の形が 四角形で　たての長さ",
                      kA,
                      "メートル、よこの長さ　",
                      kB,
                      "メートルです。土地の面積は　何坪ですか。小数点以下は 切捨て？（ヒント、１坪＝３．３平方メートル）"},
         .answer = [](Stored n) -> double { return n.A * n.B / 3.3; }},
    }},
    // Row 9: time, angles, circles and lengths.
    {{
        // (9, 0)
        {.a = Drawn(7, 1), .b = Drawn(11, 2),
         .sentence = {" ",
                      kA,
                      " 日を　",
                      kB,
                      " で 分けると 何分間に なりますか　？　(あまり　は　こたえ　なくてよい）"},
         .answer = [](Stored n) -> double { return WholeDivide(n.A * 24 * 60, n.B); }},
        // (9, 1)
        {.a = Drawn(30, 50), .b = Drawn(20, 100),
         .sentence = {"　四角形　の　３個の角度が　それぞれ",
                      kA,
                      "度、 ",
                      kB,
                      "度、",
                      Shown([](Stored n) { return n.A + 10; }),
                      "度です。のこりの角度は　いくらですか　？"},
         .answer = [](Stored n) -> double { return 360 - n.A - (n.A + 10) - n.B; }},
        // (9, 2)
        {.a = Drawn(40, 30),
         .sentence = {"三角形の　ふたつの角度　は　それぞれ",
                      kA,
                      " 度　です。　のこりの角度は　いくらですか　？"},
         .answer = [](Stored n) -> double { return 180 - n.A * 2; }},
        // (9, 3)
        {.a = Drawn(19, 20),
         .sentence = {"周囲の長さ　",
                      ShownInDouble([](Stored n) { return n.A * 3.14; }),
                      "メートルの　丸い池が　あります。この池の面積(平方メートル）を　もとめなさい。(小数は切捨て)                              (ヒント、直径＝円周の長さ÷3.14、  円の面積＝3.14×直径×直径÷４）"},
         .answer = [](Stored n) -> double { return Cut(n.A * n.A * 3.14 / 4); }},
        // (9, 4)
        {.a = Drawn(16, 16), .b = Drawn(4, 1),
         .sentence = {" 身長が　",
                      kA,
                      "メートル　の　恐竜パパ、　子供のぼくは　パパの　",
                      kB,
                      " ／１０　の　身長です。子供のぼくの身長は何メートルですか？"},
         .answer = [](Stored n) -> double { return n.A * n.B / 10; }},
        // (9, 5)
        {.a = Drawn(50, 100), .b = Drawn(40, 60),
         .sentence = {"直径　",
                      kA,
                      "メートル　の池　まわりを　",
                      kB,
                      "秒で 1周　すると　秒速　何メートルで　走ったでしょう。(小数は切捨て)    (ヒント、池の周長＝直径×3.14）"},
         .answer = [](Stored n) -> double { return Cut(n.A * 3.14 / n.B); }},
        // (9, 6)
        {.a = Drawn(8, 2), .b = Drawn(5, 5),
         .sentence = {"　",
                      Shown([](Stored n) { return n.A * n.B; }),
                      " メートル　の　ひもを　",
                      kB,
                      "　人　で　おなじ　ながさに　きりました。　ひとり　何ミリに　なりますか？"},
         .answer = [](Stored n) -> double { return n.A * 1000; }},
        // (9, 7)
        {.a = Drawn(5, 25).Times(10), .b = Drawn(2, 15).Times(10),
         .sentence = {"入口の 高さ ",
                      kA,
                      "センチ 、入口の 下の 長さ ",
                      kB,
                      "センチの 三角形の入口の　面積は　何平方メートル　ですか？（ヒント、1平方メートル＝1００００平方センチメートル）"},
         .answer = [](Stored n) -> double { return n.A * n.B * 0.5 / 10000; }},
        // (9, 8)
        {.a = Drawn(5, 40),
         .sentence = {"パパのゴルフクラブの　シャフト長さは　",
                      kA,
                      " インチです。私のクラブは　パパの　シャフト長さの　３／４です。私のクラブのシャフト長さは　何センチメートル　ですか？(ヒント、１インチ＝２．５４ｃｍ）　"},
         .answer = [](Stored n) -> double { return n.A * 0.75 * 2.54; }},
        // (9, 9)
        {.a = Drawn(3, 4),
         .sentence = {" ",
                      kA,
                      "フィート の長さ　の　カーボンパイプで　パパが　竹馬を　作ってくれました。竹馬の長さは　何センチですか？　（ヒント、１フィート＝１２インチ ＝３０．５ｃｍ)"},
         .answer = [](Stored n) -> double { return n.A * 30.5; }},
    }},
  }};
  // Hands out a reference to the one table, so nothing is copied and the reference can be kept for
  // as long as the program runs normally. The table is const: posing a problem reads an entry and
  // puts the results elsewhere.
  return templates;
}
// clang-format on

}  // namespace drills

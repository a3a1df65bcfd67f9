// The prologue's script, one row per step: preset, background, face cut, lit side, then the
// text in Korean, Japanese and English.
#include "content/prologue/PrologueScript.h"

#include <iterator>

#include "app/AppTypes.h"
#include "content/enums/UnitKind.h"

namespace {

// Puts a unit's face on one side of the screen. A step holds a single change, so two faces cannot
// enter in the same row: the farmer enters on the right in step 4 and Gabriel on the left in step
// 10. A side need not be cleared first. In step 73 the fox enters on the left, where Gabriel has
// been since step 10, and in steps 76 and 77 the two trade that place again without a leaves() row
// between them.
constexpr FaceCutChange enters(CutSide side, UnitKind kind) { return {side, toInt(kind)}; }
// Uses -1 where enters() stores a unit's number, so code reading a step has to test for it before
// treating the value as a UnitKind. The one use is step 2: the farmer shown on the right in step 1
// leaves for the narration and enters again in step 4. The side still matters, since it says which
// face goes.
constexpr FaceCutChange leaves(CutSide side) { return {side, -1}; }

// A row's position is its step number; the trailing numbers are only labels and need renumbering
// when a row is inserted. Rows record changes, not the full scene: after step 4 the preset and
// background columns name nothing new. The lit side works the same way from step 10 on: it is
// named when the speaker's side changes, and None marks a line from the side named last. Gabriel's
// step 12 names Left and his steps 13 to 15 say None, then the farmer's step 16 names Right.
// Moving or removing a line can therefore leave the next one with the wrong side.
constexpr PrologueStep kSteps[] = {
    {1, kNoBackground, kNoCut, CutSide::None,  // 0
     {"어느 날 거울을 보다가 문득 깨달았다.",
      "ある日、鏡を見て、ふと気づいた。",
      "One day, I suddenly noticed something in the mirror."}},
    {0, BGForest1, enters(CutSide::Right, UnitKind::Farmer), CutSide::None,  // 1
     {"...야망이라고는 눈곱만큼도 없는 얼굴. 응, 이게 나지.",
      "…野心のかけらもない顔。うん、これが僕だ。",
      "...A face without any ambition at all. Yep, that's me."}},
    {1, BGNone, leaves(CutSide::Right), CutSide::None,  // 2
     {"나는 농부다. 감자를 심고, 감자에 물을 주고, 감자를 먹는다.",
      "僕は農夫だ。ジャガイモを植え、ジャガイモに水をやり、ジャガイモを食べる。",
      "I am a farmer. I plant potatoes, water potatoes and eat potatoes."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 3
     {"나는 그런 삶이 좋았다. 누구도 나에게 무언가를 위해 싸우라고 한 적이 없었으니까.",
      "そんな暮らしが好きだった。誰にも何かのために戦えと言われたことはなかったから。",
      "I liked that life. Nobody had ever asked me to fight for anything."}},
    {0, BGForest1, enters(CutSide::Right, UnitKind::Farmer), CutSide::None,  // 4
     {"좋은 아침, 밭아! 좋은 아침, 감자들아!",
      "おはよう、畑! おはよう、ジャガイモたち!",
      "Good morning, field! Good morning, potatoes!"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 5
     {"날씨 좋고, 흙도 부드럽고... 별일 없이 보내기 딱 좋은 날이야.",
      "いい天気、柔らかい土…何事もなく過ごすには最高の日だ。",
      "Fine weather, soft soil... a perfect day to do nothing special."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 6
     {"응? 새들이 조용해졌네.",
      "ん? 鳥たちが静かになったな。",
      "Hm? The birds have gone quiet."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 7
     {"그런데 하늘은 왜 저렇게 빛나는 거지?",
      "それに、どうして空があんなに光ってるんだ?",
      "And why is the sky shining like that?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 8
     {"[v]똑똑-[/]",
      "[v]ぽとぽと-[/]",
      "[v]Knock knock-[/]"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 9
     {"누구지? 나한테 찾아올 사람은 아무도 없는데...",
      "誰だろう? 僕を訪ねてくる人なんていないのに…",
      "Who could that be? Nobody ever visits me..."}},
    {kKeepPreset, kNoBackground, enters(CutSide::Left, UnitKind::Gabriel), CutSide::Left,  // 10
     {"축하합니다! 당신은 신들의 대전 - [y]<Varnholt>[/]에 초청되셨습니다!",
      "おめでとうございます! あなたは神たちの大田-[y]<Varnholt>[/]に招待されました!",
      "Congratulation! You have been selected by the God of War - [y]<Varnholt>[/]!"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 11
     {"...저기, 누구세요? 그리고 Varnholt가 뭔데요?",
      "…あの、どちら様? それにVarnholtって何ですか?",
      "...Sorry, who are you? And what is a Varnholt?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 12
     {"저는 신들의 사자, 가브리엘입니다.",
      "私は神々の使い、ガブリエルです。",
      "I am Gabriel, a messenger of the gods."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 13
     {"[y]<Varnholt>[/]는 신들의 대전입니다. 신들은 저마다 대표를 골라 세상을 걸고 싸우게 하지요.",
      "[y]<Varnholt>[/]とは神々の大戦です。神々はそれぞれ代表を選び、世界をかけて戦わせるのです。",
      "[y]<Varnholt>[/] is the great war of the gods. Each god chooses champions and sends them out to fight for the world."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 14
     {"승리한 대표의 신이 앞으로 천 년 동안 세상을 다스립니다.",
      "勝った代表の神が、これから千年の間世界を治めるのです。",
      "The god whose champions win rules the world for the next thousand years."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 15
     {"그리고 당신이 뽑혔답니다! 멋지지 않나요?",
      "そして、あなたが選ばれたのです! 素晴らしいでしょう?",
      "And you have been chosen! Isn't it wonderful?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 16
     {"아니요. 저는 농부예요. 칼이 아니라 괭이를 드는 사람이라고요.",
      "いいえ。僕は農夫です。剣じゃなくて鍬を持つ人間なんです。",
      "No. I'm a farmer. I hold a hoe, not a sword."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 17
     {"걱정 마세요. 선발은 이미 끝났고, 거절할 방법은 없으니까요.",
      "ご心配なく。選考は終わっていて、断る方法はありませんから。",
      "Don't worry. The choice is final; there is no way to refuse."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 18
     {"그럼 왜 제가 선택할 수 있는 것처럼 물어본 거예요?!",
      "じゃあ、なんで選べるみたいに聞いたんですか?!",
      "Then why ask me as if I had a choice?!"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 19
     {"누군가를 징집하기 전에는 노크를 하는 게 예의니까요.",
      "誰かを徴兵する前にはノックするのが礼儀ですから。",
      "It is polite to knock before you enlist someone."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 20
     {"뭔가 잘못된 거예요. 저를 보세요. 제가 영웅처럼 보여요?",
      "何かの間違いです。僕を見てください。英雄に見えますか?",
      "There must be a mistake. Look at me. Do I look like a hero?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 21
     {"음... 별로요.",
      "うーん…あまり。",
      "Hmm... not really."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 22
     {"하지만 명단에는 감자밭 끝에 사는 농부라고 적혀 있어요. 바로 당신이죠.",
      "でも名簿には、ジャガイモ畑の端に住む農夫と書いてあります。あなたのことです。",
      "But the list names the farmer at the end of the potato field. That is you."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 23
     {"감자밭이 몇백 개나 있다고요!",
      "ジャガイモ畑なんて何百もありますよ!",
      "There are hundreds of potato fields!"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 24
     {"당신 밭이 제일 끝에 있잖아요.",
      "あなたの畑が一番端にあるんです。",
      "Yours is the one at the end."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 25
     {"게다가 다른 대표들은 기사, 궁수, 심지어 용이에요. 신들은 뭔가... 다른 사람을 원했답니다.",
      "それに、ほかの代表は騎士や弓使い、竜までいます。神々は何か…違う人を求めたのです。",
      "Besides, the other champions are knights, archers, even dragons. The gods wanted someone... different."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 26
     {"아무도 예상하지 못할 사람을요.",
      "誰も予想しない人を。",
      "Someone nobody would expect."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 27
     {"아무도 돈을 걸지 않을 사람이겠죠.",
      "誰も賭けない人、の間違いでしょう。",
      "You mean someone nobody would bet on."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 28
     {"바로 그거예요! 이해가 빠르시네요.",
      "その通り! 飲み込みが早いですね。",
      "Exactly! You catch on quickly."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 29
     {"자, 잘 들으세요. 싸우는 법을 알려 드릴게요.",
      "さあ、よく聞いてください。戦い方を教えます。",
      "Now, listen carefully. I will tell you how to fight."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 30
     {"아직 하겠다고 한 적 없는데요...",
      "まだ引き受けるなんて言ってないんですけど…",
      "I haven't said yes yet..."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 31
     {"혼자 싸우는 게 아니에요. 아군을 전장으로 불러내 이끄는 거죠.",
      "ひとりで戦うのではありません。仲間を戦場に呼び出して率いるのです。",
      "You will not fight alone. You call your allies onto the field and lead them."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 32
     {"아군이요? 제가 아는 건 이웃이랑 감자뿐인데요.",
      "仲間? 僕が知ってるのは近所の人とジャガイモだけですよ。",
      "Allies? I only know my neighbours and my potatoes."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 33
     {"아군을 부르려면 군대의 힘인 [g]BP[/]가 필요해요. BP는 시간이 지나거나 당신이 빵을 구우면 늘어나요.",
      "仲間を呼ぶには、軍の力である[g]BP[/]が要ります。BPは時間がたつか、あなたがパンを焼くと増えます。",
      "Calling an ally costs [g]BP[/], the strength of your army. It grows with time and with the bread you bake."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 34
     {"빵이요? 드디어 제가 할 수 있는 게 나왔네요.",
      "パン? やっと僕にできることが出てきた。",
      "Bread? Finally something I can do."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 35
     {"잠깐, 그럼 다른 사람들이 싸우는 동안 저는 빵을 굽는 거예요?",
      "待って、じゃあみんなが戦ってる間、僕はパンを焼くんですか?",
      "Wait, so I bake bread while the others fight?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 36
     {"농부는 군대를 먹여 살리죠. 당신이 없으면 아무도 오래 싸우지 못해요.",
      "農夫は軍を養うのです。あなたがいなければ、誰も長くは戦えません。",
      "A farmer feeds the army. Without you, nobody fights for long."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 37
     {"적들은 전장 반대편에서 줄을 따라 걸어 들어와요.",
      "敵は戦場の向こう側から、列に沿って歩いてきます。",
      "Your enemies walk in from the other side of the field, lane by lane."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 38
     {"적이 당신 쪽 끝의 [r]마법 포트[/]를 지나 성벽을 무너뜨리면 전투는 패배예요.",
      "敵があなたの側の[r]マジックポート[/]を越えて壁を壊せば、戦いは負けです。",
      "If they pass the [r]magic ports[/] at your edge and break the wall, the battle is lost."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 39
     {"아군을 잘 배치해서 모든 줄을 지키세요.",
      "仲間をうまく配置して、すべての列を守ってください。",
      "Place your allies well, and hold every lane."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 40
     {"그럼 지면요?",
      "もし負けたら?",
      "And if I lose?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 41
     {"그럼 다시 도전하면 돼요. 신들은 참을성이 있거든요. 조금은요.",
      "また挑戦すればいいのです。神々は辛抱強いですから。少しは。",
      "Then you try again. The gods are patient. A little."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 42
     {"별로 위로가 안 되네요.",
      "あまり慰めになりませんね。",
      "That isn't very comforting."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 43
     {"이기면 뭘 받는데요?",
      "勝ったら何がもらえるんです?",
      "What do I get if I win?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 44
     {"금화, 보석, 새로운 아군, 그리고 신들의 총애죠.",
      "金貨、宝石、新しい仲間、そして神々の寵愛です。",
      "Gold, gems, new allies, and the gods' favour."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 45
     {"그 금화로 더 큰 밭을 살 수 있어요?",
      "その金貨で、もっと大きな畑を買えますか?",
      "Can I buy a bigger field with the gold?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 46
     {"많은 걸 살 수 있죠. 저라면 먼저 더 강한 아군에게 쓰겠지만요.",
      "いろいろ買えますよ。私なら、まずは強い仲間に使いますけど。",
      "You can buy many things. Though I would spend it on stronger allies first."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 47
     {"더 강한 아군이라... 저는 아군이 하나도 없는데요.",
      "強い仲間って…僕には仲間なんて一人もいませんよ。",
      "Stronger allies... I don't have any allies at all."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 48
     {"아군은 생길 거예요. 이기면 다른 이들이 합류할 테니까요.",
      "仲間はできますよ。勝てば、ほかの者たちが加わりますから。",
      "Allies will come. Win, and others will join you."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 49
     {"앞으로의 길은 숲에서 거인의 땅까지 열 개의 지역을 지나요.",
      "この先の道は、森から巨人の地まで十の地域を越えていきます。",
      "The road ahead crosses ten regions, from the forest to the land of the giants."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 50
     {"지역마다 적들이 기다리고 있고, 갈수록 강해지죠.",
      "どの地域でも敵が待っていて、先へ行くほど強くなります。",
      "Enemies wait for you in each of them, each stronger than the last."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 51
     {"한 지역의 스테이지를 이기면 다음 지역으로 가는 길이 열려요.",
      "ある地域のステージに勝てば、次の地域への道が開きます。",
      "Win the stages of a region, and the road to the next one opens."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 52
     {"스테이지를 다시 깨면 더 어려워지고, 보상도 더 좋아져요.",
      "ステージをもう一度クリアすると、難しくなって報酬も良くなります。",
      "Clear a stage again, and it grows harder, with better rewards."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 53
     {"미션도 잊지 마세요. 신들은 이기는 자만이 아니라 잘 싸우는 자에게 상을 주니까요.",
      "ミッションもお忘れなく。神々は勝った者だけでなく、よく戦った者に褒美を与えます。",
      "Mind the missions too. The gods reward those who fight well, not only those who win."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 54
     {"싸우지도 않을 분치고는 말이 참 많으시네요.",
      "戦わない人にしては、よくしゃべりますね。",
      "You talk a lot for someone who isn't going to fight."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 55
     {"사자는 말하는 게 일이에요.",
      "使いはしゃべるのが仕事ですから。",
      "Messengers talk. That is the job."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 56
     {"그럼 하나만 솔직하게 말해 줘요. 왜 저예요?",
      "じゃあ、ひとつだけ正直に教えてください。どうして僕なんです?",
      "Then tell me one thing honestly. Why me?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 57
     {"...",
      "…",
      "..."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 58
     {"가장 평범한 밭에서 가장 튼튼한 뿌리가 자라기도 하니까요.",
      "ときには、いちばん平凡な畑に、いちばん強い根が育つものだからです。",
      "Because sometimes the strongest root grows in the plainest field."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 59
     {"멋진 말 같지만, 방금 지어낸 것 같은데요.",
      "いい言葉ですけど、今作ったでしょう。",
      "That sounds nice, but I think you just made it up."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 60
     {"맞아요. 그래도 사실이에요.",
      "ええ。でも本当のことですよ。",
      "I did. But it is still true."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 61
     {"하아... 거절할 수는 없는 거죠?",
      "はあ…断れないんですよね。",
      "Sigh... I suppose I can't refuse."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 62
     {"네, 없어요. 이해해 주셔서 기뻐요.",
      "ええ、できません。わかってもらえてうれしいです。",
      "You can't. I'm glad you understand."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 63
     {"제가 없는 동안 감자에 물은 누가 줘요?",
      "僕がいない間、誰がジャガイモに水をやるんです?",
      "Who will water my potatoes while I'm gone?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 64
     {"신들이 돌봐 주실 거예요. 아마도요.",
      "神々が面倒を見てくださいます。たぶん。",
      "The gods will see to it. Probably."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 65
     {"또 아마도래...",
      "また、たぶんか…",
      "Probably, again..."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 66
     {"자, 그럼 당신의 첫 번째 동료예요.",
      "さて、あなたの最初の相棒です。",
      "Now then, your first companion."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 67
     {"영리하고 재빠르고, 마음만 얻으면 아주 충직하답니다.",
      "賢くて素早くて、心をつかめばとても忠実ですよ。",
      "Clever, quick, and very loyal once you earn it."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 68
     {"동료요? 기사? 마법사?",
      "相棒? 騎士? 魔法使い?",
      "A companion? A knight? A wizard?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 69
     {"그보다 더 좋아요.",
      "それよりもっといいものです。",
      "Even better."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 70
     {"...마법사보다 좋다고요?",
      "…魔法使いよりいい?",
      "...Better than a wizard?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Left,  // 71
     {"나오렴, 꼬마야!",
      "出ておいで、おちびさん!",
      "Come out, little one!"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 72
     {"환영해요! 당신의 친구 [g]여우[/]예요!",
      "ようこそ! あなたの友達、[g]キツネ[/]です!",
      "Welcome! Your friend [g]fox[/]!"}},
    {kKeepPreset, kNoBackground, enters(CutSide::Left, UnitKind::Fox), CutSide::None,  // 73
     {"..내가 이 녀석이랑 같이 다녀야 해?",
      "..オレがこいつと一緒に行くの?",
      "..Am I with this guy?"}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::None,  // 74
     {"감자 냄새가 나는데.",
      "ジャガイモのにおいがする。",
      "He smells of potatoes."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 75
     {"나 바로 여기 서 있거든.",
      "僕、ここにいるんだけど。",
      "I'm standing right here, you know."}},
    {kKeepPreset, kNoBackground, enters(CutSide::Left, UnitKind::Gabriel), CutSide::Left,  // 76
     {"두 분은 잘 지낼 거예요. [y]<Varnholt>[/]에서 행운을 빌어요!",
      "お二人ならうまくやれますよ。[y]<Varnholt>[/]での幸運を祈ります!",
      "You two will get along. Good luck in [y]<Varnholt>[/]!"}},
    {kKeepPreset, kNoBackground, enters(CutSide::Left, UnitKind::Fox), CutSide::None,  // 77
     {"그럼 잘 부탁해, 농부. 둘 다 잡아먹히지 않게 조심하라고.",
      "じゃあよろしくな、農夫。二人とも食われないように気をつけろよ。",
      "Well then, farmer. Try not to get us both eaten."}},
    {kKeepPreset, kNoBackground, kNoCut, CutSide::Right,  // 78
     {"(...)",
      "(...)",
      "(...)"}},
};
// The array takes its size from the rows, so this check ties it to the count that other code steps
// through. Labels run from 0 to 78, which makes 79 rows, and adding or dropping one stops the
// build until the constant follows. It compares the count alone: swapped rows, a stale label or a
// text placed in the wrong language slot still compile. Tags such as [y] and [g] are closed by [/]
// inside each string, so a changed line needs its pairs kept in all three languages.
static_assert(std::size(kSteps) == kPrologueStepCount);

}  // namespace

// The index counts from 0 and must stay below kPrologueStepCount; it goes straight into the array,
// so the caller has to stop at the last step. The reference points to static constant data and
// stays valid. One step alone does not describe the whole picture: prologueStep(40) lights the
// right side but names no face, background or preset, because the farmer and the forest come from
// step 4 and Gabriel from step 10. Starting in the middle means applying the earlier steps first,
// in order.
const PrologueStep& prologueStep(int32_t index) { return kSteps[index]; }

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_03_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('泣いてもいいんだよ。今日は、何かあったん\nだね。');","KWA();","NAM('$OWNER');","NAR('張りつめていたものが、胸の奥でふっとほど\nけていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私……今日、本当にいろいろあって……。');","KWA();","NAM('$OWNER');","NAR('こらえていた涙が、雨に混じって頬を伝い落\nちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごめんなさい、止まらなくて。');","KWA();","STO('0');","EEN('label18');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()

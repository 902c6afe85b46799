local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('カルヴォルン');","MES('題を化けさせたのは、こやつではない。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの拳が、すぐそばの机を激\nしく打った。');","KWA();","NAM('$OWNER');","NAR('積まれていた資料の束が、ばさりと床に崩れ\n落ちる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ……このままじゃ……！)');","KWA();","EEN('label3');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()

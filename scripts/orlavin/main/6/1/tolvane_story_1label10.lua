local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_lg_m.png","chara/qk_03_f19_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは一歩、私から離れた。');","KWA();","NAM('オルラヴィン');","MES('帰ろう。皆が待っている。');","KWA();","NAM('オルラヴィン');","MES('……今夜のことは、ずっと忘れないよ。');","KWA();","EEN('label11');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()

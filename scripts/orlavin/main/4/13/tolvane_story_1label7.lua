local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、これを受け取れ。');","KWA();","NAM('カルヴォルン');","MES('この家の費えだ。米も湯も只ではないと、前\nに言ったであろう。');","KWA();","NAM('カルヴォルン');","MES('ひよっこ、渡してやれ。');","KWA();","EEN('label8');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()

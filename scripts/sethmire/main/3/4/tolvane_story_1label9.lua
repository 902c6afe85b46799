local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('考えておこう。答えは急がずともよかろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(正直、すごく助かる……かもしれない)');","KWA();","NAM('$OWNER');","NAR('この二日、一人で五人分の食卓を回しただけ\nで、もう音を上げそうだったのだ。');","KWA();","EEN('label10');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()

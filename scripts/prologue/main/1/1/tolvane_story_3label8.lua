local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('この辺りの古いお城に伝わる言い伝えなんだ\nけど、聞いたことない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、初めて聞きます。');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい。行ってきます。');","KWA();","NAM('カルヴォルン');","MES('行ってこい、家主。');","KWA();","NAM('セスマイア');","MES('あんまり無理すんなよ、家主さん。');","KWA();","EEN('label5');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それに、外はこの嵐だ。雨の中へ我らを追い\n出すつもりか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そう言われると……追い出すのも、ちょっ\nと気が引ける)');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……言い伝え、だと？');","KWA();","NAM('カルヴォルン');","MES('我らのことが、何百年も語り継がれたと？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。職場の先輩から、詳しく聞いたばかり\nなんです。');","KWA();","EEN('label21');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()

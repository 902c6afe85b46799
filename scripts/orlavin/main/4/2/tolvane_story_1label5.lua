local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あの時の言葉、本気だったんですか。');","KWA();","EEN('label6');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()

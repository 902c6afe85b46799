local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……なぜだ。あの勤め先に、まだ未練がある\nのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、まだ何もしていないんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集部に来て、まだ小さなコラムしか書いて\nいません。このまま逃げたくないんです。');","KWA();","EEN('label6');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('商いだ。人を集め、銭を回し、柊の名を掲げ\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって……会社を作る、ってことですか？');","KWA();","NAM('カルヴォルン');","MES('そう呼ぶらしいな。軍師殿にも、すでに話は\n通してある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう、そこまで……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当にこの人は、どこまでもまっすぐ進ん\nでいく)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()

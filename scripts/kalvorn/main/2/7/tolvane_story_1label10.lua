local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_tel_05ba_f1.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい、$LASTNAMEです。');","KWA();","NAM('榊');","MES('もしもし、$LASTNAMEさん？\u3000榊です。編集部\nに来てくれたって聞いて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。どうしても、お聞きしたいことがあっ\nて……。');","KWA();","EEN('label11');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()

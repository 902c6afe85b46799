local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('じゃあ、俺はこれで。あいつのこと、頼んだ\nよ。また明日、$LASTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お気をつけて、榊さん……。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()

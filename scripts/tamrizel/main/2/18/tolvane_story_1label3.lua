local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……この家だったのか。');","KWA();","NAM('榊');","MES('いや、こっちの話。ちょっと懐かしい気がし\nただけだよ。');","KWA();","NAM('榊');","MES('さあ、案内してくれるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。どうぞ、こちらです。');","KWA();","EEN('label4');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('$LASTNAMEさん、こっちだよ。昨日は遅くまで\nお邪魔して、悪かったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、こちらこそ。みんな、榊さんが来てく\nれて嬉しそうでした。');","KWA();","EEN('label5');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('はい。どれも、この世を知るのに欠かせぬ書\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(歴史の本に、料理の本に、地図帳まで)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一番上のは……『はじめての家計簿』？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('欠かせないのはわかりますけど、さすがに多\nすぎます。');","KWA();","EEN('label5');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('$FIRSTNAME、ゆうべの企画とやらは、どうなっ\nたのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今朝、通ったって連絡が来たんです！\u3000創刊\n号に載るかもしれません。');","KWA();","NAM('カルヴォルン');","MES('ほう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ゆうべ話した、着物の柄の企画です。コラム\nの続きみたいなものですけど。');","KWA();","EEN('label3');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()

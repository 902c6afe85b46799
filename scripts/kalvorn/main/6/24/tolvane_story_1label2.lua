local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_lg_m.png","chara/qk_01_f10a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('来たか。');","KWA();","NAM('カルヴォルン');","MES('見つからぬうちに発つつもりであったが、あ\nやつらめ。');","KWA();","NAM('$OWNER');","NAR('窓辺に立つカルヴォルンさんは、すでに戦の\n装束に身を包んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","EEN('label3');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('借りたのではない。お前が、己の目で見つけ\nたのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そう、でしょうか。');","KWA();","EEN('label4');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()

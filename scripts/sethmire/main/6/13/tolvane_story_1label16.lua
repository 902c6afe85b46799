local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……おかえり、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。オルラヴィンさんから、少\nしだけ聞きました。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは窓の外の嵐を見つめて、し\nばらく黙っていた。');","KWA();","EEN('label17');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()

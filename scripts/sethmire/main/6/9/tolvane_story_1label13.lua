local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('……すげえ雨だな。');","KWA();","NAM('$OWNER');","NAR('窓の外を見つめたまま、セスマイアさんがぽ\nつりと呟いた。');","KWA();","EEN('NULL');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('編集部を出る間際、窓の外を見つめる榊さん\nの呟きが聞こえた。');","KWA();","NAM('榊');","MES('……四人の家臣、か。まさかね。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_d_man4_lg_l.png","chara/qk_d_woman3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('男');","MES('痛ってえな。どこ見て歩いてんだよ。');","KWA();","NAM('女');","MES('ねえ、早く行こうよー。');","KWA();","EEN('label11');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()

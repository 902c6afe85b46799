local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう。裏の路地を通って行こう。セス\nマイア、後ろを頼むよ。');","KWA();","NAM('セスマイア');","MES('へいへい。しんがりは任せとけって。');","KWA();","EEN('label11');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_d_horse_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ヒヒーン！');","KWA();","EEN('label5');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()

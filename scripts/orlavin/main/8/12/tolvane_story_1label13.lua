local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_02ac_lg_m.png","chara/qk_02_f7a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待たせたな、オルラヴィン！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが馬で兵の輪を蹴散らし、そ\nのまま飛び降りた。');","KWA();","EEN('label14');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()

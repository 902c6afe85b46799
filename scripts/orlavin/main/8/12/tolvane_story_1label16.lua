local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_03ac_lg_r.png","chara/qk_03_f6a_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f8a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おう！\u3000まとめてかかってこいや！');","KWA();","NAM('$OWNER');","NAR('二人の刀が、背中合わせに閃いた。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの男が帰らぬと決めたがゆえに、この世は\n変わった。そう考えるほかありませぬ。');","KWA();","EEN('label2');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()

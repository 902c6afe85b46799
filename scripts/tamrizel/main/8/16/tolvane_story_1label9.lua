local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f1c_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f6a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('セスマイア。あなたには、ずいぶんと手を焼\nかせました。');","KWA();","NAM('セスマイア');","MES('本当だよ。刀を蹴り飛ばした時の足、まだ痛\nえんだからな。');","KWA();","EEN('label10');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()

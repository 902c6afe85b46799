local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_03ac_up.png","chara/qk_03_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('戻ってきたんだ。あの嵐の夜の、城の外へ。');","KWA();","NAM('オルラヴィン');","MES('敵の陣が近い。すぐに動かないと、囲まれる\nよ。');","KWA();","EEN('label8');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('半分だけ、ですか。');","KWA();","NAM('タムリゼル');","MES('残りの半分は、私とオルラヴィンで埋めるし\nかありませんね。');","KWA();","EEN('label12');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()

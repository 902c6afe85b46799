local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_03ac_up.png","chara/qk_03_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕の番だね。');","KWA();","NAM('オルラヴィン');","MES('タムリゼル、君に一つ、言っておきたいこと\nがあるんだ。');","KWA();","EEN('label5');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()

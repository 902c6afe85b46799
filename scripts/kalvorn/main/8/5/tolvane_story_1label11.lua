local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルン。');","KWA();","NAM('$OWNER');","NAR('後ろに控えていたタムリゼルさんが、もう一\n度その場に膝をついた。');","KWA();","EEN('label12');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct207.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('もしも私が、道を誤ることがあれば――');","KWA();","NAM('タムリゼル');","MES('その時は、あなたの手で、私を斬ってくださ\nい。');","KWA();","NAM('タムリゼル');","MES('ためらわずに。あなたなら、それができるは\nずです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(忘れてと言われても、あの声は耳から離れ\nない)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()

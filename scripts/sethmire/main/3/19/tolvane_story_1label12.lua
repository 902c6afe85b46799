local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('その時は、あなたの手で、私を斬ってくださ\nい。');","KWA();","NAM('タムリゼル');","MES('ためらわずに。あなたなら、それができるは\nずです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……！？');","KWA();","EEN('label13');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()

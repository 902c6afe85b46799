local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('意外なことなどあるものか。家主を守るのは\n当然だ。');","KWA();","NAM('カルヴォルン');","MES('この屋敷が、我らの根城である限りはな。');","KWA();","NAM('$OWNER');","NAR('ぶっきらぼうな声なのに、その言葉はいつま\nでも耳に残った。');","KWA();","EEN('NULL');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()

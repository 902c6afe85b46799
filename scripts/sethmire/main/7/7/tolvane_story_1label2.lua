local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct233.jpg"],"sounds":["sound/qk_02_07H_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('セスマイア');","MES('$FIRSTNAME。これを読んでるってことは、ちゃ\nんと見つけてくれたんだな。');","KWA();","STO('0');","EEN('label3');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()

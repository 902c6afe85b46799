local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_7.jpg"],"sounds":["sound/qk_04_00_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('夜明け前に、屋敷の周りを見回ってまいりま\nした。怪しい者はおりません。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

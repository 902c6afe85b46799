local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_4.jpg"],"sounds":["sound/qk_04_04_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('先ほどのことは、私の不覚です。');","KWA();","STO('0');","EEN('label3');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()

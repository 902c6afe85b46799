local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct233.jpg"],"sounds":["sound/qk_02_07H_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('こっちに戻って、ひと月が経った。城は落ち\nなかった。殿も、蓮司も、生きてる。');","KWA();","STO('0');","EEN('label4');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()

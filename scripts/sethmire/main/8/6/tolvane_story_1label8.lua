local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct242.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('俺は君が好きだ。');","KWA();","NAM('セスマイア');","MES('この時代に来て、君に会って、初めて帰りた\nい場所ができたんだ。');","KWA();","NAM('セスマイア');","MES('ずっと、そばにいさせてくれ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()

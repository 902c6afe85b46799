local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":["sound/qk_02_04_14.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('俺は君が好きだ。');","KWA();","NAM('セスマイア');","MES('この時代に来て、君に会って、初めて帰りた\nい場所ができたんだ。');","KWA();","STO('0');","EEN('label3');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_direct214.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('セスマイア');","MES('俺は君が好きだ。');","KWA();","NAM('セスマイア');","MES('この時代に来て、君に会って、初めて帰りた\nい場所ができたんだ。');","KWA();","NAM('セスマイア');","MES('ずっと、そばにいさせてくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、そばに……。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()

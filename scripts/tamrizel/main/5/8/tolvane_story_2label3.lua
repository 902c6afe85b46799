local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いつからいたのかって顔だな。最初っからだ\nよ。');","KWA();","NAM('$OWNER');","NAR('階段の途中に腰かけて、セスマイアさんがに\nやにやと頬杖をついていた。');","KWA();","EEN('label4');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()

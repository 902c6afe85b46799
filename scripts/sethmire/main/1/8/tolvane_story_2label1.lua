local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('おーい、みんなー！\u3000大事な話があるんだ、\nちょっと集まってくれー！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんな大声で……ご近所に聞こえちゃう)');","KWA();","EEN('label2');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

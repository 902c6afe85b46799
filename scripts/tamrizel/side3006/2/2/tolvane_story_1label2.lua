local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('「おーい、二人とも！\u3000晩飯だぞー！」');","KWA();","NAM('$OWNER');","NAR('階下から、セスマイアさんの大きな声が響い\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","EEN('label3');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()

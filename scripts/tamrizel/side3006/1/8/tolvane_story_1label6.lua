local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('結局、押し切られる形で、三枚目の券は「肩\nもみ」に決まった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、うまく丸め込まれた気がする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、ちょっと楽しみかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、お願いします。');","KWA();","EEN('label7');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()

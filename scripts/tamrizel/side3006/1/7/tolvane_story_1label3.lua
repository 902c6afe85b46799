local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('縁側で肩を並べて、二人きりの朝ごはんを食\nべる。');","KWA();","NAM('$OWNER');","NAR('庭の梅の枝で、小鳥が鳴いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、夢みたいな朝)');","KWA();","EEN('label4');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()

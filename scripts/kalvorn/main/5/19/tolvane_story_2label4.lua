local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並んで座った座席で、カルヴォルンさんの肩\nが、時々私の肩に触れる。');","KWA();","NAM('$OWNER');","NAR('窓の外を、夜の町の灯りが流れていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は、本当にありがとうございました。');","KWA();","EEN('label5');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('中に入ると、オルラヴィンさんは慣れた手つ\nきで座布団を並べてくれた。');","KWA();","NAM('$OWNER');","NAR('そして仏壇を背に腰を下ろし、向かいに座る\nよう私を促した。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()

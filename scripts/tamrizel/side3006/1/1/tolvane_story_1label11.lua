local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その夜。お風呂から上がって部屋に戻ろうと\nすると、廊下の先に人影が見えた。');","KWA();","NAM('$OWNER');","NAR('書斎の前で、タムリゼルさんが腕組みをして\n待っていた。');","KWA();","EEN('label12');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()

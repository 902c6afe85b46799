local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重箱を抱えたオルラヴィンさんと並んで、私\nは台所を後にした。');","KWA();","NAM('$OWNER');","NAR('川沿いの公園では、今ごろみんなが満開の桜\nを見上げているはずだ。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()

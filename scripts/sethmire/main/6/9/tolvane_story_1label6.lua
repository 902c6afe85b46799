local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは奥へ駆けていくと、乾い\nたタオルを抱えて戻ってきた。');","KWA();","EEN('label7');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気がつけば、狭い台所に、大きな男の人が四\n人もひしめいていた。');","KWA();","EEN('label2');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜が明けて、門の外の通りには、もう朝の物\n音があふれていた。');","KWA();","NAM('$OWNER');","NAR('ランドセルを揺らした子どもたちが、笑いな\nがら駆けていく。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()

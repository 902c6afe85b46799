local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それから毎日、私は新しい企画書を抱えて会\n社へ向かった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()

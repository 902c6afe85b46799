local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('つないだ手を、オルラヴィンさんが確かめる\nように握り直した。');","KWA();","NAM('$OWNER');","NAR('もう、迷いはどこにもなかった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()

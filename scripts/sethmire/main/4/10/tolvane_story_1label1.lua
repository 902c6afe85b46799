local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日の昼休み、私は人事部の窓口を訪ねた。');","KWA();","EEN('label2');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()

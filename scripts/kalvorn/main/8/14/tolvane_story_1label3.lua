local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('目を閉じると、いつかの日の光景が浮かんで\nきた。');","KWA();","NAM('$OWNER');","NAR('会社まで、私を迎えに来てくれた日のこと。');","KWA();","NAM('$OWNER');","NAR('ガラスのエレベーターの中で、街を見下ろし\nて触れた唇のこと。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct36.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('顔を上げよ。お前は、まだ負けてはおらぬ。');","KWA();","NAM('カルヴォルン');","MES('書け。借り物ではない、お前の言葉で。俺が\n最後まで、ここで見届けてやる。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()

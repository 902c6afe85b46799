local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct02.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そして迎えた嵐の夜。予報どおり、大きな台\n風が町を呑み込んだ。');","KWA();","NAM('$OWNER');","NAR('叩きつける雨の中、私たちは町外れの城跡へ\n向かった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('最後に、自分の部屋のドアを、そっと押し開\nけた。');","KWA();","NAM('$OWNER');","NAR('暗がりの中、ベッドの上に、誰かが横たわっ\nている。');","KWA();","NAM('$OWNER');","NAR('足がすくんで、私は戸口から一歩も動けなく\nなった。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()

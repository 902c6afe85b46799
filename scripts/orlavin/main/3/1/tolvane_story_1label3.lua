local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('タクシーを降りると、家の窓には温かな灯り\nがともっていた。');","KWA();","NAM('$OWNER');","NAR('榊さんとオルラヴィンさんと並んで、私は玄\n関の戸を開けた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('あの話し合いの夜から、気づけば一週間が過\nぎていた。');","KWA();","NAM('$OWNER');","NAR('みんなはそれぞれの用事で、朝早くから出か\nけていくようになった。');","KWA();","NAM('$OWNER');","NAR('空はまだ、嵐の気配など少しも見せずに、高\nく澄んでいる。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家に着く頃には、雨は細い霧雨に変わってい\nた。');","KWA();","NAM('$OWNER');","NAR('あの馬も、塔を出た時にはもう消えていた。');","KWA();","EEN('NULL');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()

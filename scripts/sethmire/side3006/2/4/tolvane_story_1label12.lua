local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝、庭の馬は、新しいブラシでぴかぴかに\n磨き上げられていた。');","KWA();","NAM('$OWNER');","NAR('折れたガラスの花びらは、今も私の机の引き\n出しに、大切にしまってある。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人で玄関をくぐると、奥から夕食のいい匂\nいが漂ってきた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()

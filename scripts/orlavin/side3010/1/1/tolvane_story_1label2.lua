local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('日曜日の朝。目覚まし時計をかけずに眠って\nいい、週に一度の日だ。');","KWA();","NAM('$OWNER');","NAR('窓の外からは、鳥のさえずりと、土を掘るか\nすかな音が聞こえていた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()

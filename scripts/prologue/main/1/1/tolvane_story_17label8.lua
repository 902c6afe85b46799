local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct23.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('廊下の床に、泥だらけの足跡が点々と続いて\nいる。');","KWA();","NAM('$OWNER');","NAR('外から誰かが、靴のまま上がり込んできたみ\nたいに。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

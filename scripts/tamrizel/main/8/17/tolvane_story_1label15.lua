local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、馬の首をそっと抱き寄せ\nた。');","KWA();","NAM('$OWNER');","NAR('馬は何も言わず、ただその肩に、鼻先を押し\nあてていた。');","KWA();","EEN('label16');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()

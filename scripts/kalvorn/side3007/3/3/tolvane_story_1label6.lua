local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('名前を呼ばれて、思わず背筋が伸びる。');","KWA();","NAM('$OWNER');","NAR('差し出された紙コップは、空になっていた。\n私は、静かにお酒を注いだ。');","KWA();","EEN('label7');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()

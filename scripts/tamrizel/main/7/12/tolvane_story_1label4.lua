local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct134.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('満月の下、馬の背で揺られながら、寝静まっ\nた町を二人で抜けた夜。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()

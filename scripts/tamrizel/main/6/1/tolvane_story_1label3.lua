local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('真夜中の住宅街は、雨上がりの匂いに包まれ\nていた。');","KWA();","NAM('$OWNER');","NAR('寝静まった家の中で、居間の窓だけが、月の\n光を細く映している。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()

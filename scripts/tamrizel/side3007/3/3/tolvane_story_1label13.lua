local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('敷物をたたみ、重箱を包み直して、私たちは\n川べりの道を歩き出した。');","KWA();","NAM('$OWNER');","NAR('夕日が、花びらの舞う土手を茜色に染めてい\nる。');","KWA();","EEN('label14');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s116_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夢の中で、僕は古い台所に立っていた。');","KWA();","NAM('$OWNER');","NAR('土間には竈があって、格子窓から柔らかな朝\nの光が差し込んでいる。');","KWA();","NAM('$OWNER');","NAR('竈の前では、$FIRSTNAMEが襷をかけて、鍋をか\nき回していた。');","KWA();","EEN('label3');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()

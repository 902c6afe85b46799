local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扉の向こうから、彼がひょいと顔をのぞかせ\nる。');","KWA();","NAM('$OWNER');","NAR('後ろ手に扉を閉めると、彼は私の机のそばま\nでやってきた。');","KWA();","EEN('label15');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()

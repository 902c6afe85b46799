local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夕暮れの桜並木を、私たちは並んで歩き出し\nた。');","KWA();","NAM('$OWNER');","NAR('今朝の夢の続きは、夢よりもずっと温かかっ\nた。');","KWA();","NAM('$OWNER');","NAR('舞い散る花びらの中、隣を歩く人の肩が、と\nきどき私の肩にそっと触れていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()

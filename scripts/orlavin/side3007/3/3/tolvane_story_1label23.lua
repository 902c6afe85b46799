local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('笑い声と花びらが、桜の下で一緒に弾んでい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(にぎやかで、温かくて……ずっと、こんな\n日が続けばいいのに)');","KWA();","EEN('label24');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('シートの上に並んで腰を下ろすと、頭の上か\nら花びらがはらはらと降ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お花見なんて、何年ぶりだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなで来るのも楽しみだけど……こうし\nて二人で待つのも、悪くないな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なんだか、時間がゆっくり流れていくみたい\nですね。');","KWA();","EEN('label14');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()

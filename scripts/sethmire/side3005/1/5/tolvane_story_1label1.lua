local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('冷蔵庫から卵を、戸棚の奥から粉砂糖とアー\nモンドの粉を取り出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(作るのはマカロン。セスマイアさんには、\nまだ内緒)');","KWA();","NAM('$OWNER');","NAR('メレンゲを泡立てていると、廊下から足音が\n近づいてきた。');","KWA();","EEN('label2');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()

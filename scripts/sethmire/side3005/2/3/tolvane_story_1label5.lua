local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと待っていてください！');","KWA();","NAM('$OWNER');","NAR('私は台所へ走って、戸棚の奥から紙袋を取り\n出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんに、私からもあるんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手作りのマカロンは失敗しちゃったから、\nお店で買ったものだけど)');","KWA();","EEN('label6');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()

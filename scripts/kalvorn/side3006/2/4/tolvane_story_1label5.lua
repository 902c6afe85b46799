local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大きな紙には、筆で書かれた、少しいびつな\n文字が並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ、皆さんで書いたんですか？');","KWA();","NAM('$OWNER');","NAR('その下の卓袱台には、クッキーやキャンディ\nが、山のように積まれている。');","KWA();","EEN('label6');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()

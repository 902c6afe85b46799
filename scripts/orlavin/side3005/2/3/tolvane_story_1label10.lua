local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんながそろうと、私は紙袋から買ってきた\n箱を取り出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('手作りじゃなくて、ごめんなさい。でも、い\nつもの感謝を込めて選びました。');","KWA();","EEN('label11');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()

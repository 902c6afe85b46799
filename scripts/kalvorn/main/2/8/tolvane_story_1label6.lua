local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct28.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集長が机に置いたのは、見覚えのある企画\n書だった。');","KWA();","NAM('$OWNER');","NAR('編集部員が持ち回りで書いている、読者向け\nのコラムの連載。');","KWA();","NAM('$OWNER');","NAR('毎号の読者アンケートで、決まって最下位を\n争っている不人気ページだ。');","KWA();","NAM('$OWNER');","NAR('本当なら、次の担当は隣の席の先輩だったは\nずなのに。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('走り終えて家の前に戻る頃には、空はすっか\nり明るくなっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(異動の返事を待つあいだも、今の編集部で\nできることを探そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(記事を書かせてもらえる日まで、絶対にあ\nきらめない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さあ、シャワーを浴びて、会社に行こう。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()

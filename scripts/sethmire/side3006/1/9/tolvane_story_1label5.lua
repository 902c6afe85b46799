local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('デパートを出ると、空がうっすらと茜色に染\nまり始めていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もうすぐ、今日が終わっちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……もうしばらく、このままでいたいな)');","KWA();","NAM('$OWNER');","NAR('駅のホームは、帰り道を急ぐ人たちでいっぱ\nいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰りの電車、混んでないといいですね。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見せてみろ。……赤くなってるじゃねえか。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは私の手をつかむと、流しの\n水にさらした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(水は冷たいのに、手首をつかむ手のほうが\n熱い)');","KWA();","EEN('label4');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()

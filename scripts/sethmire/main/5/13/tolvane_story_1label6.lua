local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……。');","KWA();","NAM('$OWNER');","NAR('見上げると、広間の奥の階段の上に、セスマ\nイアさんが立っていた。');","KWA();","NAM('$OWNER');","NAR('手すりに肘をついて、宴のにぎわいを、どこ\nか遠い目で見下ろしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、あんなに寂しそうな顔を……)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()

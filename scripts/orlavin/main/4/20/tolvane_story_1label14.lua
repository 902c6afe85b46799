local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ただのオルラヴィン、か。そう呼んでもらえ\nるのが、こんなに嬉しいなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ……)');","KWA();","NAM('$OWNER');","NAR('次の瞬間、私は力強い腕の中に抱きすくめら\nれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの鼓動が、すぐそばで聞\nこえる)');","KWA();","IFA('1','1','1');","IFN('身を引く','黙って身をゆだねる','私も抱きしめる');","IFT('label15','label17','label18');","IFS();","EEN('NULL');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

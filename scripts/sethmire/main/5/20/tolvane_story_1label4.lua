local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('この屋敷の庭の先に、静かな道があるんだ。\n宴の支度の合間に見つけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('夜の散歩ですか……。');","KWA();","NAM('セスマイア');","MES('二人きりで話せるのは、今夜が最後かもしれ\nねえからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最後、なんて。そんな言い方……)');","KWA();","NAM('セスマイア');","MES('明日からまた、カルヴォルンの用で走り回ら\nなきゃならねえ。');","KWA();","IFA('1','1','1');","IFN('一緒に行きます','少しだけなら……','広間に戻りましょう');","IFT('label5','label6','label7');","IFS();","EEN('NULL');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()

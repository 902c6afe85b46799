local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('聞いていたのであろう。ならば、お前の口か\nら答えよ。');","KWA();","NAM('タムリゼル');","MES('この方を巻き込むべきではありません。……\nあなたも、思うところがあれば言いなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人とも、私のことで言い合ってるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私は、どうしたら……)');","KWA();","IFA('1','1','1');","IFN('声をかける','二人を止める','黙って見守る');","IFT('label2','label3','label4');","IFS();","EEN('NULL');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()

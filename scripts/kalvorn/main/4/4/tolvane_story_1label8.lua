local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('そして、それを見つけて書いたお前もだ。');","KWA();","NAM('カルヴォルン');","MES('お前の城の話と、この柄の話。お前にしか書\nけぬ書き物になっておる。よくやった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今、褒められた？)');","KWA();","IFA('1','1','1');","IFN('ありがとうございます','褒めてくれたんですか','ありがたき幸せ');","IFT('label9','label10','label12');","IFS();","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()

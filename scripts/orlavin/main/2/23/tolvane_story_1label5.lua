local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('聞かせてほしいな。君の、本当の気持ちを。');","KWA();","NAM('$OWNER');","NAR('まっすぐな瞳に見つめられて、私は言葉に詰\nまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の、本当の気持ちは……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……えっと。');","KWA();","IFA('1','1','1');","IFN('嬉しかったです','約束は守ってほしい','すごく目立ってた');","IFT('label6','label9','label12');","IFS();","EEN('NULL');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんらしいですね。');","KWA();","NAM('オルラヴィン');","MES('うん。いい友だよ。');","KWA();","NAM('オルラヴィン');","MES('セスマイアのおかげで、決心がついたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('決心……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る決心、じゃないの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ほかにも、何か……)');","KWA();","NAM('$OWNER');","NAR('あの人は答えずに、夜空を見上げた。');","KWA();","EEN('label8');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()

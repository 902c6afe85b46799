local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_07H_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('四百年かけて、君の生きる世まで、この国を\n届けるよ。');","KWA();","NAM('オルラヴィン');","MES('だから君には、この時代で、誰よりも幸せに\nなってほしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。約束します。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんも、約束ですよ。');","KWA();","NAM('$OWNER');","NAR('小指を差し出すと、オルラヴィンさんは笑っ\nて、自分の小指を絡めてくれた。');","KWA();","NAM('$OWNER');","NAR('泣き笑いのままで交わした、不器用な指切り\nだった。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()

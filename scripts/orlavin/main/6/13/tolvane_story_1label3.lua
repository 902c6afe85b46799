local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('街灯の下で、あの人はふと足を止めた。');","KWA();","NAM('$OWNER');","NAR('夜風が、新しい着物の袖を揺らす。');","KWA();","NAM('$OWNER');","NAR('遠くで、犬の鳴く声がした。');","KWA();","NAM('オルラヴィン');","MES('ねえ。天気予報で、来週大きな台風が来ると\n言っていたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('来週……。');","KWA();","EEN('label4');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()

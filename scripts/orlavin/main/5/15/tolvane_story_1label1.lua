local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('撮影の衣装を、そのまま借りてきたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく、似合ってます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもと違って、大人っぽい……)');","KWA();","NAM('$OWNER');","NAR('あの人は、照れたように小さく笑った。');","KWA();","EEN('label2');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()

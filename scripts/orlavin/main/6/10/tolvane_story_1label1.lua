local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。どうか、あの男を――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わかってる。わかってるけど……)');","KWA();","NAM('$OWNER');","NAR('なおも続く声を、乾いた音がさえぎった。');","KWA();","EEN('label2');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()

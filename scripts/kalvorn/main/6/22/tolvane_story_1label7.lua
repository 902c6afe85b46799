local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('嵐の雷が、波を引き寄せたのです。今夜、道\nは町で最も高い塔の上に開きます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手には、あの帳面が握られ\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('塔……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のそばじゃ、なくなったんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、黙って……)');","KWA();","EEN('label8');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
